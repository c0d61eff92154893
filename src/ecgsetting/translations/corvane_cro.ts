<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>BaseExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>机构名称</source>
        <translation>Ustanova</translation>
    </message>
    <message>
        <source>文件命名</source>
        <translation>Nazivi datoteka</translation>
    </message>
    <message>
        <source>纸张方向</source>
        <translation>Orijentacija</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>Položeno</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>Uspravno</translation>
    </message>
    <message>
        <source>纸张大小</source>
        <translation>Veličina papira</translation>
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
        <translation>Način izvoza</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Ručno</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>缩放比例</source>
        <translation>Mjerilo</translation>
    </message>
    <message>
        <source>心电工作站基础导出配置未设置</source>
        <translation>Osnovne postavke izvoza radne stanice nisu postavljene</translation>
    </message>
    <message>
        <source>仅对图片有效</source>
        <translation>Samo slike</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Vrijeme</translation>
    </message>
</context>
<context>
    <name>ExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Osnovno</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>EKG u mirovanju</translation>
    </message>
    <message>
        <source>向量心电</source>
        <translation>Vektorski EKG</translation>
    </message>
    <message>
        <source>时间向量</source>
        <translation>Vremenski vektor</translation>
    </message>
    <message>
        <source>心室晚电位</source>
        <translation>Kasni potencijali</translation>
    </message>
    <message>
        <source>频谱心电</source>
        <translation>Spektralni EKG</translation>
    </message>
    <message>
        <source>QT离散度</source>
        <translation>QT disperzija</translation>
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
        <translation>Postavke snimanja radne stanice nisu postavljene</translation>
    </message>
</context>
<context>
    <name>StdEcgExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>导出目录</source>
        <translation>Mapa za izvoz</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Pregledaj</translation>
    </message>
    <message>
        <source>文件格式</source>
        <translation>Formati datoteka</translation>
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
        <translation>PNG-krivulja</translation>
    </message>
    <message>
        <source>JPG-波形</source>
        <translation>JPG-krivulja</translation>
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
        <translation>XML-bez krivulje</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Mreža</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Uklj.</translation>
    </message>
    <message>
        <source>关闭</source>
        <comment>setting off</comment>
        <translation>Isklj.</translation>
    </message>
    <message>
        <source>纸速</source>
        <translation>Brzina papira</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Pojačanje</translation>
    </message>
    <message>
        <source>12 导联布局</source>
        <translation>Raspored 12 odv.</translation>
    </message>
    <message>
        <source>18 导联布局</source>
        <translation>Raspored 18 odv.</translation>
    </message>
    <message>
        <source>15 导联布局</source>
        <translation>Raspored 15 odv.</translation>
    </message>
    <message>
        <source>6 导联布局</source>
        <translation>Raspored 6 odv.</translation>
    </message>
    <message>
        <source>心电工作站常规心电导出配置未设置</source>
        <translation>Postavke izvoza EKG-a u mirovanju radne stanice nisu postavljene</translation>
    </message>
    <message>
        <source>选择常规心电导出目录</source>
        <translation>Odaberite mapu za izvoz EKG-a u mirovanju</translation>
    </message>
</context>
<context>
    <name>StdEcgSetting</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Općenito</translation>
    </message>
    <message>
        <source>12 导联</source>
        <translation>12 odvoda</translation>
    </message>
    <message>
        <source>18 导联</source>
        <translation>18 odvoda</translation>
    </message>
    <message>
        <source>15 导联</source>
        <translation>15 odvoda</translation>
    </message>
    <message>
        <source>6 导联</source>
        <translation>6 odvoda</translation>
    </message>
    <message>
        <source>采样时间</source>
        <translation>Trajanje snimanja</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>节律分析</source>
        <translation>Analiza ritma</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation>min</translation>
    </message>
    <message>
        <source>自动诊断</source>
        <translation>Automatski opis</translation>
    </message>
    <message>
        <source>起搏开关</source>
        <translation>Detekcija stimulatora</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>Minnesota kod</translation>
    </message>
    <message>
        <source>导联体系</source>
        <translation>Sustav odvoda</translation>
    </message>
    <message>
        <source>单节律</source>
        <translation>Jedan odvod ritma</translation>
    </message>
    <message>
        <source>三节律</source>
        <translation>Tri odvoda ritma</translation>
    </message>
    <message>
        <source>导联标签</source>
        <translation>Oznake odvoda</translation>
    </message>
    <message>
        <source>心电工作站常规心电配置未设置</source>
        <translation>Postavke EKG-a u mirovanju radne stanice nisu postavljene</translation>
    </message>
    <message>
        <source>关</source>
        <comment>switch</comment>
        <translation>ISKLJ</translation>
    </message>
    <message>
        <source>开</source>
        <comment>switch</comment>
        <translation>UKLJ</translation>
    </message>
