<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>EcgPrint</name>
    <message>
        <source>报告编号：</source>
        <translation>№ отчёта:</translation>
    </message>
    <message>
        <source>心电文件打印</source>
        <translation>Печать файла ЭКГ</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>正在生成心电报告打印文档，请等待…</source>
        <translation>Подготовка отчёта ЭКГ к печати, подождите…</translation>
    </message>
    <message>
        <source>正在打印心电报告，请等待…</source>
        <translation>Печать отчёта ЭКГ, подождите…</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Ошибка печати, проверьте принтер!</translation>
    </message>
</context>
</TS>
