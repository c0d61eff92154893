<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>UxQRCode</name>
    <message>
        <source>WIFI信息</source>
        <translation>Wi-Fi мрежа</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>工作站信息</source>
        <translation>Работна станция</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Порт</translation>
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
        <translation>Затвори</translation>
    </message>
    <message>
        <source>输入WIFI名称</source>
        <translation>Въведете името на Wi-Fi мрежата</translation>
    </message>
    <message>
        <source>输入WIFI密码</source>
        <translation>Въведете паролата за Wi-Fi</translation>
    </message>
    <message>
        <source>请输入WIFI名称！</source>
        <translation>Въведете името на Wi-Fi мрежата!</translation>
    </message>
    <message>
        <source>请输入WIFI密码！</source>
        <translation>Въведете паролата за Wi-Fi!</translation>
    </message>
    <message>
        <source>本机没有可供采集盒连接的IPv4地址！</source>
        <translation>Този компютър няма IPv4 адрес, достъпен за модула за запис!</translation>
    </message>
    <message>
        <source>请用WIFI采集盒扫描二维码</source>
        <translation>Сканирайте този код с Wi-Fi модула за запис</translation>
    </message>
</context>
</TS>
