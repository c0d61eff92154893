<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>AverageTemplateWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>EcgAverageTemplate</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>心电基本参数</source>
        <translation>Podstawowe parametry EKG</translation>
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
        <translation>Oś P (°)</translation>
    </message>
    <message>
        <source>QRS axis (°)</source>
        <translation>Oś QRS (°)</translation>
    </message>
    <message>
        <source>T axis (°)</source>
        <translation>Oś T (°)</translation>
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
        <translation>Nie udało się zaktualizować opisu!</translation>
    </message>
    <message>
        <source>心电平均模板数据分析失败！</source>
        <translation>Analiza zespołu uśrednionego nie powiodła się!</translation>
    </message>
    <message>
        <source>平均模板只支持常规12导心电图！</source>
        <translation>Zespół uśredniony jest dostępny tylko dla standardowego 12-odprowadzeniowego EKG!</translation>
    </message>
    <message>
        <source>导联模式：</source>
        <translation>Tryb odprowadzeń: </translation>
    </message>
    <message>
        <source>导</source>
        <translation> odpr.</translation>
    </message>
    <message>
        <source>导联体系：</source>
        <translation>Układ odprowadzeń: </translation>
    </message>
    <message>
        <source>心电平均模板数据解析失败！</source>
        <translation>Nie udało się odczytać danych zespołu uśrednionego!</translation>
    </message>
</context>
<context>
    <name>WaveformWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
</TS>
