<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>Quillet</name>
    <message>
        <source>Meridel软件</source>
        <translation>Програма Meridel</translation>
    </message>
    <message>
        <source>打印进行中，请等待……</source>
        <translation>Триває друк, зачекайте...</translation>
    </message>
</context>
</TS>
