<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>BaseExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>机构名称</source>
        <translation>Struttura</translation>
    </message>
    <message>
        <source>文件命名</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>纸张方向</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>纸张大小</source>
        <translation>Formato carta</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>导出模式</source>
        <translation>Esportazione</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>缩放比例</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>心电工作站基础导出配置未设置</source>
        <translation>Le impostazioni di esportazione di base della workstation non sono configurate</translation>
    </message>
    <message>
        <source>仅对图片有效</source>
        <translation>Solo immagini</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Ora</translation>
    </message>
</context>
<context>
    <name>ExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>常规心电</source>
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
        <source>QT离散度</source>
        <translation>Dispersione QT</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>HRV</translation>
    </message>
</context>
<context>
    <name>SampleSetting</name>
    <message>
        <source>心电工作站采集配置未设置</source>
        <translation>Le impostazioni di acquisizione della workstation non sono configurate</translation>
    </message>
</context>
<context>
    <name>StdEcgExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>导出目录</source>
        <translation>Cartella export</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>文件格式</source>
        <translation>Formati file</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>HL7</source>
        <translation>HL7</translation>
    </message>
    <message>
        <source>DICOM</source>
        <translation>DICOM</translation>
    </message>
    <message>
        <source>PNG-波形</source>
        <translation>PNG-tracciato</translation>
    </message>
    <message>
        <source>JPG-波形</source>
        <translation>JPG-tracciato</translation>
    </message>
    <message>
        <source>INI</source>
        <translation>INI</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>XML-无波形</source>
        <translation>XML-senza tracciato</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关闭</source>
        <comment>setting off</comment>
        <translation>Off</translation>
    </message>
    <message>
        <source>纸速</source>
        <translation>Velocità carta</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>12 导联布局</source>
        <translation>Layout 12 deriv.</translation>
    </message>
    <message>
        <source>18 导联布局</source>
        <translation>Layout 18 deriv.</translation>
    </message>
    <message>
        <source>15 导联布局</source>
        <translation>Layout 15 deriv.</translation>
    </message>
    <message>
        <source>6 导联布局</source>
        <translation>Layout 6 deriv.</translation>
    </message>
    <message>
        <source>心电工作站常规心电导出配置未设置</source>
        <translation>Le impostazioni di esportazione ECG a riposo della workstation non sono configurate</translation>
    </message>
    <message>
        <source>选择常规心电导出目录</source>
        <translation>Scegliere la cartella di esportazione degli ECG a riposo</translation>
    </message>
</context>
<context>
    <name>StdEcgSetting</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>12 导联</source>
        <translation>12 deriv.</translation>
    </message>
    <message>
        <source>18 导联</source>
        <translation>18 deriv.</translation>
    </message>
    <message>
        <source>15 导联</source>
        <translation>15 deriv.</translation>
    </message>
    <message>
        <source>6 导联</source>
        <translation>6 deriv.</translation>
    </message>
    <message>
        <source>采样时间</source>
        <translation>Durata acquisizione</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>节律分析</source>
        <translation>Analisi del ritmo</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation>min</translation>
    </message>
    <message>
        <source>自动诊断</source>
        <translation>Diagnosi automatica</translation>
    </message>
    <message>
        <source>起搏开关</source>
        <translation>Rilevazione PM</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>Codice Minnesota</translation>
    </message>
    <message>
        <source>导联体系</source>
        <translation>Sistema deriv.</translation>
    </message>
    <message>
        <source>单节律</source>
        <translation>1 deriv. ritmo</translation>
    </message>
    <message>
        <source>三节律</source>
        <translation>3 deriv. ritmo</translation>
    </message>
    <message>
        <source>导联标签</source>
        <translation>Etichette deriv.</translation>
    </message>
    <message>
        <source>心电工作站常规心电配置未设置</source>
        <translation>Le impostazioni ECG a riposo della workstation non sono configurate</translation>
    </message>
    <message>
        <source>关</source>
        <comment>switch</comment>
        <translation>NO</translation>
    </message>
    <message>
        <source>开</source>
        <comment>switch</comment>
        <translation>SÌ</translation>
    </message>
