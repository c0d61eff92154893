<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>StdEcgExport</name>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>EKG kayıt dosyası “%1” okunamadı!</translation>
    </message>
    <message>
        <source>没有可输出的心电数据！</source>
        <translation>Çıktısı alınacak EKG kaydı yok!</translation>
    </message>
    <message>
        <source>打印机不可用！</source>
        <translation>Yazıcı kullanılamıyor!</translation>
    </message>
    <message>
        <source>报告打印失败！</source>
        <translation>Rapor yazdırılamadı!</translation>
    </message>
    <message>
        <source>不支持的导出格式“%1”！</source>
        <translation>Desteklenmeyen dışa aktarma biçimi “%1”!</translation>
    </message>
    <message>
        <source>报告文件“%1”写入失败！</source>
        <translation>Rapor dosyası “%1” yazılamadı!</translation>
    </message>
    <message>
        <source>报告图片生成失败！</source>
        <translation>Rapor görüntüsü oluşturulamadı!</translation>
    </message>
    <message>
        <source>报告图片“%1”读取失败！</source>
        <translation>Rapor görüntüsü “%1” okunamadı!</translation>
    </message>
</context>
<context>
    <name>StdEcgExportPaint</name>
    <message>
        <source>生成时间</source>
        <translation>Oluşturulma</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Yazdırılma</translation>
    </message>
    <message>
        <source>心电图报告</source>
        <translation>EKG Raporu</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Hasta No</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ad Soyad</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Cinsiyet</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Yaş</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Bölüm</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Yatak No</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>Minnesota kodu</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Tanı</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Onaylayan ve imzalayan</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Tanı zamanı</translation>
    </message>
    <message>
        <source>HR</source>
        <comment>printed page</comment>
        <translation>KH</translation>
    </message>
    <message>
        <source>PR</source>
        <comment>printed page</comment>
        <translation>PR</translation>
    </message>
    <message>
        <source>%1 bpm</source>
        <comment>printed page</comment>
        <translation>%1 atım/dk</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <comment>printed page</comment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1/%2 ms</source>
        <comment>printed page</comment>
        <translation>%1/%2 ms</translation>
    </message>
    <message>
        <source>%1/%2 mV</source>
        <comment>printed page</comment>
        <translation>%1/%2 mV</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <comment>printed page</comment>
        <translation>%1 mV</translation>
    </message>
</context>
<context>
    <name>StdEcgPaint</name>
    <message>
        <source>关闭</source>
        <comment>setting off</comment>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Tetkik zamanı</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <comment>filter frequency</comment>
        <translation>%1 Hz</translation>
    </message>
</context>
<context>
    <name>StdEcgZoomItem</name>
    <message>
        <source>鼠标双击进入波形预览界面</source>
        <translation>Dalga formu önizlemesine dönmek için çift tıklayın</translation>
    </message>
</context>
</TS>
