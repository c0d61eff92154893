<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>EcgLog</name>
    <message>
        <source>EcgLog</source>
        <translation>Journal des opérations</translation>
    </message>
    <message>
        <source>操作用户</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>操作时间</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>正在导入日志信息，请等待……</source>
        <translation>Importation du journal des opérations, veuillez patienter…</translation>
    </message>
    <message>
        <source>导出日志异常！</source>
        <translation>Impossible d'exporter le journal des opérations!</translation>
    </message>
    <message>
        <source>日志已导出到：</source>
        <translation>Journal des opérations exporté vers :</translation>
    </message>
    <message>
        <source>时间设置异常！</source>
        <translation>La plage horaire n'est pas valide!</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Début: </translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Fin: </translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>Exporter le journal</translation>
    </message>
    <message>
        <source>正在导出日志信息，请等待……</source>
        <translation>Export du journal des opérations, veuillez patienter…</translation>
    </message>
    <message>
        <source>文本文件</source>
        <translation>Fichier texte</translation>
    </message>
    <message>
        <source>HTML文件</source>
        <translation>Fichier HTML</translation>
    </message>
    <message>
        <source>XML文件</source>
        <translation>Fichier XML</translation>
    </message>
    <message>
        <source>Excel数据表</source>
        <translation>Classeur Excel</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>消息级别</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>消息描述</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Créé le</translation>
    </message>
</context>
</TS>
