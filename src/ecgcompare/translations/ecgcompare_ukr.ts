<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>EcgCompare</name>
    <message>
        <source>EcgCompare</source>
        <translation>Порівняння звітів</translation>
    </message>
    <message>
        <source>只支持常规心电图对比！</source>
        <translation>Порівнювати можна лише звіти ЕКГ спокою!</translation>
    </message>
    <message>
        <source>心电文件不存在！</source>
        <translation>Файл ЕКГ не існує!</translation>
    </message>
    <message>
        <source>心电文件格式异常！</source>
        <translation>Файл ЕКГ пошкоджено або він має невідомий формат!</translation>
    </message>
    <message>
        <source>心电报告类型不一致！</source>
        <translation>Два звіти ЕКГ належать до різних видів обстеження!</translation>
    </message>
    <message>
        <source>心电报告导联数不一致！</source>
        <translation>У двох звітах ЕКГ різна кількість відведень!</translation>
    </message>
</context>
<context>
    <name>StdCompare</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Синхронно</translation>
    </message>
    <message>
        <source>异步</source>
        <translation>Окремо</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Виміряти</translation>
    </message>
    <message>
        <source>取消测量</source>
        <translation>Скасувати вимір</translation>
    </message>
    <message>
        <source>6导</source>
        <translation>6 відв.</translation>
    </message>
    <message>
        <source>12导</source>
        <translation>12 відв.</translation>
    </message>
    <message>
        <source>15导</source>
        <translation>15 відв.</translation>
    </message>
    <message>
        <source>18导</source>
        <translation>18 відв.</translation>
    </message>
    <message>
        <source>肢导</source>
        <translation>Відв. від кінц.</translation>
    </message>
    <message>
        <source>胸导</source>
        <translation>Грудні відв.</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Праві грудні</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Праві грудні й задні</translation>
    </message>
</context>
<context>
    <name>StdWaveWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
</TS>
