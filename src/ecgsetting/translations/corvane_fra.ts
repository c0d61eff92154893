<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>BaseExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>机构名称</source>
        <translation>Établissement</translation>
    </message>
    <message>
        <source>文件命名</source>
        <translation>Nom des fichiers</translation>
    </message>
    <message>
        <source>纸张方向</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>纸张大小</source>
        <translation>Format du papier</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>导出模式</source>
        <translation>Mode d'export</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>缩放比例</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>心电工作站基础导出配置未设置</source>
        <translation>Les paramètres d'export de base de la station n'ont pas été définis</translation>
    </message>
    <message>
        <source>仅对图片有效</source>
        <translation>Images seulement</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Heure</translation>
    </message>
</context>
<context>
    <name>ExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>常规心电</source>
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
        <source>QT离散度</source>
        <translation>Dispersion du QT</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>VFC</translation>
    </message>
</context>
<context>
    <name>SampleSetting</name>
    <message>
        <source>心电工作站采集配置未设置</source>
        <translation>Les paramètres d'acquisition de la station n'ont pas été définis</translation>
    </message>
</context>
<context>
    <name>StdEcgExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>导出目录</source>
        <translation>Dossier d'export</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>文件格式</source>
        <translation>Formats de fichier</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>HL7</source>
        <translation>HL7</translation>
    </message>
    <message>
        <source>DICOM</source>
        <translation>DICOM</translation>
    </message>
    <message>
        <source>PNG-波形</source>
        <translation>PNG-tracé</translation>
    </message>
    <message>
        <source>JPG-波形</source>
        <translation>JPG-tracé</translation>
    </message>
    <message>
        <source>INI</source>
        <translation>INI</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>XML-无波形</source>
        <translation>XML-sans tracé</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>关闭</source>
        <comment>setting off</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>纸速</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>12 导联布局</source>
        <translation>Format 12 dériv.</translation>
    </message>
    <message>
        <source>18 导联布局</source>
        <translation>Format 18 dériv.</translation>
    </message>
    <message>
        <source>15 导联布局</source>
        <translation>Format 15 dériv.</translation>
    </message>
    <message>
        <source>6 导联布局</source>
        <translation>Format 6 dériv.</translation>
    </message>
    <message>
        <source>心电工作站常规心电导出配置未设置</source>
        <translation>Les paramètres d'export de l'ECG de repos de la station n'ont pas été définis</translation>
    </message>
    <message>
        <source>选择常规心电导出目录</source>
        <translation>Choisir le dossier d'export des ECG de repos</translation>
    </message>
</context>
<context>
    <name>StdEcgSetting</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>12 导联</source>
        <translation>12 dériv.</translation>
    </message>
    <message>
        <source>18 导联</source>
        <translation>18 dériv.</translation>
    </message>
    <message>
        <source>15 导联</source>
        <translation>15 dériv.</translation>
    </message>
    <message>
        <source>6 导联</source>
        <translation>6 dériv.</translation>
    </message>
    <message>
        <source>采样时间</source>
        <translation>Durée d'acquisition</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>节律分析</source>
        <translation>Analyse du rythme</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation>min</translation>
    </message>
    <message>
        <source>自动诊断</source>
        <translation>Diagnostic automatique</translation>
    </message>
    <message>
        <source>起搏开关</source>
        <translation>Détection stimulateur</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>Code de Minnesota</translation>
    </message>
    <message>
        <source>导联体系</source>
        <translation>Système dériv.</translation>
    </message>
    <message>
        <source>单节律</source>
        <translation>1 dériv. de rythme</translation>
    </message>
    <message>
        <source>三节律</source>
        <translation>3 dériv. de rythme</translation>
    </message>
    <message>
        <source>导联标签</source>
        <translation>Noms dériv.</translation>
    </message>
    <message>
        <source>心电工作站常规心电配置未设置</source>
        <translation>Les paramètres ECG de repos de la station n'ont pas été définis</translation>
    </message>
    <message>
        <source>关</source>
        <comment>switch</comment>
        <translation>NON</translation>
    </message>
    <message>
        <source>开</source>
        <comment>switch</comment>
        <translation>OUI</translation>
    </message>
