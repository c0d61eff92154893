<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>StdEcgExport</name>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>Не удалось прочитать файл записи ЭКГ «%1»!</translation>
    </message>
    <message>
        <source>没有可输出的心电数据！</source>
        <translation>Нет записи ЭКГ для вывода!</translation>
    </message>
    <message>
        <source>打印机不可用！</source>
        <translation>Принтер недоступен!</translation>
    </message>
    <message>
        <source>报告打印失败！</source>
        <translation>Не удалось напечатать отчёт!</translation>
    </message>
    <message>
        <source>不支持的导出格式“%1”！</source>
        <translation>Неподдерживаемый формат экспорта «%1»!</translation>
    </message>
    <message>
        <source>报告文件“%1”写入失败！</source>
        <translation>Не удалось записать файл отчёта «%1»!</translation>
    </message>
    <message>
        <source>报告图片生成失败！</source>
        <translation>Не удалось создать изображение отчёта!</translation>
    </message>
    <message>
        <source>报告图片“%1”读取失败！</source>
        <translation>Не удалось прочитать изображение отчёта «%1»!</translation>
    </message>
</context>
<context>
    <name>StdEcgExportPaint</name>
    <message>
        <source>生成时间</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Напечатан</translation>
    </message>
    <message>
        <source>心电图报告</source>
        <translation>Отчёт ЭКГ</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>编号</source>
        <translation>ID пациента</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Возраст</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Отделение</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Койка</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>Миннесотский код</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Заключение</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Подтвердил и подписал</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Время описания</translation>
    </message>
    <message>
        <source>HR</source>
        <comment>printed page</comment>
        <translation>ЧСС</translation>
    </message>
    <message>
        <source>PR</source>
        <comment>printed page</comment>
        <translation>PR</translation>
    </message>
    <message>
        <source>%1 bpm</source>
        <comment>printed page</comment>
        <translation>%1 уд/мин</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <comment>printed page</comment>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>%1/%2 ms</source>
        <comment>printed page</comment>
        <translation>%1/%2 мс</translation>
    </message>
    <message>
        <source>%1/%2 mV</source>
        <comment>printed page</comment>
        <translation>%1/%2 мВ</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <comment>printed page</comment>
        <translation>%1 мВ</translation>
    </message>
</context>
<context>
    <name>StdEcgPaint</name>
    <message>
        <source>关闭</source>
        <comment>setting off</comment>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Время иссл.</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <comment>filter frequency</comment>
        <translation>%1 Гц</translation>
    </message>
</context>
<context>
    <name>StdEcgZoomItem</name>
    <message>
        <source>鼠标双击进入波形预览界面</source>
        <translation>Двойной щелчок — возврат к просмотру кривых</translation>
    </message>
</context>
</TS>
