<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>EcgPrint</name>
    <message>
        <source>报告编号：</source>
        <translation>N.º de informe:</translation>
    </message>
    <message>
        <source>心电文件打印</source>
        <translation>Impresión de archivos de ECG</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>正在生成心电报告打印文档，请等待…</source>
        <translation>Generando el informe de ECG para imprimir, espere…</translation>
    </message>
    <message>
        <source>正在打印心电报告，请等待…</source>
        <translation>Imprimiendo el informe de ECG, espere…</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Error de impresión, ¡compruebe la impresora!</translation>
    </message>
</context>
</TS>
