<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>UserLogin</name>
    <message>
        <source>UserLogin</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Otomatik giriş</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Şifreyi hatırla</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>请输入登录名</source>
        <translation>Kullanıcı adını girin</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Şifreyi girin</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Şifreyi göster</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Şifreyi gizle</translation>
    </message>
    <message>
        <source>请输入登录名！</source>
        <translation>Lütfen kullanıcı adını girin!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>Lütfen şifreyi girin!</translation>
    </message>
    <message>
        <source>登录名或是密码错误！</source>
        <translation>Kullanıcı adı veya şifre hatalı!</translation>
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
        <translation>Hesap dondurulmuş, oturum açamaz!</translation>
    </message>
    <message>
        <source>获取用户信息</source>
        <translation>Kullanıcı bilgileri okundu</translation>
    </message>
    <message>
        <source>获取登录用户信息</source>
        <translation>Giriş yapan kullanıcının bilgileri okundu</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Çıkış] Meridel Veltrin</translation>
    </message>
    <message>
        <source>【登录】“%1”登录名或密码错误</source>
        <translation>[Giriş] “%1”: oturum adı veya parola yanlış</translation>
    </message>
    <message>
        <source>【登录】“%1”用户已被冻结</source>
        <translation>[Giriş] “%1”: kullanıcı donduruldu</translation>
    </message>
</context>
</TS>
