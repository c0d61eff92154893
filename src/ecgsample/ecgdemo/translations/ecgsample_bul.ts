<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>EcgDemo</name>
    <message>
        <source>心电文件名不能为空！</source>
        <translation>Името на ЕКГ файла не може да е празно!</translation>
    </message>
    <message>
        <source>心电文件不存在！-- </source>
        <translation>ЕКГ файлът не съществува! -- </translation>
    </message>
    <message>
        <source>心电文件加载失败！-- </source>
        <translation>ЕКГ файлът не можа да бъде зареден! -- </translation>
    </message>
    <message>
        <source>传入心电类型与文件中心电类型不一致！-- </source>
        <translation>Заявеният тип ЕКГ се различава от типа във файла! -- </translation>
    </message>
</context>
</TS>
