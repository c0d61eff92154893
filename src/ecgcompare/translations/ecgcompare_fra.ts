<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>EcgCompare</name>
    <message>
        <source>EcgCompare</source>
        <translation>Comparaison de rapports</translation>
    </message>
    <message>
        <source>只支持常规心电图对比！</source>
        <translation>Seuls les rapports d'ECG de repos peuvent être comparés!</translation>
    </message>
    <message>
        <source>心电文件不存在！</source>
        <translation>Le fichier ECG n'existe pas!</translation>
    </message>
    <message>
        <source>心电文件格式异常！</source>
        <translation>Le fichier ECG est endommagé ou de format inconnu!</translation>
    </message>
    <message>
        <source>心电报告类型不一致！</source>
        <translation>Les deux rapports ECG sont de types d'examen différents!</translation>
    </message>
    <message>
        <source>心电报告导联数不一致！</source>
        <translation>Les deux rapports ECG n'ont pas le même nombre de dérivations!</translation>
    </message>
</context>
<context>
    <name>StdCompare</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Synchrone</translation>
    </message>
    <message>
        <source>异步</source>
        <translation>Séparé</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>取消测量</source>
        <translation>Fin mesure</translation>
    </message>
    <message>
        <source>6导</source>
        <translation>6 dériv.</translation>
    </message>
    <message>
        <source>12导</source>
        <translation>12 dériv.</translation>
    </message>
    <message>
        <source>15导</source>
        <translation>15 dériv.</translation>
    </message>
    <message>
        <source>18导</source>
        <translation>18 dériv.</translation>
    </message>
    <message>
        <source>肢导</source>
        <translation>Dériv. membres</translation>
    </message>
    <message>
        <source>胸导</source>
        <translation>Précordiales</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Précord. droites</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Précord. droites + post.</translation>
    </message>
</context>
<context>
    <name>StdWaveWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
</TS>
