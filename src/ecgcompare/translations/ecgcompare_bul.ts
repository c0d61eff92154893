<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>EcgCompare</name>
    <message>
        <source>EcgCompare</source>
        <translation>Сравнение на отчети</translation>
    </message>
    <message>
        <source>只支持常规心电图对比！</source>
        <translation>Могат да се сравняват само отчети от ЕКГ в покой!</translation>
    </message>
    <message>
        <source>心电文件不存在！</source>
        <translation>ЕКГ файлът не съществува!</translation>
    </message>
    <message>
        <source>心电文件格式异常！</source>
        <translation>ЕКГ файлът е повреден или е в неизвестен формат!</translation>
    </message>
    <message>
        <source>心电报告类型不一致！</source>
        <translation>Двата ЕКГ отчета са от различни видове изследване!</translation>
    </message>
    <message>
        <source>心电报告导联数不一致！</source>
        <translation>Двата ЕКГ отчета имат различен брой отвеждания!</translation>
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
        <translation>Поотделно</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Измерване</translation>
    </message>
    <message>
        <source>取消测量</source>
        <translation>Спри измерването</translation>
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
        <translation>Крайн. отв.</translation>
    </message>
    <message>
        <source>胸导</source>
        <translation>Гръдни отв.</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Десни гръдни</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Десни гръдни и задни</translation>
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
