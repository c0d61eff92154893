<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>EcgSample</name>
    <message>
        <source>常规心电采集</source>
        <translation>Acquisizione ECG a riposo</translation>
    </message>
    <message>
        <source>Orvo系列心电图机</source>
        <translation>Elettrocardiografo serie Orvo</translation>
    </message>
    <message>
        <source>Brantal采集卡</source>
        <translation>Scheda di acquisizione Brantal</translation>
    </message>
    <message>
        <source>ZEL系列</source>
        <translation>Serie ZEL</translation>
    </message>
    <message>
        <source>WIFI采集卡</source>
        <translation>Scheda di acquisizione Wi-Fi</translation>
    </message>
    <message>
        <source>ZEL采集盒</source>
        <translation>Modulo di acquisizione ZEL</translation>
    </message>
    <message>
        <source>蓝牙采集卡</source>
        <translation>Scheda di acquisizione Bluetooth</translation>
    </message>
</context>
</TS>
