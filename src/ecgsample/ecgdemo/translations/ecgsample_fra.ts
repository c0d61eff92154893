<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>EcgDemo</name>
    <message>
        <source>心电文件名不能为空！</source>
        <translation>Le nom du fichier ECG ne doit pas être vide!</translation>
    </message>
    <message>
        <source>心电文件不存在！-- </source>
        <translation>Le fichier ECG n'existe pas! -- </translation>
    </message>
    <message>
        <source>心电文件加载失败！-- </source>
        <translation>Impossible de charger le fichier ECG! -- </translation>
    </message>
    <message>
        <source>传入心电类型与文件中心电类型不一致！-- </source>
        <translation>Le type d'ECG demandé diffère du type du fichier! -- </translation>
    </message>
</context>
</TS>
