<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>EcgPrint</name>
    <message>
        <source>报告编号：</source>
        <translation>Br. nalaza:</translation>
    </message>
    <message>
        <source>心电文件打印</source>
        <translation>Ispis EKG datoteka</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>Izvoz u PDF</translation>
    </message>
    <message>
        <source>正在生成心电报告打印文档，请等待…</source>
        <translation>Priprema EKG nalaza za ispis, pričekajte…</translation>
    </message>
    <message>
        <source>正在打印心电报告，请等待…</source>
        <translation>Ispis EKG nalaza, pričekajte…</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Ispis nije uspio, provjerite pisač!</translation>
    </message>
</context>
</TS>
