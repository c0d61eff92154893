<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>EcgPrint</name>
    <message>
        <source>报告编号：</source>
        <translation>Rapor No:</translation>
    </message>
    <message>
        <source>心电文件打印</source>
        <translation>EKG dosyası yazdırma</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>PDF olarak dışa aktar</translation>
    </message>
    <message>
        <source>正在生成心电报告打印文档，请等待…</source>
        <translation>Yazdırılacak EKG raporu oluşturuluyor, lütfen bekleyin…</translation>
    </message>
    <message>
        <source>正在打印心电报告，请等待…</source>
        <translation>EKG raporu yazdırılıyor, lütfen bekleyin…</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Yazdırma hatası, lütfen yazıcıyı kontrol edin!</translation>
    </message>
</context>
</TS>
