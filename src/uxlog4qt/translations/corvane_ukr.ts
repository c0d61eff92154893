<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>UxLog4Qt</name>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>成功</source>
        <translation>успішно</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>не вдалося</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>скасовано</translation>
    </message>
</context>
</TS>
