<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>EcgSample</name>
    <message>
        <source>常规心电采集</source>
        <translation>Запись ЭКГ покоя</translation>
    </message>
    <message>
        <source>Orvo系列心电图机</source>
        <translation>Электрокардиограф серии Orvo</translation>
    </message>
    <message>
        <source>Brantal采集卡</source>
        <translation>Плата сбора данных Brantal</translation>
    </message>
    <message>
        <source>ZEL系列</source>
        <translation>Серия ZEL</translation>
    </message>
    <message>
        <source>WIFI采集卡</source>
        <translation>Плата сбора данных Wi-Fi</translation>
    </message>
    <message>
        <source>ZEL采集盒</source>
        <translation>Блок сбора данных ZEL</translation>
    </message>
    <message>
        <source>蓝牙采集卡</source>
        <translation>Плата сбора данных Bluetooth</translation>
    </message>
</context>
</TS>
