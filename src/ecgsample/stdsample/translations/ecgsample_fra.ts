<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>EcgStatementTexts</name>
    <message>
        <source>未知诊断编码 %1（诊断词典中无此条目）</source>
        <translation>Code de conclusion inconnu %1 (absent du dictionnaire des conclusions)</translation>
    </message>
    <message>
        <source>正常心电图</source>
        <translation>ECG normal</translation>
    </message>
    <message>
        <source>窦性心律</source>
        <translation>Rythme sinusal</translation>
    </message>
</context>
<context>
    <name>EcgStdFile</name>
    <message>
        <source>心电文件创建失败！</source>
        <translation>Impossible de créer l'enregistrement ECG!</translation>
    </message>
    <message>
        <source>ECG文件存储终止！</source>
        <translation>Enregistrement ECG interrompu!</translation>
    </message>
    <message>
        <source>心电文件存储失败！</source>
        <translation>Impossible de sauvegarder l'enregistrement ECG!</translation>
    </message>
    <message>
        <source>心电文件移入存储目录失败！</source>
        <translation>Impossible de déplacer l'enregistrement ECG dans son dossier!</translation>
    </message>
    <message>
        <source>ECG文件存储完成！</source>
        <translation>Enregistrement ECG sauvegardé!</translation>
    </message>
