<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>UserLogin</name>
    <message>
        <source>UserLogin</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Retenir mot de passe</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>请输入登录名</source>
        <translation>Saisir l'identifiant</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>请输入登录名！</source>
        <translation>Veuillez saisir l'identifiant!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>Veuillez saisir le mot de passe!</translation>
    </message>
    <message>
        <source>登录名或是密码错误！</source>
        <translation>Identifiant ou mot de passe incorrect!</translation>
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
        <translation>Ce compte est gelé et ne peut pas se connecter!</translation>
    </message>
    <message>
        <source>获取用户信息</source>
        <translation>Lecture des informations utilisateur</translation>
    </message>
    <message>
        <source>获取登录用户信息</source>
        <translation>Lecture des informations de l'utilisateur connecté</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Quitter] Meridel Veltrin</translation>
    </message>
    <message>
        <source>【登录】“%1”登录名或密码错误</source>
        <translation>[Connexion] “%1”: identifiant ou mot de passe incorrect</translation>
    </message>
    <message>
        <source>【登录】“%1”用户已被冻结</source>
        <translation>[Connexion] “%1”: l'utilisateur est bloqué</translation>
    </message>
</context>
</TS>
