<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>EcgFileThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Заявка за данни, моля, изчакайте…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>Заявката завърши!</translation>
    </message>
    <message>
        <source>正在检索数据信息，请等待……</source>
        <translation>Търсене на данни, моля, изчакайте…</translation>
    </message>
    <message>
        <source>检索数据信息完成！</source>
        <translation>Търсенето на данни завърши!</translation>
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
        <source>检查类别</source>
        <translation>Категория изследване</translation>
    </message>
    <message>
        <source>检查项目</source>
        <comment>file list column: lead set</comment>
        <translation>Отвеждания</translation>
    </message>
    <message>
        <source>检查医生</source>
        <translation>Изследвал</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Изследван на</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Описал</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Време на описание</translation>
    </message>
    <message>
        <source>病区</source>
        <translation>Сектор</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Стая</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Легло</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Дата на раждане</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Тип пациент</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>№ направление</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Насочващо отд.</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>Насочил</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>Насочен на</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Регистриран</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Изследван</translation>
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
        <translation>Сравни ЕКГ отчети</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Преглед за печат</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Печат</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Изтрий</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Изследване</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Редактирай</translation>
    </message>
    <message>
        <source>选择心电报告</source>
        <translation>Избери ЕКГ отчет</translation>
    </message>
    <message>
        <source>和</source>
        <translation>Сравни </translation>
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
        <source>对比</source>
        <translation> с избрания</translation>
    </message>
    <message>
        <source>筛选条件过长，最多 %1 个字符！</source>
        <translation>Филтърът е твърде дълъг: най-много %1 знака!</translation>
    </message>
    <message>
        <source>查询心电报告失败！</source>
        <translation>Заявката за ЕКГ отчети е неуспешна!</translation>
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
        <translation>Стая</translation>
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
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>检查项目</source>
        <translation>Изследване</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Категория изследване</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Тип пациент</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Насочващо отд.</translation>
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
        <translation>Нулирай</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Запази</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Изберете</translation>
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
        <translation>ЕКГ в покой</translation>
    </message>
    <message>
        <source>保存筛选条件失败！</source>
        <translation>Филтърът не можа да бъде запазен!</translation>
    </message>
    <message>
        <source>您确定重置筛选条件？</source>
        <translation>Наистина ли искате да нулирате филтъра?</translation>
    </message>
