<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>EcgLog</name>
    <message>
        <source>EcgLog</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>操作用户</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>操作时间</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>正在导入日志信息，请等待……</source>
        <translation>Aktionsprotokoll wird importiert, bitte warten…</translation>
    </message>
    <message>
        <source>导出日志异常！</source>
        <translation>Das Aktionsprotokoll konnte nicht exportiert werden!</translation>
    </message>
    <message>
        <source>日志已导出到：</source>
        <translation>Aktionsprotokoll exportiert nach:</translation>
    </message>
    <message>
        <source>时间设置异常！</source>
        <translation>Der Zeitraum ist ungültig!</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Beginn: </translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Ende: </translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>Aktionsprotokoll exportieren</translation>
    </message>
    <message>
        <source>正在导出日志信息，请等待……</source>
        <translation>Aktionsprotokoll wird exportiert, bitte warten…</translation>
    </message>
    <message>
        <source>文本文件</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>HTML文件</source>
        <translation>HTML-Datei</translation>
    </message>
    <message>
        <source>XML文件</source>
        <translation>XML-Datei</translation>
    </message>
    <message>
        <source>Excel数据表</source>
        <translation>Excel-Arbeitsmappe</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>消息级别</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>消息描述</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Erstellt</translation>
    </message>
</context>
</TS>
