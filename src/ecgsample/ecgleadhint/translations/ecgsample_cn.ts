<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>EcgLeadHint</name>
    <message>
        <source>还原</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>导联模式参数异常！-- </source>
        <translation>导联模式参数异常！-- </translation>
    </message>
    <message>
        <source>导联体系参数异常！-- </source>
        <translation>导联体系参数异常！-- </translation>
    </message>
</context>
</TS>
