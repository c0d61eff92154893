<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>AverageTemplateWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>EcgAverageTemplate</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>心电基本参数</source>
        <translation>Paramètres ECG de base</translation>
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
        <translation>Axe P (°)</translation>
    </message>
    <message>
        <source>QRS axis (°)</source>
        <translation>Axe QRS (°)</translation>
    </message>
    <message>
        <source>T axis (°)</source>
        <translation>Axe T (°)</translation>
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
        <translation>Échec de la mise à jour du diagnostic!</translation>
    </message>
    <message>
        <source>心电平均模板数据分析失败！</source>
        <translation>Échec de l'analyse du complexe moyen!</translation>
    </message>
    <message>
        <source>平均模板只支持常规12导心电图！</source>
        <translation>Le complexe moyen n'est disponible que pour les ECG standard 12 dérivations!</translation>
    </message>
    <message>
        <source>导联模式：</source>
        <translation>Mode dériv.: </translation>
    </message>
    <message>
        <source>导</source>
        <translation> dériv.</translation>
    </message>
    <message>
        <source>导联体系：</source>
        <translation>Système dériv.: </translation>
    </message>
    <message>
        <source>心电平均模板数据解析失败！</source>
        <translation>Impossible de lire les données du complexe moyen!</translation>
    </message>
</context>
<context>
    <name>WaveformWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
</TS>
