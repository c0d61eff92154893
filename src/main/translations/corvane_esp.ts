<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Meridel软件</source>
        <translation>Software Meridel</translation>
    </message>
    <message>
        <source>Meridel软件已经在运行！</source>
        <translation>¡El software Meridel ya se está ejecutando!</translation>
    </message>
</context>
</TS>
