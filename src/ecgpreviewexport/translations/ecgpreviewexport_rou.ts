<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>StdEcgExport</name>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>Fișierul înregistrării ECG „%1” nu a putut fi citit!</translation>
    </message>
    <message>
        <source>没有可输出的心电数据！</source>
        <translation>Nu există nicio înregistrare ECG de generat!</translation>
    </message>
    <message>
        <source>打印机不可用！</source>
        <translation>Imprimanta nu este disponibilă!</translation>
    </message>
    <message>
        <source>报告打印失败！</source>
        <translation>Tipărirea raportului a eșuat!</translation>
    </message>
    <message>
        <source>不支持的导出格式“%1”！</source>
        <translation>Format de export neacceptat „%1”!</translation>
    </message>
    <message>
        <source>报告文件“%1”写入失败！</source>
        <translation>Fișierul de raport „%1” nu a putut fi scris!</translation>
    </message>
    <message>
        <source>报告图片生成失败！</source>
        <translation>Imaginea raportului nu a putut fi creată!</translation>
    </message>
    <message>
        <source>报告图片“%1”读取失败！</source>
        <translation>Imaginea raportului „%1” nu a putut fi citită!</translation>
    </message>
</context>
<context>
    <name>StdEcgExportPaint</name>
    <message>
        <source>生成时间</source>
        <translation>Generat</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Tipărit</translation>
    </message>
    <message>
        <source>心电图报告</source>
        <translation>Raport ECG</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>编号</source>
        <translation>ID pacient</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Vârstă</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Secție</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Nr. pat</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>Cod Minnesota</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Concluzie</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Confirmat și semnat de</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Ora interpretării</translation>
    </message>
    <message>
        <source>HR</source>
        <comment>printed page</comment>
        <translation>FC</translation>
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
        <translation>Oprit</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Data examinării</translation>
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
        <translation>Dublu clic pentru a reveni la previzualizarea traseului</translation>
    </message>
</context>
</TS>
