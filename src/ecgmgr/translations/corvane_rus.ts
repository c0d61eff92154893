<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>EcgFileThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Запрос данных, подождите…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>Запрос завершён!</translation>
    </message>
    <message>
        <source>正在检索数据信息，请等待……</source>
        <translation>Поиск данных, подождите…</translation>
    </message>
    <message>
        <source>检索数据信息完成！</source>
        <translation>Поиск данных завершён!</translation>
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
        <source>检查类别</source>
        <translation>Категория исследования</translation>
    </message>
    <message>
        <source>检查项目</source>
        <comment>file list column: lead set</comment>
        <translation>Отведения</translation>
    </message>
    <message>
        <source>检查医生</source>
        <translation>Обследовал</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Время иссл.</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Описал</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Время описания</translation>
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
        <translation>Койка</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Тип пациента</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>№ направления</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Направившее отд.</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>Направил</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>Время направл.</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Зарегистрирован</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Обследован</translation>
    </message>
    <message>
        <source>已诊断</source>
        <translation>Описан</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>Проверен</translation>
    </message>
    <message>
        <source>导</source>
        <translation> отв.</translation>
    </message>
    <message>
        <source>心电报告对比</source>
        <translation>Сравнить отчёты ЭКГ</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Предпросмотр печати</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Исследование</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>选择心电报告</source>
        <translation>Выбрать отчёт ЭКГ</translation>
    </message>
    <message>
        <source>和</source>
        <translation>Сравнить </translation>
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
        <translation> с выбранным</translation>
    </message>
    <message>
        <source>筛选条件过长，最多 %1 个字符！</source>
        <translation>Фильтр слишком длинный: не более %1 символов!</translation>
    </message>
    <message>
        <source>查询心电报告失败！</source>
        <translation>Не удалось выполнить запрос отчётов ЭКГ!</translation>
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
        <translation>Пол</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Возраст</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>检查项目</source>
        <translation>Исследование</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Категория исследования</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Тип пациента</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Направившее отд.</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Описал</translation>
    </message>
    <message>
        <source>诊断结论</source>
        <translation>Заключение</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Выберите</translation>
    </message>
    <message>
        <source>12导</source>
        <translation>12 отв.</translation>
    </message>
    <message>
        <source>15导</source>
        <translation>15 отв.</translation>
    </message>
    <message>
        <source>18导</source>
        <translation>18 отв.</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>ЭКГ покоя</translation>
    </message>
    <message>
        <source>保存筛选条件失败！</source>
        <translation>Не удалось сохранить фильтр!</translation>
    </message>
    <message>
        <source>您确定重置筛选条件？</source>
        <translation>Сбросить фильтр?</translation>
    </message>
