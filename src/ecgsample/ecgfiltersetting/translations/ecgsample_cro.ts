<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>EcgFilterSetting</name>
    <message>
        <source>工频(Hz)</source>
        <translation>Mrežni (Hz)</translation>
    </message>
    <message>
        <source>基线漂移(Hz)</source>
        <translation>Pomak linije (Hz)</translation>
    </message>
    <message>
        <source>肌电(Hz)</source>
        <translation>Mišićni (Hz)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>滤波设置</source>
        <translation>Postavke filtara</translation>
    </message>
</context>
</TS>
