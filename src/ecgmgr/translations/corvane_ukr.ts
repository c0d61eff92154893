<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>EcgFileThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Запит даних, зачекайте…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>Запит завершено!</translation>
    </message>
    <message>
        <source>正在检索数据信息，请等待……</source>
        <translation>Пошук даних, зачекайте…</translation>
    </message>
    <message>
        <source>检索数据信息完成！</source>
        <translation>Пошук даних завершено!</translation>
    </message>
</context>
<context>
    <name>EcgFileList</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>病人号</source>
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
        <source>检查类别</source>
        <translation>Категорія обстеження</translation>
    </message>
    <message>
        <source>检查项目</source>
        <comment>file list column: lead set</comment>
        <translation>Відведення</translation>
    </message>
    <message>
        <source>检查医生</source>
        <translation>Обстежив</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Час обстеж.</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Описав</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Час опису</translation>
    </message>
    <message>
        <source>病区</source>
        <translation>Корпус</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Палата</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Ліжко</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Дата народження</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Тип пацієнта</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>№ направлення</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Направ. відд.</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>Направив</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>Час направл.</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Зареєстровано</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Обстежено</translation>
    </message>
    <message>
        <source>已诊断</source>
        <translation>Описано</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>Перевірено</translation>
    </message>
    <message>
        <source>导</source>
        <translation> відв.</translation>
    </message>
    <message>
        <source>心电报告对比</source>
        <translation>Порівняти звіти ЕКГ</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Обстеження</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>选择心电报告</source>
        <translation>Вибрати звіт ЕКГ</translation>
    </message>
    <message>
        <source>和</source>
        <translation>Порівняти </translation>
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
        <source>对比</source>
        <translation> з вибраним</translation>
    </message>
    <message>
        <source>筛选条件过长，最多 %1 个字符！</source>
        <translation>Фільтр задовгий: не більше %1 символів!</translation>
    </message>
    <message>
        <source>查询心电报告失败！</source>
        <translation>Не вдалося виконати запит звітів ЕКГ!</translation>
    </message>
</context>
<context>
    <name>EcgFileQuery</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Палата</translation>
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
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>检查项目</source>
        <translation>Обстеження</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Категорія обстеження</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Тип пацієнта</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Направ. відд.</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Описав</translation>
    </message>
    <message>
        <source>诊断结论</source>
        <translation>Висновок</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Виберіть</translation>
    </message>
    <message>
        <source>12导</source>
        <translation>12 відв.</translation>
    </message>
    <message>
        <source>15导</source>
        <translation>15 відв.</translation>
    </message>
    <message>
        <source>18导</source>
        <translation>18 відв.</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>ЕКГ спокою</translation>
    </message>
    <message>
        <source>保存筛选条件失败！</source>
        <translation>Не вдалося зберегти фільтр!</translation>
    </message>
    <message>
        <source>您确定重置筛选条件？</source>
        <translation>Скинути фільтр?</translation>
    </message>
