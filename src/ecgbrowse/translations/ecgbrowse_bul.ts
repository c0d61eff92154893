<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>StdBrowseInfoRight</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>ID на пациента</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Възраст</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Отделение</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Легло</translation>
    </message>
    <message>
        <source>HR(bpm)</source>
        <translation>СЧ (уд/мин)</translation>
    </message>
    <message>
        <source>PR(ms)</source>
        <translation>PR (мс)</translation>
    </message>
    <message>
        <source>QRS(ms)</source>
        <translation>QRS (мс)</translation>
    </message>
    <message>
        <source>QT/QTc(ms)</source>
        <translation>QT/QTc (мс)</translation>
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
        <translation>RV5/SV1 (мВ)</translation>
    </message>
    <message>
        <source>RV5+SV1(mV)</source>
        <translation>RV5+SV1 (мВ)</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Заключение</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Редактирай</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Потвърдил и подписал</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Време на описание</translation>
    </message>
    <message>
        <source>病例字典</source>
        <translation>Речник на заключенията</translation>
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
        <translation>ID на пациента</translation>
    </message>
    <message>
        <source>HR(bpm)</source>
        <translation>СЧ (уд/мин)</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Заключение</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Редактирай</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Потвърдил и подписал</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>PR(ms)</source>
        <translation>PR (мс)</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>QRS(ms)</source>
        <translation>QRS (мс)</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Възраст</translation>
    </message>
    <message>
        <source>QT/QTc(ms)</source>
        <translation>QT/QTc (мс)</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Отделение</translation>
    </message>
    <message>
        <source>P/QRS/T(°)</source>
        <translation>P/QRS/T (°)</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Легло</translation>
    </message>
    <message>
        <source>RV5/SV1(mV)</source>
        <translation>RV5/SV1 (мВ)</translation>
    </message>
    <message>
        <source>RV5+SV1(mV)</source>
        <translation>RV5+SV1 (мВ)</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Време на описание</translation>
    </message>
    <message>
        <source>病例字典</source>
        <translation>Речник на заключенията</translation>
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
        <translation>Могат да се преглеждат само отчети от ЕКГ в покой!</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Преглед на отчет</translation>
    </message>
</context>
<context>
    <name>StdBrowse</name>
    <message>
        <source>审核</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>平均模板</source>
        <translation>Усреднен компл.</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Измерване</translation>
    </message>
    <message>
        <source>取消测量</source>
        <translation>Спри измерването</translation>
    </message>
    <message>
        <source>重分析</source>
        <translation>Нов анализ</translation>
    </message>
    <message>
        <source>常规</source>
        <comment>review page tab</comment>
        <translation>Криви</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Запази</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Печат</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>您确定审核心电报告？</source>
        <translation>Наистина ли искате да потвърдите проверката на ЕКГ отчета?</translation>
    </message>
    <message>
        <source>您确定重新分析心电报告？</source>
        <translation>Наистина ли искате повторен анализ на ЕКГ отчета?</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Преглед на отчет</translation>
    </message>
</context>
</TS>
