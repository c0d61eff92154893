<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>EcgExport</name>
    <message>
        <source>报告编号：</source>
        <translation>N. referto:</translation>
    </message>
    <message>
        <source>导出进度：</source>
        <translation>Avanzamento:</translation>
    </message>
    <message>
        <source>未导出数：</source>
        <translation>Rimanenti:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>心电文件导出</source>
        <translation>Esportazione file ECG</translation>
    </message>
    <message>
        <source>正在取消报告导出，请等待…</source>
        <translation>Annullamento dell'esportazione dei referti, attendere…</translation>
    </message>
    <message>
        <source>心电报告格式异常或不是常规心电！</source>
        <translation>Il referto ECG è danneggiato o non è un ECG a riposo!</translation>
    </message>
    <message>
        <source>以下心电报告文件导出失败：</source>
        <translation>I seguenti file di referto ECG non sono stati esportati:</translation>
    </message>
    <message>
        <source>正在导出 %1 份心电报告，请等待…</source>
        <translation>Esportazione dei referti ECG (%1) in corso, attendere…</translation>
    </message>
    <message>
        <source>未勾选导出格式：只把心电记录文件复制到导出目录。</source>
        <translation>Nessun formato selezionato: nella cartella di esportazione viene scritta solo una copia del file di registrazione.</translation>
    </message>
    <message>
        <source>已导出以下文件：</source>
        <translation>Sono stati esportati questi file:</translation>
    </message>
</context>
<context>
    <name>EcgExportThread</name>
    <message>
        <source>心电报告不是常规心电！</source>
        <translation>Il referto ECG non è un ECG a riposo!</translation>
    </message>
</context>
<context>
    <name>StdExport</name>
    <message>
        <source>导出格式不可用！</source>
        <translation>Formato di esportazione non disponibile!</translation>
    </message>
    <message>
        <source>导出设置异常！</source>
        <translation>Le impostazioni di esportazione non sono valide!</translation>
    </message>
    <message>
        <source>保存心电临时文件失败！</source>
        <translation>Salvataggio del file ECG temporaneo non riuscito!</translation>
    </message>
    <message>
        <source>诊断数据格式异常！</source>
        <translation>I dati della diagnosi non sono validi!</translation>
    </message>
    <message>
        <source>心电文件打开失败！</source>
        <translation>Apertura del file ECG non riuscita!</translation>
    </message>
    <message>
        <source>导出路径为空！</source>
        <translation>Nessuna cartella di esportazione impostata!</translation>
    </message>
    <message>
        <source>无法创建导出目录！</source>
        <translation>Impossibile creare la cartella di esportazione!</translation>
    </message>
    <message>
        <source>导出文件不在导出目录内！</source>
        <translation>Il file esportato è fuori dalla cartella di esportazione!</translation>
    </message>
    <message>
        <source>DICOM 文件已写入，但以下字段过长，已截断：%1</source>
        <translation>Il file DICOM è stato scritto, ma questi valori erano troppo lunghi e sono stati troncati: %1</translation>
    </message>
    <message>
        <source>该文件不是本次检查的文件，未被替换；本次检查的 DICOM 文件已写入“%1”。</source>
        <translation>Questo file non appartiene a questo esame e non è stato sostituito; il file DICOM di questo esame è stato scritto come «%1».</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>导出时出错（%1）！</source>
        <translation>Errore di esportazione (%1)!</translation>
    </message>
</context>
<context>
    <name>StdTextExport</name>
    <message>
        <source>文本模板文件格式异常！</source>
        <translation>Il modello di testo non è valido!</translation>
    </message>
    <message>
        <source>心电文件未打开！</source>
        <translation>Nessun file ECG aperto!</translation>
    </message>
    <message>
        <source>文本模板文件读取失败！</source>
        <translation>Lettura del modello di testo non riuscita!</translation>
    </message>
</context>
</TS>
