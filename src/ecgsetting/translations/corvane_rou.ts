<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>BaseExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>机构名称</source>
        <translation>Instituție</translation>
    </message>
    <message>
        <source>文件命名</source>
        <translation>Denumire fișiere</translation>
    </message>
    <message>
        <source>纸张方向</source>
        <translation>Orientare</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>Peisaj</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>Portret</translation>
    </message>
    <message>
        <source>纸张大小</source>
        <translation>Dimensiune hârtie</translation>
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
        <translation>Mod de export</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>缩放比例</source>
        <translation>Scalare</translation>
    </message>
    <message>
        <source>心电工作站基础导出配置未设置</source>
        <translation>Setările de export de bază ale stației de lucru nu sunt configurate</translation>
    </message>
    <message>
        <source>仅对图片有效</source>
        <translation>Doar imagini</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Timp</translation>
    </message>
</context>
<context>
    <name>ExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>De bază</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>ECG de repaus</translation>
    </message>
    <message>
        <source>向量心电</source>
        <translation>ECG vectorial</translation>
    </message>
    <message>
        <source>时间向量</source>
        <translation>Vector temporal</translation>
    </message>
    <message>
        <source>心室晚电位</source>
        <translation>Potențiale tardive</translation>
    </message>
    <message>
        <source>频谱心电</source>
        <translation>ECG spectral</translation>
    </message>
    <message>
        <source>QT离散度</source>
        <translation>Dispersia QT</translation>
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
        <translation>Setările de achiziție ale stației de lucru nu sunt configurate</translation>
    </message>
</context>
<context>
    <name>StdEcgExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>导出目录</source>
        <translation>Dosar de export</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Răsfoiește</translation>
    </message>
    <message>
        <source>文件格式</source>
        <translation>Formate de fișier</translation>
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
        <translation>PNG-traseu</translation>
    </message>
    <message>
        <source>JPG-波形</source>
        <translation>JPG-traseu</translation>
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
        <translation>XML-fără traseu</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grilă</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Pornit</translation>
    </message>
    <message>
        <source>关闭</source>
        <comment>setting off</comment>
        <translation>Oprit</translation>
    </message>
    <message>
        <source>纸速</source>
        <translation>Viteza hârtiei</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Amplificare</translation>
    </message>
    <message>
        <source>12 导联布局</source>
        <translation>Aspect 12 deriv.</translation>
    </message>
    <message>
        <source>18 导联布局</source>
        <translation>Aspect 18 deriv.</translation>
    </message>
    <message>
        <source>15 导联布局</source>
        <translation>Aspect 15 deriv.</translation>
    </message>
    <message>
        <source>6 导联布局</source>
        <translation>Aspect 6 deriv.</translation>
    </message>
    <message>
        <source>心电工作站常规心电导出配置未设置</source>
        <translation>Setările de export ECG de repaus ale stației de lucru nu sunt configurate</translation>
    </message>
    <message>
        <source>选择常规心电导出目录</source>
        <translation>Alegeți dosarul de export ECG de repaus</translation>
    </message>
</context>
<context>
    <name>StdEcgSetting</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
    <message>
        <source>12 导联</source>
        <translation>12 derivații</translation>
    </message>
    <message>
        <source>18 导联</source>
        <translation>18 derivații</translation>
    </message>
    <message>
        <source>15 导联</source>
        <translation>15 derivații</translation>
    </message>
    <message>
        <source>6 导联</source>
        <translation>6 derivații</translation>
    </message>
    <message>
        <source>采样时间</source>
        <translation>Durata achiziției</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>节律分析</source>
        <translation>Analiza ritmului</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation>min</translation>
    </message>
    <message>
        <source>自动诊断</source>
        <translation>Interpretare automată</translation>
    </message>
    <message>
        <source>起搏开关</source>
        <translation>Detecție pacemaker</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>Cod Minnesota</translation>
    </message>
    <message>
        <source>导联体系</source>
        <translation>Sistem de derivații</translation>
    </message>
    <message>
        <source>单节律</source>
        <translation>O derivație de ritm</translation>
    </message>
    <message>
        <source>三节律</source>
        <translation>Trei derivații de ritm</translation>
    </message>
    <message>
        <source>导联标签</source>
        <translation>Etichete derivații</translation>
    </message>
    <message>
        <source>心电工作站常规心电配置未设置</source>
        <translation>Setările ECG de repaus ale stației de lucru nu sunt configurate</translation>
    </message>
    <message>
        <source>关</source>
        <comment>switch</comment>
        <translation>NU</translation>
    </message>
    <message>
        <source>开</source>
        <comment>switch</comment>
        <translation>DA</translation>
    </message>
