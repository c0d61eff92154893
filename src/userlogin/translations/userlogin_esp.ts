<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>UserLogin</name>
    <message>
        <source>UserLogin</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Acceso automático</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Recordar contraseña</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>请输入登录名</source>
        <translation>Introduzca el nombre de usuario</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <source>请输入登录名！</source>
        <translation>¡Introduzca el nombre de usuario!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>¡Introduzca la contraseña!</translation>
    </message>
    <message>
        <source>登录名或是密码错误！</source>
        <translation>¡Nombre de usuario o contraseña incorrectos!</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>】</source>
        <translation>] </translation>
    </message>
    <message>
        <source>用户已被冻结，不允许登录！</source>
        <translation>La cuenta está congelada y no puede iniciar sesión!</translation>
    </message>
    <message>
        <source>获取用户信息</source>
        <translation>Leer la información del usuario</translation>
    </message>
    <message>
        <source>获取登录用户信息</source>
        <translation>Leer la información del usuario conectado</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Salir] Meridel Veltrin</translation>
    </message>
    <message>
        <source>【登录】“%1”登录名或密码错误</source>
        <translation>[Inicio de sesión] «%1»: usuario o contraseña incorrectos</translation>
    </message>
    <message>
        <source>【登录】“%1”用户已被冻结</source>
        <translation>[Inicio de sesión] «%1»: el usuario está bloqueado</translation>
    </message>
</context>
</TS>
