<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>EcgSample</name>
    <message>
        <source>常规心电采集</source>
        <translation>Ruhe-EKG-Aufnahme</translation>
    </message>
    <message>
        <source>Orvo系列心电图机</source>
        <translation>EKG-Gerät der Orvo-Serie</translation>
    </message>
    <message>
        <source>Brantal采集卡</source>
        <translation>Brantal-Aufnahmekarte</translation>
    </message>
    <message>
        <source>ZEL系列</source>
        <translation>ZEL-Serie</translation>
    </message>
    <message>
        <source>WIFI采集卡</source>
        <translation>WLAN-Aufnahmekarte</translation>
    </message>
    <message>
        <source>ZEL采集盒</source>
        <translation>ZEL-Aufnahmebox</translation>
    </message>
    <message>
        <source>蓝牙采集卡</source>
        <translation>Bluetooth-Aufnahmekarte</translation>
    </message>
</context>
</TS>
