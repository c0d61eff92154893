<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Meridel软件</source>
        <translation>Meridel Software</translation>
    </message>
    <message>
        <source>Meridel软件已经在运行！</source>
        <translation>Meridel software is already running!</translation>
    </message>
</context>
</TS>
