<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>StdBrowseInfoRight</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>ID pacjenta</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Płeć</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Wiek</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Oddział</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Nr łóżka</translation>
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
        <translation>Rozpoznanie</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Zatwierdził i podpisał</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Czas opisu</translation>
    </message>
    <message>
        <source>病例字典</source>
        <translation>Słownik rozpoznań</translation>
    </message>
</context>
<context>
    <name>StdBrowseInfoTop</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>ID pacjenta</translation>
    </message>
    <message>
        <source>HR(bpm)</source>
        <translation>HR (/min)</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Rozpoznanie</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Zatwierdził i podpisał</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>PR(ms)</source>
        <translation>PR (ms)</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Płeć</translation>
    </message>
    <message>
        <source>QRS(ms)</source>
        <translation>QRS (ms)</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Wiek</translation>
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
        <translation>Oddział</translation>
    </message>
    <message>
        <source>P/QRS/T(°)</source>
        <translation>P/QRS/T (°)</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Nr łóżka</translation>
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
        <translation>Czas opisu</translation>
    </message>
    <message>
        <source>病例字典</source>
        <translation>Słownik rozpoznań</translation>
    </message>
</context>
<context>
    <name>StdEcgBrowse</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>EcgBrowse</name>
    <message>
        <source>只支持常规心电图预览！</source>
        <translation>Podgląd jest dostępny tylko dla raportów EKG spoczynkowego!</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Podgląd raportu</translation>
    </message>
</context>
<context>
    <name>StdBrowse</name>
    <message>
        <source>审核</source>
        <translation>Weryfikuj</translation>
    </message>
    <message>
        <source>平均模板</source>
        <translation>Uśredniony</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>取消测量</source>
        <translation>Koniec pomiaru</translation>
    </message>
    <message>
        <source>重分析</source>
        <translation>Ponów analizę</translation>
    </message>
    <message>
        <source>常规</source>
        <comment>review page tab</comment>
        <translation>Przebieg</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>您确定审核心电报告？</source>
        <translation>Czy na pewno zweryfikować raport EKG?</translation>
    </message>
    <message>
        <source>您确定重新分析心电报告？</source>
        <translation>Czy na pewno ponownie przeanalizować raport EKG?</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Podgląd raportu</translation>
    </message>
</context>
</TS>
