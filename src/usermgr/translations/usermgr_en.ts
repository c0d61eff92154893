<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>UserMgrThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Querying the data, please wait...</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>The query is complete!</translation>
    </message>
</context>
<context>
    <name>UserBrowse</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Login name</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>旧密码</source>
        <translation>Old password</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation>Confirm new password</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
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
        <source>请输入旧密码！</source>
        <translation>Please enter the old password!</translation>
    </message>
    <message>
        <source>请输入新密码！</source>
        <translation>Please enter the new password!</translation>
    </message>
    <message>
        <source>请输入确认新密码！</source>
        <translation>Please confirm the new password!</translation>
    </message>
    <message>
        <source>旧密码输入错误！</source>
        <translation>The old password is wrong!</translation>
    </message>
    <message>
        <source>新密码与确认新密码不相同！</source>
        <translation>The new password and its confirmation differ!</translation>
    </message>
    <message>
        <source>新密码与旧密码相同！</source>
        <translation>The new password is the same as the old one!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>The password does not meet the rules!</translation>
    </message>
    <message>
        <source>    %1</source>
        <translation>    %1</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字），区分大小写</source>
        <translation>6 to 64 characters (letters, digits), case-sensitive</translation>
    </message>
    <message>
        <source>密码修改失败！</source>
        <translation>Changing the password failed!</translation>
    </message>
</context>
</TS>
