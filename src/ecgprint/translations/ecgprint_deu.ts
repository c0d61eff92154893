<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>EcgPrint</name>
    <message>
        <source>报告编号：</source>
        <translation>Befund-Nr.:</translation>
    </message>
    <message>
        <source>心电文件打印</source>
        <translation>EKG-Dateidruck</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>正在生成心电报告打印文档，请等待…</source>
        <translation>EKG-Befund wird für den Druck erstellt, bitte warten…</translation>
    </message>
    <message>
        <source>正在打印心电报告，请等待…</source>
        <translation>EKG-Befund wird gedruckt, bitte warten…</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Druckfehler, bitte prüfen Sie den Drucker!</translation>
    </message>
</context>
</TS>
