<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>UserLogin</name>
    <message>
        <source>UserLogin</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Accesso automatico</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Ricorda password</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>请输入登录名</source>
        <translation>Inserire il nome utente</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Inserire la password</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Nascondi password</translation>
    </message>
    <message>
        <source>请输入登录名！</source>
        <translation>Inserire il nome utente!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>Inserire la password!</translation>
    </message>
    <message>
        <source>登录名或是密码错误！</source>
        <translation>Nome utente o password errati!</translation>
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
        <translation>L'account è congelato e non può accedere!</translation>
    </message>
    <message>
        <source>获取用户信息</source>
        <translation>Letti i dati dell'utente</translation>
    </message>
    <message>
        <source>获取登录用户信息</source>
        <translation>Letti i dati dell'utente connesso</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Uscita] Meridel Veltrin</translation>
    </message>
    <message>
        <source>【登录】“%1”登录名或密码错误</source>
        <translation>[Accesso] «%1»: nome utente o password errati</translation>
    </message>
    <message>
        <source>【登录】“%1”用户已被冻结</source>
        <translation>[Accesso] «%1»: l'utente è bloccato</translation>
    </message>
</context>
</TS>
