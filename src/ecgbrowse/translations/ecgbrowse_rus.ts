<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>StdBrowseInfoRight</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>ID пациента</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Возраст</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Отделение</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Койка</translation>
    </message>
    <message>
        <source>HR(bpm)</source>
        <translation>ЧСС (уд/мин)</translation>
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
        <translation>Изменить</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Подтвердил и подписал</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Время описания</translation>
    </message>
    <message>
        <source>病例字典</source>
        <translation>Словарь заключений</translation>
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
        <translation>ID пациента</translation>
    </message>
    <message>
        <source>HR(bpm)</source>
        <translation>ЧСС (уд/мин)</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Заключение</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Подтвердил и подписал</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>ФИО</translation>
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
        <translation>Возраст</translation>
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
        <translation>Койка</translation>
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
        <translation>Время описания</translation>
    </message>
    <message>
        <source>病例字典</source>
        <translation>Словарь заключений</translation>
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
        <translation>Просматривать можно только отчёты ЭКГ покоя!</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Просмотр отчёта</translation>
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
        <translation>Усредн. комплекс</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Измерить</translation>
    </message>
    <message>
        <source>取消测量</source>
        <translation>Отменить измерение</translation>
    </message>
    <message>
        <source>重分析</source>
        <translation>Повт. анализ</translation>
    </message>
    <message>
        <source>常规</source>
        <comment>review page tab</comment>
        <translation>Кривые</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>您确定审核心电报告？</source>
        <translation>Подтвердить проверку отчёта ЭКГ?</translation>
    </message>
    <message>
        <source>您确定重新分析心电报告？</source>
        <translation>Выполнить повторный анализ отчёта ЭКГ?</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Просмотр отчёта</translation>
    </message>
</context>
</TS>
