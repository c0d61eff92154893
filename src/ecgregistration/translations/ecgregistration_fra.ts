<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>EcgRegistration</name>
    <message>
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>其他信息</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>N° patient</translation>
    </message>
    <message>
        <source>提取</source>
        <translation>Récupérer</translation>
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
        <source>检查项目</source>
        <translation>Examen</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Catégorie d'examen</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>身高cm</source>
        <translation>Taille cm</translation>
    </message>
    <message>
        <source>体重kg</source>
        <translation>Poids kg</translation>
    </message>
    <message>
        <source>血压mmHg</source>
        <translation>PA mmHg</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>门诊/住院号</source>
        <translation>N° consultation/séjour</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>N° de demande</translation>
    </message>
    <message>
        <source>检查科室</source>
        <translation>Service d'examen</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>检查房间</source>
        <translation>Salle d'examen</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Provenance</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>Demandé le</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>Médecin demandeur</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Service demandeur</translation>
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
        <source>种族</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>用药</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>先前诊断</source>
        <translation>Diagnostic antérieur</translation>
    </message>
    <message>
        <source>检查目的</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Diagnostic clinique</translation>
    </message>
    <message>
        <source>登记后</source>
        <translation>Après inscription</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Inscription</translation>
    </message>
    <message>
        <source>登记</source>
        <comment>register button</comment>
        <translation>Inscrire</translation>
    </message>
    <message>
        <source>修改</source>
        <comment>save button of the edit form</comment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>没有用药</source>
        <translation>Aucun traitement</translation>
    </message>
    <message>
        <source>未知药物</source>
        <translation>Médicament inconnu</translation>
    </message>
    <message>
        <source>洋地黄</source>
        <translation>Digitaliques</translation>
    </message>
    <message>
        <source>利尿剂</source>
        <translation>Diurétiques</translation>
    </message>
    <message>
        <source>β-受体阻滞药</source>
        <translation>Bêtabloquants</translation>
    </message>
    <message>
        <source>奎尼丁</source>
        <translation>Quinidine</translation>
    </message>
    <message>
        <source>普鲁卡因胺</source>
        <translation>Procaïnamide</translation>
    </message>
    <message>
        <source>胺碘达隆</source>
        <translation>Amiodarone</translation>
    </message>
    <message>
        <source>达舒平</source>
        <translation>Disopyramide</translation>
    </message>
    <message>
        <source>利多卡因</source>
        <translation>Lidocaïne</translation>
    </message>
    <message>
        <source>其他抗心律失常药</source>
        <translation>Autres antiarythmiques</translation>
    </message>
    <message>
        <source>作用于精神的药物</source>
        <translation>Psychotropes</translation>
    </message>
    <message>
        <source>类固醇</source>
        <translation>Corticoïdes</translation>
    </message>
    <message>
        <source>其他药</source>
        <translation>Autres médicaments</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>心肌梗死</source>
        <translation>Infarctus du myocarde</translation>
    </message>
    <message>
        <source>心肌缺血</source>
        <translation>Ischémie myocardique</translation>
    </message>
    <message>
        <source>高血压</source>
        <translation>Hypertension</translation>
    </message>
    <message>
        <source>先天性心脏病</source>
        <translation>Cardiopathie congénitale</translation>
    </message>
    <message>
        <source>心脏瓣膜病</source>
        <translation>Valvulopathie</translation>
    </message>
    <message>
        <source>心包炎</source>
        <translation>Péricardite</translation>
    </message>
    <message>
        <source>呼吸道疾病</source>
        <translation>Maladie respiratoire</translation>
    </message>
    <message>
        <source>内分泌病</source>
        <translation>Maladie endocrinienne</translation>
    </message>
    <message>
        <source>植入起搏器</source>
        <translation>Stimulateur implanté</translation>
    </message>
    <message>
        <source>肺栓塞</source>
        <translation>Embolie pulmonaire</translation>
    </message>
    <message>
        <source>术后改变</source>
        <translation>Modifications postopératoires</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>心肌病</source>
        <translation>Cardiomyopathie</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Inconnu</translation>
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
        <source>标准心电</source>
        <translation>ECG de repos</translation>
    </message>
    <message>
        <source>白人</source>
        <translation>Caucasien</translation>
    </message>
    <message>
        <source>非洲</source>
        <translation>Africain</translation>
    </message>
    <message>
        <source>东方</source>
        <translation>Asiatique</translation>
    </message>
    <message>
        <source>回到登记界面</source>
        <translation>Retour à l'inscription</translation>
    </message>
    <message>
        <source>回到报告管理界面</source>
        <translation>Aller à la gestion des rapports</translation>
    </message>
    <message>
        <source>回到采集界面</source>
        <translation>Aller à l'acquisition</translation>
    </message>
    <message>
        <source>请输入检查科室</source>
        <translation>Saisir un service d'examen</translation>
    </message>
    <message>
        <source>请输入检查房间</source>
        <translation>Saisir une salle d'examen</translation>
    </message>
    <message>
        <source>请输入病人来源</source>
        <translation>Saisir une provenance</translation>
    </message>
    <message>
        <source>请输入申请医生</source>
        <translation>Saisir un médecin demandeur</translation>
    </message>
    <message>
        <source>请输入申请科室</source>
        <translation>Saisir un service demandeur</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>Échec de l'enregistrement de la liste!</translation>
    </message>
    <message>
        <source>病人号不能为空！</source>
        <translation>Le N° patient ne doit pas être vide!</translation>
    </message>
    <message>
        <source>患者信息修改完成！</source>
        <translation>Informations du patient mises à jour!</translation>
    </message>
    <message>
        <source>患者信息登记完成！</source>
        <translation>Patient inscrit!</translation>
    </message>
    <message>
        <source>病人号只能由字母和数字组成。</source>
        <translation>Le N° patient ne peut contenir que des lettres et des chiffres.</translation>
    </message>
    <message>
        <source>姓名不能含有控制字符。</source>
        <translation>Le nom ne peut pas contenir de caractères de contrôle.</translation>
    </message>
</context>
</TS>
