<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>EcgUser</name>
    <message>
        <source>【运行】Meridel Veltrin</source>
        <translation>[Pokretanje] Meridel Veltrin</translation>
    </message>
    <message>
        <source>【登录】</source>
        <translation>[Prijava]</translation>
    </message>
    <message>
        <source>Meridel Veltrin</source>
        <translation>Meridel Veltrin</translation>
    </message>
    <message>
        <source>【语言切换】</source>
        <translation>[Promjena jezika]</translation>
    </message>
    <message>
        <source>改为</source>
        <translation>promijenjen u</translation>
    </message>
</context>
</TS>
