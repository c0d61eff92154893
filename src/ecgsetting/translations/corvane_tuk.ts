<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>BaseExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>机构名称</source>
        <translation>Kurum</translation>
    </message>
    <message>
        <source>文件命名</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>纸张方向</source>
        <translation>Yönlendirme</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>纸张大小</source>
        <translation>Kağıt boyutu</translation>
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
        <translation>Aktarım modu</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Elle</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>缩放比例</source>
        <translation>Ölçek</translation>
    </message>
    <message>
        <source>心电工作站基础导出配置未设置</source>
        <translation>İş istasyonunun temel dışa aktarma ayarları yapılmamış</translation>
    </message>
    <message>
        <source>仅对图片有效</source>
        <translation>Yalnızca görüntüler</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Zaman</translation>
    </message>
</context>
<context>
    <name>ExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Temel</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>İstirahat EKG</translation>
    </message>
    <message>
        <source>向量心电</source>
        <translation>Vektör EKG</translation>
    </message>
    <message>
        <source>时间向量</source>
        <translation>Zaman vektörü</translation>
    </message>
    <message>
        <source>心室晚电位</source>
        <translation>Geç potansiyeller</translation>
    </message>
    <message>
        <source>频谱心电</source>
        <translation>Spektral EKG</translation>
    </message>
    <message>
        <source>QT离散度</source>
        <translation>QT dispersiyonu</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>KHD</translation>
    </message>
</context>
<context>
    <name>SampleSetting</name>
    <message>
        <source>心电工作站采集配置未设置</source>
        <translation>İş istasyonunun çekim ayarları yapılmamış</translation>
    </message>
</context>
<context>
    <name>StdEcgExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>导出目录</source>
        <translation>Aktarım klasörü</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>文件格式</source>
        <translation>Dosya biçimleri</translation>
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
        <translation>PNG-dalga formu</translation>
    </message>
    <message>
        <source>JPG-波形</source>
        <translation>JPG-dalga formu</translation>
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
        <translation>XML-dalga formu yok</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Izgara</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>关闭</source>
        <comment>setting off</comment>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>纸速</source>
        <translation>Kağıt hızı</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Kazanç</translation>
    </message>
    <message>
        <source>12 导联布局</source>
        <translation>12 der. düzeni</translation>
    </message>
    <message>
        <source>18 导联布局</source>
        <translation>18 der. düzeni</translation>
    </message>
    <message>
        <source>15 导联布局</source>
        <translation>15 der. düzeni</translation>
    </message>
    <message>
        <source>6 导联布局</source>
        <translation>6 der. düzeni</translation>
    </message>
    <message>
        <source>心电工作站常规心电导出配置未设置</source>
        <translation>İş istasyonunun istirahat EKG dışa aktarma ayarları yapılmamış</translation>
    </message>
    <message>
        <source>选择常规心电导出目录</source>
        <translation>İstirahat EKG dışa aktarma klasörünü seçin</translation>
    </message>
</context>
<context>
    <name>StdEcgSetting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>12 导联</source>
        <translation>12 der.</translation>
    </message>
    <message>
        <source>18 导联</source>
        <translation>18 der.</translation>
    </message>
    <message>
        <source>15 导联</source>
        <translation>15 der.</translation>
    </message>
    <message>
        <source>6 导联</source>
        <translation>6 der.</translation>
    </message>
    <message>
        <source>采样时间</source>
        <translation>Çekim süresi</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>sn</translation>
    </message>
    <message>
        <source>节律分析</source>
        <translation>Ritim analizi</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation>dk</translation>
    </message>
    <message>
        <source>自动诊断</source>
        <translation>Otomatik tanı</translation>
    </message>
    <message>
        <source>起搏开关</source>
        <translation>Pacemaker algılama</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>Minnesota kodu</translation>
    </message>
    <message>
        <source>导联体系</source>
        <translation>Derivasyon sistemi</translation>
    </message>
    <message>
        <source>单节律</source>
        <translation>Tek ritim der.</translation>
    </message>
    <message>
        <source>三节律</source>
        <translation>Üç ritim der.</translation>
    </message>
    <message>
        <source>导联标签</source>
        <translation>Der. etiketleri</translation>
    </message>
    <message>
        <source>心电工作站常规心电配置未设置</source>
        <translation>İş istasyonunun istirahat EKG ayarları yapılmamış</translation>
    </message>
    <message>
        <source>关</source>
        <comment>switch</comment>
        <translation>KAPALI</translation>
    </message>
    <message>
        <source>开</source>
        <comment>switch</comment>
        <translation>AÇIK</translation>
    </message>
