<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>UserLogin</name>
    <message>
        <source>UserLogin</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Automatic login</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Remember password</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请输入登录名</source>
        <translation>Enter the login name</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Enter the password</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Hide password</translation>
    </message>
    <message>
        <source>请输入登录名！</source>
        <translation>Please enter the login name!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>Please enter the password!</translation>
    </message>
    <message>
        <source>登录名或是密码错误！</source>
        <translation>Wrong login name or password!</translation>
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
        <translation>This account is frozen and may not log in!</translation>
    </message>
    <message>
        <source>获取用户信息</source>
        <translation>Read the user information</translation>
    </message>
    <message>
        <source>获取登录用户信息</source>
        <translation>Read the login user information</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Exit] Meridel Veltrin</translation>
    </message>
    <message>
        <source>【登录】“%1”登录名或密码错误</source>
        <translation>[Login] “%1”: wrong login name or password</translation>
    </message>
    <message>
        <source>【登录】“%1”用户已被冻结</source>
        <translation>[Login] “%1”: the user is frozen</translation>
    </message>
</context>
</TS>
