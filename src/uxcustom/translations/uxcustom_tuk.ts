<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>版权所有 © Meridel 医疗科技  保留所有权利</source>
        <translation>Telif hakkı © Meridel Medical Technology. Tüm hakları saklıdır.</translation>
    </message>
    <message>
        <source>Meridel Veltrin 静息心电工作站</source>
        <translation>Meridel Veltrin İstirahat EKG İş İstasyonu</translation>
    </message>
    <message>
        <source>产品名称：Meridel Veltrin 静息心电工作站
生产厂家：Meridel 医疗科技
本软件供具备资质的医务人员使用，诊断结论须经医师确认。</source>
        <translation>Ürün: Meridel Veltrin İstirahat EKG İş İstasyonu
Üretici: Meridel Medical Technology
Bu yazılım yetkin sağlık personeli içindir; her tanısal sonuç bir hekim tarafından onaylanmalıdır.</translation>
    </message>
</context>
<context>
    <name>UxMainWidget</name>
    <message>
        <source>最小化</source>
        <translation>Simge durumuna küçült</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Ekranı kapla</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Önceki boyuta getir</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>UxEditWidget</name>
    <message>
        <source>删除</source>
        <translation>Sil</translation>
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
        <translation>zaten var!</translation>
    </message>
    <message>
        <source>不能为空！</source>
        <translation> boş olamaz!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>Silinsin mi:</translation>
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
        <translation>İlk sayfa</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Sonraki sayfa</translation>
    </message>
    <message>
        <source>尾页</source>
        <translation>Son sayfa</translation>
    </message>
    <message>
        <source>每页显示</source>
        <translation>Sayfa başına</translation>
    </message>
    <message>
        <source>条</source>
        <translation>satır</translation>
    </message>
    <message>
        <source>共</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>总页数</source>
        <translation>Sayfa sayısı</translation>
    </message>
</context>
<context>
    <name>UxPrintPreviewDialog</name>
    <message>
        <source>打印预览</source>
        <translation>Baskı önizleme</translation>
    </message>
</context>
<context>
    <name>UxPrivate::UxCentralWidget</name>
    <message>
        <source>最大化</source>
        <translation>Ekranı kapla</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Önceki boyuta getir</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Küçült</translation>
    </message>
    <message>
        <source>缩小当前视图</source>
        <translation>Geçerli görünümü küçült</translation>
    </message>
    <message>
        <source>显示比例</source>
        <translation>Yakınlaştırma</translation>
    </message>
    <message>
        <source>选择当前文档的显示比例</source>
        <translation>Yakınlaştırma oranını seçin</translation>
    </message>
    <message>
        <source>大小。</source>
        <translation>(geçerli belge için).</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Büyüt</translation>
    </message>
    <message>
        <source>放大当前视图</source>
        <translation>Geçerli görünümü büyüt</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>可对打印做详细设置，</source>
        <translation>Yazdırmayı ayrıntılı ayarlayın:</translation>
    </message>
    <message>
        <source>如选择打印机、打印页数、</source>
        <translation>yazıcı, sayfalar,</translation>
    </message>
    <message>
        <source>打印份数或者打印等。</source>
        <translation>kopya sayısı ve diğerleri.</translation>
    </message>
    <message>
        <source>直接打印</source>
        <translation>Doğrudan yazdır</translation>
    </message>
    <message>
        <source>直接打印，</source>
        <translation>Doğrudan yazdırır;</translation>
    </message>
    <message>
        <source>跳过打印机、打印页数、</source>
        <translation>yazıcı, sayfa,</translation>
    </message>
    <message>
        <source>打印份数等配置。</source>
        <translation>kopya ve diğer ayarlar atlanır.</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>PDF olarak dışa aktar</translation>
    </message>
</context>
<context>
    <name>UxEcgVocabulary</name>
    <message>
        <source>男</source>
        <translation>Erkek</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Kadın</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>yaş</translation>
    </message>
    <message>
        <source>月</source>
        <translation>ay</translation>
    </message>
    <message>
        <source>天</source>
        <translation>gün</translation>
    </message>
    <message>
        <source>mm/s</source>
        <translation>mm/sn</translation>
    </message>
    <message>
        <source>mm/mV</source>
        <translation>mm/mV</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>后壁</source>
        <translation>Posterior</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Sağ prekordiyal</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Sağ prekordiyal ve posterior</translation>
    </message>
    <message>
        <source>上一肋间</source>
        <translation>Bir interkostal aralık yukarı</translation>
    </message>
    <message>
        <source>下一肋间</source>
        <translation>Bir interkostal aralık aşağı</translation>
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
        <translation>Özel</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>İstirahat EKG</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>İstirahat EKG</translation>
    </message>
    <message>
        <source>标准心电</source>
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
        <source>频谱</source>
        <translation>Spektrum</translation>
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
        <source>节律分析</source>
        <translation>Ritim analizi</translation>
    </message>
    <message numerus="yes">
        <source>%n 岁</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n yaş</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个月</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n ay</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 天</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n gün</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UxSingleInstance</name>
    <message>
        <source>Meridel软件未在此运行，但启动锁的位置上有文件夹“%1”，无法取得启动锁。请删除该文件夹后再启动。</source>
        <translation>Meridel yazılımı burada çalışmıyor, ancak başlatma kilidinin yerinde “%1” klasörü var; kilit alınamıyor. Bu klasörü silip yeniden başlatın.</translation>
    </message>
    <message>
        <source>Meridel软件无法启动：程序目录“%1”不可写入。请让当前用户可写入该目录后再启动。</source>
        <translation>Meridel yazılımı başlatılamıyor: “%1” program dizinine yazılamıyor. Geçerli kullanıcı için yazılabilir yapıp yeniden başlatın.</translation>
    </message>
    <message>
        <source>Meridel软件未在此运行，但启动锁文件“%1”属于另一个用户，无法取得。请删除该文件后再启动。</source>
        <translation>Meridel yazılımı burada çalışmıyor, ancak başlatma kilidi dosyası “%1” başka bir kullanıcıya ait ve alınamıyor. Bu dosyayı silin ve yeniden başlatın.</translation>
    </message>
</context>
</TS>
