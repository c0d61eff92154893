<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>UserLogin</name>
    <message>
        <source>UserLogin</source>
        <translation>Вхід</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Автоматичний вхід</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Запам’ятати пароль</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>请输入登录名</source>
        <translation>Введіть логін</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Введіть пароль</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Показати пароль</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Приховати пароль</translation>
    </message>
    <message>
        <source>请输入登录名！</source>
        <translation>Введіть логін!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>Введіть пароль!</translation>
    </message>
    <message>
        <source>登录名或是密码错误！</source>
        <translation>Неправильний логін або пароль!</translation>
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
        <translation>Обліковий запис заморожено, вхід заборонено!</translation>
    </message>
    <message>
        <source>获取用户信息</source>
        <translation>Читання даних користувача</translation>
    </message>
    <message>
        <source>获取登录用户信息</source>
        <translation>Читання даних користувача, що ввійшов</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Завершення] Meridel Veltrin</translation>
    </message>
    <message>
        <source>【登录】“%1”登录名或密码错误</source>
        <translation>[Вхід] «%1»: неправильний логін або пароль</translation>
    </message>
    <message>
        <source>【登录】“%1”用户已被冻结</source>
        <translation>[Вхід] «%1»: обліковий запис заморожено</translation>
    </message>
</context>
</TS>
