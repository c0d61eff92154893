<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>EcgToHl7</name>
    <message>
        <source>HL7文件导出已取消！</source>
        <translation>L'export HL7 a été annulé!</translation>
    </message>
    <message>
        <source>心电数据文件读取失败！</source>
        <translation>Impossible de lire le fichier d'enregistrement ECG!</translation>
    </message>
    <message>
        <source>HL7文件只支持常规心电图和节律分析记录！</source>
        <translation>Les fichiers HL7 ne prennent en charge que les enregistrements d'ECG standard et d'analyse du rythme!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数异常！</source>
        <translation>Le fichier d'enregistrement ECG a un nombre de dérivations non pris en charge!</translation>
    </message>
    <message>
        <source>心电数据文件没有记录时间！</source>
        <translation>Le fichier d'enregistrement ECG n'a pas d'heure d'enregistrement!</translation>
    </message>
    <message>
        <source>HL7模板文件夹“%1”无法创建！</source>
        <translation>Impossible de créer le dossier de schémas HL7 “%1”!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法写入（%2）！</source>
        <translation>Impossible d’écrire le fichier de schéma HL7 “%1” (%2)!</translation>
    </message>
    <message>
        <source>HL7模板文件格式异常！</source>
        <translation>Le fichier de schéma HL7 est mal formé!</translation>
    </message>
    <message>
        <source>HL7文件“%1”写入失败（%2）！</source>
        <translation>Impossible d'écrire le fichier HL7 “%1” (%2)!</translation>
    </message>
</context>
<context>
    <name>SchemaFile</name>
    <message>
        <source>所在文件夹属于其他用户</source>
        <translation>son dossier appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>属于其他用户</source>
        <translation>appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>所在文件夹可被其他用户修改</source>
        <translation>son dossier est modifiable par d’autres utilisateurs</translation>
    </message>
    <message>
        <source>可被其他用户修改</source>
        <translation>modifiable par d’autres utilisateurs</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>大于%1 MiB</source>
        <translation>plus de %1 Mio</translation>
    </message>
    <message>
        <source>不是有效的UTF-8文本</source>
        <translation>texte UTF-8 non valide</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法读取（%2）！</source>
        <translation>Impossible de lire le fichier de schéma HL7 “%1” (%2)!</translation>
    </message>
    <message>
        <source>XML格式异常</source>
        <translation>XML mal formé</translation>
    </message>
    <message>
        <source>层次过深或内容过多</source>
        <translation>imbrication trop profonde ou contenu trop volumineux</translation>
    </message>
    <message>
        <source>未包含“%1”</source>
        <translation>n’inclut pas “%1”</translation>
    </message>
</context>
</TS>
