<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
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
        <translation>Основни ЕКГ параметри</translation>
    </message>
    <message>
        <source>HR (bpm)</source>
        <translation>СЧ (уд/мин)</translation>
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
        <translation>Ос на P (°)</translation>
    </message>
    <message>
        <source>QRS axis (°)</source>
        <translation>Ос на QRS (°)</translation>
    </message>
    <message>
        <source>T axis (°)</source>
        <translation>Ос на T (°)</translation>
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
        <translation>Заключението не можа да бъде актуализирано!</translation>
    </message>
    <message>
        <source>心电平均模板数据分析失败！</source>
        <translation>Усредненият комплекс не можа да бъде анализиран!</translation>
    </message>
    <message>
        <source>平均模板只支持常规12导心电图！</source>
        <translation>Усредненият комплекс е наличен само за стандартна ЕКГ с 12 отвеждания!</translation>
    </message>
    <message>
        <source>导联模式：</source>
        <translation>Режим на отвежданията: </translation>
    </message>
    <message>
        <source>导</source>
        <translation> отв.</translation>
    </message>
    <message>
        <source>导联体系：</source>
        <translation>Система отвеждания: </translation>
    </message>
    <message>
        <source>心电平均模板数据解析失败！</source>
        <translation>Данните на усреднения комплекс не можаха да бъдат прочетени!</translation>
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
