<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>EcgStatementTexts</name>
    <message>
        <source>未知诊断编码 %1（诊断词典中无此条目）</source>
        <translation>Codice di diagnosi %1 sconosciuto (non presente nel dizionario referti)</translation>
    </message>
    <message>
        <source>正常心电图</source>
        <translation>ECG normale</translation>
    </message>
    <message>
        <source>窦性心律</source>
        <translation>Ritmo sinusale</translation>
    </message>
</context>
<context>
    <name>EcgStdFile</name>
    <message>
        <source>心电文件创建失败！</source>
        <translation>Impossibile creare la registrazione ECG!</translation>
    </message>
    <message>
        <source>ECG文件存储终止！</source>
        <translation>Salvataggio della registrazione ECG interrotto!</translation>
    </message>
    <message>
        <source>心电文件存储失败！</source>
        <translation>Impossibile salvare la registrazione ECG!</translation>
    </message>
    <message>
        <source>心电文件移入存储目录失败！</source>
        <translation>Impossibile spostare la registrazione ECG nella sua cartella!</translation>
    </message>
    <message>
        <source>ECG文件存储完成！</source>
        <translation>Registrazione ECG salvata!</translation>
    </message>
</context>
<context>
    <name>EcgStdSample</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Ora di registrazione</translation>
    </message>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 s)</translation>
    </message>
    <message>
        <source>预采集</source>
        <translation>Pre-acquisizione</translation>
    </message>
    <message>
        <source>采集</source>
        <comment>start recording button</comment>
        <translation>Acquisizione</translation>
    </message>
    <message>
        <source>滤波</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>连接Orvo设备失败！</source>
        <translation>Impossibile connettersi al dispositivo Orvo!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常！</source>
        <translation>Dati ECG dal dispositivo Orvo non validi!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常，常见原因: </source>
        <translation>Dati ECG dal dispositivo Orvo non validi. Cause frequenti: </translation>
    </message>
    <message>
        <source>Orvo设备发送心电数据服务异常</source>
        <translation>Il servizio dati ECG del dispositivo Orvo non funziona</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Errore di rete</translation>
    </message>
    <message>
        <source>连接采集盒失败！</source>
        <translation>Impossibile connettersi al modulo di acquisizione!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常！</source>
        <translation>Dati dal modulo di acquisizione non validi!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常，常见原因: </source>
        <translation>Dati dal modulo di acquisizione non validi. Cause frequenti: </translation>
    </message>
    <message>
        <source>采集盒工作异常</source>
        <translation>Il modulo di acquisizione non funziona correttamente</translation>
    </message>
    <message>
        <source>通信异常</source>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <source>连接ZEL系列设备失败！</source>
        <translation>Impossibile connettersi al dispositivo della serie ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常！</source>
        <translation>Dati dal dispositivo della serie ZEL non validi!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常，常见原因: </source>
        <translation>Dati dal dispositivo della serie ZEL non validi. Cause frequenti: </translation>
    </message>
    <message>
        <source>ZEL系列设备工作异常</source>
        <translation>Il dispositivo della serie ZEL non funziona correttamente</translation>
    </message>
    <message>
        <source>连接WIFI采集盒失败！</source>
        <translation>Impossibile connettersi al modulo di acquisizione Wi-Fi!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常！</source>
        <translation>Dati dal modulo di acquisizione Wi-Fi non validi!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常，常见原因: </source>
        <translation>Dati dal modulo di acquisizione Wi-Fi non validi. Cause frequenti: </translation>
    </message>
    <message>
        <source>WIFI采集盒工作异常</source>
        <translation>Il modulo di acquisizione Wi-Fi non funziona correttamente</translation>
    </message>
    <message>
        <source>连接ZEL采集盒失败！</source>
        <translation>Impossibile connettersi al modulo di acquisizione ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常！</source>
        <translation>Dati dal modulo di acquisizione ZEL non validi!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常，常见原因: </source>
        <translation>Dati dal modulo di acquisizione ZEL non validi. Cause frequenti: </translation>
    </message>
    <message>
        <source>ZEL采集盒工作异常</source>
        <translation>Il modulo di acquisizione ZEL non funziona correttamente</translation>
    </message>
    <message>
        <source>连接蓝牙采集盒失败！</source>
        <translation>Impossibile connettersi al modulo di acquisizione Bluetooth!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常！</source>
        <translation>Dati dal modulo di acquisizione Bluetooth non validi!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常，常见原因: </source>
        <translation>Dati dal modulo di acquisizione Bluetooth non validi. Cause frequenti: </translation>
    </message>
    <message>
        <source>蓝牙采集盒工作异常</source>
        <translation>Il modulo di acquisizione Bluetooth non funziona correttamente</translation>
    </message>
    <message>
        <source>未选择采集设备！</source>
        <translation>Nessun dispositivo di acquisizione selezionato!</translation>
    </message>
    <message>
        <source>本机端口%1已被其他程序占用，设备无法启动。</source>
        <translation>La porta locale %1 è in uso da parte di un altro programma: il dispositivo non può avviarsi.</translation>
    </message>
    <message>
        <source>采集界面设置保存失败！</source>
        <translation>Impossibile salvare le impostazioni della schermata di acquisizione!</translation>
    </message>
    <message>
        <source>ZEL系列心电图机预采样完成</source>
        <translation>Pre-acquisizione dell'elettrocardiografo serie ZEL completata</translation>
    </message>
    <message>
        <source>WIFI采集盒连接完成</source>
        <translation>Modulo di acquisizione Wi-Fi connesso</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>导联线不在位或脱落</source>
        <translation>Cavi delle derivazioni non collegati o staccati</translation>
    </message>
    <message>
        <source>开始采集心电图数据</source>
        <translation>Avviata l'acquisizione dei dati ECG</translation>
    </message>
    <message>
        <source>停止采集心电图数据</source>
        <translation>Interrotta l'acquisizione dei dati ECG</translation>
    </message>
    <message>
        <source>采集心电图数据完成</source>
        <translation>Acquisizione dei dati ECG completata</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>数据位</source>
        <translation>Bit di dati</translation>
    </message>
    <message>
        <source>停止位</source>
        <translation>Bit di stop</translation>
    </message>
    <message>
        <source>校验位</source>
        <translation>Parità</translation>
    </message>
    <message>
        <source>主机</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>获取存储介质容量失败！</source>
        <translation>Impossibile leggere la capacità del supporto di memoria!</translation>
    </message>
    <message>
        <source>存储数据媒介达</source>
        <translation>Supporto di memoria occupato:</translation>
    </message>
    <message>
        <source>存储数据媒介达 %1，  请删除或者转移数据！</source>
        <translation>Supporto di memoria occupato: %1. Eliminare o spostare i dati!</translation>
    </message>
    <message>
        <source>输入信号过大！</source>
        <translation>Segnale in ingresso troppo ampio!</translation>
    </message>
    <message>
        <source>修改采集界面纸速</source>
        <translation>Modificata la velocità carta della schermata di acquisizione</translation>
    </message>
    <message>
        <source>修改采集界面增益</source>
        <translation>Modificato il guadagno della schermata di acquisizione</translation>
    </message>
    <message>
        <source>修改采集界面布局</source>
        <translation>Modificato il layout della schermata di acquisizione</translation>
    </message>
    <message>
        <source>肢导：</source>
        <translation>Periferiche: </translation>
    </message>
    <message>
        <source>胸导：</source>
        <translation>Precordiali: </translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>心动过缓</source>
        <translation>Bradicardia</translation>
    </message>
    <message>
        <source>心动过速</source>
        <translation>Tachicardia</translation>
    </message>
    <message>
        <source>滤波稳定中…</source>
        <translation>Stabilizzazione dei filtri…</translation>
    </message>
    <message>
        <source>心动正常</source>
        <translation>FC normale</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>常规心电采集</source>
        <translation>Acquisizione ECG a riposo</translation>
    </message>
    <message>
        <source>】</source>
        <translation>] </translation>
    </message>
    <message>
        <source>修改滤波设置</source>
        <translation>Modificate le impostazioni filtri</translation>
    </message>
    <message>
        <source>导联提示</source>
        <translation>Posiz. elettrodi</translation>
    </message>
    <message>
        <source>查看导联提示</source>
        <translation>Visualizzato il posizionamento elettrodi</translation>
    </message>
    <message>
        <source>保存心电图数据</source>
        <translation>Salva i dati ECG</translation>
    </message>
    <message>
        <source>设备未连接，正在尝试重新连接……</source>
        <translation>Dispositivo non connesso, tentativo di riconnessione…</translation>
    </message>
    <message>
        <source>设备恢复后本页会自动重新连接。</source>
        <translation>La pagina si riconnette da sola quando il dispositivo torna disponibile.</translation>
    </message>
    <message>
        <source>若设备的串口或地址已改变，请在“系统设置”的“采集”页重新选择。</source>
        <translation>Se la porta seriale o l'indirizzo del dispositivo sono cambiati, selezionarli di nuovo nella pagina «Acquisizione» delle impostazioni di sistema.</translation>
    </message>
    <message>
        <source>连接WIFI采集盒</source>
        <translation>Connessione del modulo di acquisizione Wi-Fi</translation>
    </message>
    <message>
        <source>采集设备未连接，无法开始采集！</source>
        <translation>Il dispositivo di acquisizione non è connesso: l'acquisizione non può iniziare!</translation>
    </message>
    <message>
        <source>采集设备连接中断，本次采集的数据已丢弃！</source>
        <translation>La connessione al dispositivo di acquisizione è stata persa: questa acquisizione è stata scartata!</translation>
    </message>
    <message>
        <source>采集心电图数据</source>
        <translation>Acquisizione dei dati ECG</translation>
    </message>
    <message>
        <source>WIFI采集盒未连接，请按“连接”。</source>
        <translation>Il modulo di acquisizione Wi-Fi non è connesso: premere “Connetti”.</translation>
    </message>
    <message>
        <source>连接%1</source>
        <translation>Connessione a %1</translation>
    </message>
    <message>
        <source>接收%1心电数据</source>
        <translation>Ricezione dei dati ECG da %1</translation>
    </message>
</context>
<context>
    <name>EcgStdSampleWidget</name>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
</context>
</TS>
