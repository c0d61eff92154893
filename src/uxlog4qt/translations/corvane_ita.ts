<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>UxLog4Qt</name>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>成功</source>
        <translation>riuscito</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>non riuscito</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>annullato</translation>
    </message>
</context>
</TS>
