<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>StdBrowseInfoRight</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>ID pacient</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Vârstă</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Secție</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Nr. pat</translation>
    </message>
    <message>
        <source>HR(bpm)</source>
        <translation>FC (bpm)</translation>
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
        <translation>Concluzie</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Confirmat și semnat de</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Ora interpretării</translation>
    </message>
    <message>
        <source>病例字典</source>
        <translation>Dicționar de diagnostice</translation>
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
        <translation>ID pacient</translation>
    </message>
    <message>
        <source>HR(bpm)</source>
        <translation>FC (bpm)</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Concluzie</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Confirmat și semnat de</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>PR(ms)</source>
        <translation>PR (ms)</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>QRS(ms)</source>
        <translation>QRS (ms)</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Vârstă</translation>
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
        <translation>Secție</translation>
    </message>
    <message>
        <source>P/QRS/T(°)</source>
        <translation>P/QRS/T (°)</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Nr. pat</translation>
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
        <translation>Ora interpretării</translation>
    </message>
    <message>
        <source>病例字典</source>
        <translation>Dicționar de diagnostice</translation>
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
        <translation>Previzualizarea este disponibilă doar pentru rapoarte ECG de repaus!</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Previzualizare raport</translation>
    </message>
</context>
<context>
    <name>StdBrowse</name>
    <message>
        <source>审核</source>
        <translation>Validează</translation>
    </message>
    <message>
        <source>平均模板</source>
        <translation>Complex median</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Măsurare</translation>
    </message>
    <message>
        <source>取消测量</source>
        <translation>Oprește măsurarea</translation>
    </message>
    <message>
        <source>重分析</source>
        <translation>Reanalizează</translation>
    </message>
    <message>
        <source>常规</source>
        <comment>review page tab</comment>
        <translation>Traseu</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Tipărește</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>您确定审核心电报告？</source>
        <translation>Sigur doriți să validați raportul ECG?</translation>
    </message>
    <message>
        <source>您确定重新分析心电报告？</source>
        <translation>Sigur doriți să reanalizați raportul ECG?</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Previzualizare raport</translation>
    </message>
</context>
</TS>
