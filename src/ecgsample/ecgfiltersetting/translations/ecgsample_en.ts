<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>EcgFilterSetting</name>
    <message>
        <source>工频(Hz)</source>
        <translation>Mains (Hz)</translation>
    </message>
    <message>
        <source>基线漂移(Hz)</source>
        <translation>Baseline drift (Hz)</translation>
    </message>
    <message>
        <source>肌电(Hz)</source>
        <translation>Myoelectric (Hz)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>滤波设置</source>
        <translation>Filter settings</translation>
    </message>
</context>
</TS>
