<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>EcgSample</name>
    <message>
        <source>常规心电采集</source>
        <translation>Snimanje EKG-a u mirovanju</translation>
    </message>
    <message>
        <source>Orvo系列心电图机</source>
        <translation>Elektrokardiograf serije Orvo</translation>
    </message>
    <message>
        <source>Brantal采集卡</source>
        <translation>Brantal kartica za snimanje</translation>
    </message>
    <message>
        <source>ZEL系列</source>
        <translation>Serija ZEL</translation>
    </message>
    <message>
        <source>WIFI采集卡</source>
        <translation>Wi-Fi kartica za snimanje</translation>
    </message>
    <message>
        <source>ZEL采集盒</source>
        <translation>ZEL modul za snimanje</translation>
    </message>
    <message>
        <source>蓝牙采集卡</source>
        <translation>Bluetooth kartica za snimanje</translation>
    </message>
</context>
</TS>
