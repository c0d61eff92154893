<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>EcgToDcm</name>
    <message>
        <source>DICOM 数据字典未加载，无法生成 DICOM 文件！</source>
        <translation>DICOM veri sözlüğü yüklenmedi; DICOM dosyası yazılamaz!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不可写！</source>
        <translation>DICOM dosyası “%1” salt okunur!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”已存在，未被替换！</source>
        <translation>DICOM dosyası “%1” zaten var ve değiştirilmedi!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不是本次检查的文件！</source>
        <translation>DICOM dosyası “%1” başka bir tetkike ait!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”写入失败！</source>
        <translation>DICOM dosyası “%1” yazılamadı!</translation>
    </message>
    <message>
        <source>DICOM 文件只支持常规心电和节律分析记录！</source>
        <translation>DICOM dosyaları yalnızca istirahat EKG ve ritim analizi kayıtlarını destekler!</translation>
    </message>
    <message>
        <source>DICOM 文件路径为空！</source>
        <translation>DICOM dosya yolu belirtilmedi!</translation>
    </message>
    <message>
        <source>标识 %1 有 %2 个字符，超过 DICOM 允许的 %3 个字符；标识不能截断，未写入 DICOM 文件！</source>
        <translation>%1 tanımlayıcısında %2 karakter var, DICOM'un izin verdiği %3 karakterden fazla; tanımlayıcı asla kısaltılmaz, bu nedenle DICOM dosyası yazılmadı!</translation>
    </message>
    <message>
        <source>“%1”不是本次检查的文件，“%2”至“%3”也都已被其他文件占用；文件未被替换，未写入 DICOM 文件！</source>
        <translation>“%1” bu tetkikin dosyası değil ve “%2” ile “%3” arasındaki adlar da başka dosyalarca kullanılıyor; hiçbir dosya değiştirilmedi, DICOM dosyası yazılmadı!</translation>
    </message>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>EKG kayıt dosyası “%1” okunamadı!</translation>
    </message>
    <message>
        <source>心电数据文件没有有效的采集时间！</source>
        <translation>EKG kaydının geçerli bir kayıt zamanı yok!</translation>
    </message>
    <message>
        <source>心电数据文件没有波形数据！</source>
        <translation>EKG kaydında dalga formu yok!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数（%1）异常！</source>
        <translation>EKG kaydının derivasyon sayısı (%1) geçersiz!</translation>
    </message>
    <message>
        <source>心电数据文件的采样率（%1）异常！</source>
        <translation>EKG kaydının örnekleme hızı (%1) geçersiz!</translation>
    </message>
    <message>
        <source>没有载入心电数据文件！</source>
        <translation>EKG kaydı yüklenmedi!</translation>
    </message>
    <message>
        <source>节律分析记录的通道号（%1）不是导联范围内的通道！</source>
        <translation>Ritim kaydının kanalı (%1) derivasyonlarından biri değil!</translation>
    </message>
</context>
</TS>
