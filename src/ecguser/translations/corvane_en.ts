<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>EcgUser</name>
    <message>
        <source>【运行】Meridel Veltrin</source>
        <translation>[Run] Meridel Veltrin</translation>
    </message>
    <message>
        <source>【登录】</source>
        <translation>[Login]</translation>
    </message>
    <message>
        <source>Meridel Veltrin</source>
        <translation>Meridel Veltrin</translation>
    </message>
    <message>
        <source>【语言切换】</source>
        <translation>[Language switch]</translation>
    </message>
    <message>
        <source>改为</source>
        <translation>changed to</translation>
    </message>
</context>
</TS>
