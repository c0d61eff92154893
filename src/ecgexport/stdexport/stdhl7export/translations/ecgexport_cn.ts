<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>EcgToHl7</name>
    <message>
        <source>HL7文件导出已取消！</source>
        <translation>HL7文件导出已取消！</translation>
    </message>
    <message>
        <source>心电数据文件读取失败！</source>
        <translation>心电数据文件读取失败！</translation>
    </message>
    <message>
        <source>HL7文件只支持常规心电图和节律分析记录！</source>
        <translation>HL7文件只支持常规心电图和节律分析记录！</translation>
    </message>
    <message>
        <source>心电数据文件的导联数异常！</source>
        <translation>心电数据文件的导联数异常！</translation>
    </message>
    <message>
        <source>心电数据文件没有记录时间！</source>
        <translation>心电数据文件没有记录时间！</translation>
    </message>
    <message>
        <source>HL7文件“%1”写入失败（%2）！</source>
        <translation>HL7文件“%1”写入失败（%2）！</translation>
    </message>
</context>
</TS>
