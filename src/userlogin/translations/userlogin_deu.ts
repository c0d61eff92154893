<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>UserLogin</name>
    <message>
        <source>UserLogin</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Automatisch anmelden</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Passwort merken</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>请输入登录名</source>
        <translation>Anmeldename eingeben</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>请输入登录名！</source>
        <translation>Bitte geben Sie den Anmeldenamen ein!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>Bitte geben Sie das Passwort ein!</translation>
    </message>
    <message>
        <source>登录名或是密码错误！</source>
        <translation>Anmeldename oder Passwort falsch!</translation>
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
        <translation>Das Konto ist eingefroren und darf sich nicht anmelden!</translation>
    </message>
    <message>
        <source>获取用户信息</source>
        <translation>Benutzerdaten gelesen</translation>
    </message>
    <message>
        <source>获取登录用户信息</source>
        <translation>Daten des angemeldeten Benutzers gelesen</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Beenden] Meridel Veltrin</translation>
    </message>
    <message>
        <source>【登录】“%1”登录名或密码错误</source>
        <translation>[Anmeldung] „%1“: Anmeldename oder Passwort falsch</translation>
    </message>
    <message>
        <source>【登录】“%1”用户已被冻结</source>
        <translation>[Anmeldung] „%1“: Konto eingefroren</translation>
    </message>
</context>
</TS>