</context>
<context>
    <name>EcgSetting</name>
    <message>
        <source>系统设置</source>
        <translation>Sistem ayarları</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>采集</source>
        <translation>Çekim</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>İstirahat EKG</translation>
    </message>
    <message>
        <source>向量心电</source>
        <translation>Vektör EKG</translation>
    </message>
    <message>
        <source>时间向量</source>
        <translation>Zaman vektörü</translation>
    </message>
    <message>
        <source>心室晚电位</source>
        <translation>Geç potansiyeller</translation>
    </message>
    <message>
        <source>频谱心电</source>
        <translation>Spektral EKG</translation>
    </message>
    <message>
        <source>QT离散度</source>
        <translation>QT dispersiyonu</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>KHD</translation>
    </message>
    <message>
        <source>预览/导出</source>
        <translation>Önizleme/Aktarım</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>心电工作站未设置！</source>
        <translation>EKG iş istasyonu ayarlanmamış!</translation>
    </message>
    <message>
        <source>采集设置保存失败！</source>
        <translation>Çekim ayarları kaydedilemedi!</translation>
    </message>
    <message>
        <source>常规心电设置保存失败！</source>
        <translation>İstirahat EKG ayarları kaydedilemedi!</translation>
    </message>
    <message>
        <source>预览/导出设置保存失败！</source>
        <translation>Önizleme/dışa aktarma ayarları kaydedilemedi!</translation>
    </message>
</context>
<context>
    <name>SampleSetting</name>
    <message>
        <source>Orvo设备管理</source>
        <translation>Orvo cihazları</translation>
    </message>
    <message>
        <source>WIFI采集盒连接配置</source>
        <translation>Wi-Fi kutusu eşleştirme</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>EKG raporu</translation>
    </message>
    <message>
        <source>保存路径</source>
        <translation>Kayıt yolu</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>心电采集</source>
        <translation>EKG çekimi</translation>
    </message>
    <message>
        <source>设备类型</source>
        <translation>Cihaz türü</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP adresi</translation>
    </message>
    <message>
        <source>获取</source>
        <translation>Oku</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>串口号</source>
        <translation>Seri port</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Baud hızı</translation>
    </message>
    <message>
        <source>设备版本信息</source>
        <translation>Cihaz sürümü</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Orvo系列</source>
        <translation>Orvo serisi</translation>
    </message>
    <message>
        <source>采集盒</source>
        <translation>Çekim kutusu</translation>
    </message>
    <message>
        <source>ZEL系列</source>
        <translation>ZEL serisi</translation>
    </message>
    <message>
        <source>WIFI采集盒</source>
        <translation>Wi-Fi çekim kutusu</translation>
    </message>
    <message>
        <source>ZEL采集盒</source>
        <translation>ZEL çekim kutusu</translation>
    </message>
    <message>
        <source>蓝牙采集盒</source>
        <translation>Bluetooth çekim kutusu</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Seri</translation>
    </message>
    <message>
        <source>选择心电保存目录</source>
        <translation>EKG kayıt klasörünü seçin</translation>
    </message>
    <message>
        <source>正在获取蓝牙采集盒软件版本，请等待……</source>
        <translation>Bluetooth kutusunun yazılım sürümü okunuyor, lütfen bekleyin…</translation>
    </message>
    <message>
        <source>连接失败，请检查适配器连接串口！</source>
        <translation>Bağlantı başarısız, lütfen adaptörün seri portunu kontrol edin!</translation>
    </message>
    <message>
        <source>读取设备版本号超时！</source>
        <translation>Cihaz sürümü okunurken zaman aşımı!</translation>
    </message>
    <message>
        <source>未填写串口号，采集设置未保存！</source>
        <translation>Seri port belirtilmedi; çekim ayarları kaydedilmedi!</translation>
    </message>
    <message>
        <source>串口“%1”无法打开（%2），采集设置未保存！</source>
        <translation>Seri port “%1” açılamıyor (%2); çekim ayarları kaydedilmedi!</translation>
    </message>
</context>
<context>
    <name>AboutSetting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>Genel bakış</translation>
    </message>
    <message>
        <source>演示数据：</source>
        <translation>Tanıtım verileri:</translation>
    </message>
    <message>
        <source>发布版本： </source>
        <translation>Sürüm: </translation>
    </message>
    <message>
        <source>完整版本： </source>
        <translation>Tam sürüm: </translation>
    </message>
    <message>
        <source>发布时间： </source>
        <translation>Yayın tarihi: </translation>
    </message>
</context>
<context>
    <name>VcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Genel</translation>
    </message>
</context>
<context>
    <name>TvcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Genel</translation>
    </message>
</context>
<context>
    <name>VlpSetting</name>
    <message>
        <source>常规</source>
        <translation>Genel</translation>
    </message>
</context>
<context>
    <name>FcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Genel</translation>
    </message>
</context>
<context>
    <name>QtdSetting</name>
    <message>
        <source>常规</source>
        <translation>Genel</translation>
    </message>
</context>
<context>
    <name>HrvSetting</name>
    <message>
        <source>常规</source>
        <translation>Genel</translation>
    </message>
</context>
</TS>
