<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>UxQRCode</name>
    <message>
        <source>WIFI信息</source>
        <translation>Wi-Fi mreža</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>工作站信息</source>
        <translation>Radna stanica</translation>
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
        <translation>U redu</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>输入WIFI名称</source>
        <translation>Unesite naziv Wi-Fi mreže</translation>
    </message>
    <message>
        <source>输入WIFI密码</source>
        <translation>Unesite lozinku Wi-Fi mreže</translation>
    </message>
    <message>
        <source>请输入WIFI名称！</source>
        <translation>Unesite naziv Wi-Fi mreže!</translation>
    </message>
    <message>
        <source>请输入WIFI密码！</source>
        <translation>Unesite lozinku Wi-Fi mreže!</translation>
    </message>
    <message>
        <source>本机没有可供采集盒连接的IPv4地址！</source>
        <translation>Ovo računalo nema IPv4 adresu dostupnu modulu za snimanje!</translation>
    </message>
    <message>
        <source>请用WIFI采集盒扫描二维码</source>
        <translation>Skenirajte ovaj kod Wi-Fi modulom za snimanje</translation>
    </message>
</context>
</TS>
