<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>EcgLeadHint</name>
    <message>
        <source>还原</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>导联模式参数异常！-- </source>
        <translation>Неверный режим отведений! -- </translation>
    </message>
    <message>
        <source>导联体系参数异常！-- </source>
        <translation>Неверная система отведений! -- </translation>
    </message>
</context>
</TS>
