<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Meridel软件</source>
        <translation>Meridel-Software</translation>
    </message>
    <message>
        <source>Meridel软件已经在运行！</source>
        <translation>Die Meridel-Software läuft bereits!</translation>
    </message>
</context>
</TS>
