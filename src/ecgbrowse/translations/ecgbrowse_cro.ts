<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>StdBrowseInfoRight</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>ID pacijenta</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Spol</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Dob</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Odjel</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Br. kreveta</translation>
    </message>
    <message>
        <source>HR(bpm)</source>
        <translation>HR (/min)</translation>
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
        <translation>Zaključak</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Potvrdio i potpisao</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Vrijeme opisa</translation>
    </message>
    <message>
        <source>病例字典</source>
        <translation>Rječnik dijagnoza</translation>
    </message>
</context>
<context>
    <name>StdBrowseInfoTop</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>ID pacijenta</translation>
    </message>
    <message>
        <source>HR(bpm)</source>
        <translation>HR (/min)</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Zaključak</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Potvrdio i potpisao</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>PR(ms)</source>
        <translation>PR (ms)</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Spol</translation>
    </message>
    <message>
        <source>QRS(ms)</source>
        <translation>QRS (ms)</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Dob</translation>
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
        <translation>Odjel</translation>
    </message>
    <message>
        <source>P/QRS/T(°)</source>
        <translation>P/QRS/T (°)</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Br. kreveta</translation>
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
        <translation>Vrijeme opisa</translation>
    </message>
    <message>
        <source>病例字典</source>
        <translation>Rječnik dijagnoza</translation>
    </message>
</context>
<context>
    <name>StdEcgBrowse</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
</context>
<context>
    <name>EcgBrowse</name>
    <message>
        <source>只支持常规心电图预览！</source>
        <translation>Pretpregled je moguć samo za nalaze EKG-a u mirovanju!</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Pretpregled nalaza</translation>
    </message>
</context>
<context>
    <name>StdBrowse</name>
    <message>
        <source>审核</source>
        <translation>Provjeri</translation>
    </message>
    <message>
        <source>平均模板</source>
        <translation>Prosj. kompleks</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Mjerenje</translation>
    </message>
    <message>
        <source>取消测量</source>
        <translation>Prekini mjerenje</translation>
    </message>
    <message>
        <source>重分析</source>
        <translation>Ponovi analizu</translation>
    </message>
    <message>
        <source>常规</source>
        <comment>review page tab</comment>
        <translation>Krivulja</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Ispiši</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>您确定审核心电报告？</source>
        <translation>Želite li doista provjeriti EKG nalaz?</translation>
    </message>
    <message>
        <source>您确定重新分析心电报告？</source>
        <translation>Želite li doista ponovno analizirati EKG nalaz?</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Pretpregled nalaza</translation>
    </message>
</context>
</TS>
