<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>EcgFilterSetting</name>
    <message>
        <source>工频(Hz)</source>
        <translation>Мрежа (Хц)</translation>
    </message>
    <message>
        <source>基线漂移(Hz)</source>
        <translation>Дрейф на изолинията (Хц)</translation>
    </message>
    <message>
        <source>肌电(Hz)</source>
        <translation>Мускулен (Хц)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>滤波设置</source>
        <translation>Настройки на филтрите</translation>
    </message>
</context>
</TS>
