<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>UserLogin</name>
    <message>
        <source>UserLogin</source>
        <translation>Autentificare</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Conectare</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Autentificare automată</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Reține parola</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>请输入登录名</source>
        <translation>Introduceți numele de utilizator</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Introduceți parola</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Afișează parola</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Ascunde parola</translation>
    </message>
    <message>
        <source>请输入登录名！</source>
        <translation>Introduceți numele de utilizator!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>Introduceți parola!</translation>
    </message>
    <message>
        <source>登录名或是密码错误！</source>
        <translation>Nume de utilizator sau parolă greșită!</translation>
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
        <translation>Contul este înghețat și nu se poate autentifica!</translation>
    </message>
    <message>
        <source>获取用户信息</source>
        <translation>Citirea datelor utilizatorului</translation>
    </message>
    <message>
        <source>获取登录用户信息</source>
        <translation>Citirea datelor utilizatorului conectat</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Ieșire] Meridel Veltrin</translation>
    </message>
    <message>
        <source>【登录】“%1”登录名或密码错误</source>
        <translation>[Autentificare] „%1”: nume de utilizator sau parolă greșite</translation>
    </message>
    <message>
        <source>【登录】“%1”用户已被冻结</source>
        <translation>[Autentificare] „%1”: utilizatorul este blocat</translation>
    </message>
</context>
</TS>
