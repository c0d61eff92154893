<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>EcgSample</name>
    <message>
        <source>常规心电采集</source>
        <translation>Запис на ЕКГ в покой</translation>
    </message>
    <message>
        <source>Orvo系列心电图机</source>
        <translation>Електрокардиограф от серия Orvo</translation>
    </message>
    <message>
        <source>Brantal采集卡</source>
        <translation>Платка за запис Brantal</translation>
    </message>
    <message>
        <source>ZEL系列</source>
        <translation>Серия ZEL</translation>
    </message>
    <message>
        <source>WIFI采集卡</source>
        <translation>Wi-Fi платка за запис</translation>
    </message>
    <message>
        <source>ZEL采集盒</source>
        <translation>Модул за запис ZEL</translation>
    </message>
    <message>
        <source>蓝牙采集卡</source>
        <translation>Bluetooth платка за запис</translation>
    </message>
</context>
</TS>
