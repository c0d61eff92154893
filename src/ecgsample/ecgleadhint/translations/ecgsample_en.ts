<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>EcgLeadHint</name>
    <message>
        <source>还原</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>导联模式参数异常！-- </source>
        <translation>Invalid lead mode! -- </translation>
    </message>
    <message>
        <source>导联体系参数异常！-- </source>
        <translation>Invalid lead system! -- </translation>
    </message>
</context>
</TS>
