<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>EcgPrint</name>
    <message>
        <source>报告编号：</source>
        <translation>N. referto:</translation>
    </message>
    <message>
        <source>心电文件打印</source>
        <translation>Stampa file ECG</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>Esporta in PDF</translation>
    </message>
    <message>
        <source>正在生成心电报告打印文档，请等待…</source>
        <translation>Generazione del referto ECG per la stampa, attendere…</translation>
    </message>
    <message>
        <source>正在打印心电报告，请等待…</source>
        <translation>Stampa del referto ECG in corso, attendere…</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Errore di stampa, controllare la stampante!</translation>
    </message>
</context>
</TS>
