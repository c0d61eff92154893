<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>StdBrowseInfoRight</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Patient ID</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Bed No.</translation>
    </message>
    <message>
        <source>HR(bpm)</source>
        <translation>HR (bpm)</translation>
    </message>
    <message>
        <source>PR(ms)</source>
        <translation>PR (ms)</translation>
    </message>
    <message>
        <source>QRS(ms)</source>
        <translation>QRS (ms)</translation>
    </message>
    <message>
        <source>QT/QTc(ms)</source>
        <translation>QT/QTc (ms)</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>P/QRS/T(°)</source>
        <translation>P/QRS/T (°)</translation>
    </message>
    <message>
        <source>RV5/SV1(mV)</source>
        <translation>RV5/SV1 (mV)</translation>
    </message>
    <message>
        <source>RV5+SV1(mV)</source>
        <translation>RV5+SV1 (mV)</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Confirmed and signed by</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Diagnosis time</translation>
    </message>
    <message>
        <source>病例字典</source>
        <translation>Statement Dictionary</translation>
    </message>
</context>
<context>
    <name>StdBrowseInfoTop</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Patient ID</translation>
    </message>
    <message>
        <source>HR(bpm)</source>
        <translation>HR (bpm)</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Confirmed and signed by</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>PR(ms)</source>
        <translation>PR (ms)</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>QRS(ms)</source>
        <translation>QRS (ms)</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>QT/QTc(ms)</source>
        <translation>QT/QTc (ms)</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>P/QRS/T(°)</source>
        <translation>P/QRS/T (°)</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Bed No.</translation>
    </message>
    <message>
        <source>RV5/SV1(mV)</source>
        <translation>RV5/SV1 (mV)</translation>
    </message>
    <message>
        <source>RV5+SV1(mV)</source>
        <translation>RV5+SV1 (mV)</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Diagnosis time</translation>
    </message>
    <message>
        <source>病例字典</source>
        <translation>Statement Dictionary</translation>
    </message>
</context>
<context>
    <name>StdEcgBrowse</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>EcgBrowse</name>
    <message>
        <source>只支持常规心电图预览！</source>
        <translation>Only resting ECG reports can be previewed!</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Report preview</translation>
    </message>
</context>
<context>
    <name>StdBrowse</name>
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
        <source>取消测量</source>
        <translation>Stop measuring</translation>
    </message>
    <message>
        <source>重分析</source>
        <translation>Re-analyse</translation>
    </message>
    <message>
        <source>常规</source>
        <comment>review page tab</comment>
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
    <message>
        <source>报告预览</source>
        <translation>Report preview</translation>
    </message>
</context>
</TS>
