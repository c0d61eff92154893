<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>AverageTemplateWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>EcgAverageTemplate</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>心电基本参数</source>
        <translation>Основні параметри ЕКГ</translation>
    </message>
    <message>
        <source>HR (bpm)</source>
        <translation>ЧСС (уд/хв)</translation>
    </message>
    <message>
        <source>PR (ms)</source>
        <translation>PR (мс)</translation>
    </message>
    <message>
        <source>QRS (ms)</source>
        <translation>QRS (мс)</translation>
    </message>
    <message>
        <source>QT (ms)</source>
        <translation>QT (мс)</translation>
    </message>
    <message>
        <source>QTc (ms)</source>
        <translation>QTc (мс)</translation>
    </message>
    <message>
        <source>P axis (°)</source>
        <translation>Вісь P (°)</translation>
    </message>
    <message>
        <source>QRS axis (°)</source>
        <translation>Вісь QRS (°)</translation>
    </message>
    <message>
        <source>T axis (°)</source>
        <translation>Вісь T (°)</translation>
    </message>
    <message>
        <source>RV5 (mV)</source>
        <translation>RV5 (мВ)</translation>
    </message>
    <message>
        <source>SV1 (mV)</source>
        <translation>SV1 (мВ)</translation>
    </message>
    <message>
        <source>更新诊断异常！</source>
        <translation>Не вдалося оновити висновок!</translation>
    </message>
    <message>
        <source>心电平均模板数据分析失败！</source>
        <translation>Не вдалося проаналізувати усереднений комплекс!</translation>
    </message>
    <message>
        <source>平均模板只支持常规12导心电图！</source>
        <translation>Усереднений комплекс доступний лише для стандартної ЕКГ у 12 відведеннях!</translation>
    </message>
    <message>
        <source>导联模式：</source>
        <translation>Режим відведень: </translation>
    </message>
    <message>
        <source>导</source>
        <translation> відв.</translation>
    </message>
    <message>
        <source>导联体系：</source>
        <translation>Система відведень: </translation>
    </message>
    <message>
        <source>心电平均模板数据解析失败！</source>
        <translation>Не вдалося прочитати дані усередненого комплексу!</translation>
    </message>
</context>
<context>
    <name>WaveformWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
</TS>