</context>
<context>
    <name>EcgSetting</name>
    <message>
        <source>系统设置</source>
        <translation>Setări sistem</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>采集</source>
        <translation>Achiziție</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>ECG de repaus</translation>
    </message>
    <message>
        <source>向量心电</source>
        <translation>ECG vectorial</translation>
    </message>
    <message>
        <source>时间向量</source>
        <translation>Vector temporal</translation>
    </message>
    <message>
        <source>心室晚电位</source>
        <translation>Potențiale tardive</translation>
    </message>
    <message>
        <source>频谱心电</source>
        <translation>ECG spectral</translation>
    </message>
    <message>
        <source>QT离散度</source>
        <translation>Dispersia QT</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>HRV</translation>
    </message>
    <message>
        <source>预览/导出</source>
        <translation>Previzualizare/Export</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplică</translation>
    </message>
    <message>
        <source>心电工作站未设置！</source>
        <translation>Stația de lucru ECG nu este configurată!</translation>
    </message>
    <message>
        <source>采集设置保存失败！</source>
        <translation>Setările de achiziție nu au putut fi salvate!</translation>
    </message>
    <message>
        <source>常规心电设置保存失败！</source>
        <translation>Setările ECG de repaus nu au putut fi salvate!</translation>
    </message>
    <message>
        <source>预览/导出设置保存失败！</source>
        <translation>Setările de previzualizare/export nu au putut fi salvate!</translation>
    </message>
</context>
<context>
    <name>SampleSetting</name>
    <message>
        <source>Orvo设备管理</source>
        <translation>Dispozitive Orvo</translation>
    </message>
    <message>
        <source>WIFI采集盒连接配置</source>
        <translation>Asociere modul Wi-Fi</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>Raport ECG</translation>
    </message>
    <message>
        <source>保存路径</source>
        <translation>Cale de salvare</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Răsfoiește</translation>
    </message>
    <message>
        <source>心电采集</source>
        <translation>Achiziție ECG</translation>
    </message>
    <message>
        <source>设备类型</source>
        <translation>Tip dispozitiv</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Conexiune</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>Adresă IP</translation>
    </message>
    <message>
        <source>获取</source>
        <translation>Obține</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>串口号</source>
        <translation>Port serial</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Rată baud</translation>
    </message>
    <message>
        <source>设备版本信息</source>
        <translation>Versiune dispozitiv</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Versiune</translation>
    </message>
    <message>
        <source>Orvo系列</source>
        <translation>Seria Orvo</translation>
    </message>
    <message>
        <source>采集盒</source>
        <translation>Modul de achiziție</translation>
    </message>
    <message>
        <source>ZEL系列</source>
        <translation>Seria ZEL</translation>
    </message>
    <message>
        <source>WIFI采集盒</source>
        <translation>Modul de achiziție Wi-Fi</translation>
    </message>
    <message>
        <source>ZEL采集盒</source>
        <translation>Modul de achiziție ZEL</translation>
    </message>
    <message>
        <source>蓝牙采集盒</source>
        <translation>Modul de achiziție Bluetooth</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>选择心电保存目录</source>
        <translation>Alegeți dosarul de salvare ECG</translation>
    </message>
    <message>
        <source>正在获取蓝牙采集盒软件版本，请等待……</source>
        <translation>Se citește versiunea software a modulului Bluetooth, vă rugăm așteptați…</translation>
    </message>
    <message>
        <source>连接失败，请检查适配器连接串口！</source>
        <translation>Conectarea a eșuat, verificați portul serial al adaptorului!</translation>
    </message>
    <message>
        <source>读取设备版本号超时！</source>
        <translation>Citirea versiunii dispozitivului a expirat!</translation>
    </message>
    <message>
        <source>未填写串口号，采集设置未保存！</source>
        <translation>Nu este indicat niciun port serial; setările de achiziție nu au fost salvate!</translation>
    </message>
    <message>
        <source>串口“%1”无法打开（%2），采集设置未保存！</source>
        <translation>Portul serial „%1” nu poate fi deschis (%2); setările de achiziție nu au fost salvate!</translation>
    </message>
</context>
<context>
    <name>AboutSetting</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>Prezentare</translation>
    </message>
    <message>
        <source>演示数据：</source>
        <translation>Date demonstrative:</translation>
    </message>
    <message>
        <source>发布版本： </source>
        <translation>Ediție: </translation>
    </message>
    <message>
        <source>完整版本： </source>
        <translation>Versiune completă: </translation>
    </message>
    <message>
        <source>发布时间： </source>
        <translation>Data publicării: </translation>
    </message>
</context>
<context>
    <name>VcgSetting</name>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>TvcgSetting</name>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>VlpSetting</name>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>FcgSetting</name>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>QtdSetting</name>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>HrvSetting</name>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
</context>
</TS>
