<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>EcgFileThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Querying data, please wait…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>Data query complete!</translation>
    </message>
    <message>
        <source>正在检索数据信息，请等待……</source>
        <translation>Searching data, please wait…</translation>
    </message>
    <message>
        <source>检索数据信息完成！</source>
        <translation>Data search complete!</translation>
    </message>
</context>
</TS>
