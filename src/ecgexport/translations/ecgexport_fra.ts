<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>EcgExport</name>
    <message>
        <source>报告编号：</source>
        <translation>N° de rapport:</translation>
    </message>
    <message>
        <source>导出进度：</source>
        <translation>Progression:</translation>
    </message>
    <message>
        <source>未导出数：</source>
        <translation>Restants:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>心电文件导出</source>
        <translation>Export de fichiers ECG</translation>
    </message>
    <message>
        <source>正在取消报告导出，请等待…</source>
        <translation>Annulation de l'export des rapports, veuillez patienter…</translation>
    </message>
    <message>
        <source>心电报告格式异常或不是常规心电！</source>
        <translation>Le rapport ECG est endommagé ou n'est pas un ECG de repos!</translation>
    </message>
    <message>
        <source>以下心电报告文件导出失败：</source>
        <translation>Les fichiers de rapport ECG suivants n'ont pas été exportés:</translation>
    </message>
    <message>
        <source>正在导出 %1 份心电报告，请等待…</source>
        <translation>Export des rapports ECG (%1) en cours, veuillez patienter…</translation>
    </message>
    <message>
        <source>未勾选导出格式：只把心电记录文件复制到导出目录。</source>
        <translation>Aucun format n'est coché: seule une copie du fichier d'enregistrement est écrite dans le dossier d'exportation.</translation>
    </message>
    <message>
        <source>已导出以下文件：</source>
        <translation>Les fichiers suivants ont été exportés:</translation>
    </message>
</context>
<context>
    <name>EcgExportThread</name>
    <message>
        <source>心电报告不是常规心电！</source>
        <translation>Le rapport ECG n'est pas un ECG de repos!</translation>
    </message>
</context>
<context>
    <name>StdExport</name>
    <message>
        <source>导出格式不可用！</source>
        <translation>Format d'export non disponible!</translation>
    </message>
    <message>
        <source>导出设置异常！</source>
        <translation>Les paramètres d'export ne sont pas valides!</translation>
    </message>
    <message>
        <source>保存心电临时文件失败！</source>
        <translation>Échec de l'enregistrement du fichier ECG temporaire!</translation>
    </message>
    <message>
        <source>诊断数据格式异常！</source>
        <translation>Les données de diagnostic ne sont pas valides!</translation>
    </message>
    <message>
        <source>心电文件打开失败！</source>
        <translation>Échec de l'ouverture du fichier ECG!</translation>
    </message>
    <message>
        <source>导出路径为空！</source>
        <translation>Aucun dossier d'export défini!</translation>
    </message>
    <message>
        <source>无法创建导出目录！</source>
        <translation>Impossible de créer le dossier d'export!</translation>
    </message>
    <message>
        <source>导出文件不在导出目录内！</source>
        <translation>Le fichier d'export se trouve hors du dossier d'export!</translation>
    </message>
    <message>
        <source>DICOM 文件已写入，但以下字段过长，已截断：%1</source>
        <translation>Le fichier DICOM a été écrit, mais ces valeurs étaient trop longues et ont été tronquées : %1</translation>
    </message>
    <message>
        <source>该文件不是本次检查的文件，未被替换；本次检查的 DICOM 文件已写入“%1”。</source>
        <translation>Ce fichier n’appartient pas à cet examen et n’a pas été remplacé; le fichier DICOM de cet examen a été écrit sous “%1”.</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>导出时出错（%1）！</source>
        <translation>Erreur d’export (%1)!</translation>
    </message>
</context>
<context>
    <name>StdTextExport</name>
    <message>
        <source>文本模板文件格式异常！</source>
        <translation>Le modèle de texte n'est pas valide!</translation>
    </message>
    <message>
        <source>心电文件未打开！</source>
        <translation>Aucun fichier ECG ouvert!</translation>
    </message>
    <message>
        <source>文本模板文件读取失败！</source>
        <translation>Échec de la lecture du modèle de texte!</translation>
    </message>
</context>
</TS>
