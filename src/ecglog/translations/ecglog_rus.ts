<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>EcgLog</name>
    <message>
        <source>EcgLog</source>
        <translation>Журнал операций</translation>
    </message>
    <message>
        <source>操作用户</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>操作时间</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>正在导入日志信息，请等待……</source>
        <translation>Загрузка журнала операций, подождите…</translation>
    </message>
    <message>
        <source>导出日志异常！</source>
        <translation>Не удалось экспортировать журнал операций!</translation>
    </message>
    <message>
        <source>日志已导出到：</source>
        <translation>Журнал операций экспортирован в:</translation>
    </message>
    <message>
        <source>时间设置异常！</source>
        <translation>Неверный интервал времени!</translation>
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
        <source>导出日志</source>
        <translation>Экспорт журнала операций</translation>
    </message>
    <message>
        <source>正在导出日志信息，请等待……</source>
        <translation>Экспорт журнала операций, подождите…</translation>
    </message>
    <message>
        <source>文本文件</source>
        <translation>Текстовый файл</translation>
    </message>
    <message>
        <source>HTML文件</source>
        <translation>Файл HTML</translation>
    </message>
    <message>
        <source>XML文件</source>
        <translation>Файл XML</translation>
    </message>
    <message>
        <source>Excel数据表</source>
        <translation>Книга Excel</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>№</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>消息级别</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>消息描述</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Создан</translation>
    </message>
</context>
</TS>
