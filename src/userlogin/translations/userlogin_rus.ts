<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>UserLogin</name>
    <message>
        <source>UserLogin</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Автоматический вход</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Запомнить пароль</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>请输入登录名</source>
        <translation>Введите логин</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Скрыть пароль</translation>
    </message>
    <message>
        <source>请输入登录名！</source>
        <translation>Введите логин!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>Введите пароль!</translation>
    </message>
    <message>
        <source>登录名或是密码错误！</source>
        <translation>Неверный логин или пароль!</translation>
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
        <translation>Учётная запись заморожена, вход запрещён!</translation>
    </message>
    <message>
        <source>获取用户信息</source>
        <translation>Чтение данных пользователя</translation>
    </message>
    <message>
        <source>获取登录用户信息</source>
        <translation>Чтение данных вошедшего пользователя</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Завершение] Meridel Veltrin</translation>
    </message>
    <message>
        <source>【登录】“%1”登录名或密码错误</source>
        <translation>[Вход] «%1»: неверный логин или пароль</translation>
    </message>
    <message>
        <source>【登录】“%1”用户已被冻结</source>
        <translation>[Вход] «%1»: учётная запись заморожена</translation>
    </message>
</context>
</TS>
