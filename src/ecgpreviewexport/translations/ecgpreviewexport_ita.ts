<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>StdEcgExport</name>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>Impossibile leggere il file di registrazione ECG «%1»!</translation>
    </message>
    <message>
        <source>没有可输出的心电数据！</source>
        <translation>Nessuna registrazione ECG da stampare o esportare!</translation>
    </message>
    <message>
        <source>打印机不可用！</source>
        <translation>La stampante non è disponibile!</translation>
    </message>
    <message>
        <source>报告打印失败！</source>
        <translation>Stampa del referto non riuscita!</translation>
    </message>
    <message>
        <source>不支持的导出格式“%1”！</source>
        <translation>Formato di esportazione «%1» non supportato!</translation>
    </message>
    <message>
        <source>报告文件“%1”写入失败！</source>
        <translation>Impossibile scrivere il file del referto «%1»!</translation>
    </message>
    <message>
        <source>报告图片生成失败！</source>
        <translation>Impossibile creare l'immagine del referto!</translation>
    </message>
    <message>
        <source>报告图片“%1”读取失败！</source>
        <translation>Impossibile leggere l'immagine del referto «%1»!</translation>
    </message>
</context>
<context>
    <name>StdEcgExportPaint</name>
    <message>
        <source>生成时间</source>
        <translation>Generato</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Stampato</translation>
    </message>
    <message>
        <source>心电图报告</source>
        <translation>Referto ECG</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Età</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Reparto</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Letto</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>Codice Minnesota</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Diagnosi</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Referto confermato e firmato</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Ora refertazione</translation>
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
        <translation>Off</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Data esame</translation>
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
        <translation>Doppio clic per tornare all'anteprima del tracciato</translation>
    </message>
</context>
</TS>
