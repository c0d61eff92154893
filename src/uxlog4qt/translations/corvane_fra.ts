<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>UxLog4Qt</name>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>成功</source>
        <translation>réussi</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>annulé</translation>
    </message>
</context>
</TS>
