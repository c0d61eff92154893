<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>EcgUser</name>
    <message>
        <source>【运行】Meridel Veltrin</source>
        <translation>【运行】Meridel Veltrin</translation>
    </message>
    <message>
        <source>【登录】</source>
        <translation>【登录】</translation>
    </message>
    <message>
        <source>Meridel Veltrin</source>
        <translation>Meridel Veltrin</translation>
    </message>
    <message>
        <source>【语言切换】</source>
        <translation>【语言切换】</translation>
    </message>
    <message>
        <source>改为</source>
        <translation>改为</translation>
    </message>
</context>
</TS>