</context>
<context>
    <name>EcgMgr</name>
    <message>
        <source>EcgMgr</source>
        <translation>Управление на отчетите</translation>
    </message>
    <message>
        <source>检索时间：</source>
        <translation>Изследване:</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Още</translation>
    </message>
    <message>
        <source>检索</source>
        <translation>Търси</translation>
    </message>
    <message>
        <source>常用检索结果</source>
        <translation>Чести филтри</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Регистриран</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Изследван</translation>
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
        <translation>Въведете PID или име за търсене</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Изберете</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Днес</translation>
    </message>
    <message>
        <source>三天</source>
        <translation>Три дни</translation>
    </message>
    <message>
        <source>一周</source>
        <translation>Седмица</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Потребителски</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Отчети</translation>
    </message>
    <message>
        <source>】</source>
        <translation>] </translation>
    </message>
    <message>
        <source>“</source>
        <translation>„</translation>
    </message>
    <message>
        <source>”</source>
        <translation>“ </translation>
    </message>
    <message>
        <source>检查时间设置异常！</source>
        <translation>Времевият интервал на изследването е невалиден!</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Начало: </translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Край: </translation>
    </message>
    <message>
        <source>正在检索心电报告，请等待……</source>
        <translation>Търсене на ЕКГ отчети, моля, изчакайте…</translation>
    </message>
    <message>
        <source>更多筛选</source>
        <translation>Още филтри</translation>
    </message>
    <message>
        <source>您确定手动导入心电图报告？</source>
        <translation>Наистина ли искате ръчно да импортирате ЕКГ отчети?</translation>
    </message>
    <message>
        <source>心电报告超过 1000 份时，比较耗时。</source>
        <translation>При повече от 1000 ЕКГ отчета това отнема известно време.</translation>
    </message>
    <message>
        <source>正在手动导入心电图报告，请等待……</source>
        <translation>Импортиране на ЕКГ отчети, моля, изчакайте…</translation>
    </message>
    <message>
        <source>正在刷新心电报告列表，请等待……</source>
        <translation>Обновяване на списъка с ЕКГ отчети, моля, изчакайте…</translation>
    </message>
    <message>
        <source>异常心电文件</source>
        <translation>Нечетими ЕКГ файлове</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>文件个数</source>
        <translation>Брой файлове</translation>
    </message>
    <message>
        <source>……</source>
        <translation>…</translation>
    </message>
    <message>
        <source>您选择的心电报告已手动删除！</source>
        <translation>Файлът на избрания ЕКГ отчет е изтрит!</translation>
    </message>
    <message>
        <source>请选择要打印预览的心电报告</source>
        <translation>Изберете ЕКГ отчета за преглед за печат</translation>
    </message>
    <message>
        <source>打印预览</source>
        <comment>operation log</comment>
        <translation>преглед за печат</translation>
    </message>
    <message>
        <source>请选择要打印的心电报告</source>
        <translation>Изберете ЕКГ отчета за печат</translation>
    </message>
    <message>
        <source>打印</source>
        <comment>operation log</comment>
        <translation>печат</translation>
    </message>
    <message>
        <source>请选择要导出的心电报告</source>
        <translation>Изберете ЕКГ отчета за експорт</translation>
    </message>
    <message>
        <source>导出</source>
        <comment>operation log</comment>
        <translation>експорт</translation>
    </message>
    <message>
        <source>请选择要浏览的心电报告</source>
        <translation>Изберете ЕКГ отчета за преглед</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>преглед</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>ЕКГ отчет </translation>
    </message>
    <message>
        <source>请选择删除的心电报告！</source>
        <translation>Изберете ЕКГ отчета за изтриване!</translation>
    </message>
    <message>
        <source>已审核，不允许删除！</source>
        <translation>е проверен и не може да бъде изтрит!</translation>
    </message>
    <message>
        <source>已诊断，不允许删除！</source>
        <translation>е описан и не може да бъде изтрит!</translation>
    </message>
    <message>
        <source>您确定删除心电报告？</source>
        <translation>Наистина ли искате да изтриете ЕКГ отчета?</translation>
    </message>
    <message>
        <source>心电报告删除失败！</source>
        <translation>ЕКГ отчетът не можа да бъде изтрит!</translation>
    </message>
    <message>
        <source>删除</source>
        <comment>operation log</comment>
        <translation>изтриване</translation>
    </message>
    <message>
        <source>检查</source>
        <comment>operation log</comment>
        <translation>изследване</translation>
    </message>
    <message>
        <source>患者信息修改</source>
        <translation>редакция на данните на пациента</translation>
    </message>
    <message>
        <source>您确定删除患者信息？</source>
        <translation>Наистина ли искате да изтриете данните на пациента?</translation>
    </message>
    <message>
        <source>患者信息删除失败！</source>
        <translation>Данните на пациента не можаха да бъдат изтрити!</translation>
    </message>
    <message>
        <source>患者信息删除</source>
        <translation>изтриване на данните на пациента</translation>
    </message>
    <message>
        <source>与</source>
        <translation>и </translation>
    </message>
    <message>
        <source>波形对比</source>
        <translation>сравнение на кривите</translation>
    </message>
    <message>
        <source>选择导入心电报告的目录</source>
        <translation>Изберете папката с ЕКГ отчети за импорт</translation>
    </message>
    <message>
        <source>手动导入心电图报告失败！</source>
        <translation>Импортът на ЕКГ отчетите е неуспешен!</translation>
    </message>
    <message>
        <source>手动导入心电图报告完成！</source>
        <translation>Импортът на ЕКГ отчетите завърши!</translation>
    </message>
    <message>
        <source>新增：%1 份</source>
        <translation>Добавени: %1</translation>
    </message>
    <message>
        <source>跳过（已在列表中）：%1 份</source>
        <translation>Пропуснати (вече в списъка): %1</translation>
    </message>
    <message>
        <source>拒绝（无法读取）：%1 份</source>
        <translation>Отхвърлени (нечетими): %1</translation>
    </message>
    <message>
        <source>手动检索心电报告</source>
        <translation>Ръчно търсене на ЕКГ отчети</translation>
    </message>
    <message>
        <source>手动导入心电图报告</source>
        <translation>Ръчен импорт на ЕКГ отчети</translation>
    </message>
</context>
</TS>
