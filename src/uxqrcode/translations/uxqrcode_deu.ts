<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>UxQRCode</name>
    <message>
        <source>WIFI信息</source>
        <translation>WLAN-Netz</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>工作站信息</source>
        <translation>Arbeitsstation</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <source>输入WIFI名称</source>
        <translation>WLAN-Namen eingeben</translation>
    </message>
    <message>
        <source>输入WIFI密码</source>
        <translation>WLAN-Passwort eingeben</translation>
    </message>
    <message>
        <source>请输入WIFI名称！</source>
        <translation>Bitte geben Sie den WLAN-Namen ein!</translation>
    </message>
    <message>
        <source>请输入WIFI密码！</source>
        <translation>Bitte geben Sie das WLAN-Passwort ein!</translation>
    </message>
    <message>
        <source>本机没有可供采集盒连接的IPv4地址！</source>
        <translation>Dieser Computer hat keine IPv4-Adresse, die die Aufnahmebox erreichen kann!</translation>
    </message>
    <message>
        <source>请用WIFI采集盒扫描二维码</source>
        <translation>Scannen Sie diesen Code mit der WLAN-Aufnahmebox</translation>
    </message>
</context>
</TS>
