<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>EcgLeadHint</name>
    <message>
        <source>还原</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>导联模式参数异常！-- </source>
        <translation>Nieprawidłowy tryb odprowadzeń! -- </translation>
    </message>
    <message>
        <source>导联体系参数异常！-- </source>
        <translation>Nieprawidłowy układ odprowadzeń! -- </translation>
    </message>
</context>
</TS>
