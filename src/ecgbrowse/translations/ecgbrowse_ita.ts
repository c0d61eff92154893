<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>StdBrowseInfoRight</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Età</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Reparto</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Letto</translation>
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
        <translation>Diagnosi</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Referto confermato e firmato</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Ora refertazione</translation>
    </message>
    <message>
        <source>病例字典</source>
        <translation>Dizionario referti</translation>
    </message>
</context>
<context>
    <name>StdBrowseInfoTop</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>HR(bpm)</source>
        <translation>FC (bpm)</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Diagnosi</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Referto confermato e firmato</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>PR(ms)</source>
        <translation>PR (ms)</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <source>QRS(ms)</source>
        <translation>QRS (ms)</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Età</translation>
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
        <translation>Reparto</translation>
    </message>
    <message>
        <source>P/QRS/T(°)</source>
        <translation>P/QRS/T (°)</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Letto</translation>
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
        <translation>Ora refertazione</translation>
    </message>
    <message>
        <source>病例字典</source>
        <translation>Dizionario referti</translation>
    </message>
</context>
<context>
    <name>StdEcgBrowse</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>EcgBrowse</name>
    <message>
        <source>只支持常规心电图预览！</source>
        <translation>È possibile visualizzare solo referti di ECG a riposo!</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Anteprima referto</translation>
    </message>
</context>
<context>
    <name>StdBrowse</name>
    <message>
        <source>审核</source>
        <translation>Validazione</translation>
    </message>
    <message>
        <source>平均模板</source>
        <translation>Battito mediano</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>取消测量</source>
        <translation>Fine misura</translation>
    </message>
    <message>
        <source>重分析</source>
        <translation>Rianalizza</translation>
    </message>
    <message>
        <source>常规</source>
        <comment>review page tab</comment>
        <translation>Tracciato</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>您确定审核心电报告？</source>
        <translation>Validare il referto ECG?</translation>
    </message>
    <message>
        <source>您确定重新分析心电报告？</source>
        <translation>Rianalizzare il referto ECG?</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Anteprima referto</translation>
    </message>
</context>
</TS>
