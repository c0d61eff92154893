<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>StdEcgExport</name>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>Файлът с ЕКГ запис „%1“ не можа да бъде прочетен!</translation>
    </message>
    <message>
        <source>没有可输出的心电数据！</source>
        <translation>Няма ЕКГ запис за извеждане!</translation>
    </message>
    <message>
        <source>打印机不可用！</source>
        <translation>Принтерът не е достъпен!</translation>
    </message>
    <message>
        <source>报告打印失败！</source>
        <translation>Отпечатването на отчета е неуспешно!</translation>
    </message>
    <message>
        <source>不支持的导出格式“%1”！</source>
        <translation>Неподдържан формат за експорт „%1“!</translation>
    </message>
    <message>
        <source>报告文件“%1”写入失败！</source>
        <translation>Файлът на отчета „%1“ не можа да бъде записан!</translation>
    </message>
    <message>
        <source>报告图片生成失败！</source>
        <translation>Изображението на отчета не можа да бъде създадено!</translation>
    </message>
    <message>
        <source>报告图片“%1”读取失败！</source>
        <translation>Изображението на отчета „%1“ не можа да бъде прочетено!</translation>
    </message>
</context>
<context>
    <name>StdEcgExportPaint</name>
    <message>
        <source>生成时间</source>
        <translation>Създаден</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Отпечатан</translation>
    </message>
    <message>
        <source>心电图报告</source>
        <translation>ЕКГ отчет</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>编号</source>
        <translation>ID на пациента</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Възраст</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Отделение</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Легло</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>Минесотски код</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Заключение</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Потвърдил и подписал</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Време на описание</translation>
    </message>
    <message>
        <source>HR</source>
        <comment>printed page</comment>
        <translation>СЧ</translation>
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
        <translation>Изкл.</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Изследван на</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <comment>filter frequency</comment>
        <translation>%1 Хц</translation>
    </message>
</context>
<context>
    <name>StdEcgZoomItem</name>
    <message>
        <source>鼠标双击进入波形预览界面</source>
        <translation>Двукратно щракване — връщане към прегледа на кривите</translation>
    </message>
</context>
</TS>
