<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>StdBrowseInfoRight</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Bett-Nr.</translation>
    </message>
    <message>
        <source>HR(bpm)</source>
        <translation>HF (/min)</translation>
    </message>
    <message>
        <source>PR(ms)</source>
        <translation>PQ (ms)</translation>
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
        <translation>Befund</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Bestätigt und unterschrieben</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Befundzeit</translation>
    </message>
    <message>
        <source>病例字典</source>
        <translation>Textkatalog</translation>
    </message>
</context>
<context>
    <name>StdBrowseInfoTop</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>HR(bpm)</source>
        <translation>HF (/min)</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Bestätigt und unterschrieben</translation>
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
        <translation>PQ (ms)</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>QRS(ms)</source>
        <translation>QRS (ms)</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Alter</translation>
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
        <translation>Abteilung</translation>
    </message>
    <message>
        <source>P/QRS/T(°)</source>
        <translation>P/QRS/T (°)</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Bett-Nr.</translation>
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
        <translation>Befundzeit</translation>
    </message>
    <message>
        <source>病例字典</source>
        <translation>Textkatalog</translation>
    </message>
</context>
<context>
    <name>StdEcgBrowse</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>EcgBrowse</name>
    <message>
        <source>只支持常规心电图预览！</source>
        <translation>Nur Ruhe-EKG-Befunde können angezeigt werden!</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Befundvorschau</translation>
    </message>
</context>
<context>
    <name>StdBrowse</name>
    <message>
        <source>审核</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>平均模板</source>
        <translation>Medianschlag</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>取消测量</source>
        <translation>Messung beenden</translation>
    </message>
    <message>
        <source>重分析</source>
        <translation>Neuanalyse</translation>
    </message>
    <message>
        <source>常规</source>
        <comment>review page tab</comment>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>您确定审核心电报告？</source>
        <translation>Möchten Sie den EKG-Befund wirklich freigeben?</translation>
    </message>
    <message>
        <source>您确定重新分析心电报告？</source>
        <translation>Möchten Sie den EKG-Befund wirklich neu analysieren?</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Befundvorschau</translation>
    </message>
</context>
</TS>
