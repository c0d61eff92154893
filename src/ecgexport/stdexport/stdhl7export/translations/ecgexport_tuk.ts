<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>EcgToHl7</name>
    <message>
        <source>HL7文件导出已取消！</source>
        <translation>HL7 dışa aktarımı iptal edildi!</translation>
    </message>
    <message>
        <source>心电数据文件读取失败！</source>
        <translation>EKG kayıt dosyası okunamadı!</translation>
    </message>
    <message>
        <source>HL7文件只支持常规心电图和节律分析记录！</source>
        <translation>HL7 dosyaları yalnızca standart EKG ve ritim analizi kayıtlarını destekler!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数异常！</source>
        <translation>EKG kayıt dosyasının derivasyon sayısı desteklenmiyor!</translation>
    </message>
    <message>
        <source>心电数据文件没有记录时间！</source>
        <translation>EKG kayıt dosyasında kayıt zamanı yok!</translation>
    </message>
    <message>
        <source>HL7模板文件夹“%1”无法创建！</source>
        <translation>HL7 şema bukjasy “%1” döredilip bilinmedi!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法写入（%2）！</source>
        <translation>HL7 şema dosyası “%1” ýazylyp bilinmedi (%2)!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法读取！</source>
        <translation>HL7 şema dosyası “%1” okunamadı!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”缺失！</source>
        <translation>HL7 şema dosyası “%1” eksik!</translation>
    </message>
    <message>
        <source>HL7模板文件格式异常！</source>
        <translation>HL7 şema dosyası bozuk!</translation>
    </message>
    <message>
        <source>HL7文件“%1”写入失败（%2）！</source>
        <translation>HL7 dosyası “%1” yazılamadı (%2)!</translation>
    </message>
</context>
</TS>
