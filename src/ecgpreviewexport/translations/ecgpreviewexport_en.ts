<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>StdEcgPaint</name>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Exam time</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
</context>
<context>
    <name>StdEcgZoomItem</name>
    <message>
        <source>鼠标双击进入波形预览界面</source>
        <translation>Double-click to return to the waveform preview</translation>
    </message>
</context>
</TS>
