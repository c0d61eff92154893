<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>EcgCompare</name>
    <message>
        <source>EcgCompare</source>
        <translation>Rapor karşılaştırma</translation>
    </message>
    <message>
        <source>只支持常规心电图对比！</source>
        <translation>Yalnızca istirahat EKG raporları karşılaştırılabilir!</translation>
    </message>
    <message>
        <source>心电文件不存在！</source>
        <translation>EKG dosyası bulunamadı!</translation>
    </message>
    <message>
        <source>心电文件格式异常！</source>
        <translation>EKG dosyası bozuk veya biçimi bilinmiyor!</translation>
    </message>
    <message>
        <source>心电报告类型不一致！</source>
        <translation>İki EKG raporu farklı tetkik türlerine ait!</translation>
    </message>
    <message>
        <source>心电报告导联数不一致！</source>
        <translation>İki EKG raporunun derivasyon sayısı farklı!</translation>
    </message>
</context>
<context>
    <name>StdCompare</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Senkron</translation>
    </message>
    <message>
        <source>异步</source>
        <translation>Ayrı</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Ölç</translation>
    </message>
    <message>
        <source>取消测量</source>
        <translation>Ölçümü bitir</translation>
    </message>
    <message>
        <source>6导</source>
        <translation>6 der.</translation>
    </message>
    <message>
        <source>12导</source>
        <translation>12 der.</translation>
    </message>
    <message>
        <source>15导</source>
        <translation>15 der.</translation>
    </message>
    <message>
        <source>18导</source>
        <translation>18 der.</translation>
    </message>
    <message>
        <source>肢导</source>
        <translation>Ekstremite</translation>
    </message>
    <message>
        <source>胸导</source>
        <translation>Prekordiyal</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Sağ prekordiyal</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Sağ prekordiyal ve posterior</translation>
    </message>
</context>
<context>
    <name>StdWaveWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
</TS>
