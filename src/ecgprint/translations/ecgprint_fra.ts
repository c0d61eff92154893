<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>EcgPrint</name>
    <message>
        <source>报告编号：</source>
        <translation>N° de rapport:</translation>
    </message>
    <message>
        <source>心电文件打印</source>
        <translation>Impression de fichiers ECG</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>正在生成心电报告打印文档，请等待…</source>
        <translation>Génération du rapport ECG à imprimer, veuillez patienter…</translation>
    </message>
    <message>
        <source>正在打印心电报告，请等待…</source>
        <translation>Impression du rapport ECG, veuillez patienter…</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Échec de l'impression, veuillez vérifier l'imprimante!</translation>
    </message>
</context>
</TS>
