<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>EcgFilterSetting</name>
    <message>
        <source>工频(Hz)</source>
        <translation>Sieć (Hz)</translation>
    </message>
    <message>
        <source>基线漂移(Hz)</source>
        <translation>Dryft linii (Hz)</translation>
    </message>
    <message>
        <source>肌电(Hz)</source>
        <translation>Mięśniowy (Hz)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>滤波设置</source>
        <translation>Ustawienia filtrów</translation>
    </message>
</context>
</TS>
