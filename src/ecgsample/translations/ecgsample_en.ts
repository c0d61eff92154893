<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>EcgSample</name>
    <message>
        <source>常规心电采集</source>
        <translation>Resting ECG acquisition</translation>
    </message>
    <message>
        <source>Orvo系列心电图机</source>
        <translation>Orvo series electrocardiograph</translation>
    </message>
    <message>
        <source>Brantal采集卡</source>
        <translation>Brantal acquisition card</translation>
    </message>
    <message>
        <source>ZEL系列</source>
        <translation>ZEL series</translation>
    </message>
    <message>
        <source>WIFI采集卡</source>
        <translation>Wi-Fi acquisition card</translation>
    </message>
    <message>
        <source>ZEL采集盒</source>
        <translation>ZEL acquisition box</translation>
    </message>
    <message>
        <source>蓝牙采集卡</source>
        <translation>Bluetooth acquisition card</translation>
    </message>
</context>
</TS>
