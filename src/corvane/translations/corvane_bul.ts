<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>Corvane</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>心电报告对比</source>
        <translation>Сравни ЕКГ отчети</translation>
    </message>
    <message>
        <source>新增患者信息失败！</source>
        <translation>Данните на пациента не можаха да бъдат добавени!</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Добави</translation>
    </message>
    <message>
        <source>患者信息</source>
        <translation>Данни на пациента </translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Данни на потребителя</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Актуализиране</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Системни настройки</translation>
    </message>
    <message>
        <source>您确定注销？</source>
        <translation>Наистина ли искате да излезете от системата?</translation>
    </message>
    <message>
        <source>【注销】Meridel Veltrin</source>
        <translation>[Изход от системата] Meridel Veltrin</translation>
    </message>
    <message>
        <source>您确定退出？</source>
        <translation>Наистина ли искате да затворите програмата?</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Затваряне] Meridel Veltrin</translation>
    </message>
    <message>
        <source>请选择要做心电图的患者信息！</source>
        <translation>Изберете пациента за изследване!</translation>
    </message>
    <message>
        <source>“</source>
        <translation>„</translation>
    </message>
    <message>
        <source>”</source>
        <translation>“</translation>
    </message>
    <message>
        <source>报告审核</source>
        <translation>Проверка на отчет</translation>
    </message>
    <message>
        <source>报告诊断</source>
        <translation>Описание на отчет</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>ЕКГ отчет </translation>
    </message>
    <message>
        <source>审核</source>
        <comment>operation log</comment>
        <translation> проверка</translation>
    </message>
    <message>
        <source>诊断</source>
        <comment>operation log</comment>
        <translation> описание</translation>
    </message>
    <message>
        <source>心电报告重新分析完成！</source>
        <translation>Повторният анализ на ЕКГ отчета завърши!</translation>
    </message>
    <message>
        <source>心电报告重新分析失败！</source>
        <translation>Повторният анализ на ЕКГ отчета е неуспешен!</translation>
    </message>
    <message>
        <source>报告重新分析</source>
        <translation>Повторен анализ на отчет</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Грешка при печат, проверете принтера!</translation>
    </message>
    <message>
        <source>心电报告导出失败，可能原因：</source>
        <translation>Експортът на ЕКГ отчета е неуспешен. Възможни причини:</translation>
    </message>
    <message>
        <source>1、心电报告格式异常；</source>
        <translation>1. Невалиден формат на ЕКГ отчета;</translation>
    </message>
    <message>
        <source>2、心电报告不是常规心电；</source>
        <translation>2. ЕКГ отчетът не е ЕКГ в покой;</translation>
    </message>
    <message>
        <source>快速心电图</source>
        <translation>Бърза ЕКГ</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>ID на пациента </translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Отчети</translation>
    </message>
    <message>
        <source>心电检查</source>
        <translation> ЕКГ изследване</translation>
    </message>
    <message>
        <source>心电采集</source>
        <translation>Запис на ЕКГ</translation>
    </message>
    <message>
        <source>设备类型异常！</source>
        <translation>Невалиден тип устройство!</translation>
    </message>
    <message>
        <source>新增急诊患者信息失败！</source>
        <translation>Спешният пациент не можа да бъде добавен!</translation>
    </message>
    <message>
        <source>新增心电报告失败！</source>
        <translation>ЕКГ отчетът не можа да бъде добавен!</translation>
    </message>
    <message>
        <source>心电报告已修改，是否保存？</source>
        <translation>ЕКГ отчетът е променен. Да се запази ли?</translation>
    </message>
    <message>
        <source>重新分析</source>
        <translation> повторен анализ</translation>
    </message>
    <message>
        <source>“%1”患者已做检查！</source>
        <translation>Пациентът „%1“ вече е изследван!</translation>
    </message>
    <message>
        <source>病人号“%1”已做过检查！</source>
        <translation>Пациентът с ID „%1“ вече е изследван!</translation>
    </message>
    <message>
        <source>【更新】用户信息完成！</source>
        <translation>[Актуализиране] Данните на потребителя са запазени!</translation>
    </message>
    <message>
        <source>【更新】用户信息失败！</source>
        <translation>[Актуализиране] Неуспешно запазване на данните на потребителя!</translation>
    </message>
    <message>
        <source>“%1”患者未做检查！</source>
        <translation>Пациентът „%1“ все още не е изследван!</translation>
    </message>
    <message>
        <source>心电报告审核完成！</source>
        <translation>Проверката на ЕКГ отчета е завършена!</translation>
    </message>
    <message>
        <source>心电报告审核失败！</source>
        <translation>Неуспешно запазване на проверката на ЕКГ отчета!</translation>
    </message>
    <message>
        <source>心电报告诊断完成！</source>
        <translation>Описанието на ЕКГ отчета е завършено!</translation>
    </message>
    <message>
        <source>心电报告诊断失败！</source>
        <translation>Неуспешно запазване на описанието на ЕКГ отчета!</translation>
    </message>
    <message>
        <source>快速心电图“%1”已保存到报告列表。</source>
        <translation>Бързата ЕКГ "%1" е запазена в списъка с отчети.</translation>
    </message>
</context>
<context>
    <name>EcgToolBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>快速心电图</source>
        <translation>Бърза ЕКГ</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>ЕКГ в покой</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Отчети</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Преглед на отчет</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Потребител</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>Ctrl+Alt+L</source>
        <translation>Ctrl+Alt+L</translation>
    </message>
    <message>
        <source>报告对比</source>
        <translation>Сравнение на отчети</translation>
    </message>
</context>
</TS>
