<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>EcgDemo</name>
    <message>
        <source>心电文件名不能为空！</source>
        <translation>The ECG file name must not be empty!</translation>
    </message>
    <message>
        <source>心电文件不存在！-- </source>
        <translation>The ECG file does not exist! -- </translation>
    </message>
    <message>
        <source>心电文件加载失败！-- </source>
        <translation>The ECG file could not be loaded! -- </translation>
    </message>
    <message>
        <source>传入心电类型与文件中心电类型不一致！-- </source>
        <translation>The requested ECG type differs from the type in the file! -- </translation>
    </message>
</context>
</TS>
