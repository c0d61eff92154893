<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>EcgBrowse</name>
    <message>
        <source>EcgBrowse</source>
        <translation>ECG review</translation>
    </message>
    <message>
        <source>只支持常规心电图预览！</source>
        <translation>Only resting ECG reports can be reviewed!</translation>
    </message>
</context>
<context>
    <name>StdBrowse</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>审核</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>平均模板</source>
        <translation>Median beat</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>重分析</source>
        <translation>Re-analyse</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Waveform</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>您确定审核心电报告？</source>
        <translation>Are you sure you want to review the ECG report?</translation>
    </message>
    <message>
        <source>您确定重新分析心电报告？</source>
        <translation>Are you sure you want to re-analyse the ECG report?</translation>
    </message>
</context>
</TS>
