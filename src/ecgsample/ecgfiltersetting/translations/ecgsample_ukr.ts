<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>EcgFilterSetting</name>
    <message>
        <source>工频(Hz)</source>
        <translation>Мережа (Гц)</translation>
    </message>
    <message>
        <source>基线漂移(Hz)</source>
        <translation>Дрейф ізолінії (Гц)</translation>
    </message>
    <message>
        <source>肌电(Hz)</source>
        <translation>Тремор (Гц)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>滤波设置</source>
        <translation>Налаштування фільтрів</translation>
    </message>
</context>
</TS>
