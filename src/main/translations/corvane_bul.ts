<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Meridel软件</source>
        <translation>Софтуер Meridel</translation>
    </message>
    <message>
        <source>Meridel软件已经在运行！</source>
        <translation>Софтуерът Meridel вече работи!</translation>
    </message>
</context>
</TS>
