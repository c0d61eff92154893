<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>OrvoMgr</name>
    <message>
        <source>输入Orvo系列设备IP地址</source>
        <translation>Saisir l'adresse IP d'un appareil Orvo</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>查找无法开始：未设置查找地址。</source>
        <translation>La recherche ne peut pas démarrer: aucune adresse de recherche définie.</translation>
    </message>
    <message>
        <source>查找无法开始：本机端口%1不可用。</source>
        <translation>La recherche ne peut pas démarrer: le port local %1 n'est pas disponible.</translation>
    </message>
    <message>
        <source>正在查找局域网中在线Orvo设备，请等待</source>
        <translation>Recherche des appareils Orvo sur le réseau local, veuillez patienter</translation>
    </message>
    <message>
        <source>剩余时间</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>OrvoMgrList</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>SN码</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>État</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>可连接</source>
        <translation> connectable</translation>
    </message>
    <message>
        <source>连接被占用</source>
        <translation>Connexion occupée</translation>
    </message>
    <message>
        <source>不可连接</source>
        <translation> non connectable</translation>
    </message>
</context>
<context>
    <name>OrvoReplyParser</name>
    <message>
        <source>发给自己的广播消息！</source>
        <translation>Message de diffusion émis par ce poste!</translation>
    </message>
    <message>
        <source>已使用</source>
        <translation>Occupé</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Libre</translation>
    </message>
</context>
</TS>
