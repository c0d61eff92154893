<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>EcgFileThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Querying data, please wait…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>Data query complete!</translation>
    </message>
    <message>
        <source>正在检索数据信息，请等待……</source>
        <translation>Searching data, please wait…</translation>
    </message>
    <message>
        <source>检索数据信息完成！</source>
        <translation>Data search complete!</translation>
    </message>
</context>
<context>
    <name>EcgFileQuery</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Ward</translation>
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
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>检查项目</source>
        <translation>Examination item</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Examination category</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Patient source</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Requesting department</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Diagnosing doctor</translation>
    </message>
    <message>
        <source>诊断结论</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Please select</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>years</translation>
    </message>
    <message>
        <source>月</source>
        <translation>months</translation>
    </message>
    <message>
        <source>天</source>
        <translation>days</translation>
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
        <source>常规心电</source>
        <translation>Resting ECG</translation>
    </message>
    <message>
        <source>保存筛选条件失败！</source>
        <translation>Failed to save the filter!</translation>
    </message>
    <message>
        <source>您确定重置筛选条件？</source>
        <translation>Do you really want to reset the filter?</translation>
    </message>
</context>
</TS>
