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
        <source>HL7模板文件“%1”无法读取！</source>
        <translation>Die HL7-Schemadatei „%1“ konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”缺失！</source>
        <translation>Die HL7-Schemadatei „%1“ fehlt!</translation>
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
</TS>
