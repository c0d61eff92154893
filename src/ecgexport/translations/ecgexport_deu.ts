<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>EcgExport</name>
    <message>
        <source>报告编号：</source>
        <translation>Befund-Nr.:</translation>
    </message>
    <message>
        <source>导出进度：</source>
        <translation>Fortschritt:</translation>
    </message>
    <message>
        <source>未导出数：</source>
        <translation>Verbleibend:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>心电文件导出</source>
        <translation>EKG-Dateiexport</translation>
    </message>
    <message>
        <source>正在取消报告导出，请等待…</source>
        <translation>Befundexport wird abgebrochen, bitte warten…</translation>
    </message>
    <message>
        <source>心电报告格式异常或不是常规心电！</source>
        <translation>Der EKG-Befund ist beschädigt oder kein Ruhe-EKG!</translation>
    </message>
    <message>
        <source>以下心电报告文件导出失败：</source>
        <translation>Folgende EKG-Befunddateien wurden nicht exportiert:</translation>
    </message>
    <message>
        <source>正在导出 %1 份心电报告，请等待…</source>
        <translation>Export von %1 EKG-Befund(en) läuft, bitte warten…</translation>
    </message>
    <message>
        <source>未勾选导出格式：只把心电记录文件复制到导出目录。</source>
        <translation>Kein Dateiformat angekreuzt: Nur eine Kopie der Aufzeichnungsdatei wird in den Exportordner geschrieben.</translation>
    </message>
    <message>
        <source>已导出以下文件：</source>
        <translation>Diese Dateien wurden exportiert:</translation>
    </message>
</context>
<context>
    <name>EcgExportThread</name>
    <message>
        <source>心电报告不是常规心电！</source>
        <translation>Der EKG-Befund ist kein Ruhe-EKG!</translation>
    </message>
</context>
<context>
    <name>StdExport</name>
    <message>
        <source>导出格式不可用！</source>
        <translation>Exportformat nicht verfügbar!</translation>
    </message>
    <message>
        <source>导出设置异常！</source>
        <translation>Die Exporteinstellungen sind ungültig!</translation>
    </message>
    <message>
        <source>保存心电临时文件失败！</source>
        <translation>Speichern der temporären EKG-Datei fehlgeschlagen!</translation>
    </message>
    <message>
        <source>诊断数据格式异常！</source>
        <translation>Die Befunddaten sind ungültig!</translation>
    </message>
    <message>
        <source>心电文件打开失败！</source>
        <translation>Öffnen der EKG-Datei fehlgeschlagen!</translation>
    </message>
    <message>
        <source>导出路径为空！</source>
        <translation>Kein Exportordner festgelegt!</translation>
    </message>
    <message>
        <source>无法创建导出目录！</source>
        <translation>Der Exportordner kann nicht angelegt werden!</translation>
    </message>
    <message>
        <source>导出文件不在导出目录内！</source>
        <translation>Die Exportdatei liegt außerhalb des Exportordners!</translation>
    </message>
    <message>
        <source>DICOM 文件已写入，但以下字段过长，已截断：%1</source>
        <translation>Die DICOM-Datei wurde geschrieben, aber diese Werte waren zu lang und wurden gekürzt: %1</translation>
    </message>
    <message>
        <source>该文件不是本次检查的文件，未被替换；本次检查的 DICOM 文件已写入“%1”。</source>
        <translation>Diese Datei gehört nicht zu dieser Untersuchung und wurde nicht ersetzt; die DICOM-Datei dieser Untersuchung wurde als „%1“ geschrieben.</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Speicher erschöpft</translation>
    </message>
    <message>
        <source>导出时出错（%1）！</source>
        <translation>Fehler beim Export (%1)!</translation>
    </message>
</context>
<context>
    <name>StdTextExport</name>
    <message>
        <source>文本模板文件格式异常！</source>
        <translation>Die Textvorlage ist ungültig!</translation>
    </message>
    <message>
        <source>心电文件未打开！</source>
        <translation>Keine EKG-Datei geöffnet!</translation>
    </message>
    <message>
        <source>文本模板文件读取失败！</source>
        <translation>Lesen der Textvorlage fehlgeschlagen!</translation>
    </message>
</context>
</TS>
