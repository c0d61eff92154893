<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>StdBrowseInfoRight</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>ID пацієнта</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>ПІБ</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Стать</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Вік</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Відділення</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Ліжко</translation>
    </message>
    <message>
        <source>HR(bpm)</source>
        <translation>ЧСС (уд/хв)</translation>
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
        <translation>Висновок</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Підтвердив і підписав</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Час опису</translation>
    </message>
    <message>
        <source>病例字典</source>
        <translation>Словник висновків</translation>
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
        <translation>ID пацієнта</translation>
    </message>
    <message>
        <source>HR(bpm)</source>
        <translation>ЧСС (уд/хв)</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Висновок</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Підтвердив і підписав</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>ПІБ</translation>
    </message>
    <message>
        <source>PR(ms)</source>
        <translation>PR (мс)</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Стать</translation>
    </message>
    <message>
        <source>QRS(ms)</source>
        <translation>QRS (мс)</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Вік</translation>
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
        <translation>Відділення</translation>
    </message>
    <message>
        <source>P/QRS/T(°)</source>
        <translation>P/QRS/T (°)</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Ліжко</translation>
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
        <translation>Час опису</translation>
    </message>
    <message>
        <source>病例字典</source>
        <translation>Словник висновків</translation>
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
        <translation>Переглядати можна лише звіти ЕКГ спокою!</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Перегляд звіту</translation>
    </message>
</context>
<context>
    <name>StdBrowse</name>
    <message>
        <source>审核</source>
        <translation>Перевірка</translation>
    </message>
    <message>
        <source>平均模板</source>
        <translation>Усередн. комплекс</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Виміряти</translation>
    </message>
    <message>
        <source>取消测量</source>
        <translation>Скасувати вимір</translation>
    </message>
    <message>
        <source>重分析</source>
        <translation>Повт. аналіз</translation>
    </message>
    <message>
        <source>常规</source>
        <comment>review page tab</comment>
        <translation>Криві</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>您确定审核心电报告？</source>
        <translation>Підтвердити перевірку звіту ЕКГ?</translation>
    </message>
    <message>
        <source>您确定重新分析心电报告？</source>
        <translation>Виконати повторний аналіз звіту ЕКГ?</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Перегляд звіту</translation>
    </message>
</context>
</TS>
