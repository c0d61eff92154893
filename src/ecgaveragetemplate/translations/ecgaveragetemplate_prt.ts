<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>AverageTemplateWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>EcgAverageTemplate</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>心电基本参数</source>
        <translation>Parâmetros básicos do ECG</translation>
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
        <translation>Eixo P (°)</translation>
    </message>
    <message>
        <source>QRS axis (°)</source>
        <translation>Eixo QRS (°)</translation>
    </message>
    <message>
        <source>T axis (°)</source>
        <translation>Eixo T (°)</translation>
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
        <translation>Falha ao atualizar o diagnóstico!</translation>
    </message>
    <message>
        <source>心电平均模板数据分析失败！</source>
        <translation>Falha ao analisar o batimento médio!</translation>
    </message>
    <message>
        <source>平均模板只支持常规12导心电图！</source>
        <translation>O batimento médio só está disponível para ECG padrão de 12 derivações!</translation>
    </message>
    <message>
        <source>导联模式：</source>
        <translation>Modo deriv.: </translation>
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
        <translation>Falha ao ler os dados do batimento médio!</translation>
    </message>
</context>
<context>
    <name>WaveformWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
</TS>
