<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>Corvane</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>心电报告对比</source>
        <translation>Порівняти звіти ЕКГ</translation>
    </message>
    <message>
        <source>新增患者信息失败！</source>
        <translation>Не вдалося додати дані пацієнта!</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>患者信息</source>
        <translation>Дані пацієнта </translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Дані користувача</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Налаштування системи</translation>
    </message>
    <message>
        <source>您确定注销？</source>
        <translation>Вийти із системи?</translation>
    </message>
    <message>
        <source>【注销】Meridel Veltrin</source>
        <translation>[Вихід із системи] Meridel Veltrin</translation>
    </message>
    <message>
        <source>您确定退出？</source>
        <translation>Завершити роботу програми?</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Завершення] Meridel Veltrin</translation>
    </message>
    <message>
        <source>请选择要做心电图的患者信息！</source>
        <translation>Виберіть пацієнта для обстеження!</translation>
    </message>
    <message>
        <source>“</source>
        <translation>«</translation>
    </message>
    <message>
        <source>”</source>
        <translation>»</translation>
    </message>
    <message>
        <source>报告审核</source>
        <translation>Перевірка звіту</translation>
    </message>
    <message>
        <source>报告诊断</source>
        <translation>Опис звіту</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>Звіт ЕКГ </translation>
    </message>
    <message>
        <source>审核</source>
        <comment>operation log</comment>
        <translation> перевірка</translation>
    </message>
    <message>
        <source>诊断</source>
        <comment>operation log</comment>
        <translation> опис</translation>
    </message>
    <message>
        <source>心电报告重新分析完成！</source>
        <translation>Повторний аналіз звіту ЕКГ виконано!</translation>
    </message>
    <message>
        <source>心电报告重新分析失败！</source>
        <translation>Повторний аналіз звіту ЕКГ не вдався!</translation>
    </message>
    <message>
        <source>报告重新分析</source>
        <translation>Повторний аналіз звіту</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Помилка друку, перевірте принтер!</translation>
    </message>
    <message>
        <source>心电报告导出失败，可能原因：</source>
        <translation>Не вдалося експортувати звіт ЕКГ. Можливі причини:</translation>
    </message>
    <message>
        <source>1、心电报告格式异常；</source>
        <translation>1. Неправильний формат звіту ЕКГ;</translation>
    </message>
    <message>
        <source>2、心电报告不是常规心电；</source>
        <translation>2. Звіт ЕКГ не є ЕКГ спокою;</translation>
    </message>
    <message>
        <source>快速心电图</source>
        <translation>Швидка ЕКГ</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>ID пацієнта </translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Звіти</translation>
    </message>
    <message>
        <source>心电检查</source>
        <translation> Обстеження ЕКГ</translation>
    </message>
    <message>
        <source>心电采集</source>
        <translation>Запис ЕКГ</translation>
    </message>
    <message>
        <source>设备类型异常！</source>
        <translation>Неправильний тип пристрою!</translation>
    </message>
    <message>
        <source>新增急诊患者信息失败！</source>
        <translation>Не вдалося додати невідкладного пацієнта!</translation>
    </message>
    <message>
        <source>新增心电报告失败！</source>
        <translation>Не вдалося додати звіт ЕКГ!</translation>
    </message>
    <message>
        <source>心电报告已修改，是否保存？</source>
        <translation>Звіт ЕКГ змінено. Зберегти?</translation>
    </message>
    <message>
        <source>重新分析</source>
        <translation> повторний аналіз</translation>
    </message>
    <message>
        <source>“%1”患者已做检查！</source>
        <translation>Пацієнта «%1» уже обстежено!</translation>
    </message>
    <message>
        <source>病人号“%1”已做过检查！</source>
        <translation>Пацієнта з ID «%1» уже обстежено!</translation>
    </message>
    <message>
        <source>【更新】用户信息完成！</source>
        <translation>[Оновлення] Дані користувача збережено!</translation>
    </message>
    <message>
        <source>【更新】用户信息失败！</source>
        <translation>[Оновлення] Не вдалося зберегти дані користувача!</translation>
    </message>
    <message>
        <source>“%1”患者未做检查！</source>
        <translation>Пацієнта «%1» ще не обстежено!</translation>
    </message>
    <message>
        <source>心电报告审核完成！</source>
        <translation>Перевірку звіту ЕКГ завершено!</translation>
    </message>
    <message>
        <source>心电报告审核失败！</source>
        <translation>Не вдалося зберегти перевірку звіту ЕКГ!</translation>
    </message>
    <message>
        <source>心电报告诊断完成！</source>
        <translation>Опис звіту ЕКГ завершено!</translation>
    </message>
    <message>
        <source>心电报告诊断失败！</source>
        <translation>Не вдалося зберегти опис звіту ЕКГ!</translation>
    </message>
    <message>
        <source>快速心电图“%1”已保存到报告列表。</source>
        <translation>Швидку ЕКГ "%1" збережено до списку звітів.</translation>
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
        <translation>Швидка ЕКГ</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>ЕКГ спокою</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Реєстрація</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Звіти</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Перегляд звіту</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Користувач</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Ctrl+Alt+L</source>
        <translation>Ctrl+Alt+L</translation>
    </message>
    <message>
        <source>报告对比</source>
        <translation>Порівняння звітів</translation>
    </message>
</context>
</TS>
