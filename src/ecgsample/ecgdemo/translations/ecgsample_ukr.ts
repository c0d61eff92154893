<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>EcgDemo</name>
    <message>
        <source>心电文件名不能为空！</source>
        <translation>Ім’я файлу ЕКГ не може бути порожнім!</translation>
    </message>
    <message>
        <source>心电文件不存在！-- </source>
        <translation>Файл ЕКГ не існує! -- </translation>
    </message>
    <message>
        <source>心电文件加载失败！-- </source>
        <translation>Не вдалося завантажити файл ЕКГ! -- </translation>
    </message>
    <message>
        <source>传入心电类型与文件中心电类型不一致！-- </source>
        <translation>Запитаний тип ЕКГ не збігається з типом у файлі! -- </translation>
    </message>
</context>
</TS>
