<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>EcgFilterSetting</name>
    <message>
        <source>工频(Hz)</source>
        <translation>Rețea (Hz)</translation>
    </message>
    <message>
        <source>基线漂移(Hz)</source>
        <translation>Derivă linie (Hz)</translation>
    </message>
    <message>
        <source>肌电(Hz)</source>
        <translation>Muscular (Hz)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>滤波设置</source>
        <translation>Setări filtre</translation>
    </message>
</context>
</TS>
