<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>EcgPrint</name>
    <message>
        <source>报告编号：</source>
        <translation>№ звіту:</translation>
    </message>
    <message>
        <source>心电文件打印</source>
        <translation>Друк файлу ЕКГ</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>Експорт у PDF</translation>
    </message>
    <message>
        <source>正在生成心电报告打印文档，请等待…</source>
        <translation>Підготовка звіту ЕКГ до друку, зачекайте…</translation>
    </message>
    <message>
        <source>正在打印心电报告，请等待…</source>
        <translation>Друк звіту ЕКГ, зачекайте…</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Помилка друку, перевірте принтер!</translation>
    </message>
</context>
</TS>
