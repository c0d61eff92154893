<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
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
        <translation>Temel EKG parametreleri</translation>
    </message>
    <message>
        <source>HR (bpm)</source>
        <translation>KH (atım/dk)</translation>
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
        <translation>P aksı (°)</translation>
    </message>
    <message>
        <source>QRS axis (°)</source>
        <translation>QRS aksı (°)</translation>
    </message>
    <message>
        <source>T axis (°)</source>
        <translation>T aksı (°)</translation>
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
        <translation>Tanı güncellenemedi!</translation>
    </message>
    <message>
        <source>心电平均模板数据分析失败！</source>
        <translation>Medyan atım analiz edilemedi!</translation>
    </message>
    <message>
        <source>平均模板只支持常规12导心电图！</source>
        <translation>Medyan atım yalnızca standart 12 derivasyonlu EKG'lerde kullanılabilir!</translation>
    </message>
    <message>
        <source>导联模式：</source>
        <translation>Derivasyon modu: </translation>
    </message>
    <message>
        <source>导</source>
        <translation> der.</translation>
    </message>
    <message>
        <source>导联体系：</source>
        <translation>Derivasyon sistemi: </translation>
    </message>
    <message>
        <source>心电平均模板数据解析失败！</source>
        <translation>Medyan atım verileri okunamadı!</translation>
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
