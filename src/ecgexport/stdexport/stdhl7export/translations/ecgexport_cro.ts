<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>EcgToHl7</name>
    <message>
        <source>HL7文件导出已取消！</source>
        <translation>Izvoz u HL7 je otkazan!</translation>
    </message>
    <message>
        <source>心电数据文件读取失败！</source>
        <translation>Datoteku EKG zapisa nije moguće pročitati!</translation>
    </message>
    <message>
        <source>HL7文件只支持常规心电图和节律分析记录！</source>
        <translation>HL7 datoteke podržavaju samo zapise EKG-a u mirovanju i analize ritma!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数异常！</source>
        <translation>Datoteka EKG zapisa ima nepodržan broj odvoda!</translation>
    </message>
    <message>
        <source>心电数据文件没有记录时间！</source>
        <translation>Datoteka EKG zapisa nema vrijeme snimanja!</translation>
    </message>
    <message>
        <source>HL7模板文件夹“%1”无法创建！</source>
        <translation>Mapu HL7 predložaka „%1” nije moguće stvoriti!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法写入（%2）！</source>
        <translation>HL7 predložak „%1” nije moguće zapisati (%2)!</translation>
    </message>
    <message>
        <source>HL7模板文件格式异常！</source>
        <translation>HL7 predložak ima neispravan format!</translation>
    </message>
    <message>
        <source>HL7文件“%1”写入失败（%2）！</source>
        <translation>HL7 datoteku „%1” nije moguće zapisati (%2)!</translation>
    </message>
</context>
<context>
    <name>SchemaFile</name>
    <message>
        <source>所在文件夹属于其他用户</source>
        <translation>njezina mapa pripada drugom korisniku</translation>
    </message>
    <message>
        <source>属于其他用户</source>
        <translation>pripada drugom korisniku</translation>
    </message>
    <message>
        <source>所在文件夹可被其他用户修改</source>
        <translation>drugi korisnici mogu mijenjati njezinu mapu</translation>
    </message>
    <message>
        <source>可被其他用户修改</source>
        <translation>drugi korisnici je mogu mijenjati</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>nije obična datoteka</translation>
    </message>
    <message>
        <source>大于%1 MiB</source>
        <translation>veća od %1 MiB</translation>
    </message>
    <message>
        <source>不是有效的UTF-8文本</source>
        <translation>nije valjan UTF-8 tekst</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法读取（%2）！</source>
        <translation>HL7 predložak „%1” nije moguće pročitati (%2)!</translation>
    </message>
    <message>
        <source>XML格式异常</source>
        <translation>neispravan XML</translation>
    </message>
    <message>
        <source>层次过深或内容过多</source>
        <translation>preduboko ugniježđeno ili prevelik sadržaj</translation>
    </message>
    <message>
        <source>未包含“%1”</source>
        <translation>ne uključuje „%1”</translation>
    </message>
</context>
</TS>
