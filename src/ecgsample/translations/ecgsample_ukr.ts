<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>EcgSample</name>
    <message>
        <source>常规心电采集</source>
        <translation>Запис ЕКГ спокою</translation>
    </message>
    <message>
        <source>Orvo系列心电图机</source>
        <translation>Електрокардіограф серії Orvo</translation>
    </message>
    <message>
        <source>Brantal采集卡</source>
        <translation>Плата збору даних Brantal</translation>
    </message>
    <message>
        <source>ZEL系列</source>
        <translation>Серія ZEL</translation>
    </message>
    <message>
        <source>WIFI采集卡</source>
        <translation>Плата збору даних Wi-Fi</translation>
    </message>
    <message>
        <source>ZEL采集盒</source>
        <translation>Блок збору даних ZEL</translation>
    </message>
    <message>
        <source>蓝牙采集卡</source>
        <translation>Плата збору даних Bluetooth</translation>
    </message>
</context>
</TS>