</context>
<context>
    <name>EcgSetting</name>
    <message>
        <source>系统设置</source>
        <translation>Impostazioni di sistema</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>采集</source>
        <translation>Acquisizione</translation>
    </message>
    <message>
        <source>常规心电</source>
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
        <source>QT离散度</source>
        <translation>Dispersione QT</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>HRV</translation>
    </message>
    <message>
        <source>预览/导出</source>
        <translation>Anteprima/Esporta</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>心电工作站未设置！</source>
        <translation>La workstation ECG non è configurata!</translation>
    </message>
    <message>
        <source>采集设置保存失败！</source>
        <translation>Impossibile salvare le impostazioni di acquisizione!</translation>
    </message>
    <message>
        <source>常规心电设置保存失败！</source>
        <translation>Impossibile salvare le impostazioni ECG a riposo!</translation>
    </message>
    <message>
        <source>预览/导出设置保存失败！</source>
        <translation>Impossibile salvare le impostazioni di anteprima/esportazione!</translation>
    </message>
</context>
<context>
    <name>SampleSetting</name>
    <message>
        <source>Orvo设备管理</source>
        <translation>Dispositivi Orvo</translation>
    </message>
    <message>
        <source>WIFI采集盒连接配置</source>
        <translation>Abbinamento modulo Wi-Fi</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>Referto ECG</translation>
    </message>
    <message>
        <source>保存路径</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>心电采集</source>
        <translation>Acquisizione ECG</translation>
    </message>
    <message>
        <source>设备类型</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>获取</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>串口号</source>
        <translation>Porta seriale</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>设备版本信息</source>
        <translation>Versione dispositivo</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Orvo系列</source>
        <translation>Serie Orvo</translation>
    </message>
    <message>
        <source>采集盒</source>
        <translation>Modulo di acquisizione</translation>
    </message>
    <message>
        <source>ZEL系列</source>
        <translation>Serie ZEL</translation>
    </message>
    <message>
        <source>WIFI采集盒</source>
        <translation>Modulo di acquisizione Wi-Fi</translation>
    </message>
    <message>
        <source>ZEL采集盒</source>
        <translation>Modulo di acquisizione ZEL</translation>
    </message>
    <message>
        <source>蓝牙采集盒</source>
        <translation>Modulo di acquisizione Bluetooth</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Seriale</translation>
    </message>
    <message>
        <source>选择心电保存目录</source>
        <translation>Scegliere la cartella di salvataggio degli ECG</translation>
    </message>
    <message>
        <source>正在获取蓝牙采集盒软件版本，请等待……</source>
        <translation>Lettura della versione software del modulo Bluetooth, attendere…</translation>
    </message>
    <message>
        <source>连接失败，请检查适配器连接串口！</source>
        <translation>Connessione non riuscita, controllare la porta seriale dell'adattatore!</translation>
    </message>
    <message>
        <source>读取设备版本号超时！</source>
        <translation>Timeout nella lettura della versione del dispositivo!</translation>
    </message>
    <message>
        <source>未填写串口号，采集设置未保存！</source>
        <translation>Nessuna porta seriale indicata; le impostazioni di acquisizione non sono state salvate!</translation>
    </message>
    <message>
        <source>串口“%1”无法打开（%2），采集设置未保存！</source>
        <translation>Impossibile aprire la porta seriale «%1» (%2); le impostazioni di acquisizione non sono state salvate!</translation>
    </message>
</context>
<context>
    <name>AboutSetting</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>演示数据：</source>
        <translation>Dati dimostrativi:</translation>
    </message>
    <message>
        <source>发布版本： </source>
        <translation>Release: </translation>
    </message>
    <message>
        <source>完整版本： </source>
        <translation>Versione completa: </translation>
    </message>
    <message>
        <source>发布时间： </source>
        <translation>Data di rilascio: </translation>
    </message>
</context>
<context>
    <name>VcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Generale</translation>
    </message>
</context>
<context>
    <name>TvcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Generale</translation>
    </message>
</context>
<context>
    <name>VlpSetting</name>
    <message>
        <source>常规</source>
        <translation>Generale</translation>
    </message>
</context>
<context>
    <name>FcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Generale</translation>
    </message>
</context>
<context>
    <name>QtdSetting</name>
    <message>
        <source>常规</source>
        <translation>Generale</translation>
    </message>
</context>
<context>
    <name>HrvSetting</name>
    <message>
        <source>常规</source>
        <translation>Generale</translation>
    </message>
</context>
</TS>
