<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>UxLog4Qt</name>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>成功</source>
        <translation>uspjelo</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>neuspjelo</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>otkazano</translation>
    </message>
</context>
</TS>
