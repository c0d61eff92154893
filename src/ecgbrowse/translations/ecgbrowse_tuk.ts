<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>StdBrowseInfoRight</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Hasta No</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ad Soyad</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Cinsiyet</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Yaş</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Bölüm</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Yatak No</translation>
    </message>
    <message>
        <source>HR(bpm)</source>
        <translation>KH (atım/dk)</translation>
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
        <translation>Tanı</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Onaylayan ve imzalayan</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Tanı zamanı</translation>
    </message>
    <message>
        <source>病例字典</source>
        <translation>Tanı sözlüğü</translation>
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
        <translation>Hasta No</translation>
    </message>
    <message>
        <source>HR(bpm)</source>
        <translation>KH (atım/dk)</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Tanı</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Onaylayan ve imzalayan</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ad Soyad</translation>
    </message>
    <message>
        <source>PR(ms)</source>
        <translation>PR (ms)</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Cinsiyet</translation>
    </message>
    <message>
        <source>QRS(ms)</source>
        <translation>QRS (ms)</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Yaş</translation>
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
        <translation>Bölüm</translation>
    </message>
    <message>
        <source>P/QRS/T(°)</source>
        <translation>P/QRS/T (°)</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Yatak No</translation>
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
        <translation>Tanı zamanı</translation>
    </message>
    <message>
        <source>病例字典</source>
        <translation>Tanı sözlüğü</translation>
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
        <translation>Yalnızca istirahat EKG raporları görüntülenebilir!</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Rapor önizleme</translation>
    </message>
</context>
<context>
    <name>StdBrowse</name>
    <message>
        <source>审核</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>平均模板</source>
        <translation>Medyan atım</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Ölç</translation>
    </message>
    <message>
        <source>取消测量</source>
        <translation>Ölçümü bitir</translation>
    </message>
    <message>
        <source>重分析</source>
        <translation>Yeniden analiz</translation>
    </message>
    <message>
        <source>常规</source>
        <comment>review page tab</comment>
        <translation>Dalga formu</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>您确定审核心电报告？</source>
        <translation>EKG raporunu onaylamak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>您确定重新分析心电报告？</source>
        <translation>EKG raporunu yeniden analiz etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Rapor önizleme</translation>
    </message>
</context>
</TS>
