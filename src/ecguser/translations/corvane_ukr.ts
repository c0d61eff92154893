<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>EcgUser</name>
    <message>
        <source>【运行】Meridel Veltrin</source>
        <translation>[Запуск] Meridel Veltrin</translation>
    </message>
    <message>
        <source>【登录】</source>
        <translation>[Вхід]</translation>
    </message>
    <message>
        <source>Meridel Veltrin</source>
        <translation>Meridel Veltrin</translation>
    </message>
    <message>
        <source>【语言切换】</source>
        <translation>[Зміна мови]</translation>
    </message>
    <message>
        <source>改为</source>
        <translation>змінено на</translation>
    </message>
</context>
</TS>
