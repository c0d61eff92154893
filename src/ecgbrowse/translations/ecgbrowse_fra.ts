<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>StdBrowseInfoRight</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>N° patient</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>N° de lit</translation>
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
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Validé et signé par</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Date du diagnostic</translation>
    </message>
    <message>
        <source>病例字典</source>
        <translation>Dictionnaire</translation>
    </message>
</context>
<context>
    <name>StdBrowseInfoTop</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>N° patient</translation>
    </message>
    <message>
        <source>HR(bpm)</source>
        <translation>FC (bpm)</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Validé et signé par</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>PR(ms)</source>
        <translation>PR (ms)</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>QRS(ms)</source>
        <translation>QRS (ms)</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Âge</translation>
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
        <translation>Service</translation>
    </message>
    <message>
        <source>P/QRS/T(°)</source>
        <translation>P/QRS/T (°)</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>N° de lit</translation>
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
        <translation>Date du diagnostic</translation>
    </message>
    <message>
        <source>病例字典</source>
        <translation>Dictionnaire</translation>
    </message>
</context>
<context>
    <name>StdEcgBrowse</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>EcgBrowse</name>
    <message>
        <source>只支持常规心电图预览！</source>
        <translation>Seuls les rapports d'ECG de repos peuvent être consultés!</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Aperçu du rapport</translation>
    </message>
</context>
<context>
    <name>StdBrowse</name>
    <message>
        <source>审核</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>平均模板</source>
        <translation>Complexe moyen</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>取消测量</source>
        <translation>Fin mesure</translation>
    </message>
    <message>
        <source>重分析</source>
        <translation>Réanalyser</translation>
    </message>
    <message>
        <source>常规</source>
        <comment>review page tab</comment>
        <translation>Tracé</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>您确定审核心电报告？</source>
        <translation>Voulez-vous vraiment valider le rapport ECG?</translation>
    </message>
    <message>
        <source>您确定重新分析心电报告？</source>
        <translation>Voulez-vous vraiment réanalyser le rapport ECG?</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Aperçu du rapport</translation>
    </message>
</context>
</TS>