</context>
<context>
    <name>EcgSetting</name>
    <message>
        <source>系统设置</source>
        <translation>Paramètres système</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>采集</source>
        <translation>Acquisition</translation>
    </message>
    <message>
        <source>常规心电</source>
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
        <source>QT离散度</source>
        <translation>Dispersion du QT</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>VFC</translation>
    </message>
    <message>
        <source>预览/导出</source>
        <translation>Aperçu/Export</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>心电工作站未设置！</source>
        <translation>La station ECG n'est pas configurée!</translation>
    </message>
    <message>
        <source>采集设置保存失败！</source>
        <translation>Impossible d'enregistrer les paramètres d'acquisition!</translation>
    </message>
    <message>
        <source>常规心电设置保存失败！</source>
        <translation>Impossible d'enregistrer les paramètres ECG de repos!</translation>
    </message>
    <message>
        <source>预览/导出设置保存失败！</source>
        <translation>Impossible d'enregistrer les paramètres d'aperçu/export!</translation>
    </message>
</context>
<context>
    <name>SampleSetting</name>
    <message>
        <source>Orvo设备管理</source>
        <translation>Appareils Orvo</translation>
    </message>
    <message>
        <source>WIFI采集盒连接配置</source>
        <translation>Appairage du boîtier Wi-Fi</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>Rapport ECG</translation>
    </message>
    <message>
        <source>保存路径</source>
        <translation>Dossier ECG</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>心电采集</source>
        <translation>Acquisition ECG</translation>
    </message>
    <message>
        <source>设备类型</source>
        <translation>Type d'appareil</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>获取</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>串口号</source>
        <translation>Port série</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Bauds</translation>
    </message>
    <message>
        <source>设备版本信息</source>
        <translation>Version de l'appareil</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Orvo系列</source>
        <translation>Série Orvo</translation>
    </message>
    <message>
        <source>采集盒</source>
        <translation>Boîtier d'acquisition</translation>
    </message>
    <message>
        <source>ZEL系列</source>
        <translation>Série ZEL</translation>
    </message>
    <message>
        <source>WIFI采集盒</source>
        <translation>Boîtier d'acquisition Wi-Fi</translation>
    </message>
    <message>
        <source>ZEL采集盒</source>
        <translation>Boîtier d'acquisition ZEL</translation>
    </message>
    <message>
        <source>蓝牙采集盒</source>
        <translation>Boîtier d'acquisition Bluetooth</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Port série</translation>
    </message>
    <message>
        <source>选择心电保存目录</source>
        <translation>Choisir le dossier d'enregistrement des ECG</translation>
    </message>
    <message>
        <source>正在获取蓝牙采集盒软件版本，请等待……</source>
        <translation>Lecture de la version logicielle du boîtier Bluetooth, veuillez patienter…</translation>
    </message>
    <message>
        <source>连接失败，请检查适配器连接串口！</source>
        <translation>Échec de la connexion, veuillez vérifier le port série de l'adaptateur!</translation>
    </message>
    <message>
        <source>读取设备版本号超时！</source>
        <translation>Délai dépassé lors de la lecture de la version de l'appareil!</translation>
    </message>
    <message>
        <source>未填写串口号，采集设置未保存！</source>
        <translation>Aucun port série indiqué; les paramètres d'acquisition n'ont pas été enregistrés!</translation>
    </message>
    <message>
        <source>串口“%1”无法打开（%2），采集设置未保存！</source>
        <translation>Le port série “%1” ne peut pas être ouvert (%2); les paramètres d'acquisition n'ont pas été enregistrés!</translation>
    </message>
</context>
<context>
    <name>AboutSetting</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>演示数据：</source>
        <translation>Données de démonstration:</translation>
    </message>
    <message>
        <source>发布版本： </source>
        <translation>Version publiée: </translation>
    </message>
    <message>
        <source>完整版本： </source>
        <translation>Version complète: </translation>
    </message>
    <message>
        <source>发布时间： </source>
        <translation>Date de publication: </translation>
    </message>
</context>
<context>
    <name>VcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Général</translation>
    </message>
</context>
<context>
    <name>TvcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Général</translation>
    </message>
</context>
<context>
    <name>VlpSetting</name>
    <message>
        <source>常规</source>
        <translation>Général</translation>
    </message>
</context>
<context>
    <name>FcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Général</translation>
    </message>
</context>
<context>
    <name>QtdSetting</name>
    <message>
        <source>常规</source>
        <translation>Général</translation>
    </message>
</context>
<context>
    <name>HrvSetting</name>
    <message>
        <source>常规</source>
        <translation>Général</translation>
    </message>
</context>
</TS>
