<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>EcgFilterSetting</name>
    <message>
        <source>工频(Hz)</source>
        <translation>Сеть (Гц)</translation>
    </message>
    <message>
        <source>基线漂移(Hz)</source>
        <translation>Дрейф изолинии (Гц)</translation>
    </message>
    <message>
        <source>肌电(Hz)</source>
        <translation>Мышечн. (Гц)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>滤波设置</source>
        <translation>Настройки фильтров</translation>
    </message>
</context>
</TS>
