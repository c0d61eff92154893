<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Meridel软件</source>
        <translation>Software Meridel</translation>
    </message>
    <message>
        <source>Meridel软件已经在运行！</source>
        <translation>Software-ul Meridel rulează deja!</translation>
    </message>
</context>
</TS>
