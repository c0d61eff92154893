<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>EcgExport</name>
    <message>
        <source>报告编号：</source>
        <translation>№ на отчета:</translation>
    </message>
    <message>
        <source>导出进度：</source>
        <translation>Напредък:</translation>
    </message>
    <message>
        <source>未导出数：</source>
        <translation>Остават:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>心电文件导出</source>
        <translation>Експорт на ЕКГ файлове</translation>
    </message>
    <message>
        <source>正在取消报告导出，请等待…</source>
        <translation>Отменяне на експорта на отчети, моля, изчакайте…</translation>
    </message>
    <message>
        <source>心电报告格式异常或不是常规心电！</source>
        <translation>ЕКГ отчетът е повреден или не е ЕКГ в покой!</translation>
    </message>
    <message>
        <source>以下心电报告文件导出失败：</source>
        <translation>Следните файлове с ЕКГ отчети не са експортирани:</translation>
    </message>
    <message>
        <source>正在导出 %1 份心电报告，请等待…</source>
        <translation>Експортиране на ЕКГ отчети (%1), моля, изчакайте…</translation>
    </message>
    <message>
        <source>未勾选导出格式：只把心电记录文件复制到导出目录。</source>
        <translation>Не е отметнат нито един формат: в папката за експорт се записва само копие на файла със записа.</translation>
    </message>
    <message>
        <source>已导出以下文件：</source>
        <translation>Експортирани са следните файлове:</translation>
    </message>
</context>
<context>
    <name>EcgExportThread</name>
    <message>
        <source>心电报告不是常规心电！</source>
        <translation>ЕКГ отчетът не е ЕКГ в покой!</translation>
    </message>
</context>
<context>
    <name>StdExport</name>
    <message>
        <source>导出格式不可用！</source>
        <translation>Форматът за експорт не е наличен!</translation>
    </message>
    <message>
        <source>导出设置异常！</source>
        <translation>Настройките за експорт са невалидни!</translation>
    </message>
    <message>
        <source>保存心电临时文件失败！</source>
        <translation>Временният ЕКГ файл не можа да бъде запазен!</translation>
    </message>
    <message>
        <source>诊断数据格式异常！</source>
        <translation>Данните на заключението са невалидни!</translation>
    </message>
    <message>
        <source>心电文件打开失败！</source>
        <translation>ЕКГ файлът не можа да бъде отворен!</translation>
    </message>
    <message>
        <source>导出路径为空！</source>
        <translation>Не е зададена папка за експорт!</translation>
    </message>
    <message>
        <source>无法创建导出目录！</source>
        <translation>Папката за експорт не може да бъде създадена!</translation>
    </message>
    <message>
        <source>导出文件不在导出目录内！</source>
        <translation>Файлът за експорт е извън папката за експорт!</translation>
    </message>
    <message>
        <source>DICOM 文件已写入，但以下字段过长，已截断：%1</source>
        <translation>Файлът DICOM е записан, но тези стойности бяха твърде дълги и бяха съкратени: %1</translation>
    </message>
    <message>
        <source>该文件不是本次检查的文件，未被替换；本次检查的 DICOM 文件已写入“%1”。</source>
        <translation>Този файл не принадлежи на това изследване и не беше заменен; DICOM файлът на това изследване е записан като „%1“.</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>недостатъчно памет</translation>
    </message>
    <message>
        <source>导出时出错（%1）！</source>
        <translation>Грешка при експорт (%1)!</translation>
    </message>
</context>
<context>
    <name>StdTextExport</name>
    <message>
        <source>文本模板文件格式异常！</source>
        <translation>Текстовият шаблон е невалиден!</translation>
    </message>
    <message>
        <source>心电文件未打开！</source>
        <translation>Няма отворен ЕКГ файл!</translation>
    </message>
    <message>
        <source>文本模板文件读取失败！</source>
        <translation>Текстовият шаблон не можа да бъде прочетен!</translation>
    </message>
</context>
</TS>
