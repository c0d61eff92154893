<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>EcgExport</name>
    <message>
        <source>报告编号：</source>
        <translation>№ отчёта:</translation>
    </message>
    <message>
        <source>导出进度：</source>
        <translation>Прогресс:</translation>
    </message>
    <message>
        <source>未导出数：</source>
        <translation>Осталось:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>心电文件导出</source>
        <translation>Экспорт файлов ЭКГ</translation>
    </message>
    <message>
        <source>正在取消报告导出，请等待…</source>
        <translation>Отмена экспорта отчётов, подождите…</translation>
    </message>
    <message>
        <source>心电报告格式异常或不是常规心电！</source>
        <translation>Отчёт ЭКГ повреждён или не является ЭКГ покоя!</translation>
    </message>
    <message>
        <source>以下心电报告文件导出失败：</source>
        <translation>Следующие файлы отчётов ЭКГ не экспортированы:</translation>
    </message>
    <message>
        <source>正在导出 %1 份心电报告，请等待…</source>
        <translation>Идёт экспорт отчётов ЭКГ (%1), подождите…</translation>
    </message>
    <message>
        <source>未勾选导出格式：只把心电记录文件复制到导出目录。</source>
        <translation>Не отмечен ни один формат: в папку экспорта будет записана только копия файла записи.</translation>
    </message>
    <message>
        <source>已导出以下文件：</source>
        <translation>Экспортированы следующие файлы:</translation>
    </message>
</context>
<context>
    <name>EcgExportThread</name>
    <message>
        <source>心电报告不是常规心电！</source>
        <translation>Отчёт ЭКГ не является ЭКГ покоя!</translation>
    </message>
</context>
<context>
    <name>StdExport</name>
    <message>
        <source>导出格式不可用！</source>
        <translation>Формат экспорта недоступен!</translation>
    </message>
    <message>
        <source>导出设置异常！</source>
        <translation>Неверные настройки экспорта!</translation>
    </message>
    <message>
        <source>保存心电临时文件失败！</source>
        <translation>Не удалось сохранить временный файл ЭКГ!</translation>
    </message>
    <message>
        <source>诊断数据格式异常！</source>
        <translation>Неверные данные заключения!</translation>
    </message>
    <message>
        <source>心电文件打开失败！</source>
        <translation>Не удалось открыть файл ЭКГ!</translation>
    </message>
    <message>
        <source>导出路径为空！</source>
        <translation>Папка экспорта не задана!</translation>
    </message>
    <message>
        <source>无法创建导出目录！</source>
        <translation>Не удалось создать папку экспорта!</translation>
    </message>
    <message>
        <source>导出文件不在导出目录内！</source>
        <translation>Файл экспорта находится вне папки экспорта!</translation>
    </message>
    <message>
        <source>DICOM 文件已写入，但以下字段过长，已截断：%1</source>
        <translation>Файл DICOM записан, но эти значения были слишком длинными и были обрезаны: %1</translation>
    </message>
    <message>
        <source>该文件不是本次检查的文件，未被替换；本次检查的 DICOM 文件已写入“%1”。</source>
        <translation>Этот файл не относится к этому исследованию и не был заменён; файл DICOM этого исследования записан как «%1».</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>导出时出错（%1）！</source>
        <translation>Ошибка экспорта (%1)!</translation>
    </message>
</context>
<context>
    <name>StdTextExport</name>
    <message>
        <source>文本模板文件格式异常！</source>
        <translation>Неверный текстовый шаблон!</translation>
    </message>
    <message>
        <source>心电文件未打开！</source>
        <translation>Файл ЭКГ не открыт!</translation>
    </message>
    <message>
        <source>文本模板文件读取失败！</source>
        <translation>Не удалось прочитать текстовый шаблон!</translation>
    </message>
</context>
</TS>
