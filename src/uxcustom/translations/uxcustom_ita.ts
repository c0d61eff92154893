<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>版权所有 © Meridel 医疗科技  保留所有权利</source>
        <translation>Copyright © Meridel Medical Technology. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Meridel Veltrin 静息心电工作站</source>
        <translation>Meridel Veltrin Workstation ECG a riposo</translation>
    </message>
    <message>
        <source>产品名称：Meridel Veltrin 静息心电工作站
生产厂家：Meridel 医疗科技
本软件供具备资质的医务人员使用，诊断结论须经医师确认。</source>
        <translation>Prodotto: Meridel Veltrin Workstation ECG a riposo
Produttore: Meridel Medical Technology
Questo software è destinato a personale sanitario qualificato; ogni conclusione diagnostica deve essere confermata da un medico.</translation>
    </message>
</context>
<context>
    <name>UxMainWidget</name>
    <message>
        <source>最小化</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>UxEditWidget</name>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>】</source>
        <translation>]</translation>
    </message>
    <message>
        <source>已存在！</source>
        <translation>esiste già!</translation>
    </message>
    <message>
        <source>不能为空！</source>
        <translation> non può essere vuoto!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>Eliminare</translation>
    </message>
    <message>
        <source>】 ？</source>
        <translation>]?</translation>
    </message>
</context>
<context>
    <name>UxPageWidget</name>
    <message>
        <source>首页</source>
        <translation>Prima pagina</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>尾页</source>
        <translation>Ultima pagina</translation>
    </message>
    <message>
        <source>每页显示</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>条</source>
        <translation>righe</translation>
    </message>
    <message>
        <source>共</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>总页数</source>
        <translation>Numero di pagine</translation>
    </message>
</context>
<context>
    <name>UxPrintPreviewDialog</name>
    <message>
        <source>打印预览</source>
        <translation>Anteprima di stampa</translation>
    </message>
</context>
<context>
    <name>UxPrivate::UxCentralWidget</name>
    <message>
        <source>最大化</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>缩小当前视图</source>
        <translation>Riduci la vista corrente</translation>
    </message>
    <message>
        <source>显示比例</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>选择当前文档的显示比例</source>
        <translation>Scegliere il fattore di zoom</translation>
    </message>
    <message>
        <source>大小。</source>
        <translation>del documento corrente.</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>放大当前视图</source>
        <translation>Ingrandisci la vista corrente</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>可对打印做详细设置，</source>
        <translation>Configura la stampa in dettaglio,</translation>
    </message>
    <message>
        <source>如选择打印机、打印页数、</source>
        <translation>ad esempio stampante, pagine,</translation>
    </message>
    <message>
        <source>打印份数或者打印等。</source>
        <translation>numero di copie e altro.</translation>
    </message>
    <message>
        <source>直接打印</source>
        <translation>Stampa diretta</translation>
    </message>
    <message>
        <source>直接打印，</source>
        <translation>Stampa direttamente,</translation>
    </message>
    <message>
        <source>跳过打印机、打印页数、</source>
        <translation>saltando stampante, pagine,</translation>
    </message>
    <message>
        <source>打印份数等配置。</source>
        <translation>copie e altre impostazioni.</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>Esporta in PDF</translation>
    </message>
</context>
<context>
    <name>UxEcgVocabulary</name>
    <message>
        <source>男</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>anni</translation>
    </message>
    <message>
        <source>月</source>
        <translation>mesi</translation>
    </message>
    <message>
        <source>天</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>mm/s</source>
        <translation>mm/s</translation>
    </message>
    <message>
        <source>mm/mV</source>
        <translation>mm/mV</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>后壁</source>
        <translation>Posteriori</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Precordiali destre</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Precordiali destre e posteriori</translation>
    </message>
    <message>
        <source>上一肋间</source>
        <translation>Uno spazio intercostale sopra</translation>
    </message>
    <message>
        <source>下一肋间</source>
        <translation>Uno spazio intercostale sotto</translation>
    </message>
    <message>
        <source>FRANK</source>
        <translation>Frank</translation>
    </message>
    <message>
        <source>CABRERA</source>
        <translation>Cabrera</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>ECG a riposo</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>ECG a riposo</translation>
    </message>
    <message>
        <source>标准心电</source>
        <translation>ECG a riposo</translation>
    </message>
    <message>
        <source>向量心电</source>
        <translation>Vettorcardiogramma</translation>
    </message>
    <message>
        <source>时间向量</source>
        <translation>Vettore temporale</translation>
    </message>
    <message>
        <source>心室晚电位</source>
        <translation>Potenziali tardivi</translation>
    </message>
    <message>
        <source>频谱心电</source>
        <translation>ECG spettrale</translation>
    </message>
    <message>
        <source>频谱</source>
        <translation>Spettro</translation>
    </message>
    <message>
        <source>QT离散度</source>
        <translation>Dispersione QT</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>HRV</translation>
    </message>
    <message>
        <source>节律分析</source>
        <translation>Analisi del ritmo</translation>
    </message>
    <message numerus="yes">
        <source>%n 岁</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n anno</numerusform>
            <numerusform>%n anni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个月</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n mese</numerusform>
            <numerusform>%n mesi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 天</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UxSingleInstance</name>
    <message>
        <source>Meridel软件未在此运行，但启动锁的位置上有文件夹“%1”，无法取得启动锁。请删除该文件夹后再启动。</source>
        <translation>Meridel non è in esecuzione qui, ma al posto del suo blocco di avvio c’è la cartella «%1», quindi il blocco non può essere acquisito. Eliminare la cartella e riavviare.</translation>
    </message>
    <message>
        <source>Meridel软件无法启动：程序目录“%1”不可写入。请让当前用户可写入该目录后再启动。</source>
        <translation>Meridel non può avviarsi: non è possibile scrivere nella directory del programma «%1». Renderla scrivibile per l’utente corrente e riavviare.</translation>
    </message>
    <message>
        <source>Meridel软件未在此运行，但启动锁文件“%1”属于另一个用户，无法取得。请删除该文件后再启动。</source>
        <translation>Il software Meridel non è in esecuzione qui, ma il file di blocco dell'avvio «%1» appartiene a un altro utente e non può essere acquisito. Eliminare il file e riavviare.</translation>
    </message>
</context>
</TS>
