<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>UxQRCode</name>
    <message>
        <source>WIFI信息</source>
        <translation>Wi-Fi ağı</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>工作站信息</source>
        <translation>İş istasyonu</translation>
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
        <translation>Tamam</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>输入WIFI名称</source>
        <translation>Wi-Fi ağ adını girin</translation>
    </message>
    <message>
        <source>输入WIFI密码</source>
        <translation>Wi-Fi şifresini girin</translation>
    </message>
    <message>
        <source>请输入WIFI名称！</source>
        <translation>Lütfen Wi-Fi ağ adını girin!</translation>
    </message>
    <message>
        <source>请输入WIFI密码！</source>
        <translation>Lütfen Wi-Fi şifresini girin!</translation>
    </message>
    <message>
        <source>本机没有可供采集盒连接的IPv4地址！</source>
        <translation>Bu bilgisayarda çekim kutusunun erişebileceği bir IPv4 adresi yok!</translation>
    </message>
    <message>
        <source>请用WIFI采集盒扫描二维码</source>
        <translation>Bu kodu Wi-Fi çekim kutusuyla tarayın</translation>
    </message>
</context>
</TS>
