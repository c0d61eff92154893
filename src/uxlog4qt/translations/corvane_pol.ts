<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>UxLog4Qt</name>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>成功</source>
        <translation>powodzenie</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>niepowodzenie</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>anulowano</translation>
    </message>
</context>
</TS>
