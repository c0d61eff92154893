<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>EcgLeadHint</name>
    <message>
        <source>还原</source>
        <translation>Възстанови</translation>
    </message>
    <message>
        <source>导联模式参数异常！-- </source>
        <translation>Невалиден режим на отвежданията! -- </translation>
    </message>
    <message>
        <source>导联体系参数异常！-- </source>
        <translation>Невалидна система отвеждания! -- </translation>
    </message>
</context>
</TS>
