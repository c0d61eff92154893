<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>StdEcgPaint</name>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>检查时间</translation>
    </message>
    <message>
        <source>：</source>
        <translation>：</translation>
    </message>
</context>
<context>
    <name>StdEcgZoomItem</name>
    <message>
        <source>鼠标双击进入波形预览界面</source>
        <translation>鼠标双击进入波形预览界面</translation>
    </message>
</context>
</TS>
