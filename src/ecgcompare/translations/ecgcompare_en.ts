<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>EcgCompare</name>
    <message>
        <source>EcgCompare</source>
        <translation>Report comparison</translation>
    </message>
    <message>
        <source>只支持常规心电图对比！</source>
        <translation>Only resting ECG reports can be compared!</translation>
    </message>
    <message>
        <source>心电文件不存在！</source>
        <translation>The ECG file does not exist!</translation>
    </message>
    <message>
        <source>心电文件格式异常！</source>
        <translation>The ECG file is damaged or has an unknown format!</translation>
    </message>
    <message>
        <source>心电报告类型不一致！</source>
        <translation>The two ECG reports are of different examination types!</translation>
    </message>
    <message>
        <source>心电报告导联数不一致！</source>
        <translation>The two ECG reports have different lead counts!</translation>
    </message>
</context>
<context>
    <name>StdCompare</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Synchronous</translation>
    </message>
    <message>
        <source>异步</source>
        <translation>Separate</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>取消测量</source>
        <translation>Stop measuring</translation>
    </message>
    <message>
        <source>6导</source>
        <translation>6 leads</translation>
    </message>
    <message>
        <source>12导</source>
        <translation>12 leads</translation>
    </message>
    <message>
        <source>15导</source>
        <translation>15 leads</translation>
    </message>
    <message>
        <source>18导</source>
        <translation>18 leads</translation>
    </message>
    <message>
        <source>肢导</source>
        <translation>Limb leads</translation>
    </message>
    <message>
        <source>胸导</source>
        <translation>Chest leads</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Right chest</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Right chest and posterior</translation>
    </message>
</context>
<context>
    <name>StdWaveWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
</TS>
