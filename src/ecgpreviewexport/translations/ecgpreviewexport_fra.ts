<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>StdEcgExport</name>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>Impossible de lire le fichier d'enregistrement ECG “%1”!</translation>
    </message>
    <message>
        <source>没有可输出的心电数据！</source>
        <translation>Aucun enregistrement ECG à produire!</translation>
    </message>
    <message>
        <source>打印机不可用！</source>
        <translation>L'imprimante n'est pas disponible!</translation>
    </message>
    <message>
        <source>报告打印失败！</source>
        <translation>Échec de l'impression du rapport!</translation>
    </message>
    <message>
        <source>不支持的导出格式“%1”！</source>
        <translation>Format d'export “%1” non pris en charge!</translation>
    </message>
    <message>
        <source>报告文件“%1”写入失败！</source>
        <translation>Impossible d'écrire le fichier de rapport “%1”!</translation>
    </message>
    <message>
        <source>报告图片生成失败！</source>
        <translation>Impossible de créer l'image du rapport!</translation>
    </message>
    <message>
        <source>报告图片“%1”读取失败！</source>
        <translation>Impossible de lire l'image du rapport “%1”!</translation>
    </message>
</context>
<context>
    <name>StdEcgExportPaint</name>
    <message>
        <source>生成时间</source>
        <translation>Généré le</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Imprimé le</translation>
    </message>
    <message>
        <source>心电图报告</source>
        <translation>Rapport ECG</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>编号</source>
        <translation>N° patient</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>N° de lit</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>Code de Minnesota</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Validé et signé par</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Date du diagnostic</translation>
    </message>
    <message>
        <source>HR</source>
        <comment>printed page</comment>
        <translation>FC</translation>
    </message>
    <message>
        <source>PR</source>
        <comment>printed page</comment>
        <translation>PR</translation>
    </message>
    <message>
        <source>%1 bpm</source>
        <comment>printed page</comment>
        <translation>%1 bpm</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <comment>printed page</comment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1/%2 ms</source>
        <comment>printed page</comment>
        <translation>%1/%2 ms</translation>
    </message>
    <message>
        <source>%1/%2 mV</source>
        <comment>printed page</comment>
        <translation>%1/%2 mV</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <comment>printed page</comment>
        <translation>%1 mV</translation>
    </message>
</context>
<context>
    <name>StdEcgPaint</name>
    <message>
        <source>关闭</source>
        <comment>setting off</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Date d'examen</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <comment>filter frequency</comment>
        <translation>%1 Hz</translation>
    </message>
</context>
<context>
    <name>StdEcgZoomItem</name>
    <message>
        <source>鼠标双击进入波形预览界面</source>
        <translation>Double-cliquer pour revenir à l'aperçu du tracé</translation>
    </message>
</context>
</TS>
