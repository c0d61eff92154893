<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>UxLog4Qt</name>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>成功</source>
        <translation>sucesso</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>cancelado</translation>
    </message>
</context>
</TS>
