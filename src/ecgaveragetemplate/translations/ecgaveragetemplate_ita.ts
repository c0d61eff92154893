<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>AverageTemplateWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>EcgAverageTemplate</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>心电基本参数</source>
        <translation>Parametri ECG di base</translation>
    </message>
    <message>
        <source>HR (bpm)</source>
        <translation>FC (bpm)</translation>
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
        <translation>Asse P (°)</translation>
    </message>
    <message>
        <source>QRS axis (°)</source>
        <translation>Asse QRS (°)</translation>
    </message>
    <message>
        <source>T axis (°)</source>
        <translation>Asse T (°)</translation>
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
        <translation>Impossibile aggiornare la diagnosi!</translation>
    </message>
    <message>
        <source>心电平均模板数据分析失败！</source>
        <translation>Analisi del battito mediano non riuscita!</translation>
    </message>
    <message>
        <source>平均模板只支持常规12导心电图！</source>
        <translation>Il battito mediano è disponibile solo per ECG standard a 12 derivazioni!</translation>
    </message>
    <message>
        <source>导联模式：</source>
        <translation>Modalità deriv.: </translation>
    </message>
    <message>
        <source>导</source>
        <translation> deriv.</translation>
    </message>
    <message>
        <source>导联体系：</source>
        <translation>Sistema deriv.: </translation>
    </message>
    <message>
        <source>心电平均模板数据解析失败！</source>
        <translation>Impossibile leggere i dati del battito mediano!</translation>
    </message>
</context>
<context>
    <name>WaveformWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
</TS>
