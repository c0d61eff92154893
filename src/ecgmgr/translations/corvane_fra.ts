<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>EcgFileThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Interrogation des données, veuillez patienter…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>L'interrogation est terminée!</translation>
    </message>
    <message>
        <source>正在检索数据信息，请等待……</source>
        <translation>Recherche des données, veuillez patienter…</translation>
    </message>
    <message>
        <source>检索数据信息完成！</source>
        <translation>Recherche des données terminée!</translation>
    </message>
</context>
<context>
    <name>EcgFileList</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>État</translation>
    </message>
    <message>
        <source>病人号</source>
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
        <source>检查类别</source>
        <translation>Catégorie d'examen</translation>
    </message>
    <message>
        <source>检查项目</source>
        <comment>file list column: lead set</comment>
        <translation>Dériv.</translation>
    </message>
    <message>
        <source>检查医生</source>
        <translation>Examiné par</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Date d'examen</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Interprété par</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Date du diagnostic</translation>
    </message>
    <message>
        <source>病区</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Chambre</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>N° de lit</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Provenance</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>N° de demande</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Service demandeur</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>Médecin demandeur</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>Demandé le</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Inscrit</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Examiné</translation>
    </message>
    <message>
        <source>已诊断</source>
        <translation>Diagnostiqué</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>Validé</translation>
    </message>
    <message>
        <source>导</source>
        <translation> dériv.</translation>
    </message>
    <message>
        <source>心电报告对比</source>
        <translation>Comparer des rapports ECG</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnostiquer</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Examiner</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>选择心电报告</source>
        <translation>Sélectionner le rapport ECG</translation>
    </message>
    <message>
        <source>和</source>
        <translation>Comparer avec </translation>
    </message>
    <message>
        <source>“</source>
        <translation>“</translation>
    </message>
    <message>
        <source>”</source>
        <translation>”</translation>
    </message>
    <message>
        <source>对比</source>
        <translation> …</translation>
    </message>
    <message>
        <source>筛选条件过长，最多 %1 个字符！</source>
        <translation>Le filtre est trop long: %1 caractères au maximum!</translation>
    </message>
    <message>
        <source>查询心电报告失败！</source>
        <translation>Échec de la recherche des rapports ECG!</translation>
    </message>
</context>
<context>
    <name>EcgFileQuery</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Chambre</translation>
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
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>检查项目</source>
        <translation>Examen</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Catégorie d'examen</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Provenance</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Service demandeur</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Interprété par</translation>
    </message>
    <message>
        <source>诊断结论</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Sélectionner</translation>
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
        <source>常规心电</source>
        <translation>ECG de repos</translation>
    </message>
    <message>
        <source>保存筛选条件失败！</source>
        <translation>Échec de l'enregistrement du filtre!</translation>
    </message>
    <message>
        <source>您确定重置筛选条件？</source>
        <translation>Voulez-vous vraiment réinitialiser le filtre?</translation>
    </message>
