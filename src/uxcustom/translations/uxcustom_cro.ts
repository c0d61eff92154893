<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>版权所有 © Meridel 医疗科技  保留所有权利</source>
        <translation>Copyright © Meridel Medical Technology. Sva prava pridržana.</translation>
    </message>
    <message>
        <source>Meridel Veltrin 静息心电工作站</source>
        <translation>Meridel Veltrin – radna stanica za EKG u mirovanju</translation>
    </message>
    <message>
        <source>产品名称：Meridel Veltrin 静息心电工作站
生产厂家：Meridel 医疗科技
本软件供具备资质的医务人员使用，诊断结论须经医师确认。</source>
        <translation>Proizvod: Meridel Veltrin – radna stanica za EKG u mirovanju
Proizvođač: Meridel Medical Technology
Ovaj je softver namijenjen kvalificiranom medicinskom osoblju; svaki dijagnostički zaključak mora potvrditi liječnik.</translation>
    </message>
</context>
<context>
    <name>UxMainWidget</name>
    <message>
        <source>最小化</source>
        <translation>Minimiziraj</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maksimiziraj</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Vrati</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>UxEditWidget</name>
    <message>
        <source>删除</source>
        <translation>Izbriši</translation>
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
        <translation>već postoji!</translation>
    </message>
    <message>
        <source>不能为空！</source>
        <translation> ne smije biti prazno!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>Želite li doista izbrisati</translation>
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
        <translation>Prva stranica</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Prethodna stranica</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Sljedeća stranica</translation>
    </message>
    <message>
        <source>尾页</source>
        <translation>Zadnja stranica</translation>
    </message>
    <message>
        <source>每页显示</source>
        <translation>Prikaži</translation>
    </message>
    <message>
        <source>条</source>
        <translation>redaka</translation>
    </message>
    <message>
        <source>共</source>
        <translation>Ukupno</translation>
    </message>
    <message>
        <source>总页数</source>
        <translation>Broj stranica</translation>
    </message>
</context>
<context>
    <name>UxPrintPreviewDialog</name>
    <message>
        <source>打印预览</source>
        <translation>Pretpregled ispisa</translation>
    </message>
</context>
<context>
    <name>UxPrivate::UxCentralWidget</name>
    <message>
        <source>最大化</source>
        <translation>Maksimiziraj</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Vrati</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Umanji</translation>
    </message>
    <message>
        <source>缩小当前视图</source>
        <translation>Umanji trenutni prikaz</translation>
    </message>
    <message>
        <source>显示比例</source>
        <translation>Mjerilo</translation>
    </message>
    <message>
        <source>选择当前文档的显示比例</source>
        <translation>Odaberite mjerilo prikaza</translation>
    </message>
    <message>
        <source>大小。</source>
        <translation>trenutnog dokumenta.</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Uvećaj</translation>
    </message>
    <message>
        <source>放大当前视图</source>
        <translation>Uvećaj trenutni prikaz</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Ispiši</translation>
    </message>
    <message>
        <source>可对打印做详细设置，</source>
        <translation>Detaljne postavke ispisa,</translation>
    </message>
    <message>
        <source>如选择打印机、打印页数、</source>
        <translation>npr. pisač, stranice,</translation>
    </message>
    <message>
        <source>打印份数或者打印等。</source>
        <translation>broj kopija i drugo.</translation>
    </message>
    <message>
        <source>直接打印</source>
        <translation>Izravan ispis</translation>
    </message>
    <message>
        <source>直接打印，</source>
        <translation>Izravan ispis,</translation>
    </message>
    <message>
        <source>跳过打印机、打印页数、</source>
        <translation>bez odabira pisača, stranica,</translation>
    </message>
    <message>
        <source>打印份数等配置。</source>
        <translation>broja kopija i drugih postavki.</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>Izvoz u PDF</translation>
    </message>
</context>
<context>
    <name>UxEcgVocabulary</name>
    <message>
        <source>男</source>
        <translation>Muški</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Ženski</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Nepoznato</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>god.</translation>
    </message>
    <message>
        <source>月</source>
        <translation>mj.</translation>
    </message>
    <message>
        <source>天</source>
        <translation>dana</translation>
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
        <translation>Standardni</translation>
    </message>
    <message>
        <source>后壁</source>
        <translation>Stražnji</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Desni prekordijalni</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Desni prekord. i stražnji</translation>
    </message>
    <message>
        <source>上一肋间</source>
        <translation>Interkostalni prostor više</translation>
    </message>
    <message>
        <source>下一肋间</source>
        <translation>Interkostalni prostor niže</translation>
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
        <translation>Prilagođeno</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>EKG u mirovanju</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>EKG u mirovanju</translation>
    </message>
    <message>
        <source>标准心电</source>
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
        <source>频谱</source>
        <translation>Spektar</translation>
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
        <source>节律分析</source>
        <translation>Analiza ritma</translation>
    </message>
    <message numerus="yes">
        <source>%n 岁</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n godina</numerusform>
            <numerusform>%n godine</numerusform>
            <numerusform>%n godina</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个月</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n mjesec</numerusform>
            <numerusform>%n mjeseca</numerusform>
            <numerusform>%n mjeseci</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 天</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n dan</numerusform>
            <numerusform>%n dana</numerusform>
            <numerusform>%n dana</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UxSingleInstance</name>
    <message>
        <source>Meridel软件未在此运行，但启动锁的位置上有文件夹“%1”，无法取得启动锁。请删除该文件夹后再启动。</source>
        <translation>Meridel ovdje nije pokrenut, ali na mjestu njegove zaključane datoteke pokretanja nalazi se mapa „%1”, pa se zaključavanje ne može preuzeti. Izbrišite tu mapu i pokrenite ponovno.</translation>
    </message>
    <message>
        <source>Meridel软件无法启动：程序目录“%1”不可写入。请让当前用户可写入该目录后再启动。</source>
        <translation>Meridel se ne može pokrenuti: u direktorij programa „%1” ne može se pisati. Omogućite pisanje trenutnom korisniku i pokrenite ponovno.</translation>
    </message>
    <message>
        <source>Meridel软件未在此运行，但启动锁文件“%1”属于另一个用户，无法取得。请删除该文件后再启动。</source>
        <translation>Meridel softver ovdje nije pokrenut, ali datoteka zaključavanja pokretanja „%1” pripada drugom korisniku i ne može se preuzeti. Izbrišite tu datoteku i pokrenite ponovno.</translation>
    </message>
</context>
</TS>
