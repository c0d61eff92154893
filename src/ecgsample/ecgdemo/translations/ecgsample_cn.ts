<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>EcgDemo</name>
    <message>
        <source>心电文件名不能为空！</source>
        <translation>心电文件名不能为空！</translation>
    </message>
    <message>
        <source>心电文件不存在！-- </source>
        <translation>心电文件不存在！-- </translation>
    </message>
    <message>
        <source>心电文件加载失败！-- </source>
        <translation>心电文件加载失败！-- </translation>
    </message>
    <message>
        <source>传入心电类型与文件中心电类型不一致！-- </source>
        <translation>传入心电类型与文件中心电类型不一致！-- </translation>
    </message>
</context>
</TS>
