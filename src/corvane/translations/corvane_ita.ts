<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>Corvane</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>心电报告对比</source>
        <translation>Confronto referti ECG</translation>
    </message>
    <message>
        <source>新增患者信息失败！</source>
        <translation>Impossibile aggiungere i dati del paziente!</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>患者信息</source>
        <translation>Dati paziente </translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Profilo utente</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Impostazioni di sistema</translation>
    </message>
    <message>
        <source>您确定注销？</source>
        <translation>Disconnettersi?</translation>
    </message>
    <message>
        <source>【注销】Meridel Veltrin</source>
        <translation>[Disconnessione] Meridel Veltrin</translation>
    </message>
    <message>
        <source>您确定退出？</source>
        <translation>Uscire dal programma?</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Uscita] Meridel Veltrin</translation>
    </message>
    <message>
        <source>请选择要做心电图的患者信息！</source>
        <translation>Selezionare il paziente da esaminare!</translation>
    </message>
    <message>
        <source>“</source>
        <translation>«</translation>
    </message>
    <message>
        <source>”</source>
        <translation>»</translation>
    </message>
    <message>
        <source>报告审核</source>
        <translation>Validazione referto</translation>
    </message>
    <message>
        <source>报告诊断</source>
        <translation>Refertazione</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>Referto ECG </translation>
    </message>
    <message>
        <source>审核</source>
        <comment>operation log</comment>
        <translation> validazione</translation>
    </message>
    <message>
        <source>诊断</source>
        <comment>operation log</comment>
        <translation> refertazione</translation>
    </message>
    <message>
        <source>心电报告重新分析完成！</source>
        <translation>Rianalisi del referto ECG completata!</translation>
    </message>
    <message>
        <source>心电报告重新分析失败！</source>
        <translation>Rianalisi del referto ECG non riuscita!</translation>
    </message>
    <message>
        <source>报告重新分析</source>
        <translation>Rianalisi referto</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Errore di stampa, controllare la stampante!</translation>
    </message>
    <message>
        <source>心电报告导出失败，可能原因：</source>
        <translation>Esportazione del referto ECG non riuscita. Possibili cause:</translation>
    </message>
    <message>
        <source>1、心电报告格式异常；</source>
        <translation>1. il formato del referto ECG non è valido;</translation>
    </message>
    <message>
        <source>2、心电报告不是常规心电；</source>
        <translation>2. il referto ECG non è un ECG a riposo;</translation>
    </message>
    <message>
        <source>快速心电图</source>
        <translation>ECG rapido</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>ID paziente </translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Referti</translation>
    </message>
    <message>
        <source>心电检查</source>
        <translation> Esame ECG</translation>
    </message>
    <message>
        <source>心电采集</source>
        <translation>Acquisizione ECG</translation>
    </message>
    <message>
        <source>设备类型异常！</source>
        <translation>Tipo di dispositivo non valido!</translation>
    </message>
    <message>
        <source>新增急诊患者信息失败！</source>
        <translation>Impossibile aggiungere il paziente in urgenza!</translation>
    </message>
    <message>
        <source>新增心电报告失败！</source>
        <translation>Impossibile aggiungere il referto ECG!</translation>
    </message>
    <message>
        <source>心电报告已修改，是否保存？</source>
        <translation>Il referto ECG è stato modificato. Salvarlo?</translation>
    </message>
    <message>
        <source>重新分析</source>
        <translation> Rianalisi</translation>
    </message>
    <message>
        <source>“%1”患者已做检查！</source>
        <translation>Il paziente «%1» è già stato esaminato!</translation>
    </message>
    <message>
        <source>病人号“%1”已做过检查！</source>
        <translation>Il paziente con ID «%1» è già stato esaminato!</translation>
    </message>
    <message>
        <source>【更新】用户信息完成！</source>
        <translation>[Aggiornamento] Profilo utente salvato!</translation>
    </message>
    <message>
        <source>【更新】用户信息失败！</source>
        <translation>[Aggiornamento] Impossibile salvare il profilo utente!</translation>
    </message>
    <message>
        <source>“%1”患者未做检查！</source>
        <translation>Il paziente «%1» non è ancora stato esaminato!</translation>
    </message>
    <message>
        <source>心电报告审核完成！</source>
        <translation>Validazione del referto ECG salvata!</translation>
    </message>
    <message>
        <source>心电报告审核失败！</source>
        <translation>Impossibile salvare la validazione del referto ECG!</translation>
    </message>
    <message>
        <source>心电报告诊断完成！</source>
        <translation>Refertazione ECG salvata!</translation>
    </message>
    <message>
        <source>心电报告诊断失败！</source>
        <translation>Impossibile salvare la refertazione ECG!</translation>
    </message>
    <message>
        <source>快速心电图“%1”已保存到报告列表。</source>
        <translation>L'ECG rapido "%1" è stato salvato nell'elenco dei referti.</translation>
    </message>
</context>
<context>
    <name>EcgToolBar</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>快速心电图</source>
        <translation>ECG rapido</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>ECG a riposo</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Accettazione</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Referti</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Anteprima referto</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Ctrl+Alt+L</source>
        <translation>Ctrl+Alt+L</translation>
    </message>
    <message>
        <source>报告对比</source>
        <translation>Confronto referti</translation>
    </message>
</context>
</TS>
