<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>EcgLog</name>
    <message>
        <source>EcgLog</source>
        <translation>Operation Log</translation>
    </message>
    <message>
        <source>操作用户</source>
        <translation>User</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>操作时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>正在导入日志信息，请等待……</source>
        <translation>Importing the operation log, please wait…</translation>
    </message>
    <message>
        <source>导出日志异常！</source>
        <translation>The operation log could not be exported!</translation>
    </message>
    <message>
        <source>日志已导出到：</source>
        <translation>Log exported to:</translation>
    </message>
    <message>
        <source>时间设置异常！</source>
        <translation>The time range is not valid!</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Start: </translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>End: </translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>Export operation log</translation>
    </message>
    <message>
        <source>正在导出日志信息，请等待……</source>
        <translation>Exporting the operation log, please wait…</translation>
    </message>
    <message>
        <source>文本文件</source>
        <translation>Text file</translation>
    </message>
    <message>
        <source>HTML文件</source>
        <translation>HTML file</translation>
    </message>
    <message>
        <source>XML文件</source>
        <translation>XML file</translation>
    </message>
    <message>
        <source>Excel数据表</source>
        <translation>Excel workbook</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>消息级别</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>消息描述</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Created</translation>
    </message>
</context>
</TS>
