<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>版权所有 © Meridel 医疗科技  保留所有权利</source>
        <translation>Copyright © Meridel Medical Technology. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Meridel Veltrin 静息心电工作站</source>
        <translation>Meridel Veltrin, station de travail ECG de repos</translation>
    </message>
    <message>
        <source>产品名称：Meridel Veltrin 静息心电工作站
生产厂家：Meridel 医疗科技
本软件供具备资质的医务人员使用，诊断结论须经医师确认。</source>
        <translation>Produit: Meridel Veltrin, station de travail ECG de repos
Fabricant: Meridel Medical Technology
Ce logiciel est destiné au personnel médical qualifié; toute conclusion diagnostique doit être confirmée par un médecin.</translation>
    </message>
</context>
<context>
    <name>UxMainWidget</name>
    <message>
        <source>最小化</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>UxEditWidget</name>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>】</source>
        <translation>]</translation>
    </message>
    <message>
        <source>已存在！</source>
        <translation>existe déjà!</translation>
    </message>
    <message>
        <source>不能为空！</source>
        <translation> ne peut pas être vide!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>Voulez-vous vraiment supprimer</translation>
    </message>
    <message>
        <source>】 ？</source>
        <translation>]?</translation>
    </message>
</context>
<context>
    <name>UxPageWidget</name>
    <message>
        <source>首页</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>尾页</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <source>每页显示</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>条</source>
        <translation>lignes</translation>
    </message>
    <message>
        <source>共</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>总页数</source>
        <translation>Nombre de pages</translation>
    </message>
</context>
<context>
    <name>UxPrintPreviewDialog</name>
    <message>
        <source>打印预览</source>
        <translation>Aperçu avant impression</translation>
    </message>
</context>
<context>
    <name>UxPrivate::UxCentralWidget</name>
    <message>
        <source>最大化</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>缩小当前视图</source>
        <translation>Zoom arrière sur la vue actuelle</translation>
    </message>
    <message>
        <source>显示比例</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>选择当前文档的显示比例</source>
        <translation>Choisir le facteur de zoom</translation>
    </message>
    <message>
        <source>大小。</source>
        <translation>du document actuel.</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>放大当前视图</source>
        <translation>Zoom avant sur la vue actuelle</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>可对打印做详细设置，</source>
        <translation>Réglage détaillé de l'impression,</translation>
    </message>
    <message>
        <source>如选择打印机、打印页数、</source>
        <translation>par exemple l'imprimante, les pages,</translation>
    </message>
    <message>
        <source>打印份数或者打印等。</source>
        <translation>le nombre de copies, etc.</translation>
    </message>
    <message>
        <source>直接打印</source>
        <translation>Impression directe</translation>
    </message>
    <message>
        <source>直接打印，</source>
        <translation>Imprimer directement,</translation>
    </message>
    <message>
        <source>跳过打印机、打印页数、</source>
        <translation>sans régler l'imprimante, les pages,</translation>
    </message>
    <message>
        <source>打印份数等配置。</source>
        <translation>les copies ni les autres paramètres.</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
</context>
<context>
    <name>UxEcgVocabulary</name>
    <message>
        <source>男</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>月</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>天</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>mm/s</source>
        <translation>mm/s</translation>
    </message>
    <message>
        <source>mm/mV</source>
        <translation>mm/mV</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>后壁</source>
        <translation>Postérieures</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Précord. droites</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Précord. droites + post.</translation>
    </message>
    <message>
        <source>上一肋间</source>
        <translation>Un espace intercostal plus haut</translation>
    </message>
    <message>
        <source>下一肋间</source>
        <translation>Un espace intercostal plus bas</translation>
    </message>
    <message>
        <source>FRANK</source>
        <translation>Frank</translation>
    </message>
    <message>
        <source>CABRERA</source>
        <translation>Cabrera</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>ECG de repos</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>ECG de repos</translation>
    </message>
    <message>
        <source>标准心电</source>
        <translation>ECG de repos</translation>
    </message>
    <message>
        <source>向量心电</source>
        <translation>ECG vectoriel</translation>
    </message>
    <message>
        <source>时间向量</source>
        <translation>Vecteur temporel</translation>
    </message>
    <message>
        <source>心室晚电位</source>
        <translation>Potentiels tardifs</translation>
    </message>
    <message>
        <source>频谱心电</source>
        <translation>ECG spectral</translation>
    </message>
    <message>
        <source>频谱</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>QT离散度</source>
        <translation>Dispersion du QT</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>VFC</translation>
    </message>
    <message>
        <source>节律分析</source>
        <translation>Analyse du rythme</translation>
    </message>
    <message numerus="yes">
        <source>%n 岁</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个月</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 天</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UxSingleInstance</name>
    <message>
        <source>Meridel软件未在此运行，但启动锁的位置上有文件夹“%1”，无法取得启动锁。请删除该文件夹后再启动。</source>
        <translation>Meridel ne s’exécute pas ici, mais un dossier « %1 » occupe la place de son verrou de démarrage : le verrou ne peut pas être pris. Supprimez ce dossier et relancez.</translation>
    </message>
    <message>
        <source>Meridel软件无法启动：程序目录“%1”不可写入。请让当前用户可写入该目录后再启动。</source>
        <translation>Meridel ne peut pas démarrer : le répertoire du programme « %1 » n’est pas accessible en écriture. Rendez-le accessible en écriture à l’utilisateur actuel et relancez.</translation>
    </message>
    <message>
        <source>Meridel软件未在此运行，但启动锁文件“%1”属于另一个用户，无法取得。请删除该文件后再启动。</source>
        <translation>Le logiciel Meridel ne s'exécute pas ici, mais le fichier de verrou de démarrage « %1 » appartient à un autre utilisateur et ne peut pas être pris. Supprimez ce fichier, puis redémarrez.</translation>
    </message>
</context>
</TS>
