<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>EcgLeadHint</name>
    <message>
        <source>还原</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>导联模式参数异常！-- </source>
        <translation>Ungültiger Ableitungsmodus! -- </translation>
    </message>
    <message>
        <source>导联体系参数异常！-- </source>
        <translation>Ungültiges Ableitungssystem! -- </translation>
    </message>
</context>
</TS>
