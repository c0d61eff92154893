<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>EcgLeadHint</name>
    <message>
        <source>还原</source>
        <translation>Vrati</translation>
    </message>
    <message>
        <source>导联模式参数异常！-- </source>
        <translation>Neispravan način odvoda! -- </translation>
    </message>
    <message>
        <source>导联体系参数异常！-- </source>
        <translation>Neispravan sustav odvoda! -- </translation>
    </message>
</context>
</TS>
