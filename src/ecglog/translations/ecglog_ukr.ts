<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>EcgLog</name>
    <message>
        <source>EcgLog</source>
        <translation>Журнал операцій</translation>
    </message>
    <message>
        <source>操作用户</source>
        <translation>Користувач</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>操作时间</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>正在导入日志信息，请等待……</source>
        <translation>Завантаження журналу операцій, зачекайте…</translation>
    </message>
    <message>
        <source>导出日志异常！</source>
        <translation>Не вдалося експортувати журнал операцій!</translation>
    </message>
    <message>
        <source>日志已导出到：</source>
        <translation>Журнал операцій експортовано до:</translation>
    </message>
    <message>
        <source>时间设置异常！</source>
        <translation>Неправильний проміжок часу!</translation>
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
        <source>导出日志</source>
        <translation>Експорт журналу операцій</translation>
    </message>
    <message>
        <source>正在导出日志信息，请等待……</source>
        <translation>Експорт журналу операцій, зачекайте…</translation>
    </message>
    <message>
        <source>文本文件</source>
        <translation>Текстовий файл</translation>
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
        <translation>Час</translation>
    </message>
    <message>
        <source>消息级别</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>消息描述</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Створено</translation>
    </message>
</context>
</TS>
