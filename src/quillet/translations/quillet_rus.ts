<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>Quillet</name>
    <message>
        <source>Meridel软件</source>
        <translation>Программа Meridel</translation>
    </message>
    <message>
        <source>打印进行中，请等待……</source>
        <translation>Идёт печать, подождите...</translation>
    </message>
</context>
</TS>
