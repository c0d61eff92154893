<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>EcgDemo</name>
    <message>
        <source>心电文件名不能为空！</source>
        <translation>Имя файла ЭКГ не может быть пустым!</translation>
    </message>
    <message>
        <source>心电文件不存在！-- </source>
        <translation>Файл ЭКГ не существует! -- </translation>
    </message>
    <message>
        <source>心电文件加载失败！-- </source>
        <translation>Не удалось загрузить файл ЭКГ! -- </translation>
    </message>
    <message>
        <source>传入心电类型与文件中心电类型不一致！-- </source>
        <translation>Запрошенный тип ЭКГ не совпадает с типом в файле! -- </translation>
    </message>
</context>
</TS>
