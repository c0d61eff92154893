<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Meridel软件</source>
        <translation>Meridel softver</translation>
    </message>
    <message>
        <source>Meridel软件已经在运行！</source>
        <translation>Meridel softver je već pokrenut!</translation>
    </message>
</context>
</TS>
