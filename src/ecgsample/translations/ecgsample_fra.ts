<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>EcgSample</name>
    <message>
        <source>常规心电采集</source>
        <translation>Acquisition ECG de repos</translation>
    </message>
    <message>
        <source>Orvo系列心电图机</source>
        <translation>Électrocardiographe série Orvo</translation>
    </message>
    <message>
        <source>Brantal采集卡</source>
        <translation>Carte d'acquisition Brantal</translation>
    </message>
    <message>
        <source>ZEL系列</source>
        <translation>Série ZEL</translation>
    </message>
    <message>
        <source>WIFI采集卡</source>
        <translation>Carte d'acquisition Wi-Fi</translation>
    </message>
    <message>
        <source>ZEL采集盒</source>
        <translation>Boîtier d'acquisition ZEL</translation>
    </message>
    <message>
        <source>蓝牙采集卡</source>
        <translation>Carte d'acquisition Bluetooth</translation>
    </message>
</context>
</TS>
