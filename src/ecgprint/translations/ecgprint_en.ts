<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>EcgPrint</name>
    <message>
        <source>报告编号：</source>
        <translation>Report No.:</translation>
    </message>
    <message>
        <source>心电文件打印</source>
        <translation>ECG File Printing</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <source>正在生成心电报告打印文档，请等待…</source>
        <translation>Generating the ECG report for printing, please wait…</translation>
    </message>
    <message>
        <source>正在打印心电报告，请等待…</source>
        <translation>Printing the ECG report, please wait…</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Printing failed. Please check the printer!</translation>
    </message>
</context>
</TS>
