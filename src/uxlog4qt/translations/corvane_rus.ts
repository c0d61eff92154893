<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>UxLog4Qt</name>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>成功</source>
        <translation>успешно</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>не удалось</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>отменено</translation>
    </message>
</context>
</TS>
