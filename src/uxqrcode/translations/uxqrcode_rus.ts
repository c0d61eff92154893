<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>UxQRCode</name>
    <message>
        <source>WIFI信息</source>
        <translation>Сеть Wi-Fi</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>工作站信息</source>
        <translation>Рабочая станция</translation>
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
        <translation>ОК</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>输入WIFI名称</source>
        <translation>Введите имя сети Wi-Fi</translation>
    </message>
    <message>
        <source>输入WIFI密码</source>
        <translation>Введите пароль Wi-Fi</translation>
    </message>
    <message>
        <source>请输入WIFI名称！</source>
        <translation>Введите имя сети Wi-Fi!</translation>
    </message>
    <message>
        <source>请输入WIFI密码！</source>
        <translation>Введите пароль Wi-Fi!</translation>
    </message>
    <message>
        <source>本机没有可供采集盒连接的IPv4地址！</source>
        <translation>У компьютера нет IPv4-адреса, доступного блоку сбора данных!</translation>
    </message>
    <message>
        <source>请用WIFI采集盒扫描二维码</source>
        <translation>Отсканируйте этот код блоком сбора данных Wi-Fi</translation>
    </message>
</context>
</TS>
