<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>EcgStatementTexts</name>
    <message>
        <source>未知诊断编码 %1（诊断词典中无此条目）</source>
        <translation>Cod de diagnostic necunoscut %1 (nu există în dicționarul de diagnostice)</translation>
    </message>
    <message>
        <source>正常心电图</source>
        <translation>ECG normal</translation>
    </message>
    <message>
        <source>窦性心律</source>
        <translation>Ritm sinusal</translation>
    </message>
</context>
<context>
    <name>EcgStdFile</name>
    <message>
        <source>心电文件创建失败！</source>
        <translation>Înregistrarea ECG nu a putut fi creată!</translation>
    </message>
    <message>
        <source>ECG文件存储终止！</source>
        <translation>Achiziția ECG a fost oprită!</translation>
    </message>
    <message>
        <source>心电文件存储失败！</source>
        <translation>Înregistrarea ECG nu a putut fi salvată!</translation>
    </message>
    <message>
        <source>心电文件移入存储目录失败！</source>
        <translation>Înregistrarea ECG nu a putut fi mutată în dosarul său!</translation>
    </message>
    <message>
        <source>ECG文件存储完成！</source>
        <translation>Înregistrarea ECG a fost salvată!</translation>
    </message>
</context>
<context>
    <name>EcgStdSample</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Ora achiziției</translation>
    </message>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 s)</translation>
    </message>
    <message>
        <source>预采集</source>
        <translation>Preachiziție</translation>
    </message>
    <message>
        <source>采集</source>
        <comment>start recording button</comment>
        <translation>Achiziție</translation>
    </message>
    <message>
        <source>滤波</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>连接Orvo设备失败！</source>
        <translation>Conectarea la dispozitivul Orvo a eșuat!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常！</source>
        <translation>Datele ECG de la dispozitivul Orvo sunt eronate!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常，常见原因: </source>
        <translation>Datele ECG de la dispozitivul Orvo sunt eronate. Cauze frecvente: </translation>
    </message>
    <message>
        <source>Orvo设备发送心电数据服务异常</source>
        <translation>Serviciul de date ECG al dispozitivului Orvo nu funcționează</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Eroare de rețea</translation>
    </message>
    <message>
        <source>连接采集盒失败！</source>
        <translation>Conectarea la modulul de achiziție a eșuat!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常！</source>
        <translation>Datele de la modulul de achiziție sunt eronate!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常，常见原因: </source>
        <translation>Datele de la modulul de achiziție sunt eronate. Cauze frecvente: </translation>
    </message>
    <message>
        <source>采集盒工作异常</source>
        <translation>Modulul de achiziție nu funcționează corect</translation>
    </message>
    <message>
        <source>通信异常</source>
        <translation>Eroare de comunicare</translation>
    </message>
    <message>
        <source>连接ZEL系列设备失败！</source>
        <translation>Conectarea la dispozitivul seria ZEL a eșuat!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常！</source>
        <translation>Datele de la dispozitivul seria ZEL sunt eronate!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常，常见原因: </source>
        <translation>Datele de la dispozitivul seria ZEL sunt eronate. Cauze frecvente: </translation>
    </message>
    <message>
        <source>ZEL系列设备工作异常</source>
        <translation>Dispozitivul seria ZEL nu funcționează corect</translation>
    </message>
    <message>
        <source>连接WIFI采集盒失败！</source>
        <translation>Conectarea la modulul de achiziție Wi-Fi a eșuat!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常！</source>
        <translation>Datele de la modulul de achiziție Wi-Fi sunt eronate!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常，常见原因: </source>
        <translation>Datele de la modulul de achiziție Wi-Fi sunt eronate. Cauze frecvente: </translation>
    </message>
    <message>
        <source>WIFI采集盒工作异常</source>
        <translation>Modulul de achiziție Wi-Fi nu funcționează corect</translation>
    </message>
    <message>
        <source>连接ZEL采集盒失败！</source>
        <translation>Conectarea la modulul de achiziție ZEL a eșuat!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常！</source>
        <translation>Datele de la modulul de achiziție ZEL sunt eronate!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常，常见原因: </source>
        <translation>Datele de la modulul de achiziție ZEL sunt eronate. Cauze frecvente: </translation>
    </message>
    <message>
        <source>ZEL采集盒工作异常</source>
        <translation>Modulul de achiziție ZEL nu funcționează corect</translation>
    </message>
    <message>
        <source>连接蓝牙采集盒失败！</source>
        <translation>Conectarea la modulul de achiziție Bluetooth a eșuat!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常！</source>
        <translation>Datele de la modulul de achiziție Bluetooth sunt eronate!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常，常见原因: </source>
        <translation>Datele de la modulul de achiziție Bluetooth sunt eronate. Cauze frecvente: </translation>
    </message>
    <message>
        <source>蓝牙采集盒工作异常</source>
        <translation>Modulul de achiziție Bluetooth nu funcționează corect</translation>
    </message>
    <message>
        <source>未选择采集设备！</source>
        <translation>Nu este ales niciun dispozitiv de achiziție!</translation>
    </message>
    <message>
        <source>本机端口%1已被其他程序占用，设备无法启动。</source>
        <translation>Portul local %1 este folosit de alt program: dispozitivul nu poate porni.</translation>
    </message>
    <message>
        <source>采集界面设置保存失败！</source>
        <translation>Setările ecranului de achiziție nu au putut fi salvate!</translation>
    </message>
    <message>
        <source>ZEL系列心电图机预采样完成</source>
        <translation>Preachiziția electrocardiografului seria ZEL s-a încheiat</translation>
    </message>
    <message>
        <source>WIFI采集盒连接完成</source>
        <translation>Modulul de achiziție Wi-Fi conectat</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>导联线不在位或脱落</source>
        <translation>Cablurile derivațiilor nu sunt conectate sau s-au desprins</translation>
    </message>
    <message>
        <source>开始采集心电图数据</source>
        <translation>Achiziția datelor ECG a început</translation>
    </message>
    <message>
        <source>停止采集心电图数据</source>
        <translation>Achiziția datelor ECG a fost oprită</translation>
    </message>
    <message>
        <source>采集心电图数据完成</source>
        <translation>Achiziția datelor ECG s-a încheiat</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Conexiune</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Rată baud</translation>
    </message>
    <message>
        <source>数据位</source>
        <translation>Biți de date</translation>
    </message>
    <message>
        <source>停止位</source>
        <translation>Biți de stop</translation>
    </message>
    <message>
        <source>校验位</source>
        <translation>Paritate</translation>
    </message>
    <message>
        <source>主机</source>
        <translation>Gazdă</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>获取存储介质容量失败！</source>
        <translation>Capacitatea mediului de stocare nu a putut fi citită!</translation>
    </message>
    <message>
        <source>存储数据媒介达</source>
        <translation>Mediu de stocare utilizat:</translation>
    </message>
    <message>
        <source>存储数据媒介达 %1，  请删除或者转移数据！</source>
        <translation>Mediu de stocare utilizat: %1. Ștergeți sau mutați date!</translation>
    </message>
    <message>
        <source>输入信号过大！</source>
        <translation>Semnal de intrare prea mare!</translation>
    </message>
    <message>
        <source>修改采集界面纸速</source>
        <translation>S-a modificat viteza hârtiei pe ecranul de achiziție</translation>
    </message>
    <message>
        <source>修改采集界面增益</source>
        <translation>S-a modificat amplificarea pe ecranul de achiziție</translation>
    </message>
    <message>
        <source>修改采集界面布局</source>
        <translation>S-a modificat aspectul ecranului de achiziție</translation>
    </message>
    <message>
        <source>肢导：</source>
        <translation>Deriv. periferice: </translation>
    </message>
    <message>
        <source>胸导：</source>
        <translation>Deriv. precordiale: </translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Mărește</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conectează</translation>
    </message>
    <message>
        <source>心动过缓</source>
        <translation>Bradicardie</translation>
    </message>
    <message>
        <source>心动过速</source>
        <translation>Tahicardie</translation>
    </message>
    <message>
        <source>滤波稳定中…</source>
        <translation>Stabilizarea filtrelor…</translation>
    </message>
    <message>
        <source>心动正常</source>
        <translation>FC normală</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>常规心电采集</source>
        <translation>Achiziție ECG de repaus</translation>
    </message>
    <message>
        <source>】</source>
        <translation>] </translation>
    </message>
    <message>
        <source>修改滤波设置</source>
        <translation>S-au modificat setările filtrelor</translation>
    </message>
    <message>
        <source>导联提示</source>
        <translation>Poziția electrozilor</translation>
    </message>
    <message>
        <source>查看导联提示</source>
        <translation>S-a vizualizat poziția electrozilor</translation>
    </message>
    <message>
        <source>保存心电图数据</source>
        <translation>Salvează datele ECG</translation>
    </message>
    <message>
        <source>设备未连接，正在尝试重新连接……</source>
        <translation>Dispozitiv neconectat, se încearcă reconectarea…</translation>
    </message>
    <message>
        <source>设备恢复后本页会自动重新连接。</source>
        <translation>Pagina se reconectează singură când dispozitivul revine.</translation>
    </message>
    <message>
        <source>若设备的串口或地址已改变，请在“系统设置”的“采集”页重新选择。</source>
        <translation>Dacă portul serial sau adresa dispozitivului s-au schimbat, alegeți-le din nou pe pagina „Achiziție” din setările sistemului.</translation>
    </message>
    <message>
        <source>连接WIFI采集盒</source>
        <translation>Conectarea modulului de achiziție Wi-Fi</translation>
    </message>
    <message>
        <source>采集设备未连接，无法开始采集！</source>
        <translation>Dispozitivul de achiziție nu este conectat: achiziția nu poate începe!</translation>
    </message>
    <message>
        <source>采集设备连接中断，本次采集的数据已丢弃！</source>
        <translation>Conexiunea cu dispozitivul de achiziție s-a pierdut: această achiziție a fost abandonată!</translation>
    </message>
    <message>
        <source>采集心电图数据</source>
        <translation>Achiziția datelor ECG</translation>
    </message>
    <message>
        <source>WIFI采集盒未连接，请按“连接”。</source>
        <translation>Modulul de achiziție Wi-Fi nu este conectat: apăsați „Conectează”.</translation>
    </message>
    <message>
        <source>连接%1</source>
        <translation>Conectarea la %1</translation>
    </message>
    <message>
        <source>接收%1心电数据</source>
        <translation>Recepția datelor ECG de la %1</translation>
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
