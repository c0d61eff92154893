<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>UxQRCode</name>
    <message>
        <source>WIFI信息</source>
        <translation>Sieć Wi-Fi</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>工作站信息</source>
        <translation>Stacja robocza</translation>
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
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>输入WIFI名称</source>
        <translation>Wpisz nazwę sieci Wi-Fi</translation>
    </message>
    <message>
        <source>输入WIFI密码</source>
        <translation>Wpisz hasło Wi-Fi</translation>
    </message>
    <message>
        <source>请输入WIFI名称！</source>
        <translation>Wpisz nazwę sieci Wi-Fi!</translation>
    </message>
    <message>
        <source>请输入WIFI密码！</source>
        <translation>Wpisz hasło Wi-Fi!</translation>
    </message>
    <message>
        <source>本机没有可供采集盒连接的IPv4地址！</source>
        <translation>Ten komputer nie ma adresu IPv4 dostępnego dla modułu akwizycji!</translation>
    </message>
    <message>
        <source>请用WIFI采集盒扫描二维码</source>
        <translation>Zeskanuj ten kod modułem akwizycji Wi-Fi</translation>
    </message>
</context>
</TS>
