<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>EcgToDcm</name>
    <message>
        <source>DICOM 数据字典未加载，无法生成 DICOM 文件！</source>
        <translation>Das DICOM-Datenwörterbuch ist nicht geladen; es kann keine DICOM-Datei geschrieben werden!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不可写！</source>
        <translation>Die DICOM-Datei „%1“ ist schreibgeschützt!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”已存在，未被替换！</source>
        <translation>Die DICOM-Datei „%1“ existiert bereits und wurde nicht ersetzt!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不是本次检查的文件！</source>
        <translation>Die DICOM-Datei „%1“ gehört zu einer anderen Untersuchung!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”写入失败！</source>
        <translation>Schreiben der DICOM-Datei „%1“ fehlgeschlagen!</translation>
    </message>
    <message>
        <source>DICOM 文件只支持常规心电和节律分析记录！</source>
        <translation>DICOM-Dateien unterstützen nur Ruhe-EKG- und Rhythmusanalyse-Aufzeichnungen!</translation>
    </message>
    <message>
        <source>DICOM 文件路径为空！</source>
        <translation>Kein DICOM-Dateipfad angegeben!</translation>
    </message>
    <message>
        <source>标识 %1 有 %2 个字符，超过 DICOM 允许的 %3 个字符；标识不能截断，未写入 DICOM 文件！</source>
        <translation>Die Kennung %1 hat %2 Zeichen, mehr als die %3, die DICOM erlaubt; eine Kennung wird nie gekürzt, daher wurde keine DICOM-Datei geschrieben!</translation>
    </message>
    <message>
        <source>“%1”不是本次检查的文件，“%2”至“%3”也都已被其他文件占用；文件未被替换，未写入 DICOM 文件！</source>
        <translation>„%1“ ist nicht die Datei dieser Untersuchung, und „%2“ bis „%3“ sind ebenfalls durch andere Dateien belegt; keine Datei wurde ersetzt, keine DICOM-Datei wurde geschrieben!</translation>
    </message>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>Die EKG-Aufzeichnungsdatei „%1“ konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>心电数据文件没有有效的采集时间！</source>
        <translation>Die EKG-Aufzeichnung hat keine gültige Aufnahmezeit!</translation>
    </message>
    <message>
        <source>心电数据文件没有波形数据！</source>
        <translation>Die EKG-Aufzeichnung enthält keine Kurven!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数（%1）异常！</source>
        <translation>Die EKG-Aufzeichnung hat eine ungültige Ableitungszahl (%1)!</translation>
    </message>
    <message>
        <source>心电数据文件的采样率（%1）异常！</source>
        <translation>Die EKG-Aufzeichnung hat eine ungültige Abtastrate (%1)!</translation>
    </message>
    <message>
        <source>没有载入心电数据文件！</source>
        <translation>Keine EKG-Aufzeichnung geladen!</translation>
    </message>
    <message>
        <source>节律分析记录的通道号（%1）不是导联范围内的通道！</source>
        <translation>Der Kanal (%1) der Rhythmusaufzeichnung ist keine ihrer Ableitungen!</translation>
    </message>
</context>
</TS>