</context>
<context>
    <name>EcgMgr</name>
    <message>
        <source>EcgMgr</source>
        <translation>Управление отчётами</translation>
    </message>
    <message>
        <source>检索时间：</source>
        <translation>Время иссл.:</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>检索</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>常用检索结果</source>
        <translation>Частые фильтры</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Зарегистрирован</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Обследован</translation>
    </message>
    <message>
        <source>已诊断</source>
        <translation>Описан</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>Проверен</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>输入PID或姓名检索</source>
        <translation>Введите PID или ФИО для поиска</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Выберите</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>三天</source>
        <translation>Три дня</translation>
    </message>
    <message>
        <source>一周</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Пользовательские</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Отчёты</translation>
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
        <translation>Неверный интервал времени исследования!</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Начало: </translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Конец: </translation>
    </message>
    <message>
        <source>正在检索心电报告，请等待……</source>
        <translation>Поиск отчётов ЭКГ, подождите…</translation>
    </message>
    <message>
        <source>更多筛选</source>
        <translation>Другие фильтры</translation>
    </message>
    <message>
        <source>您确定手动导入心电图报告？</source>
        <translation>Импортировать отчёты ЭКГ вручную?</translation>
    </message>
    <message>
        <source>心电报告超过 1000 份时，比较耗时。</source>
        <translation>Если отчётов ЭКГ больше 1000, это займёт некоторое время.</translation>
    </message>
    <message>
        <source>正在手动导入心电图报告，请等待……</source>
        <translation>Импорт отчётов ЭКГ, подождите…</translation>
    </message>
    <message>
        <source>正在刷新心电报告列表，请等待……</source>
        <translation>Обновление списка отчётов ЭКГ, подождите…</translation>
    </message>
    <message>
        <source>异常心电文件</source>
        <translation>Нечитаемые файлы ЭКГ</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>文件个数</source>
        <translation>Число файлов</translation>
    </message>
    <message>
        <source>……</source>
        <translation>…</translation>
    </message>
    <message>
        <source>您选择的心电报告已手动删除！</source>
        <translation>Файл выбранного отчёта ЭКГ был удалён!</translation>
    </message>
    <message>
        <source>请选择要打印预览的心电报告</source>
        <translation>Выберите отчёт ЭКГ для предпросмотра печати</translation>
    </message>
    <message>
        <source>打印预览</source>
        <comment>operation log</comment>
        <translation>предпросмотр печати</translation>
    </message>
    <message>
        <source>请选择要打印的心电报告</source>
        <translation>Выберите отчёт ЭКГ для печати</translation>
    </message>
    <message>
        <source>打印</source>
        <comment>operation log</comment>
        <translation>печать</translation>
    </message>
    <message>
        <source>请选择要导出的心电报告</source>
        <translation>Выберите отчёт ЭКГ для экспорта</translation>
    </message>
    <message>
        <source>导出</source>
        <comment>operation log</comment>
        <translation>экспорт</translation>
    </message>
    <message>
        <source>请选择要浏览的心电报告</source>
        <translation>Выберите отчёт ЭКГ для просмотра</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>просмотр</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>Отчёт ЭКГ </translation>
    </message>
    <message>
        <source>请选择删除的心电报告！</source>
        <translation>Выберите отчёт ЭКГ для удаления!</translation>
    </message>
    <message>
        <source>已审核，不允许删除！</source>
        <translation>проверен, удаление запрещено!</translation>
    </message>
    <message>
        <source>已诊断，不允许删除！</source>
        <translation>описан, удаление запрещено!</translation>
    </message>
    <message>
        <source>您确定删除心电报告？</source>
        <translation>Удалить отчёт ЭКГ?</translation>
    </message>
    <message>
        <source>心电报告删除失败！</source>
        <translation>Не удалось удалить отчёт ЭКГ!</translation>
    </message>
    <message>
        <source>删除</source>
        <comment>operation log</comment>
        <translation>удаление</translation>
    </message>
    <message>
        <source>检查</source>
        <comment>operation log</comment>
        <translation>исследование</translation>
    </message>
    <message>
        <source>患者信息修改</source>
        <translation>изменение данных пациента</translation>
    </message>
    <message>
        <source>您确定删除患者信息？</source>
        <translation>Удалить данные пациента?</translation>
    </message>
    <message>
        <source>患者信息删除失败！</source>
        <translation>Не удалось удалить данные пациента!</translation>
    </message>
    <message>
        <source>患者信息删除</source>
        <translation>удаление данных пациента</translation>
    </message>
    <message>
        <source>与</source>
        <translation>и </translation>
    </message>
    <message>
        <source>波形对比</source>
        <translation>сравнение кривых</translation>
    </message>
    <message>
        <source>选择导入心电报告的目录</source>
        <translation>Выберите папку с отчётами ЭКГ для импорта</translation>
    </message>
    <message>
        <source>手动导入心电图报告失败！</source>
        <translation>Не удалось импортировать отчёты ЭКГ!</translation>
    </message>
    <message>
        <source>手动导入心电图报告完成！</source>
        <translation>Импорт отчётов ЭКГ завершён!</translation>
    </message>
    <message>
        <source>新增：%1 份</source>
        <translation>Добавлено: %1</translation>
    </message>
    <message>
        <source>跳过（已在列表中）：%1 份</source>
        <translation>Пропущено (уже в списке): %1</translation>
    </message>
    <message>
        <source>拒绝（无法读取）：%1 份</source>
        <translation>Отклонено (не читается): %1</translation>
    </message>
    <message>
        <source>手动检索心电报告</source>
        <translation>Ручной поиск отчётов ЭКГ</translation>
    </message>
    <message>
        <source>手动导入心电图报告</source>
        <translation>Ручной импорт отчётов ЭКГ</translation>
    </message>
</context>
</TS>
