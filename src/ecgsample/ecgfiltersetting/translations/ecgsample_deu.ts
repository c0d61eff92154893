<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>EcgFilterSetting</name>
    <message>
        <source>工频(Hz)</source>
        <translation>Netzfilter (Hz)</translation>
    </message>
    <message>
        <source>基线漂移(Hz)</source>
        <translation>Baseline-Drift (Hz)</translation>
    </message>
    <message>
        <source>肌电(Hz)</source>
        <translation>Muskelfilter (Hz)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>滤波设置</source>
        <translation>Filtereinstellungen</translation>
    </message>
</context>
</TS>
