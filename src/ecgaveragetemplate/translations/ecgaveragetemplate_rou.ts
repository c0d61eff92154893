<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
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
        <translation>Parametri ECG de bază</translation>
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
        <translation>Ax P (°)</translation>
    </message>
    <message>
        <source>QRS axis (°)</source>
        <translation>Ax QRS (°)</translation>
    </message>
    <message>
        <source>T axis (°)</source>
        <translation>Ax T (°)</translation>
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
        <translation>Actualizarea interpretării a eșuat!</translation>
    </message>
    <message>
        <source>心电平均模板数据分析失败！</source>
        <translation>Analiza complexului median a eșuat!</translation>
    </message>
    <message>
        <source>平均模板只支持常规12导心电图！</source>
        <translation>Complexul median este disponibil doar pentru ECG standard cu 12 derivații!</translation>
    </message>
    <message>
        <source>导联模式：</source>
        <translation>Mod derivații: </translation>
    </message>
    <message>
        <source>导</source>
        <translation> deriv.</translation>
    </message>
    <message>
        <source>导联体系：</source>
        <translation>Sistem de derivații: </translation>
    </message>
    <message>
        <source>心电平均模板数据解析失败！</source>
        <translation>Citirea datelor complexului median a eșuat!</translation>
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
