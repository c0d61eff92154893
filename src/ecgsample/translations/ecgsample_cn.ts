<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>EcgSample</name>
    <message>
        <source>常规心电采集</source>
        <translation>常规心电采集</translation>
    </message>
    <message>
        <source>Orvo系列心电图机</source>
        <translation>Orvo系列心电图机</translation>
    </message>
    <message>
        <source>Brantal采集卡</source>
        <translation>Brantal采集卡</translation>
    </message>
    <message>
        <source>ZEL系列</source>
        <translation>ZEL系列</translation>
    </message>
    <message>
        <source>WIFI采集卡</source>
        <translation>WIFI采集卡</translation>
    </message>
    <message>
        <source>ZEL采集盒</source>
        <translation>ZEL采集盒</translation>
    </message>
    <message>
        <source>蓝牙采集卡</source>
        <translation>蓝牙采集卡</translation>
    </message>
</context>
</TS>
