<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>UxLog4Qt</name>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>成功</source>
        <translation>succes</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>eșec</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>anulat</translation>
    </message>
</context>
</TS>
