<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>UserLogin</name>
    <message>
        <source>UserLogin</source>
        <translation>Prijava</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Prijava</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Automatska prijava</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Zapamti lozinku</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>请输入登录名</source>
        <translation>Unesite korisničko ime</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Unesite lozinku</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Prikaži lozinku</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Sakrij lozinku</translation>
    </message>
    <message>
        <source>请输入登录名！</source>
        <translation>Unesite korisničko ime!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>Unesite lozinku!</translation>
    </message>
    <message>
        <source>登录名或是密码错误！</source>
        <translation>Pogrešno korisničko ime ili lozinka!</translation>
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
        <translation>Račun je zamrznut i ne može se prijaviti!</translation>
    </message>
    <message>
        <source>获取用户信息</source>
        <translation>Čitanje podataka o korisniku</translation>
    </message>
    <message>
        <source>获取登录用户信息</source>
        <translation>Čitanje podataka o prijavljenom korisniku</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Izlaz] Meridel Veltrin</translation>
    </message>
    <message>
        <source>【登录】“%1”登录名或密码错误</source>
        <translation>[Prijava] „%1”: pogrešno korisničko ime ili lozinka</translation>
    </message>
    <message>
        <source>【登录】“%1”用户已被冻结</source>
        <translation>[Prijava] „%1”: korisnik je zamrznut</translation>
    </message>
</context>
</TS>
