<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>EcgDemo</name>
    <message>
        <source>心电文件名不能为空！</source>
        <translation>Der EKG-Dateiname darf nicht leer sein!</translation>
    </message>
    <message>
        <source>心电文件不存在！-- </source>
        <translation>Die EKG-Datei ist nicht vorhanden! -- </translation>
    </message>
    <message>
        <source>心电文件加载失败！-- </source>
        <translation>Die EKG-Datei konnte nicht geladen werden! -- </translation>
    </message>
    <message>
        <source>传入心电类型与文件中心电类型不一致！-- </source>
        <translation>Der angeforderte EKG-Typ weicht vom Typ in der Datei ab! -- </translation>
    </message>
</context>
</TS>
