<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>EcgPrint</name>
    <message>
        <source>报告编号：</source>
        <translation>Nº do laudo:</translation>
    </message>
    <message>
        <source>心电文件打印</source>
        <translation>Impressão de arquivos de ECG</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>Exportar para PDF</translation>
    </message>
    <message>
        <source>正在生成心电报告打印文档，请等待…</source>
        <translation>Gerando o laudo de ECG para impressão, aguarde…</translation>
    </message>
    <message>
        <source>正在打印心电报告，请等待…</source>
        <translation>Imprimindo o laudo de ECG, aguarde…</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Falha na impressão, verifique a impressora!</translation>
    </message>
</context>
</TS>
