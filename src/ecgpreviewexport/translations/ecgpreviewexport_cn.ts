<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>StdEcgExport</name>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>心电数据文件“%1”读取失败！</translation>
    </message>
    <message>
        <source>没有可输出的心电数据！</source>
        <translation>没有可输出的心电数据！</translation>
    </message>
    <message>
        <source>打印机不可用！</source>
        <translation>打印机不可用！</translation>
    </message>
    <message>
        <source>报告打印失败！</source>
        <translation>报告打印失败！</translation>
    </message>
    <message>
        <source>不支持的导出格式“%1”！</source>
        <translation>不支持的导出格式“%1”！</translation>
    </message>
    <message>
        <source>报告文件“%1”写入失败！</source>
        <translation>报告文件“%1”写入失败！</translation>
    </message>
    <message>
        <source>报告图片生成失败！</source>
        <translation>报告图片生成失败！</translation>
    </message>
    <message>
        <source>报告图片“%1”读取失败！</source>
        <translation>报告图片“%1”读取失败！</translation>
    </message>
</context>
<context>
    <name>StdEcgExportPaint</name>
    <message>
        <source>生成时间</source>
        <translation>生成时间</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>打印时间</translation>
    </message>
    <message>
        <source>心电图报告</source>
        <translation>心电图报告</translation>
    </message>
    <message>
        <source>：</source>
        <translation>：</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>年龄</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>科室</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>床号</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>明尼苏达码</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>诊断结果</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>确认报告并签字</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>诊断时间</translation>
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
        <translation>鼠标双击进入波形预览界面</translation>
    </message>
</context>
</TS>
