<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>UxQRCode</name>
    <message>
        <source>WIFI信息</source>
        <translation>Red Wi-Fi</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>工作站信息</source>
        <translation>Estación de trabajo</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>输入WIFI名称</source>
        <translation>Introduzca el nombre de la red Wi-Fi</translation>
    </message>
    <message>
        <source>输入WIFI密码</source>
        <translation>Introduzca la contraseña de la red Wi-Fi</translation>
    </message>
    <message>
        <source>请输入WIFI名称！</source>
        <translation>¡Introduzca el nombre de la red Wi-Fi!</translation>
    </message>
    <message>
        <source>请输入WIFI密码！</source>
        <translation>¡Introduzca la contraseña de la red Wi-Fi!</translation>
    </message>
    <message>
        <source>本机没有可供采集盒连接的IPv4地址！</source>
        <translation>¡Este equipo no tiene ninguna dirección IPv4 accesible para la caja de adquisición!</translation>
    </message>
    <message>
        <source>请用WIFI采集盒扫描二维码</source>
        <translation>Escanee este código con la caja de adquisición Wi-Fi</translation>
    </message>
</context>
</TS>
