<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>EcgLog</name>
    <message>
        <source>EcgLog</source>
        <translation>Дневник на операциите</translation>
    </message>
    <message>
        <source>操作用户</source>
        <translation>Потребител</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>操作时间</source>
        <translation>Време</translation>
    </message>
    <message>
        <source>正在导入日志信息，请等待……</source>
        <translation>Зареждане на дневника на операциите, моля, изчакайте…</translation>
    </message>
    <message>
        <source>导出日志异常！</source>
        <translation>Дневникът на операциите не можа да бъде експортиран!</translation>
    </message>
    <message>
        <source>日志已导出到：</source>
        <translation>Дневникът на операциите е експортиран в:</translation>
    </message>
    <message>
        <source>时间设置异常！</source>
        <translation>Времевият интервал е невалиден!</translation>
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
        <source>导出日志</source>
        <translation>Експорт на дневника на операциите</translation>
    </message>
    <message>
        <source>正在导出日志信息，请等待……</source>
        <translation>Експортиране на дневника на операциите, моля, изчакайте…</translation>
    </message>
    <message>
        <source>文本文件</source>
        <translation>Текстов файл</translation>
    </message>
    <message>
        <source>HTML文件</source>
        <translation>HTML файл</translation>
    </message>
    <message>
        <source>XML文件</source>
        <translation>XML файл</translation>
    </message>
    <message>
        <source>Excel数据表</source>
        <translation>Работна книга Excel</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>№</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Време</translation>
    </message>
    <message>
        <source>消息级别</source>
        <translation>Ниво</translation>
    </message>
    <message>
        <source>消息描述</source>
        <translation>Съобщение</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Създаден</translation>
    </message>
</context>
</TS>
