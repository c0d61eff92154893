<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>EcgFileThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>正在查询数据信息，请等待……</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>查询数据信息完成！</translation>
    </message>
    <message>
        <source>正在检索数据信息，请等待……</source>
        <translation>正在检索数据信息，请等待……</translation>
    </message>
    <message>
        <source>检索数据信息完成！</source>
        <translation>检索数据信息完成！</translation>
    </message>
</context>
</TS>
