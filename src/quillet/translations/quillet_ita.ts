<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>Quillet</name>
    <message>
        <source>Meridel软件</source>
        <translation>Software Meridel</translation>
    </message>
    <message>
        <source>打印进行中，请等待……</source>
        <translation>Stampa in corso, attendere...</translation>
    </message>
</context>
</TS>
