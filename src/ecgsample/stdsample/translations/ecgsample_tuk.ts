<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>EcgStatementTexts</name>
    <message>
        <source>未知诊断编码 %1（诊断词典中无此条目）</source>
        <translation>Bilinmeyen tanı kodu %1 (tanı sözlüğünde yok)</translation>
    </message>
    <message>
        <source>正常心电图</source>
        <translation>Normal EKG</translation>
    </message>
    <message>
        <source>窦性心律</source>
        <translation>Sinüs ritmi</translation>
    </message>
</context>
<context>
    <name>EcgStdFile</name>
    <message>
        <source>心电文件创建失败！</source>
        <translation>EKG kaydı oluşturulamadı!</translation>
    </message>
    <message>
        <source>ECG文件存储终止！</source>
        <translation>EKG kaydının saklanması durduruldu!</translation>
    </message>
    <message>
        <source>心电文件存储失败！</source>
        <translation>EKG kaydı kaydedilemedi!</translation>
    </message>
    <message>
        <source>心电文件移入存储目录失败！</source>
        <translation>EKG kaydı klasörüne taşınamadı!</translation>
    </message>
    <message>
        <source>ECG文件存储完成！</source>
        <translation>EKG kaydı kaydedildi!</translation>
    </message>
</context>
<context>
    <name>EcgStdSample</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Kayıt zamanı</translation>
    </message>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 sn)</translation>
    </message>
    <message>
        <source>预采集</source>
        <translation>Ön çekim</translation>
    </message>
    <message>
        <source>采集</source>
        <comment>start recording button</comment>
        <translation>Çekim</translation>
    </message>
    <message>
        <source>滤波</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>连接Orvo设备失败！</source>
        <translation>Orvo cihazına bağlanılamadı!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常！</source>
        <translation>Orvo cihazından gelen EKG verileri hatalı!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常，常见原因: </source>
        <translation>Orvo cihazından gelen EKG verileri hatalı. Sık nedenler: </translation>
    </message>
    <message>
        <source>Orvo设备发送心电数据服务异常</source>
        <translation>Orvo cihazının EKG veri hizmeti çalışmıyor</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Ağ hatası</translation>
    </message>
    <message>
        <source>连接采集盒失败！</source>
        <translation>Çekim kutusuna bağlanılamadı!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常！</source>
        <translation>Çekim kutusundan gelen veriler hatalı!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常，常见原因: </source>
        <translation>Çekim kutusundan gelen veriler hatalı. Sık nedenler: </translation>
    </message>
    <message>
        <source>采集盒工作异常</source>
        <translation>Çekim kutusu düzgün çalışmıyor</translation>
    </message>
    <message>
        <source>通信异常</source>
        <translation>İletişim hatası</translation>
    </message>
    <message>
        <source>连接ZEL系列设备失败！</source>
        <translation>ZEL serisi cihaza bağlanılamadı!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常！</source>
        <translation>ZEL serisi cihazdan gelen veriler hatalı!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常，常见原因: </source>
        <translation>ZEL serisi cihazdan gelen veriler hatalı. Sık nedenler: </translation>
    </message>
    <message>
        <source>ZEL系列设备工作异常</source>
        <translation>ZEL serisi cihaz düzgün çalışmıyor</translation>
    </message>
    <message>
        <source>连接WIFI采集盒失败！</source>
        <translation>Wi-Fi çekim kutusuna bağlanılamadı!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常！</source>
        <translation>Wi-Fi çekim kutusundan gelen veriler hatalı!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常，常见原因: </source>
        <translation>Wi-Fi çekim kutusundan gelen veriler hatalı. Sık nedenler: </translation>
    </message>
    <message>
        <source>WIFI采集盒工作异常</source>
        <translation>Wi-Fi çekim kutusu düzgün çalışmıyor</translation>
    </message>
    <message>
        <source>连接ZEL采集盒失败！</source>
        <translation>ZEL çekim kutusuna bağlanılamadı!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常！</source>
        <translation>ZEL çekim kutusundan gelen veriler hatalı!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常，常见原因: </source>
        <translation>ZEL çekim kutusundan gelen veriler hatalı. Sık nedenler: </translation>
    </message>
    <message>
        <source>ZEL采集盒工作异常</source>
        <translation>ZEL çekim kutusu düzgün çalışmıyor</translation>
    </message>
    <message>
        <source>连接蓝牙采集盒失败！</source>
        <translation>Bluetooth çekim kutusuna bağlanılamadı!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常！</source>
        <translation>Bluetooth çekim kutusundan gelen veriler hatalı!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常，常见原因: </source>
        <translation>Bluetooth çekim kutusundan gelen veriler hatalı. Sık nedenler: </translation>
    </message>
    <message>
        <source>蓝牙采集盒工作异常</source>
        <translation>Bluetooth çekim kutusu düzgün çalışmıyor</translation>
    </message>
    <message>
        <source>未选择采集设备！</source>
        <translation>Çekim cihazı seçilmedi!</translation>
    </message>
    <message>
        <source>本机端口%1已被其他程序占用，设备无法启动。</source>
        <translation>Yerel port %1 başka bir program tarafından kullanılıyor: cihaz başlatılamıyor.</translation>
    </message>
    <message>
        <source>采集界面设置保存失败！</source>
        <translation>Çekim ekranı ayarları kaydedilemedi!</translation>
    </message>
    <message>
        <source>ZEL系列心电图机预采样完成</source>
        <translation>ZEL serisi elektrokardiyografın ön çekimi tamamlandı</translation>
    </message>
    <message>
        <source>WIFI采集盒连接完成</source>
        <translation>Wi-Fi çekim kutusu bağlandı</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>导联线不在位或脱落</source>
        <translation>Derivasyon kabloları takılı değil veya çıkmış</translation>
    </message>
    <message>
        <source>开始采集心电图数据</source>
        <translation>EKG veri kaydı başlatıldı</translation>
    </message>
    <message>
        <source>停止采集心电图数据</source>
        <translation>EKG veri kaydı durduruldu</translation>
    </message>
    <message>
        <source>采集心电图数据完成</source>
        <translation>EKG veri kaydı tamamlandı</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Baud hızı</translation>
    </message>
    <message>
        <source>数据位</source>
        <translation>Veri bitleri</translation>
    </message>
    <message>
        <source>停止位</source>
        <translation>Dur bitleri</translation>
    </message>
    <message>
        <source>校验位</source>
        <translation>Eşlik</translation>
    </message>
    <message>
        <source>主机</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>获取存储介质容量失败！</source>
        <translation>Depolama ortamının kapasitesi okunamadı!</translation>
    </message>
    <message>
        <source>存储数据媒介达</source>
        <translation>Depolama ortamı doluluğu:</translation>
    </message>
    <message>
        <source>存储数据媒介达 %1，  请删除或者转移数据！</source>
        <translation>Depolama ortamı doluluğu: %1. Lütfen verileri silin veya taşıyın!</translation>
    </message>
    <message>
        <source>输入信号过大！</source>
        <translation>Giriş sinyali çok büyük!</translation>
    </message>
    <message>
        <source>修改采集界面纸速</source>
        <translation>Çekim ekranının kağıt hızı değiştirildi</translation>
    </message>
    <message>
        <source>修改采集界面增益</source>
        <translation>Çekim ekranının kazancı değiştirildi</translation>
    </message>
    <message>
        <source>修改采集界面布局</source>
        <translation>Çekim ekranının düzeni değiştirildi</translation>
    </message>
    <message>
        <source>肢导：</source>
        <translation>Ekstremite: </translation>
    </message>
    <message>
        <source>胸导：</source>
        <translation>Prekordiyal: </translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Büyüt</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>心动过缓</source>
        <translation>Bradikardi</translation>
    </message>
    <message>
        <source>心动过速</source>
        <translation>Taşikardi</translation>
    </message>
    <message>
        <source>滤波稳定中…</source>
        <translation>Filtreler dengeleniyor…</translation>
    </message>
    <message>
        <source>心动正常</source>
        <translation>Normal hız</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>常规心电采集</source>
        <translation>İstirahat EKG çekimi</translation>
    </message>
    <message>
        <source>】</source>
        <translation>] </translation>
    </message>
    <message>
        <source>修改滤波设置</source>
        <translation>Filtre ayarları değiştirildi</translation>
    </message>
    <message>
        <source>导联提示</source>
        <translation>Elektrot yerleşimi</translation>
    </message>
    <message>
        <source>查看导联提示</source>
        <translation>Elektrot yerleşimi görüntülendi</translation>
    </message>
    <message>
        <source>保存心电图数据</source>
        <translation>EKG verilerini kaydet</translation>
    </message>
    <message>
        <source>设备未连接，正在尝试重新连接……</source>
        <translation>Cihaz bağlı değil, yeniden bağlanmaya çalışılıyor…</translation>
    </message>
    <message>
        <source>设备恢复后本页会自动重新连接。</source>
        <translation>Cihaz yeniden hazır olduğunda sayfa kendiliğinden bağlanır.</translation>
    </message>
    <message>
        <source>若设备的串口或地址已改变，请在“系统设置”的“采集”页重新选择。</source>
        <translation>Cihazın seri portu veya adresi değiştiyse, sistem ayarlarının “Çekim” sayfasında yeniden seçin.</translation>
    </message>
    <message>
        <source>连接WIFI采集盒</source>
        <translation>Wi-Fi çekim kutusuna bağlanma</translation>
    </message>
    <message>
        <source>采集设备未连接，无法开始采集！</source>
        <translation>Çekim cihazı bağlı değil: kayıt başlatılamıyor!</translation>
    </message>
    <message>
        <source>采集设备连接中断，本次采集的数据已丢弃！</source>
        <translation>Çekim cihazıyla bağlantı koptu: bu kayıt atıldı!</translation>
    </message>
    <message>
        <source>采集心电图数据</source>
        <translation>EKG veri kaydı</translation>
    </message>
    <message>
        <source>WIFI采集盒未连接，请按“连接”。</source>
        <translation>Wi-Fi çekim kutusu bağlı değil: “Bağlan” düğmesine basın.</translation>
    </message>
    <message>
        <source>连接%1</source>
        <translation>%1 bağlantısı</translation>
    </message>
    <message>
        <source>接收%1心电数据</source>
        <translation>%1 cihazından EKG verisi alma</translation>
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
