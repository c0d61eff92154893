<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>EcgLeadHint</name>
    <message>
        <source>还原</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>导联模式参数异常！-- </source>
        <translation>Modalità derivazioni non valida! -- </translation>
    </message>
    <message>
        <source>导联体系参数异常！-- </source>
        <translation>Sistema di derivazioni non valido! -- </translation>
    </message>
</context>
</TS>
