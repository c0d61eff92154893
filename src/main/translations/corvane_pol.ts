<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Meridel软件</source>
        <translation>Oprogramowanie Meridel</translation>
    </message>
    <message>
        <source>Meridel软件已经在运行！</source>
        <translation>Oprogramowanie Meridel jest już uruchomione!</translation>
    </message>
</context>
</TS>
