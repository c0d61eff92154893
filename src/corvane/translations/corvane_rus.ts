<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>Corvane</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>心电报告对比</source>
        <translation>Сравнить отчёты ЭКГ</translation>
    </message>
    <message>
        <source>新增患者信息失败！</source>
        <translation>Не удалось добавить данные пациента!</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>患者信息</source>
        <translation>Данные пациента </translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Данные пользователя</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Настройки системы</translation>
    </message>
    <message>
        <source>您确定注销？</source>
        <translation>Выйти из системы?</translation>
    </message>
    <message>
        <source>【注销】Meridel Veltrin</source>
        <translation>[Выход из системы] Meridel Veltrin</translation>
    </message>
    <message>
        <source>您确定退出？</source>
        <translation>Завершить работу программы?</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Завершение] Meridel Veltrin</translation>
    </message>
    <message>
        <source>请选择要做心电图的患者信息！</source>
        <translation>Выберите пациента для исследования!</translation>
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
        <translation>Проверка отчёта</translation>
    </message>
    <message>
        <source>报告诊断</source>
        <translation>Описание отчёта</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>Отчёт ЭКГ </translation>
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
        <translation>Повторный анализ отчёта ЭКГ выполнен!</translation>
    </message>
    <message>
        <source>心电报告重新分析失败！</source>
        <translation>Повторный анализ отчёта ЭКГ не удался!</translation>
    </message>
    <message>
        <source>报告重新分析</source>
        <translation>Повторный анализ отчёта</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Ошибка печати, проверьте принтер!</translation>
    </message>
    <message>
        <source>心电报告导出失败，可能原因：</source>
        <translation>Не удалось экспортировать отчёт ЭКГ. Возможные причины:</translation>
    </message>
    <message>
        <source>1、心电报告格式异常；</source>
        <translation>1. Неверный формат отчёта ЭКГ;</translation>
    </message>
    <message>
        <source>2、心电报告不是常规心电；</source>
        <translation>2. Отчёт ЭКГ не является ЭКГ покоя;</translation>
    </message>
    <message>
        <source>快速心电图</source>
        <translation>Быстрая ЭКГ</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>ID пациента </translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>心电检查</source>
        <translation> Исследование ЭКГ</translation>
    </message>
    <message>
        <source>心电采集</source>
        <translation>Запись ЭКГ</translation>
    </message>
    <message>
        <source>设备类型异常！</source>
        <translation>Неверный тип устройства!</translation>
    </message>
    <message>
        <source>新增急诊患者信息失败！</source>
        <translation>Не удалось добавить экстренного пациента!</translation>
    </message>
    <message>
        <source>新增心电报告失败！</source>
        <translation>Не удалось добавить отчёт ЭКГ!</translation>
    </message>
    <message>
        <source>心电报告已修改，是否保存？</source>
        <translation>Отчёт ЭКГ изменён. Сохранить?</translation>
    </message>
    <message>
        <source>重新分析</source>
        <translation> повторный анализ</translation>
    </message>
    <message>
        <source>“%1”患者已做检查！</source>
        <translation>Пациент «%1» уже обследован!</translation>
    </message>
    <message>
        <source>病人号“%1”已做过检查！</source>
        <translation>Пациент с ID «%1» уже обследован!</translation>
    </message>
    <message>
        <source>【更新】用户信息完成！</source>
        <translation>[Обновление] Данные пользователя сохранены!</translation>
    </message>
    <message>
        <source>【更新】用户信息失败！</source>
        <translation>[Обновление] Не удалось сохранить данные пользователя!</translation>
    </message>
    <message>
        <source>“%1”患者未做检查！</source>
        <translation>Пациент «%1» ещё не обследован!</translation>
    </message>
    <message>
        <source>心电报告审核完成！</source>
        <translation>Проверка отчёта ЭКГ завершена!</translation>
    </message>
    <message>
        <source>心电报告审核失败！</source>
        <translation>Не удалось сохранить проверку отчёта ЭКГ!</translation>
    </message>
    <message>
        <source>心电报告诊断完成！</source>
        <translation>Описание отчёта ЭКГ завершено!</translation>
    </message>
    <message>
        <source>心电报告诊断失败！</source>
        <translation>Не удалось сохранить описание отчёта ЭКГ!</translation>
    </message>
    <message>
        <source>快速心电图“%1”已保存到报告列表。</source>
        <translation>Быстрая ЭКГ "%1" сохранена в списке отчётов.</translation>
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
        <translation>Быстрая ЭКГ</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>ЭКГ покоя</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Просмотр отчёта</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Ctrl+Alt+L</source>
        <translation>Ctrl+Alt+L</translation>
    </message>
    <message>
        <source>报告对比</source>
        <translation>Сравнение отчётов</translation>
    </message>
</context>
</TS>
