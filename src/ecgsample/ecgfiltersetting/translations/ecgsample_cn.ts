<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>EcgFilterSetting</name>
    <message>
        <source>工频(Hz)</source>
        <translation>工频(Hz)</translation>
    </message>
    <message>
        <source>基线漂移(Hz)</source>
        <translation>基线漂移(Hz)</translation>
    </message>
    <message>
        <source>肌电(Hz)</source>
        <translation>肌电(Hz)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>滤波设置</source>
        <translation>滤波设置</translation>
    </message>
</context>
</TS>
