<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>EcgFileThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Interrogazione dei dati, attendere…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>Interrogazione dei dati completata!</translation>
    </message>
    <message>
        <source>正在检索数据信息，请等待……</source>
        <translation>Ricerca dei dati, attendere…</translation>
    </message>
    <message>
        <source>检索数据信息完成！</source>
        <translation>Ricerca dei dati completata!</translation>
    </message>
</context>
<context>
    <name>EcgFileList</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>ID paziente</translation>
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
        <source>检查类别</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>检查项目</source>
        <comment>file list column: lead set</comment>
        <translation>Derivazioni</translation>
    </message>
    <message>
        <source>检查医生</source>
        <translation>Eseguito da</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Data esame</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Medico refertante</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Ora refertazione</translation>
    </message>
    <message>
        <source>病区</source>
        <translation>Settore</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Stanza</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Letto</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Provenienza</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>N. richiesta</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Reparto richiedente</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>Medico richiedente</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>Data richiesta</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Accettato</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Eseguito</translation>
    </message>
    <message>
        <source>已诊断</source>
        <translation>Refertato</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>Validato</translation>
    </message>
    <message>
        <source>导</source>
        <translation> deriv.</translation>
    </message>
    <message>
        <source>心电报告对比</source>
        <translation>Confronto referti ECG</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Refertazione</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Esame</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>选择心电报告</source>
        <translation>Seleziona referto ECG</translation>
    </message>
    <message>
        <source>和</source>
        <translation>Confronta </translation>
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
        <source>对比</source>
        <translation> con questo referto</translation>
    </message>
    <message>
        <source>筛选条件过长，最多 %1 个字符！</source>
        <translation>Il filtro è troppo lungo: al massimo %1 caratteri!</translation>
    </message>
    <message>
        <source>查询心电报告失败！</source>
        <translation>Interrogazione dei referti ECG non riuscita!</translation>
    </message>
</context>
<context>
    <name>EcgFileQuery</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Stanza</translation>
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
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>检查项目</source>
        <translation>Esame</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Provenienza</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Reparto richiedente</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Medico refertante</translation>
    </message>
    <message>
        <source>诊断结论</source>
        <translation>Diagnosi</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Selezionare</translation>
    </message>
    <message>
        <source>12导</source>
        <translation>12 deriv.</translation>
    </message>
    <message>
        <source>15导</source>
        <translation>15 deriv.</translation>
    </message>
    <message>
        <source>18导</source>
        <translation>18 deriv.</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>ECG a riposo</translation>
    </message>
    <message>
        <source>保存筛选条件失败！</source>
        <translation>Impossibile salvare il filtro!</translation>
    </message>
    <message>
        <source>您确定重置筛选条件？</source>
        <translation>Reimpostare il filtro?</translation>
    </message>
