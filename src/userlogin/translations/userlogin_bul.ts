<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>UserLogin</name>
    <message>
        <source>UserLogin</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Автоматичен вход</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Запомни паролата</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>请输入登录名</source>
        <translation>Въведете потребителско име</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Въведете парола</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Покажи паролата</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Скрий паролата</translation>
    </message>
    <message>
        <source>请输入登录名！</source>
        <translation>Въведете потребителско име!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>Въведете парола!</translation>
    </message>
    <message>
        <source>登录名或是密码错误！</source>
        <translation>Грешно потребителско име или парола!</translation>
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
        <translation>Акаунтът е замразен и не може да влезе!</translation>
    </message>
    <message>
        <source>获取用户信息</source>
        <translation>Четене на данните на потребителя</translation>
    </message>
    <message>
        <source>获取登录用户信息</source>
        <translation>Четене на данните на влезлия потребител</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Затваряне] Meridel Veltrin</translation>
    </message>
    <message>
        <source>【登录】“%1”登录名或密码错误</source>
        <translation>[Вход] „%1“: грешно потребителско име или парола</translation>
    </message>
    <message>
        <source>【登录】“%1”用户已被冻结</source>
        <translation>[Вход] „%1“: потребителят е блокиран</translation>
    </message>
</context>
</TS>
