<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>EcgExport</name>
    <message>
        <source>报告编号：</source>
        <translation>Rapor No:</translation>
    </message>
    <message>
        <source>导出进度：</source>
        <translation>İlerleme:</translation>
    </message>
    <message>
        <source>未导出数：</source>
        <translation>Kalan:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>心电文件导出</source>
        <translation>EKG dosyası dışa aktarma</translation>
    </message>
    <message>
        <source>正在取消报告导出，请等待…</source>
        <translation>Rapor dışa aktarımı iptal ediliyor, lütfen bekleyin…</translation>
    </message>
    <message>
        <source>心电报告格式异常或不是常规心电！</source>
        <translation>EKG raporu bozuk veya istirahat EKG'si değil!</translation>
    </message>
    <message>
        <source>以下心电报告文件导出失败：</source>
        <translation>Şu EKG rapor dosyaları dışa aktarılamadı:</translation>
    </message>
    <message>
        <source>正在导出 %1 份心电报告，请等待…</source>
        <translation>%1 EKG raporu dışa aktarılıyor, lütfen bekleyin…</translation>
    </message>
    <message>
        <source>未勾选导出格式：只把心电记录文件复制到导出目录。</source>
        <translation>Hiçbir dosya biçimi işaretli değil: dışa aktarma klasörüne yalnızca kayıt dosyasının bir kopyası yazılır.</translation>
    </message>
    <message>
        <source>已导出以下文件：</source>
        <translation>Şu dosyalar dışa aktarıldı:</translation>
    </message>
</context>
<context>
    <name>EcgExportThread</name>
    <message>
        <source>心电报告不是常规心电！</source>
        <translation>EKG raporu bir istirahat EKG'si değil!</translation>
    </message>
</context>
<context>
    <name>StdExport</name>
    <message>
        <source>导出格式不可用！</source>
        <translation>Dışa aktarma biçimi kullanılamıyor!</translation>
    </message>
    <message>
        <source>导出设置异常！</source>
        <translation>Dışa aktarma ayarları geçersiz!</translation>
    </message>
    <message>
        <source>保存心电临时文件失败！</source>
        <translation>Geçici EKG dosyası kaydedilemedi!</translation>
    </message>
    <message>
        <source>诊断数据格式异常！</source>
        <translation>Tanı verileri geçersiz!</translation>
    </message>
    <message>
        <source>心电文件打开失败！</source>
        <translation>EKG dosyası açılamadı!</translation>
    </message>
    <message>
        <source>导出路径为空！</source>
        <translation>Dışa aktarma klasörü ayarlanmamış!</translation>
    </message>
    <message>
        <source>无法创建导出目录！</source>
        <translation>Dışa aktarma klasörü oluşturulamıyor!</translation>
    </message>
    <message>
        <source>导出文件不在导出目录内！</source>
        <translation>Dışa aktarılan dosya dışa aktarma klasörünün dışında!</translation>
    </message>
    <message>
        <source>DICOM 文件已写入，但以下字段过长，已截断：%1</source>
        <translation>DICOM dosyası yazıldı, ancak şu değerler çok uzun olduğu için kısaltıldı: %1</translation>
    </message>
    <message>
        <source>该文件不是本次检查的文件，未被替换；本次检查的 DICOM 文件已写入“%1”。</source>
        <translation>Bu dosya bu tetkike ait değil ve değiştirilmedi; bu tetkikin DICOM dosyası “%1” olarak yazıldı.</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>bellek yetersiz</translation>
    </message>
    <message>
        <source>导出时出错（%1）！</source>
        <translation>Dışa aktarma hatası (%1)!</translation>
    </message>
</context>
<context>
    <name>StdTextExport</name>
    <message>
        <source>文本模板文件格式异常！</source>
        <translation>Metin şablonu geçersiz!</translation>
    </message>
    <message>
        <source>心电文件未打开！</source>
        <translation>Açık EKG dosyası yok!</translation>
    </message>
    <message>
        <source>文本模板文件读取失败！</source>
        <translation>Metin şablonu okunamadı!</translation>
    </message>
</context>
</TS>
