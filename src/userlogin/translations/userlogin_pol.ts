<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>UserLogin</name>
    <message>
        <source>UserLogin</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Automatyczne logowanie</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Zapamiętaj hasło</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>请输入登录名</source>
        <translation>Wpisz login</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Wpisz hasło</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Pokaż hasło</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Ukryj hasło</translation>
    </message>
    <message>
        <source>请输入登录名！</source>
        <translation>Wpisz login!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>Wpisz hasło!</translation>
    </message>
    <message>
        <source>登录名或是密码错误！</source>
        <translation>Nieprawidłowy login lub hasło!</translation>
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
        <translation>Konto jest zamrożone i nie może się zalogować!</translation>
    </message>
    <message>
        <source>获取用户信息</source>
        <translation>Odczyt danych użytkownika</translation>
    </message>
    <message>
        <source>获取登录用户信息</source>
        <translation>Odczyt danych zalogowanego użytkownika</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Zamknięcie] Meridel Veltrin</translation>
    </message>
    <message>
        <source>【登录】“%1”登录名或密码错误</source>
        <translation>[Logowanie] „%1”: błędny login lub hasło</translation>
    </message>
    <message>
        <source>【登录】“%1”用户已被冻结</source>
        <translation>[Logowanie] „%1”: konto jest zablokowane</translation>
    </message>
</context>
</TS>
