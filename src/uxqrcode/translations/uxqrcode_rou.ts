<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>UxQRCode</name>
    <message>
        <source>WIFI信息</source>
        <translation>Rețea Wi-Fi</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>工作站信息</source>
        <translation>Stație de lucru</translation>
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
        <translation>Închide</translation>
    </message>
    <message>
        <source>输入WIFI名称</source>
        <translation>Introduceți numele rețelei Wi-Fi</translation>
    </message>
    <message>
        <source>输入WIFI密码</source>
        <translation>Introduceți parola Wi-Fi</translation>
    </message>
    <message>
        <source>请输入WIFI名称！</source>
        <translation>Introduceți numele rețelei Wi-Fi!</translation>
    </message>
    <message>
        <source>请输入WIFI密码！</source>
        <translation>Introduceți parola Wi-Fi!</translation>
    </message>
    <message>
        <source>本机没有可供采集盒连接的IPv4地址！</source>
        <translation>Acest computer nu are nicio adresă IPv4 accesibilă modulului de achiziție!</translation>
    </message>
    <message>
        <source>请用WIFI采集盒扫描二维码</source>
        <translation>Scanați acest cod cu modulul de achiziție Wi-Fi</translation>
    </message>
</context>
</TS>
