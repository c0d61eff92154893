<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Meridel软件</source>
        <translation>Программа Meridel</translation>
    </message>
    <message>
        <source>Meridel软件已经在运行！</source>
        <translation>Программа Meridel уже запущена!</translation>
    </message>
</context>
</TS>
