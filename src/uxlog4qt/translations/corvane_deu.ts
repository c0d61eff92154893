<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>UxLog4Qt</name>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>成功</source>
        <translation>erfolgreich</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>abgebrochen</translation>
    </message>
</context>
</TS>
