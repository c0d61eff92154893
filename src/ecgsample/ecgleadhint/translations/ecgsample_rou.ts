<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>EcgLeadHint</name>
    <message>
        <source>还原</source>
        <translation>Restabilește</translation>
    </message>
    <message>
        <source>导联模式参数异常！-- </source>
        <translation>Mod de derivații invalid! -- </translation>
    </message>
    <message>
        <source>导联体系参数异常！-- </source>
        <translation>Sistem de derivații invalid! -- </translation>
    </message>
</context>
</TS>
