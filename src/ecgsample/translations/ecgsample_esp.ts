<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>EcgSample</name>
    <message>
        <source>常规心电采集</source>
        <translation>Adquisición de ECG en reposo</translation>
    </message>
    <message>
        <source>Orvo系列心电图机</source>
        <translation>Electrocardiógrafo serie Orvo</translation>
    </message>
    <message>
        <source>Brantal采集卡</source>
        <translation>Tarjeta de adquisición Brantal</translation>
    </message>
    <message>
        <source>ZEL系列</source>
        <translation>Serie ZEL</translation>
    </message>
    <message>
        <source>WIFI采集卡</source>
        <translation>Tarjeta de adquisición Wi-Fi</translation>
    </message>
    <message>
        <source>ZEL采集盒</source>
        <translation>Caja de adquisición ZEL</translation>
    </message>
    <message>
        <source>蓝牙采集卡</source>
        <translation>Tarjeta de adquisición Bluetooth</translation>
    </message>
</context>
</TS>
