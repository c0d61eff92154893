<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>TstLanguage</name>
    <message>
        <source>再见</source>
        <translation>Goodbye</translation>
    </message>
</context>
</TS>
