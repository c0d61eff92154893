<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>StdEcgExport</name>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>Не вдалося прочитати файл запису ЕКГ «%1»!</translation>
    </message>
    <message>
        <source>没有可输出的心电数据！</source>
        <translation>Немає запису ЕКГ для виведення!</translation>
    </message>
    <message>
        <source>打印机不可用！</source>
        <translation>Принтер недоступний!</translation>
    </message>
    <message>
        <source>报告打印失败！</source>
        <translation>Не вдалося надрукувати звіт!</translation>
    </message>
    <message>
        <source>不支持的导出格式“%1”！</source>
        <translation>Непідтримуваний формат експорту «%1»!</translation>
    </message>
    <message>
        <source>报告文件“%1”写入失败！</source>
        <translation>Не вдалося записати файл звіту «%1»!</translation>
    </message>
    <message>
        <source>报告图片生成失败！</source>
        <translation>Не вдалося створити зображення звіту!</translation>
    </message>
    <message>
        <source>报告图片“%1”读取失败！</source>
        <translation>Не вдалося прочитати зображення звіту «%1»!</translation>
    </message>
</context>
<context>
    <name>StdEcgExportPaint</name>
    <message>
        <source>生成时间</source>
        <translation>Створено</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Надруковано</translation>
    </message>
    <message>
        <source>心电图报告</source>
        <translation>Звіт ЕКГ</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>编号</source>
        <translation>ID пацієнта</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>ПІБ</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Стать</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Вік</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Відділення</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Ліжко</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>Міннесотський код</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Висновок</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Підтвердив і підписав</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Час опису</translation>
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
        <translation>%1 уд/хв</translation>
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
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Час обстеж.</translation>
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
        <translation>Подвійне клацання — повернення до перегляду кривих</translation>
    </message>
</context>
</TS>
