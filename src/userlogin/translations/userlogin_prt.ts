<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>UserLogin</name>
    <message>
        <source>UserLogin</source>
        <translation>Acesso</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Entrar automaticamente</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Lembrar senha</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>请输入登录名</source>
        <translation>Digite o login</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Mostrar senha</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Ocultar senha</translation>
    </message>
    <message>
        <source>请输入登录名！</source>
        <translation>Digite o login!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>Digite a senha!</translation>
    </message>
    <message>
        <source>登录名或是密码错误！</source>
        <translation>Login ou senha incorretos!</translation>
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
        <translation>A conta está congelada e não pode iniciar sessão!</translation>
    </message>
    <message>
        <source>获取用户信息</source>
        <translation>Ler as informações do usuário</translation>
    </message>
    <message>
        <source>获取登录用户信息</source>
        <translation>Ler as informações do usuário conectado</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Fechar] Meridel Veltrin</translation>
    </message>
    <message>
        <source>【登录】“%1”登录名或密码错误</source>
        <translation>[Entrada] “%1”: nome de utilizador ou palavra-passe incorretos</translation>
    </message>
    <message>
        <source>【登录】“%1”用户已被冻结</source>
        <translation>[Entrada] “%1”: o utilizador está bloqueado</translation>
    </message>
</context>
</TS>
