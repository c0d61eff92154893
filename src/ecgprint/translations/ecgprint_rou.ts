<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>EcgPrint</name>
    <message>
        <source>报告编号：</source>
        <translation>Nr. raport:</translation>
    </message>
    <message>
        <source>心电文件打印</source>
        <translation>Tipărire fișiere ECG</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>Export în PDF</translation>
    </message>
    <message>
        <source>正在生成心电报告打印文档，请等待…</source>
        <translation>Se generează raportul ECG pentru tipărire, vă rugăm așteptați…</translation>
    </message>
    <message>
        <source>正在打印心电报告，请等待…</source>
        <translation>Se tipărește raportul ECG, vă rugăm așteptați…</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Tipărirea a eșuat, verificați imprimanta!</translation>
    </message>
</context>
</TS>
