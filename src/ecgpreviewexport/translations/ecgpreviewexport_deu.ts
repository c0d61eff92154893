<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>StdEcgExport</name>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>Die EKG-Aufzeichnungsdatei „%1“ konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>没有可输出的心电数据！</source>
        <translation>Es ist keine EKG-Aufzeichnung zur Ausgabe vorhanden!</translation>
    </message>
    <message>
        <source>打印机不可用！</source>
        <translation>Der Drucker ist nicht verfügbar!</translation>
    </message>
    <message>
        <source>报告打印失败！</source>
        <translation>Drucken des Befunds fehlgeschlagen!</translation>
    </message>
    <message>
        <source>不支持的导出格式“%1”！</source>
        <translation>Nicht unterstütztes Exportformat „%1“!</translation>
    </message>
    <message>
        <source>报告文件“%1”写入失败！</source>
        <translation>Die Befunddatei „%1“ konnte nicht geschrieben werden!</translation>
    </message>
    <message>
        <source>报告图片生成失败！</source>
        <translation>Das Befundbild konnte nicht erzeugt werden!</translation>
    </message>
    <message>
        <source>报告图片“%1”读取失败！</source>
        <translation>Das Befundbild „%1“ konnte nicht gelesen werden!</translation>
    </message>
</context>
<context>
    <name>StdEcgExportPaint</name>
    <message>
        <source>生成时间</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Gedruckt</translation>
    </message>
    <message>
        <source>心电图报告</source>
        <translation>EKG-Befund</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>编号</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Bett-Nr.</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>Minnesota-Code</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Bestätigt und unterschrieben</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Befundzeit</translation>
    </message>
    <message>
        <source>HR</source>
        <comment>printed page</comment>
        <translation>HF</translation>
    </message>
    <message>
        <source>PR</source>
        <comment>printed page</comment>
        <translation>PQ</translation>
    </message>
    <message>
        <source>%1 bpm</source>
        <comment>printed page</comment>
        <translation>%1 /min</translation>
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
        <translation>Aus</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Unters.-Zeit</translation>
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
        <translation>Doppelklick führt zurück zur Kurvenvorschau</translation>
    </message>
</context>
</TS>
