<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>EcgSample</name>
    <message>
        <source>常规心电采集</source>
        <translation>İstirahat EKG çekimi</translation>
    </message>
    <message>
        <source>Orvo系列心电图机</source>
        <translation>Orvo serisi elektrokardiyograf</translation>
    </message>
    <message>
        <source>Brantal采集卡</source>
        <translation>Brantal çekim kartı</translation>
    </message>
    <message>
        <source>ZEL系列</source>
        <translation>ZEL serisi</translation>
    </message>
    <message>
        <source>WIFI采集卡</source>
        <translation>Wi-Fi çekim kartı</translation>
    </message>
    <message>
        <source>ZEL采集盒</source>
        <translation>ZEL çekim kutusu</translation>
    </message>
    <message>
        <source>蓝牙采集卡</source>
        <translation>Bluetooth çekim kartı</translation>
    </message>
</context>
</TS>