</context>
<context>
    <name>EcgMgr</name>
    <message>
        <source>EcgMgr</source>
        <translation>Керування звітами</translation>
    </message>
    <message>
        <source>检索时间：</source>
        <translation>Час обстеж.:</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Ще</translation>
    </message>
    <message>
        <source>检索</source>
        <translation>Знайти</translation>
    </message>
    <message>
        <source>常用检索结果</source>
        <translation>Часті фільтри</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Зареєстровано</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Обстежено</translation>
    </message>
    <message>
        <source>已诊断</source>
        <translation>Описано</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>Перевірено</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>输入PID或姓名检索</source>
        <translation>Введіть PID або ПІБ для пошуку</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Виберіть</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Сьогодні</translation>
    </message>
    <message>
        <source>三天</source>
        <translation>Три дні</translation>
    </message>
    <message>
        <source>一周</source>
        <translation>Тиждень</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Користувацькі</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Звіти</translation>
    </message>
    <message>
        <source>】</source>
        <translation>] </translation>
    </message>
    <message>
        <source>“</source>
        <translation>«</translation>
    </message>
    <message>
        <source>”</source>
        <translation>» </translation>
    </message>
    <message>
        <source>检查时间设置异常！</source>
        <translation>Неправильний проміжок часу обстеження!</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Початок: </translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Кінець: </translation>
    </message>
    <message>
        <source>正在检索心电报告，请等待……</source>
        <translation>Пошук звітів ЕКГ, зачекайте…</translation>
    </message>
    <message>
        <source>更多筛选</source>
        <translation>Інші фільтри</translation>
    </message>
    <message>
        <source>您确定手动导入心电图报告？</source>
        <translation>Імпортувати звіти ЕКГ вручну?</translation>
    </message>
    <message>
        <source>心电报告超过 1000 份时，比较耗时。</source>
        <translation>Якщо звітів ЕКГ понад 1000, це триватиме деякий час.</translation>
    </message>
    <message>
        <source>正在手动导入心电图报告，请等待……</source>
        <translation>Імпорт звітів ЕКГ, зачекайте…</translation>
    </message>
    <message>
        <source>正在刷新心电报告列表，请等待……</source>
        <translation>Оновлення списку звітів ЕКГ, зачекайте…</translation>
    </message>
    <message>
        <source>异常心电文件</source>
        <translation>Нечитабельні файли ЕКГ</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>文件个数</source>
        <translation>Кількість файлів</translation>
    </message>
    <message>
        <source>……</source>
        <translation>…</translation>
    </message>
    <message>
        <source>您选择的心电报告已手动删除！</source>
        <translation>Файл вибраного звіту ЕКГ видалено!</translation>
    </message>
    <message>
        <source>请选择要打印预览的心电报告</source>
        <translation>Виберіть звіт ЕКГ для попереднього перегляду</translation>
    </message>
    <message>
        <source>打印预览</source>
        <comment>operation log</comment>
        <translation>попередній перегляд</translation>
    </message>
    <message>
        <source>请选择要打印的心电报告</source>
        <translation>Виберіть звіт ЕКГ для друку</translation>
    </message>
    <message>
        <source>打印</source>
        <comment>operation log</comment>
        <translation>друк</translation>
    </message>
    <message>
        <source>请选择要导出的心电报告</source>
        <translation>Виберіть звіт ЕКГ для експорту</translation>
    </message>
    <message>
        <source>导出</source>
        <comment>operation log</comment>
        <translation>експорт</translation>
    </message>
    <message>
        <source>请选择要浏览的心电报告</source>
        <translation>Виберіть звіт ЕКГ для перегляду</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>перегляд</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>Звіт ЕКГ </translation>
    </message>
    <message>
        <source>请选择删除的心电报告！</source>
        <translation>Виберіть звіт ЕКГ для видалення!</translation>
    </message>
    <message>
        <source>已审核，不允许删除！</source>
        <translation>перевірено, видалення заборонено!</translation>
    </message>
    <message>
        <source>已诊断，不允许删除！</source>
        <translation>описано, видалення заборонено!</translation>
    </message>
    <message>
        <source>您确定删除心电报告？</source>
        <translation>Видалити звіт ЕКГ?</translation>
    </message>
    <message>
        <source>心电报告删除失败！</source>
        <translation>Не вдалося видалити звіт ЕКГ!</translation>
    </message>
    <message>
        <source>删除</source>
        <comment>operation log</comment>
        <translation>видалення</translation>
    </message>
    <message>
        <source>检查</source>
        <comment>operation log</comment>
        <translation>обстеження</translation>
    </message>
    <message>
        <source>患者信息修改</source>
        <translation>зміна даних пацієнта</translation>
    </message>
    <message>
        <source>您确定删除患者信息？</source>
        <translation>Видалити дані пацієнта?</translation>
    </message>
    <message>
        <source>患者信息删除失败！</source>
        <translation>Не вдалося видалити дані пацієнта!</translation>
    </message>
    <message>
        <source>患者信息删除</source>
        <translation>видалення даних пацієнта</translation>
    </message>
    <message>
        <source>与</source>
        <translation>і </translation>
    </message>
    <message>
        <source>波形对比</source>
        <translation>порівняння кривих</translation>
    </message>
    <message>
        <source>选择导入心电报告的目录</source>
        <translation>Виберіть папку зі звітами ЕКГ для імпорту</translation>
    </message>
    <message>
        <source>手动导入心电图报告失败！</source>
        <translation>Не вдалося імпортувати звіти ЕКГ!</translation>
    </message>
    <message>
        <source>手动导入心电图报告完成！</source>
        <translation>Імпорт звітів ЕКГ завершено!</translation>
    </message>
    <message>
        <source>新增：%1 份</source>
        <translation>Додано: %1</translation>
    </message>
    <message>
        <source>跳过（已在列表中）：%1 份</source>
        <translation>Пропущено (уже в списку): %1</translation>
    </message>
    <message>
        <source>拒绝（无法读取）：%1 份</source>
        <translation>Відхилено (не читається): %1</translation>
    </message>
    <message>
        <source>手动检索心电报告</source>
        <translation>Ручний пошук звітів ЕКГ</translation>
    </message>
    <message>
        <source>手动导入心电图报告</source>
        <translation>Ручний імпорт звітів ЕКГ</translation>
    </message>
</context>
</TS>
