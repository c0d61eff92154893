<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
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
        <translation>心电基本参数</translation>
    </message>
    <message>
        <source>HR (bpm)</source>
        <translation>HR (bpm)</translation>
    </message>
    <message>
        <source>PR (ms)</source>
        <translation>PR (ms)</translation>
    </message>
    <message>
        <source>QRS (ms)</source>
        <translation>QRS (ms)</translation>
    </message>
    <message>
        <source>QT (ms)</source>
        <translation>QT (ms)</translation>
    </message>
    <message>
        <source>QTc (ms)</source>
        <translation>QTc (ms)</translation>
    </message>
    <message>
        <source>P axis (°)</source>
        <translation>P axis (°)</translation>
    </message>
    <message>
        <source>QRS axis (°)</source>
        <translation>QRS axis (°)</translation>
    </message>
    <message>
        <source>T axis (°)</source>
        <translation>T axis (°)</translation>
    </message>
    <message>
        <source>RV5 (mV)</source>
        <translation>RV5 (mV)</translation>
    </message>
    <message>
        <source>SV1 (mV)</source>
        <translation>SV1 (mV)</translation>
    </message>
    <message>
        <source>更新诊断异常！</source>
        <translation>更新诊断异常！</translation>
    </message>
    <message>
        <source>心电平均模板数据分析失败！</source>
        <translation>心电平均模板数据分析失败！</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>后壁</source>
        <translation>后壁</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>右胸</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>右胸后壁</translation>
    </message>
    <message>
        <source>上一肋间</source>
        <translation>上一肋间</translation>
    </message>
    <message>
        <source>下一肋间</source>
        <translation>下一肋间</translation>
    </message>
    <message>
        <source>FRANK</source>
        <translation>FRANK</translation>
    </message>
    <message>
        <source>CABRERA</source>
        <translation>CABRERA</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>平均模板只支持常规12导心电图！</source>
        <translation>平均模板只支持常规12导心电图！</translation>
    </message>
    <message>
        <source>导联模式：</source>
        <translation>导联模式：</translation>
    </message>
    <message>
        <source>导</source>
        <translation>导</translation>
    </message>
    <message>
        <source>导联体系：</source>
        <translation>导联体系：</translation>
    </message>
    <message>
        <source>心电平均模板数据解析失败！</source>
        <translation>心电平均模板数据解析失败！</translation>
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
