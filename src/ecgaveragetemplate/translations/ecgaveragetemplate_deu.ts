<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>AverageTemplateWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>EcgAverageTemplate</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>心电基本参数</source>
        <translation>EKG-Grundwerte</translation>
    </message>
    <message>
        <source>HR (bpm)</source>
        <translation>HF (/min)</translation>
    </message>
    <message>
        <source>PR (ms)</source>
        <translation>PQ (ms)</translation>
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
        <translation>P-Achse (°)</translation>
    </message>
    <message>
        <source>QRS axis (°)</source>
        <translation>QRS-Achse (°)</translation>
    </message>
    <message>
        <source>T axis (°)</source>
        <translation>T-Achse (°)</translation>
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
        <translation>Befund konnte nicht aktualisiert werden!</translation>
    </message>
    <message>
        <source>心电平均模板数据分析失败！</source>
        <translation>Analyse des Medianschlags fehlgeschlagen!</translation>
    </message>
    <message>
        <source>平均模板只支持常规12导心电图！</source>
        <translation>Der Medianschlag ist nur für Standard-12-Kanal-EKGs verfügbar!</translation>
    </message>
    <message>
        <source>导联模式：</source>
        <translation>Ableitungsmodus: </translation>
    </message>
    <message>
        <source>导</source>
        <translation> Abl.</translation>
    </message>
    <message>
        <source>导联体系：</source>
        <translation>Ableitungssystem: </translation>
    </message>
    <message>
        <source>心电平均模板数据解析失败！</source>
        <translation>Daten des Medianschlags konnten nicht gelesen werden!</translation>
    </message>
</context>
<context>
    <name>WaveformWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
</TS>
