<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>EcgExport</name>
    <message>
        <source>报告编号：</source>
        <translation>Report No.:</translation>
    </message>
    <message>
        <source>导出进度：</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>未导出数：</source>
        <translation>Remaining:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>心电文件导出</source>
        <translation>ECG File Export</translation>
    </message>
    <message>
        <source>正在取消报告导出，请等待…</source>
        <translation>Cancelling the report export, please wait…</translation>
    </message>
    <message>
        <source>心电报告格式异常或不是常规心电！</source>
        <translation>The ECG report is damaged or not a resting ECG!</translation>
    </message>
    <message>
        <source>以下心电报告文件导出失败：</source>
        <translation>These ECG report files were not exported:</translation>
    </message>
    <message>
        <source>正在导出 %1 份心电报告，请等待…</source>
        <translation>Exporting ECG reports (%1), please wait…</translation>
    </message>
    <message>
        <source>未勾选导出格式：只把心电记录文件复制到导出目录。</source>
        <translation>No file format is ticked: only a copy of the record file is written to the export folder.</translation>
    </message>
    <message>
        <source>已导出以下文件：</source>
        <translation>These files were exported:</translation>
    </message>
</context>
<context>
    <name>EcgExportThread</name>
    <message>
        <source>心电报告不是常规心电！</source>
        <translation>The ECG report is not a resting ECG!</translation>
    </message>
</context>
<context>
    <name>StdExport</name>
    <message>
        <source>导出格式不可用！</source>
        <translation>Export format not available!</translation>
    </message>
    <message>
        <source>导出设置异常！</source>
        <translation>The export settings are invalid!</translation>
    </message>
    <message>
        <source>保存心电临时文件失败！</source>
        <translation>Saving the temporary ECG file failed!</translation>
    </message>
    <message>
        <source>诊断数据格式异常！</source>
        <translation>The diagnosis data are invalid!</translation>
    </message>
    <message>
        <source>心电文件打开失败！</source>
        <translation>Opening the ECG file failed!</translation>
    </message>
    <message>
        <source>导出路径为空！</source>
        <translation>No export folder is set!</translation>
    </message>
    <message>
        <source>无法创建导出目录！</source>
        <translation>The export folder cannot be created!</translation>
    </message>
    <message>
        <source>导出文件不在导出目录内！</source>
        <translation>The export file lies outside the export folder!</translation>
    </message>
    <message>
        <source>DICOM 文件已写入，但以下字段过长，已截断：%1</source>
        <translation>The DICOM file was written, but these values were too long and were cut: %1</translation>
    </message>
    <message>
        <source>该文件不是本次检查的文件，未被替换；本次检查的 DICOM 文件已写入“%1”。</source>
        <translation>This file is not this examination's and was not replaced; this examination's DICOM file was written as &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>导出时出错（%1）！</source>
        <translation>Export error (%1)!</translation>
    </message>
</context>
<context>
    <name>StdTextExport</name>
    <message>
        <source>文本模板文件格式异常！</source>
        <translation>The text template is invalid!</translation>
    </message>
    <message>
        <source>心电文件未打开！</source>
        <translation>No ECG file is open!</translation>
    </message>
    <message>
        <source>文本模板文件读取失败！</source>
        <translation>Reading the text template failed!</translation>
    </message>
</context>
</TS>
