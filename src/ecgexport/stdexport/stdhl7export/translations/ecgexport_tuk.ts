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
        <translation>HL7 şema klasörü “%1” oluşturulamadı!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法写入（%2）！</source>
        <translation>HL7 şema dosyası “%1” yazılamadı (%2)!</translation>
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
<context>
    <name>SchemaFile</name>
    <message>
        <source>所在文件夹属于其他用户</source>
        <translation>klasörü başka bir kullanıcıya ait</translation>
    </message>
    <message>
        <source>属于其他用户</source>
        <translation>başka bir kullanıcıya ait</translation>
    </message>
    <message>
        <source>所在文件夹可被其他用户修改</source>
        <translation>klasörü diğer kullanıcılar tarafından değiştirilebilir</translation>
    </message>
    <message>
        <source>可被其他用户修改</source>
        <translation>diğer kullanıcılar tarafından değiştirilebilir</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>大于%1 MiB</source>
        <translation>%1 MiB'den büyük</translation>
    </message>
    <message>
        <source>不是有效的UTF-8文本</source>
        <translation>geçerli bir UTF-8 metni değil</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法读取（%2）！</source>
        <translation>HL7 şema dosyası “%1” okunamadı (%2)!</translation>
    </message>
    <message>
        <source>XML格式异常</source>
        <translation>XML biçimi hatalı</translation>
    </message>
    <message>
        <source>层次过深或内容过多</source>
        <translation>çok derin iç içe veya çok büyük</translation>
    </message>
    <message>
        <source>未包含“%1”</source>
        <translation>“%1” içermiyor</translation>
    </message>
</context>
</TS>
