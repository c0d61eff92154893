<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>EcgToHl7</name>
    <message>
        <source>HL7文件导出已取消！</source>
        <translation>Der HL7-Export wurde abgebrochen!</translation>
    </message>
    <message>
        <source>心电数据文件读取失败！</source>
        <translation>Die EKG-Aufzeichnungsdatei konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>HL7文件只支持常规心电图和节律分析记录！</source>
        <translation>HL7-Dateien unterstützen nur Standard-EKG- und Rhythmusanalyse-Aufzeichnungen!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数异常！</source>
        <translation>Die EKG-Aufzeichnungsdatei hat eine nicht unterstützte Ableitungszahl!</translation>
    </message>
    <message>
        <source>心电数据文件没有记录时间！</source>
        <translation>Die EKG-Aufzeichnungsdatei hat keine Aufnahmezeit!</translation>
    </message>
    <message>
        <source>HL7模板文件夹“%1”无法创建！</source>
        <translation>Der HL7-Schemaordner „%1“ konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法写入（%2）！</source>
        <translation>Die HL7-Schemadatei „%1“ konnte nicht geschrieben werden (%2)!</translation>
    </message>
    <message>
        <source>HL7模板文件格式异常！</source>
        <translation>Die HL7-Schemadatei ist fehlerhaft!</translation>
    </message>
    <message>
        <source>HL7文件“%1”写入失败（%2）！</source>
        <translation>Die HL7-Datei „%1“ konnte nicht geschrieben werden (%2)!</translation>
    </message>
</context>
<context>
    <name>SchemaFile</name>
    <message>
        <source>所在文件夹属于其他用户</source>
        <translation>ihr Ordner gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>属于其他用户</source>
        <translation>gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>所在文件夹可被其他用户修改</source>
        <translation>ihr Ordner ist für andere Benutzer beschreibbar</translation>
    </message>
    <message>
        <source>可被其他用户修改</source>
        <translation>für andere Benutzer beschreibbar</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>大于%1 MiB</source>
        <translation>größer als %1 MiB</translation>
    </message>
    <message>
        <source>不是有效的UTF-8文本</source>
        <translation>kein gültiger UTF-8-Text</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法读取（%2）！</source>
        <translation>Die HL7-Schemadatei „%1“ konnte nicht gelesen werden (%2)!</translation>
    </message>
    <message>
        <source>XML格式异常</source>
        <translation>kein wohlgeformtes XML</translation>
    </message>
    <message>
        <source>层次过深或内容过多</source>
        <translation>zu tief verschachtelt oder zu groß</translation>
    </message>
    <message>
        <source>未包含“%1”</source>
        <translation>bindet „%1“ nicht ein</translation>
    </message>
</context>
</TS>
