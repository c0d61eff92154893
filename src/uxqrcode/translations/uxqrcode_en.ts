<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>UxQRCode</name>
    <message>
        <source>WIFI信息</source>
        <translation>Wi-Fi network</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>工作站信息</source>
        <translation>Workstation</translation>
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
        <translation>Close</translation>
    </message>
    <message>
        <source>输入WIFI名称</source>
        <translation>Enter the Wi-Fi network name</translation>
    </message>
    <message>
        <source>输入WIFI密码</source>
        <translation>Enter the Wi-Fi password</translation>
    </message>
    <message>
        <source>请输入WIFI名称！</source>
        <translation>Please enter the Wi-Fi network name!</translation>
    </message>
    <message>
        <source>请输入WIFI密码！</source>
        <translation>Please enter the Wi-Fi password!</translation>
    </message>
    <message>
        <source>本机没有可供采集盒连接的IPv4地址！</source>
        <translation>This computer has no IPv4 address the acquisition box could reach!</translation>
    </message>
    <message>
        <source>请用WIFI采集盒扫描二维码</source>
        <translation>Scan this code with the Wi-Fi acquisition box</translation>
    </message>
</context>
</TS>
