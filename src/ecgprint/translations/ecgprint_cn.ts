<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>EcgPrint</name>
    <message>
        <source>报告编号：</source>
        <translation>报告编号：</translation>
    </message>
    <message>
        <source>心电文件打印</source>
        <translation>心电文件打印</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>导出到PDF</translation>
    </message>
    <message>
        <source>正在生成心电报告打印文档，请等待…</source>
        <translation>正在生成心电报告打印文档，请等待…</translation>
    </message>
    <message>
        <source>正在打印心电报告，请等待…</source>
        <translation>正在打印心电报告，请等待…</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>打印异常，请检查打印机！</translation>
    </message>
</context>
</TS>