</context>
<context>
    <name>EcgSetting</name>
    <message>
        <source>系统设置</source>
        <translation>Postavke sustava</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dijalog</translation>
    </message>
    <message>
        <source>采集</source>
        <translation>Snimanje</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>EKG u mirovanju</translation>
    </message>
    <message>
        <source>向量心电</source>
        <translation>Vektorski EKG</translation>
    </message>
    <message>
        <source>时间向量</source>
        <translation>Vremenski vektor</translation>
    </message>
    <message>
        <source>心室晚电位</source>
        <translation>Kasni potencijali</translation>
    </message>
    <message>
        <source>频谱心电</source>
        <translation>Spektralni EKG</translation>
    </message>
    <message>
        <source>QT离散度</source>
        <translation>QT disperzija</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>HRV</translation>
    </message>
    <message>
        <source>预览/导出</source>
        <translation>Pretpregled/izvoz</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Primijeni</translation>
    </message>
    <message>
        <source>心电工作站未设置！</source>
        <translation>Radna stanica za EKG nije postavljena!</translation>
    </message>
    <message>
        <source>采集设置保存失败！</source>
        <translation>Postavke snimanja nije moguće spremiti!</translation>
    </message>
    <message>
        <source>常规心电设置保存失败！</source>
        <translation>Postavke EKG-a u mirovanju nije moguće spremiti!</translation>
    </message>
    <message>
        <source>预览/导出设置保存失败！</source>
        <translation>Postavke pretpregleda/izvoza nije moguće spremiti!</translation>
    </message>
</context>
<context>
    <name>SampleSetting</name>
    <message>
        <source>Orvo设备管理</source>
        <translation>Orvo uređaji</translation>
    </message>
    <message>
        <source>WIFI采集盒连接配置</source>
        <translation>Uparivanje Wi-Fi modula</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>EKG nalaz</translation>
    </message>
    <message>
        <source>保存路径</source>
        <translation>Putanja spremanja</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Pregledaj</translation>
    </message>
    <message>
        <source>心电采集</source>
        <translation>Snimanje EKG-a</translation>
    </message>
    <message>
        <source>设备类型</source>
        <translation>Vrsta uređaja</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Veza</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP adresa</translation>
    </message>
    <message>
        <source>获取</source>
        <translation>Dohvati</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>串口号</source>
        <translation>Serijski port</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Brzina (baud)</translation>
    </message>
    <message>
        <source>设备版本信息</source>
        <translation>Verzija uređaja</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Verzija</translation>
    </message>
    <message>
        <source>Orvo系列</source>
        <translation>Serija Orvo</translation>
    </message>
    <message>
        <source>采集盒</source>
        <translation>Modul za snimanje</translation>
    </message>
    <message>
        <source>ZEL系列</source>
        <translation>Serija ZEL</translation>
    </message>
    <message>
        <source>WIFI采集盒</source>
        <translation>Wi-Fi modul za snimanje</translation>
    </message>
    <message>
        <source>ZEL采集盒</source>
        <translation>ZEL modul za snimanje</translation>
    </message>
    <message>
        <source>蓝牙采集盒</source>
        <translation>Bluetooth modul za snimanje</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Serijski</translation>
    </message>
    <message>
        <source>选择心电保存目录</source>
        <translation>Odaberite mapu za spremanje EKG-a</translation>
    </message>
    <message>
        <source>正在获取蓝牙采集盒软件版本，请等待……</source>
        <translation>Čitanje verzije softvera Bluetooth modula, pričekajte…</translation>
    </message>
    <message>
        <source>连接失败，请检查适配器连接串口！</source>
        <translation>Povezivanje nije uspjelo, provjerite serijski port adaptera!</translation>
    </message>
    <message>
        <source>读取设备版本号超时！</source>
        <translation>Isteklo je vrijeme čitanja verzije uređaja!</translation>
    </message>
    <message>
        <source>未填写串口号，采集设置未保存！</source>
        <translation>Serijski port nije zadan; postavke snimanja nisu spremljene!</translation>
    </message>
    <message>
        <source>串口“%1”无法打开（%2），采集设置未保存！</source>
        <translation>Serijski port „%1” nije moguće otvoriti (%2); postavke snimanja nisu spremljene!</translation>
    </message>
</context>
<context>
    <name>AboutSetting</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>Pregled</translation>
    </message>
    <message>
        <source>演示数据：</source>
        <translation>Demonstracijski podaci:</translation>
    </message>
    <message>
        <source>发布版本： </source>
        <translation>Izdanje: </translation>
    </message>
    <message>
        <source>完整版本： </source>
        <translation>Puna verzija: </translation>
    </message>
    <message>
        <source>发布时间： </source>
        <translation>Datum izdanja: </translation>
    </message>
</context>
<context>
    <name>VcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Općenito</translation>
    </message>
</context>
<context>
    <name>TvcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Općenito</translation>
    </message>
</context>
<context>
    <name>VlpSetting</name>
    <message>
        <source>常规</source>
        <translation>Općenito</translation>
    </message>
</context>
<context>
    <name>FcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Općenito</translation>
    </message>
</context>
<context>
    <name>QtdSetting</name>
    <message>
        <source>常规</source>
        <translation>Općenito</translation>
    </message>
</context>
<context>
    <name>HrvSetting</name>
    <message>
        <source>常规</source>
        <translation>Općenito</translation>
    </message>
</context>
</TS>
