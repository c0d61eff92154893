<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>UxQRCode</name>
    <message>
        <source>WIFI信息</source>
        <translation>Réseau Wi-Fi</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>工作站信息</source>
        <translation>Station de travail</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>输入WIFI名称</source>
        <translation>Saisir le nom du réseau Wi-Fi</translation>
    </message>
    <message>
        <source>输入WIFI密码</source>
        <translation>Saisir le mot de passe Wi-Fi</translation>
    </message>
    <message>
        <source>请输入WIFI名称！</source>
        <translation>Veuillez saisir le nom du réseau Wi-Fi!</translation>
    </message>
    <message>
        <source>请输入WIFI密码！</source>
        <translation>Veuillez saisir le mot de passe Wi-Fi!</translation>
    </message>
    <message>
        <source>本机没有可供采集盒连接的IPv4地址！</source>
        <translation>Cet ordinateur n'a aucune adresse IPv4 accessible au boîtier d'acquisition!</translation>
    </message>
    <message>
        <source>请用WIFI采集盒扫描二维码</source>
        <translation>Scannez ce code avec le boîtier d'acquisition Wi-Fi</translation>
    </message>
</context>
</TS>
