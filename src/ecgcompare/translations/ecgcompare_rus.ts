<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>EcgCompare</name>
    <message>
        <source>EcgCompare</source>
        <translation>Сравнение отчётов</translation>
    </message>
    <message>
        <source>只支持常规心电图对比！</source>
        <translation>Сравнивать можно только отчёты ЭКГ покоя!</translation>
    </message>
    <message>
        <source>心电文件不存在！</source>
        <translation>Файл ЭКГ не существует!</translation>
    </message>
    <message>
        <source>心电文件格式异常！</source>
        <translation>Файл ЭКГ повреждён или имеет неизвестный формат!</translation>
    </message>
    <message>
        <source>心电报告类型不一致！</source>
        <translation>Два отчёта ЭКГ относятся к разным видам исследования!</translation>
    </message>
    <message>
        <source>心电报告导联数不一致！</source>
        <translation>В двух отчётах ЭКГ разное число отведений!</translation>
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
        <translation>Раздельно</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Измерить</translation>
    </message>
    <message>
        <source>取消测量</source>
        <translation>Отменить измерение</translation>
    </message>
    <message>
        <source>6导</source>
        <translation>6 отв.</translation>
    </message>
    <message>
        <source>12导</source>
        <translation>12 отв.</translation>
    </message>
    <message>
        <source>15导</source>
        <translation>15 отв.</translation>
    </message>
    <message>
        <source>18导</source>
        <translation>18 отв.</translation>
    </message>
    <message>
        <source>肢导</source>
        <translation>Отв. от конечн.</translation>
    </message>
    <message>
        <source>胸导</source>
        <translation>Грудные отв.</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Правые грудные</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Правые грудные и задние</translation>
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
