<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>AverageTemplateWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
</context>
<context>
    <name>EcgAverageTemplate</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>心电基本参数</source>
        <translation>Osnovni parametri EKG-a</translation>
    </message>
    <message>
        <source>HR (bpm)</source>
        <translation>HR (/min)</translation>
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
        <translation>Os P (°)</translation>
    </message>
    <message>
        <source>QRS axis (°)</source>
        <translation>Os QRS (°)</translation>
    </message>
    <message>
        <source>T axis (°)</source>
        <translation>Os T (°)</translation>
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
        <translation>Ažuriranje opisa nije uspjelo!</translation>
    </message>
    <message>
        <source>心电平均模板数据分析失败！</source>
        <translation>Analiza prosječnog kompleksa nije uspjela!</translation>
    </message>
    <message>
        <source>平均模板只支持常规12导心电图！</source>
        <translation>Prosječni kompleks podržava samo standardni EKG s 12 odvoda!</translation>
    </message>
    <message>
        <source>导联模式：</source>
        <translation>Način odvoda: </translation>
    </message>
    <message>
        <source>导</source>
        <translation> odv.</translation>
    </message>
    <message>
        <source>导联体系：</source>
        <translation>Sustav odvoda: </translation>
    </message>
    <message>
        <source>心电平均模板数据解析失败！</source>
        <translation>Čitanje podataka prosječnog kompleksa nije uspjelo!</translation>
    </message>
</context>
<context>
    <name>WaveformWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
</context>
</TS>
