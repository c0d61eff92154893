<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>EcgToDcm</name>
    <message>
        <source>DICOM 数据字典未加载，无法生成 DICOM 文件！</source>
        <translation>DICOM rječnik podataka nije učitan; DICOM datoteka se ne može zapisati!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不可写！</source>
        <translation>DICOM datoteka „%1” je samo za čitanje!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”已存在，未被替换！</source>
        <translation>DICOM datoteka „%1” već postoji i nije zamijenjena!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不是本次检查的文件！</source>
        <translation>DICOM datoteka „%1” pripada drugoj pretrazi!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”写入失败！</source>
        <translation>Zapisivanje DICOM datoteke „%1” nije uspjelo!</translation>
    </message>
    <message>
        <source>DICOM 文件只支持常规心电和节律分析记录！</source>
        <translation>DICOM datoteke podržavaju samo zapise EKG-a u mirovanju i analize ritma!</translation>
    </message>
    <message>
        <source>DICOM 文件路径为空！</source>
        <translation>Putanja DICOM datoteke nije zadana!</translation>
    </message>
    <message>
        <source>标识 %1 有 %2 个字符，超过 DICOM 允许的 %3 个字符；标识不能截断，未写入 DICOM 文件！</source>
        <translation>Identifikator %1 ima %2 znakova, više od %3 koje dopušta DICOM; identifikator se nikada ne skraćuje, stoga DICOM datoteka nije zapisana!</translation>
    </message>
    <message>
        <source>“%1”不是本次检查的文件，“%2”至“%3”也都已被其他文件占用；文件未被替换，未写入 DICOM 文件！</source>
        <translation>„%1” nije datoteka ove pretrage, a nazive od „%2” do „%3” također zauzimaju druge datoteke; nijedna datoteka nije zamijenjena i nije zapisana DICOM datoteka!</translation>
    </message>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>Datoteku EKG zapisa „%1” nije moguće pročitati!</translation>
    </message>
    <message>
        <source>心电数据文件没有有效的采集时间！</source>
        <translation>EKG zapis nema valjano vrijeme snimanja!</translation>
    </message>
    <message>
        <source>心电数据文件没有波形数据！</source>
        <translation>EKG zapis ne sadrži krivulje!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数（%1）异常！</source>
        <translation>EKG zapis ima neispravan broj odvoda (%1)!</translation>
    </message>
    <message>
        <source>心电数据文件的采样率（%1）异常！</source>
        <translation>EKG zapis ima neispravnu frekvenciju uzorkovanja (%1)!</translation>
    </message>
    <message>
        <source>没有载入心电数据文件！</source>
        <translation>EKG zapis nije učitan!</translation>
    </message>
    <message>
        <source>节律分析记录的通道号（%1）不是导联范围内的通道！</source>
        <translation>Kanal (%1) zapisa ritma nije jedan od njegovih odvoda!</translation>
    </message>
</context>
</TS>
