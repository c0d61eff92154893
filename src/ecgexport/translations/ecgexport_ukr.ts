<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>EcgExport</name>
    <message>
        <source>报告编号：</source>
        <translation>№ звіту:</translation>
    </message>
    <message>
        <source>导出进度：</source>
        <translation>Прогрес:</translation>
    </message>
    <message>
        <source>未导出数：</source>
        <translation>Залишилось:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>心电文件导出</source>
        <translation>Експорт файлів ЕКГ</translation>
    </message>
    <message>
        <source>正在取消报告导出，请等待…</source>
        <translation>Скасування експорту звітів, зачекайте…</translation>
    </message>
    <message>
        <source>心电报告格式异常或不是常规心电！</source>
        <translation>Звіт ЕКГ пошкоджено або він не є ЕКГ спокою!</translation>
    </message>
    <message>
        <source>以下心电报告文件导出失败：</source>
        <translation>Такі файли звітів ЕКГ не експортовано:</translation>
    </message>
    <message>
        <source>正在导出 %1 份心电报告，请等待…</source>
        <translation>Триває експорт звітів ЕКГ (%1), зачекайте…</translation>
    </message>
    <message>
        <source>未勾选导出格式：只把心电记录文件复制到导出目录。</source>
        <translation>Не позначено жодного формату: до теки експорту буде записано лише копію файлу запису.</translation>
    </message>
    <message>
        <source>已导出以下文件：</source>
        <translation>Експортовано такі файли:</translation>
    </message>
</context>
<context>
    <name>EcgExportThread</name>
    <message>
        <source>心电报告不是常规心电！</source>
        <translation>Звіт ЕКГ не є ЕКГ спокою!</translation>
    </message>
</context>
<context>
    <name>StdExport</name>
    <message>
        <source>导出格式不可用！</source>
        <translation>Формат експорту недоступний!</translation>
    </message>
    <message>
        <source>导出设置异常！</source>
        <translation>Неправильні налаштування експорту!</translation>
    </message>
    <message>
        <source>保存心电临时文件失败！</source>
        <translation>Не вдалося зберегти тимчасовий файл ЕКГ!</translation>
    </message>
    <message>
        <source>诊断数据格式异常！</source>
        <translation>Неправильні дані висновку!</translation>
    </message>
    <message>
        <source>心电文件打开失败！</source>
        <translation>Не вдалося відкрити файл ЕКГ!</translation>
    </message>
    <message>
        <source>导出路径为空！</source>
        <translation>Папку експорту не задано!</translation>
    </message>
    <message>
        <source>无法创建导出目录！</source>
        <translation>Не вдалося створити папку експорту!</translation>
    </message>
    <message>
        <source>导出文件不在导出目录内！</source>
        <translation>Файл експорту розташований поза папкою експорту!</translation>
    </message>
    <message>
        <source>DICOM 文件已写入，但以下字段过长，已截断：%1</source>
        <translation>Файл DICOM записано, але ці значення були задовгими й були обрізані: %1</translation>
    </message>
    <message>
        <source>该文件不是本次检查的文件，未被替换；本次检查的 DICOM 文件已写入“%1”。</source>
        <translation>Цей файл не належить до цього обстеження і не був замінений; файл DICOM цього обстеження записано як «%1».</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>недостатньо пам’яті</translation>
    </message>
    <message>
        <source>导出时出错（%1）！</source>
        <translation>Помилка експорту (%1)!</translation>
    </message>
</context>
<context>
    <name>StdTextExport</name>
    <message>
        <source>文本模板文件格式异常！</source>
        <translation>Неправильний текстовий шаблон!</translation>
    </message>
    <message>
        <source>心电文件未打开！</source>
        <translation>Файл ЕКГ не відкрито!</translation>
    </message>
    <message>
        <source>文本模板文件读取失败！</source>
        <translation>Не вдалося прочитати текстовий шаблон!</translation>
    </message>
</context>
</TS>