</context>
<context>
    <name>EcgMgr</name>
    <message>
        <source>EcgMgr</source>
        <translation>Gestion des rapports</translation>
    </message>
    <message>
        <source>检索时间：</source>
        <translation>Date d'examen:</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>检索</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>常用检索结果</source>
        <translation>Filtres fréquents</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Inscrit</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Examiné</translation>
    </message>
    <message>
        <source>已诊断</source>
        <translation>Diagnostiqué</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>Validé</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>输入PID或姓名检索</source>
        <translation>PID ou nom à rechercher</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message>
        <source>三天</source>
        <translation>Trois jours</translation>
    </message>
    <message>
        <source>一周</source>
        <translation>Une semaine</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>】</source>
        <translation>] </translation>
    </message>
    <message>
        <source>“</source>
        <translation>“</translation>
    </message>
    <message>
        <source>”</source>
        <translation>” </translation>
    </message>
    <message>
        <source>检查时间设置异常！</source>
        <translation>La plage de dates d'examen n'est pas valide!</translation>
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
        <source>正在检索心电报告，请等待……</source>
        <translation>Recherche des rapports ECG, veuillez patienter…</translation>
    </message>
    <message>
        <source>更多筛选</source>
        <translation>Plus de filtres</translation>
    </message>
    <message>
        <source>您确定手动导入心电图报告？</source>
        <translation>Voulez-vous vraiment importer manuellement les rapports ECG?</translation>
    </message>
    <message>
        <source>心电报告超过 1000 份时，比较耗时。</source>
        <translation>Au-delà de 1000 rapports ECG, cela peut prendre un certain temps.</translation>
    </message>
    <message>
        <source>正在手动导入心电图报告，请等待……</source>
        <translation>Importation des rapports ECG, veuillez patienter…</translation>
    </message>
    <message>
        <source>正在刷新心电报告列表，请等待……</source>
        <translation>Actualisation de la liste des rapports ECG, veuillez patienter…</translation>
    </message>
    <message>
        <source>异常心电文件</source>
        <translation>Fichiers ECG illisibles</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>文件个数</source>
        <translation>Nombre de fichiers</translation>
    </message>
    <message>
        <source>……</source>
        <translation>…</translation>
    </message>
    <message>
        <source>您选择的心电报告已手动删除！</source>
        <translation>Le fichier du rapport ECG sélectionné a été supprimé!</translation>
    </message>
    <message>
        <source>请选择要打印预览的心电报告</source>
        <translation>Veuillez sélectionner le rapport ECG à prévisualiser avant impression</translation>
    </message>
    <message>
        <source>打印预览</source>
        <comment>operation log</comment>
        <translation>aperçu avant impression</translation>
    </message>
    <message>
        <source>请选择要打印的心电报告</source>
        <translation>Veuillez sélectionner le rapport ECG à imprimer</translation>
    </message>
    <message>
        <source>打印</source>
        <comment>operation log</comment>
        <translation>impression</translation>
    </message>
    <message>
        <source>请选择要导出的心电报告</source>
        <translation>Veuillez sélectionner le rapport ECG à exporter</translation>
    </message>
    <message>
        <source>导出</source>
        <comment>operation log</comment>
        <translation>export</translation>
    </message>
    <message>
        <source>请选择要浏览的心电报告</source>
        <translation>Veuillez sélectionner le rapport ECG à consulter</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>aperçu</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>Rapport ECG </translation>
    </message>
    <message>
        <source>请选择删除的心电报告！</source>
        <translation>Veuillez sélectionner le rapport ECG à supprimer!</translation>
    </message>
    <message>
        <source>已审核，不允许删除！</source>
        <translation>a été validé et ne peut pas être supprimé!</translation>
    </message>
    <message>
        <source>已诊断，不允许删除！</source>
        <translation>a été diagnostiqué et ne peut pas être supprimé!</translation>
    </message>
    <message>
        <source>您确定删除心电报告？</source>
        <translation>Voulez-vous vraiment supprimer le rapport ECG?</translation>
    </message>
    <message>
        <source>心电报告删除失败！</source>
        <translation>Échec de la suppression du rapport ECG!</translation>
    </message>
    <message>
        <source>删除</source>
        <comment>operation log</comment>
        <translation>suppression</translation>
    </message>
    <message>
        <source>检查</source>
        <comment>operation log</comment>
        <translation>examen</translation>
    </message>
    <message>
        <source>患者信息修改</source>
        <translation>modification du patient</translation>
    </message>
    <message>
        <source>您确定删除患者信息？</source>
        <translation>Voulez-vous vraiment supprimer le patient?</translation>
    </message>
    <message>
        <source>患者信息删除失败！</source>
        <translation>Échec de la suppression du patient!</translation>
    </message>
    <message>
        <source>患者信息删除</source>
        <translation>suppression du patient</translation>
    </message>
    <message>
        <source>与</source>
        <translation>et </translation>
    </message>
    <message>
        <source>波形对比</source>
        <translation>comparaison des tracés</translation>
    </message>
    <message>
        <source>选择导入心电报告的目录</source>
        <translation>Choisir le dossier des rapports ECG à importer</translation>
    </message>
    <message>
        <source>手动导入心电图报告失败！</source>
        <translation>Échec de l'importation des rapports ECG!</translation>
    </message>
    <message>
        <source>手动导入心电图报告完成！</source>
        <translation>Importation des rapports ECG terminée!</translation>
    </message>
    <message>
        <source>新增：%1 份</source>
        <translation>Ajoutés: %1</translation>
    </message>
    <message>
        <source>跳过（已在列表中）：%1 份</source>
        <translation>Ignorés (déjà dans la liste): %1</translation>
    </message>
    <message>
        <source>拒绝（无法读取）：%1 份</source>
        <translation>Refusés (illisibles): %1</translation>
    </message>
    <message>
        <source>手动检索心电报告</source>
        <translation>Recherche manuelle des rapports ECG</translation>
    </message>
    <message>
        <source>手动导入心电图报告</source>
        <translation>Importation manuelle des rapports ECG</translation>
    </message>
</context>
</TS>