</context>
<context>
    <name>EcgMgr</name>
    <message>
        <source>EcgMgr</source>
        <translation>Gestione referti</translation>
    </message>
    <message>
        <source>检索时间：</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>检索</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>常用检索结果</source>
        <translation>Filtri frequenti</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Accettato</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Eseguito</translation>
    </message>
    <message>
        <source>已诊断</source>
        <translation>Refertato</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>Validato</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>输入PID或姓名检索</source>
        <translation>Inserire PID o nome da cercare</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Selezionare</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>三天</source>
        <translation>Tre giorni</translation>
    </message>
    <message>
        <source>一周</source>
        <translation>Una settimana</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Referti</translation>
    </message>
    <message>
        <source>】</source>
        <translation>] </translation>
    </message>
    <message>
        <source>“</source>
        <translation>«</translation>
    </message>
    <message>
        <source>”</source>
        <translation>» </translation>
    </message>
    <message>
        <source>检查时间设置异常！</source>
        <translation>L'intervallo di tempo non è valido!</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Inizio: </translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Fine: </translation>
    </message>
    <message>
        <source>正在检索心电报告，请等待……</source>
        <translation>Ricerca dei referti ECG, attendere…</translation>
    </message>
    <message>
        <source>更多筛选</source>
        <translation>Altri filtri</translation>
    </message>
    <message>
        <source>您确定手动导入心电图报告？</source>
        <translation>Importare manualmente i referti ECG?</translation>
    </message>
    <message>
        <source>心电报告超过 1000 份时，比较耗时。</source>
        <translation>Con più di 1000 referti ECG l'operazione richiede tempo.</translation>
    </message>
    <message>
        <source>正在手动导入心电图报告，请等待……</source>
        <translation>Importazione dei referti ECG, attendere…</translation>
    </message>
    <message>
        <source>正在刷新心电报告列表，请等待……</source>
        <translation>Aggiornamento dell'elenco dei referti ECG, attendere…</translation>
    </message>
    <message>
        <source>异常心电文件</source>
        <translation>File ECG illeggibili</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>文件个数</source>
        <translation>Numero di file</translation>
    </message>
    <message>
        <source>……</source>
        <translation>…</translation>
    </message>
    <message>
        <source>您选择的心电报告已手动删除！</source>
        <translation>Il file del referto ECG selezionato è stato eliminato!</translation>
    </message>
    <message>
        <source>请选择要打印预览的心电报告</source>
        <translation>Selezionare il referto ECG per l'anteprima di stampa</translation>
    </message>
    <message>
        <source>打印预览</source>
        <comment>operation log</comment>
        <translation>anteprima di stampa</translation>
    </message>
    <message>
        <source>请选择要打印的心电报告</source>
        <translation>Selezionare il referto ECG da stampare</translation>
    </message>
    <message>
        <source>打印</source>
        <comment>operation log</comment>
        <translation>stampa</translation>
    </message>
    <message>
        <source>请选择要导出的心电报告</source>
        <translation>Selezionare il referto ECG da esportare</translation>
    </message>
    <message>
        <source>导出</source>
        <comment>operation log</comment>
        <translation>esportazione</translation>
    </message>
    <message>
        <source>请选择要浏览的心电报告</source>
        <translation>Selezionare il referto ECG da visualizzare</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>anteprima</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>Referto ECG </translation>
    </message>
    <message>
        <source>请选择删除的心电报告！</source>
        <translation>Selezionare il referto ECG da eliminare!</translation>
    </message>
    <message>
        <source>已审核，不允许删除！</source>
        <translation>è validato e non può essere eliminato!</translation>
    </message>
    <message>
        <source>已诊断，不允许删除！</source>
        <translation>è refertato e non può essere eliminato!</translation>
    </message>
    <message>
        <source>您确定删除心电报告？</source>
        <translation>Eliminare il referto ECG?</translation>
    </message>
    <message>
        <source>心电报告删除失败！</source>
        <translation>Impossibile eliminare il referto ECG!</translation>
    </message>
    <message>
        <source>删除</source>
        <comment>operation log</comment>
        <translation>eliminazione</translation>
    </message>
    <message>
        <source>检查</source>
        <comment>operation log</comment>
        <translation>esame</translation>
    </message>
    <message>
        <source>患者信息修改</source>
        <translation>modifica dati paziente</translation>
    </message>
    <message>
        <source>您确定删除患者信息？</source>
        <translation>Eliminare il paziente?</translation>
    </message>
    <message>
        <source>患者信息删除失败！</source>
        <translation>Impossibile eliminare il paziente!</translation>
    </message>
    <message>
        <source>患者信息删除</source>
        <translation>eliminazione dati paziente</translation>
    </message>
    <message>
        <source>与</source>
        <translation>e </translation>
    </message>
    <message>
        <source>波形对比</source>
        <translation>confronto tracciati</translation>
    </message>
    <message>
        <source>选择导入心电报告的目录</source>
        <translation>Scegliere la cartella dei referti ECG da importare</translation>
    </message>
    <message>
        <source>手动导入心电图报告失败！</source>
        <translation>Importazione dei referti ECG non riuscita!</translation>
    </message>
    <message>
        <source>手动导入心电图报告完成！</source>
        <translation>Importazione dei referti ECG completata!</translation>
    </message>
    <message>
        <source>新增：%1 份</source>
        <translation>Aggiunti: %1</translation>
    </message>
    <message>
        <source>跳过（已在列表中）：%1 份</source>
        <translation>Saltati (già in elenco): %1</translation>
    </message>
    <message>
        <source>拒绝（无法读取）：%1 份</source>
        <translation>Rifiutati (illeggibili): %1</translation>
    </message>
    <message>
        <source>手动检索心电报告</source>
        <translation>Ricerca manuale dei referti ECG</translation>
    </message>
    <message>
        <source>手动导入心电图报告</source>
        <translation>Importazione manuale dei referti ECG</translation>
    </message>
</context>
</TS>
