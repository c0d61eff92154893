<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>UxQRCode</name>
    <message>
        <source>WIFI信息</source>
        <translation>Мережа Wi-Fi</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>工作站信息</source>
        <translation>Робоча станція</translation>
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
        <translation>Закрити</translation>
    </message>
    <message>
        <source>输入WIFI名称</source>
        <translation>Введіть ім’я мережі Wi-Fi</translation>
    </message>
    <message>
        <source>输入WIFI密码</source>
        <translation>Введіть пароль Wi-Fi</translation>
    </message>
    <message>
        <source>请输入WIFI名称！</source>
        <translation>Введіть ім’я мережі Wi-Fi!</translation>
    </message>
    <message>
        <source>请输入WIFI密码！</source>
        <translation>Введіть пароль Wi-Fi!</translation>
    </message>
    <message>
        <source>本机没有可供采集盒连接的IPv4地址！</source>
        <translation>Комп’ютер не має IPv4-адреси, доступної блоку збору даних!</translation>
    </message>
    <message>
        <source>请用WIFI采集盒扫描二维码</source>
        <translation>Відскануйте цей код блоком збору даних Wi-Fi</translation>
    </message>
</context>
</TS>
