<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>EcgSample</name>
    <message>
        <source>常规心电采集</source>
        <translation>Achiziție ECG de repaus</translation>
    </message>
    <message>
        <source>Orvo系列心电图机</source>
        <translation>Electrocardiograf seria Orvo</translation>
    </message>
    <message>
        <source>Brantal采集卡</source>
        <translation>Placă de achiziție Brantal</translation>
    </message>
    <message>
        <source>ZEL系列</source>
        <translation>Seria ZEL</translation>
    </message>
    <message>
        <source>WIFI采集卡</source>
        <translation>Placă de achiziție Wi-Fi</translation>
    </message>
    <message>
        <source>ZEL采集盒</source>
        <translation>Modul de achiziție ZEL</translation>
    </message>
    <message>
        <source>蓝牙采集卡</source>
        <translation>Placă de achiziție Bluetooth</translation>
    </message>
</context>
</TS>
