<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>StdEcgExport</name>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>Could not read the ECG record file &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>没有可输出的心电数据！</source>
        <translation>There is no ECG record to output!</translation>
    </message>
    <message>
        <source>打印机不可用！</source>
        <translation>The printer is not available!</translation>
    </message>
    <message>
        <source>报告打印失败！</source>
        <translation>Printing the report failed!</translation>
    </message>
    <message>
        <source>不支持的导出格式“%1”！</source>
        <translation>Unsupported export format &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>报告文件“%1”写入失败！</source>
        <translation>Could not write the report file &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>报告图片生成失败！</source>
        <translation>Could not create the report image!</translation>
    </message>
    <message>
        <source>报告图片“%1”读取失败！</source>
        <translation>Could not read the report image &quot;%1&quot;!</translation>
    </message>
</context>
<context>
    <name>StdEcgExportPaint</name>
    <message>
        <source>生成时间</source>
        <translation>Generated</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>心电图报告</source>
        <translation>ECG Report</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Patient ID</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Bed No.</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>Minnesota code</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Confirmed and signed by</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Diagnosis time</translation>
    </message>
    <message>
        <source>HR</source>
        <comment>printed page</comment>
        <translation>HR</translation>
    </message>
    <message>
        <source>PR</source>
        <comment>printed page</comment>
        <translation>PR</translation>
    </message>
    <message>
        <source>%1 bpm</source>
        <comment>printed page</comment>
        <translation>%1 bpm</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <comment>printed page</comment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1/%2 ms</source>
        <comment>printed page</comment>
        <translation>%1/%2 ms</translation>
    </message>
    <message>
        <source>%1/%2 mV</source>
        <comment>printed page</comment>
        <translation>%1/%2 mV</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <comment>printed page</comment>
        <translation>%1 mV</translation>
    </message>
</context>
<context>
    <name>StdEcgPaint</name>
    <message>
        <source>关闭</source>
        <comment>setting off</comment>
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
    <message>
        <source>%1 Hz</source>
        <comment>filter frequency</comment>
        <translation>%1 Hz</translation>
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
