<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>Quillet</name>
    <message>
        <source>Meridel软件</source>
        <translation>Meridel softver</translation>
    </message>
    <message>
        <source>打印进行中，请等待……</source>
        <translation>Ispis je u tijeku, pričekajte...</translation>
    </message>
</context>
</TS>
