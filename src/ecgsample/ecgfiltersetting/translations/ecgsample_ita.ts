<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>EcgFilterSetting</name>
    <message>
        <source>工频(Hz)</source>
        <translation>Rete (Hz)</translation>
    </message>
    <message>
        <source>基线漂移(Hz)</source>
        <translation>Linea di base (Hz)</translation>
    </message>
    <message>
        <source>肌电(Hz)</source>
        <translation>Muscolare (Hz)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>滤波设置</source>
        <translation>Impostazioni filtri</translation>
    </message>
</context>
</TS>
