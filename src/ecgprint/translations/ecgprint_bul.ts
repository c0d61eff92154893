<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>EcgPrint</name>
    <message>
        <source>报告编号：</source>
        <translation>№ на отчета:</translation>
    </message>
    <message>
        <source>心电文件打印</source>
        <translation>Печат на ЕКГ файл</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>Експорт в PDF</translation>
    </message>
    <message>
        <source>正在生成心电报告打印文档，请等待…</source>
        <translation>Подготовка на ЕКГ отчета за печат, моля, изчакайте…</translation>
    </message>
    <message>
        <source>正在打印心电报告，请等待…</source>
        <translation>Отпечатване на ЕКГ отчета, моля, изчакайте…</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Грешка при печат, проверете принтера!</translation>
    </message>
</context>
</TS>