</context>
<context>
    <name>EcgStdSample</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Durée d'acquisition</translation>
    </message>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 s)</translation>
    </message>
    <message>
        <source>预采集</source>
        <translation>Pré-acquisition</translation>
    </message>
    <message>
        <source>采集</source>
        <comment>start recording button</comment>
        <translation>Acquérir</translation>
    </message>
    <message>
        <source>滤波</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>连接Orvo设备失败！</source>
        <translation>Impossible de se connecter à l'appareil Orvo!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常！</source>
        <translation>Données ECG de l'appareil Orvo défectueuses!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常，常见原因: </source>
        <translation>Données ECG de l'appareil Orvo défectueuses. Causes fréquentes: </translation>
    </message>
    <message>
        <source>Orvo设备发送心电数据服务异常</source>
        <translation>Le service de données ECG de l'appareil Orvo ne fonctionne pas</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Défaut réseau</translation>
    </message>
    <message>
        <source>连接采集盒失败！</source>
        <translation>Impossible de se connecter au boîtier d'acquisition!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常！</source>
        <translation>Données défectueuses du boîtier d'acquisition!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常，常见原因: </source>
        <translation>Données défectueuses du boîtier d'acquisition. Causes fréquentes: </translation>
    </message>
    <message>
        <source>采集盒工作异常</source>
        <translation>Le boîtier d'acquisition ne fonctionne pas correctement</translation>
    </message>
    <message>
        <source>通信异常</source>
        <translation>Défaut de communication</translation>
    </message>
    <message>
        <source>连接ZEL系列设备失败！</source>
        <translation>Impossible de se connecter à l'appareil de la série ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常！</source>
        <translation>Données défectueuses de l'appareil de la série ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常，常见原因: </source>
        <translation>Données défectueuses de l'appareil de la série ZEL. Causes fréquentes: </translation>
    </message>
    <message>
        <source>ZEL系列设备工作异常</source>
        <translation>L'appareil de la série ZEL ne fonctionne pas correctement</translation>
    </message>
    <message>
        <source>连接WIFI采集盒失败！</source>
        <translation>Impossible de se connecter au boîtier d'acquisition Wi-Fi!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常！</source>
        <translation>Données défectueuses du boîtier d'acquisition Wi-Fi!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常，常见原因: </source>
        <translation>Données défectueuses du boîtier d'acquisition Wi-Fi. Causes fréquentes: </translation>
    </message>
    <message>
        <source>WIFI采集盒工作异常</source>
        <translation>Le boîtier d'acquisition Wi-Fi ne fonctionne pas correctement</translation>
    </message>
    <message>
        <source>连接ZEL采集盒失败！</source>
        <translation>Impossible de se connecter au boîtier d'acquisition ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常！</source>
        <translation>Données défectueuses du boîtier d'acquisition ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常，常见原因: </source>
        <translation>Données défectueuses du boîtier d'acquisition ZEL. Causes fréquentes: </translation>
    </message>
    <message>
        <source>ZEL采集盒工作异常</source>
        <translation>Le boîtier d'acquisition ZEL ne fonctionne pas correctement</translation>
    </message>
    <message>
        <source>连接蓝牙采集盒失败！</source>
        <translation>Impossible de se connecter au boîtier d'acquisition Bluetooth!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常！</source>
        <translation>Données défectueuses du boîtier d'acquisition Bluetooth!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常，常见原因: </source>
        <translation>Données défectueuses du boîtier d'acquisition Bluetooth. Causes fréquentes: </translation>
    </message>
    <message>
        <source>蓝牙采集盒工作异常</source>
        <translation>Le boîtier d'acquisition Bluetooth ne fonctionne pas correctement</translation>
    </message>
    <message>
        <source>未选择采集设备！</source>
        <translation>Aucun appareil d'acquisition choisi!</translation>
    </message>
    <message>
        <source>本机端口%1已被其他程序占用，设备无法启动。</source>
        <translation>Le port local %1 est utilisé par un autre programme: l'appareil ne peut pas démarrer.</translation>
    </message>
    <message>
        <source>采集界面设置保存失败！</source>
        <translation>Impossible d'enregistrer les paramètres de l'écran d'acquisition!</translation>
    </message>
    <message>
        <source>ZEL系列心电图机预采样完成</source>
        <translation>Pré-acquisition de l'électrocardiographe série ZEL terminée</translation>
    </message>
    <message>
        <source>WIFI采集盒连接完成</source>
        <translation>Boîtier d'acquisition Wi-Fi connecté</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>导联线不在位或脱落</source>
        <translation>Électrodes non connectées ou détachées</translation>
    </message>
    <message>
        <source>开始采集心电图数据</source>
        <translation>Début de l'enregistrement des données ECG</translation>
    </message>
    <message>
        <source>停止采集心电图数据</source>
        <translation>Arrêt de l'enregistrement des données ECG</translation>
    </message>
    <message>
        <source>采集心电图数据完成</source>
        <translation>Enregistrement des données ECG terminé</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Bauds</translation>
    </message>
    <message>
        <source>数据位</source>
        <translation>Bits de données</translation>
    </message>
    <message>
        <source>停止位</source>
        <translation>Bits d'arrêt</translation>
    </message>
    <message>
        <source>校验位</source>
        <translation>Parité</translation>
    </message>
    <message>
        <source>主机</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>获取存储介质容量失败！</source>
        <translation>Impossible de lire la capacité du support de stockage!</translation>
    </message>
    <message>
        <source>存储数据媒介达</source>
        <translation>Support de stockage utilisé:</translation>
    </message>
    <message>
        <source>存储数据媒介达 %1，  请删除或者转移数据！</source>
        <translation>Support de stockage utilisé: %1. Veuillez supprimer ou déplacer des données!</translation>
    </message>
    <message>
        <source>输入信号过大！</source>
        <translation>Signal d'entrée trop fort!</translation>
    </message>
    <message>
        <source>修改采集界面纸速</source>
        <translation>Vitesse de l'écran d'acquisition modifiée</translation>
    </message>
    <message>
        <source>修改采集界面增益</source>
        <translation>Gain de l'écran d'acquisition modifié</translation>
    </message>
    <message>
        <source>修改采集界面布局</source>
        <translation>Disposition de l'écran d'acquisition modifiée</translation>
    </message>
    <message>
        <source>肢导：</source>
        <translation>Dériv. membres: </translation>
    </message>
    <message>
        <source>胸导：</source>
        <translation>Précordiales: </translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>心动过缓</source>
        <translation>Bradycardie</translation>
    </message>
    <message>
        <source>心动过速</source>
        <translation>Tachycardie</translation>
    </message>
    <message>
        <source>滤波稳定中…</source>
        <translation>Stabilisation des filtres…</translation>
    </message>
    <message>
        <source>心动正常</source>
        <translation>Fréquence normale</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>常规心电采集</source>
        <translation>Acquisition ECG de repos</translation>
    </message>
    <message>
        <source>】</source>
        <translation>] </translation>
    </message>
    <message>
        <source>修改滤波设置</source>
        <translation>Réglage des filtres modifié</translation>
    </message>
    <message>
        <source>导联提示</source>
        <translation>Pose des électrodes</translation>
    </message>
    <message>
        <source>查看导联提示</source>
        <translation>Aide à la pose des électrodes consultée</translation>
    </message>
    <message>
        <source>保存心电图数据</source>
        <translation>Enregistrer les données ECG</translation>
    </message>
    <message>
        <source>设备未连接，正在尝试重新连接……</source>
        <translation>Appareil non connecté, tentative de reconnexion…</translation>
    </message>
    <message>
        <source>设备恢复后本页会自动重新连接。</source>
        <translation>La page se reconnecte d'elle-même au retour de l'appareil.</translation>
    </message>
    <message>
        <source>若设备的串口或地址已改变，请在“系统设置”的“采集”页重新选择。</source>
        <translation>Si le port série ou l'adresse de l'appareil a changé, choisissez-le de nouveau sur la page “Acquisition” des paramètres système.</translation>
    </message>
    <message>
        <source>连接WIFI采集盒</source>
        <translation>Connexion du boîtier d'acquisition Wi-Fi</translation>
    </message>
    <message>
        <source>采集设备未连接，无法开始采集！</source>
        <translation>L'appareil d'acquisition n'est pas connecté: l'enregistrement ne peut pas commencer!</translation>
    </message>
    <message>
        <source>采集设备连接中断，本次采集的数据已丢弃！</source>
        <translation>La connexion à l'appareil d'acquisition a été perdue: cet enregistrement a été abandonné!</translation>
    </message>
    <message>
        <source>采集心电图数据</source>
        <translation>Enregistrement des données ECG</translation>
    </message>
    <message>
        <source>WIFI采集盒未连接，请按“连接”。</source>
        <translation>Le boîtier d'acquisition Wi-Fi n'est pas connecté: appuyez sur «Connecter».</translation>
    </message>
    <message>
        <source>连接%1</source>
        <translation>Connexion de %1</translation>
    </message>
    <message>
        <source>接收%1心电数据</source>
        <translation>Réception des données ECG de %1</translation>
    </message>
</context>
<context>
    <name>EcgStdSampleWidget</name>
    <message>
        <source>DEMO</source>
        <translation>DÉMO</translation>
    </message>
</context>
</TS>
