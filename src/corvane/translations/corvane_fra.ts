<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>Corvane</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>心电报告对比</source>
        <translation>Comparer des rapports ECG</translation>
    </message>
    <message>
        <source>新增患者信息失败！</source>
        <translation>Échec de l'ajout des informations du patient!</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>患者信息</source>
        <translation>Informations patient </translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Informations utilisateur</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Paramètres système</translation>
    </message>
    <message>
        <source>您确定注销？</source>
        <translation>Voulez-vous vraiment vous déconnecter?</translation>
    </message>
    <message>
        <source>【注销】Meridel Veltrin</source>
        <translation>[Déconnexion] Meridel Veltrin</translation>
    </message>
    <message>
        <source>您确定退出？</source>
        <translation>Voulez-vous vraiment quitter?</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Quitter] Meridel Veltrin</translation>
    </message>
    <message>
        <source>请选择要做心电图的患者信息！</source>
        <translation>Veuillez sélectionner le patient à examiner!</translation>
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
        <source>报告审核</source>
        <translation>Validation du rapport</translation>
    </message>
    <message>
        <source>报告诊断</source>
        <translation>Diagnostic du rapport</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>Rapport ECG </translation>
    </message>
    <message>
        <source>审核</source>
        <comment>operation log</comment>
        <translation> validation</translation>
    </message>
    <message>
        <source>诊断</source>
        <comment>operation log</comment>
        <translation> diagnostic</translation>
    </message>
    <message>
        <source>心电报告重新分析完成！</source>
        <translation>Réanalyse du rapport ECG terminée!</translation>
    </message>
    <message>
        <source>心电报告重新分析失败！</source>
        <translation>Échec de la réanalyse du rapport ECG!</translation>
    </message>
    <message>
        <source>报告重新分析</source>
        <translation>Réanalyse du rapport</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Échec de l'impression, veuillez vérifier l'imprimante!</translation>
    </message>
    <message>
        <source>心电报告导出失败，可能原因：</source>
        <translation>Échec de l'export du rapport ECG. Causes possibles:</translation>
    </message>
    <message>
        <source>1、心电报告格式异常；</source>
        <translation>1. Le format du rapport ECG n'est pas valide;</translation>
    </message>
    <message>
        <source>2、心电报告不是常规心电；</source>
        <translation>2. Le rapport ECG n'est pas un ECG de repos;</translation>
    </message>
    <message>
        <source>快速心电图</source>
        <translation>ECG rapide</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>N° patient </translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>心电检查</source>
        <translation> Examen ECG</translation>
    </message>
    <message>
        <source>心电采集</source>
        <translation>Acquisition ECG</translation>
    </message>
    <message>
        <source>设备类型异常！</source>
        <translation>Type d'appareil non valide!</translation>
    </message>
    <message>
        <source>新增急诊患者信息失败！</source>
        <translation>Impossible d'ajouter le patient en urgence!</translation>
    </message>
    <message>
        <source>新增心电报告失败！</source>
        <translation>Impossible d'ajouter le rapport ECG!</translation>
    </message>
    <message>
        <source>心电报告已修改，是否保存？</source>
        <translation>Le rapport ECG a été modifié. L'enregistrer?</translation>
    </message>
    <message>
        <source>重新分析</source>
        <translation> réanalyse</translation>
    </message>
    <message>
        <source>“%1”患者已做检查！</source>
        <translation>Le patient “%1” a déjà été examiné!</translation>
    </message>
    <message>
        <source>病人号“%1”已做过检查！</source>
        <translation>Le patient n° “%1” a déjà été examiné!</translation>
    </message>
    <message>
        <source>【更新】用户信息完成！</source>
        <translation>[Mise à jour] Informations utilisateur enregistrées!</translation>
    </message>
    <message>
        <source>【更新】用户信息失败！</source>
        <translation>[Mise à jour] Échec de l'enregistrement des informations utilisateur!</translation>
    </message>
    <message>
        <source>“%1”患者未做检查！</source>
        <translation>Le patient “%1” n'a pas encore été examiné!</translation>
    </message>
    <message>
        <source>心电报告审核完成！</source>
        <translation>Validation du rapport ECG terminée!</translation>
    </message>
    <message>
        <source>心电报告审核失败！</source>
        <translation>Échec de la validation du rapport ECG!</translation>
    </message>
    <message>
        <source>心电报告诊断完成！</source>
        <translation>Interprétation de l'ECG terminée!</translation>
    </message>
    <message>
        <source>心电报告诊断失败！</source>
        <translation>Échec de l'interprétation de l'ECG!</translation>
    </message>
    <message>
        <source>快速心电图“%1”已保存到报告列表。</source>
        <translation>L'ECG rapide "%1" a été enregistré dans la liste des rapports.</translation>
    </message>
</context>
<context>
    <name>EcgToolBar</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>快速心电图</source>
        <translation>ECG rapide</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>ECG de repos</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Inscription</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Aperçu du rapport</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Ctrl+Alt+L</source>
        <translation>Ctrl+Alt+L</translation>
    </message>
    <message>
        <source>报告对比</source>
        <translation>Comparaison de rapports</translation>
    </message>
</context>
</TS>
