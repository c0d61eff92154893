<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>EcgPrint</name>
    <message>
        <source>报告编号：</source>
        <translation>Nr raportu:</translation>
    </message>
    <message>
        <source>心电文件打印</source>
        <translation>Drukowanie plików EKG</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>Eksport do PDF</translation>
    </message>
    <message>
        <source>正在生成心电报告打印文档，请等待…</source>
        <translation>Przygotowywanie raportu EKG do druku, proszę czekać…</translation>
    </message>
    <message>
        <source>正在打印心电报告，请等待…</source>
        <translation>Drukowanie raportu EKG, proszę czekać…</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Błąd drukowania, sprawdź drukarkę!</translation>
    </message>
</context>
</TS>
