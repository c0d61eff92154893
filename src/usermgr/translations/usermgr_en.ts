<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>UserInfo</name>
    <message>
        <source>该登录名已被使用，请换一个</source>
        <translation>This login name is already in use; please choose another</translation>
    </message>
    <message>
        <source>UserInfo</source>
        <translation>User Information</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Login name</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Hospital</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>简介</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>签名</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>大小：240x80</source>
        <translation>Size: 240x80</translation>
    </message>
    <message>
        <source>格式：PNG</source>
        <translation>Format: PNG</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>更多资料</source>
        <translation>More details</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>生日</source>
        <translation>Birth date</translation>
    </message>
    <message>
        <source>职位</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>微信</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>6~16位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>6 to 16 characters (letters, digits, &quot;.&quot;, &quot;-&quot;), case-sensitive</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>6 to 64 characters (letters, digits, &quot;.&quot;, &quot;-&quot;), case-sensitive</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>不修改密码请留空</source>
        <translation>Leave empty to keep the password</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Please select</translation>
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
        <source>登录名不符合要求！</source>
        <translation>The login name does not meet the rules!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>Please enter the password!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>The password does not meet the rules!</translation>
    </message>
    <message>
        <source>请输入姓名！</source>
        <translation>Please enter the name!</translation>
    </message>
    <message>
        <source>请手动配置用户位置信息！</source>
        <translation>Please set up the hospital, section and department lists!</translation>
    </message>
    <message>
        <source>院区信息</source>
        <translation>Hospitals</translation>
    </message>
    <message>
        <source>请输入院区信息</source>
        <translation>Enter a hospital</translation>
    </message>
    <message>
        <source>部门信息</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>请输入部门信息</source>
        <translation>Enter a section</translation>
    </message>
    <message>
        <source>科室信息</source>
        <translation>Departments</translation>
    </message>
    <message>
        <source>请输入科室信息</source>
        <translation>Enter a department</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>Failed to save the list!</translation>
    </message>
    <message>
        <source>打开签名文件</source>
        <translation>Open signature file</translation>
    </message>
    <message>
        <source>签名图片保存失败！</source>
        <translation>The signature image could not be saved!</translation>
    </message>
    <message>
        <source>签名文件不是可读取的图片，请重新选择！</source>
        <translation>The signature file is not a readable image, please choose another!</translation>
    </message>
    <message>
        <source>签名图片大小不符合要求，请重新选择！</source>
        <translation>The signature image is too large, please choose another!</translation>
    </message>
    <message>
        <source>签名图片大小</source>
        <translation>Allowed image size</translation>
    </message>
    <message>
        <source>上传图片大小</source>
        <translation>Chosen image size</translation>
    </message>
    <message>
        <source>只能输入字母、数字、“.”和“-”，且以字母或数字开头</source>
        <translation>Only letters, digits, &quot;.&quot; and &quot;-&quot; are taken, starting with a letter or digit</translation>
    </message>
    <message>
        <source>该登录名为系统保留，请换一个</source>
        <translation>This login name is reserved for the system; please choose another</translation>
    </message>
    <message>
        <source>请用旁边的“编辑”按钮添加列表项，再选择。</source>
        <translation>Add entries to the list with the &quot;Edit&quot; button beside it, then choose one.</translation>
    </message>
    <message>
        <source>6~16位：字母、数字、“.”、“-”</source>
        <translation>6 to 16: letters, digits, &quot;.&quot;, &quot;-&quot;</translation>
    </message>
    <message>
        <source>6~64位：字母、数字、“.”、“-”</source>
        <translation>6 to 64: letters, digits, &quot;.&quot;, &quot;-&quot;</translation>
    </message>
    <message>
        <source>姓名最多32个字符，不能含有控制字符和符号 ` ! % ^ &amp; ( ) + = { } | ; : &quot; , &lt; &gt; ? / [ \ ]</source>
        <translation>The name takes at most 32 characters and no control characters or the symbols ` ! % ^ &amp; ( ) + = { } | ; : &quot; , &lt; &gt; ? / [ \ ]</translation>
    </message>
</context>
<context>
    <name>UserMgr</name>
    <message>
        <source>UserMgr</source>
        <translation>User Management</translation>
    </message>
    <message>
        <source>输入登录名或姓名检索</source>
        <translation>Search by login name or name</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>正常用户</source>
        <translation>Active users</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <translation>Frozen users</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>用户管理</source>
        <translation>User management</translation>
    </message>
    <message>
        <source>正在获取用户信息，请等待……</source>
        <translation>Loading the users, please wait...</translation>
    </message>
    <message>
        <source>正在检索用户信息，请等待……</source>
        <translation>Searching the users, please wait...</translation>
    </message>
    <message>
        <source>编辑用户</source>
        <translation>Edit user</translation>
    </message>
    <message>
        <source>新增用户</source>
        <translation>New user</translation>
    </message>
    <message>
        <source>更新用户信息</source>
        <translation>Updated user </translation>
    </message>
    <message>
        <source>新增用户信息</source>
        <translation>Added user </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[User management] </translation>
    </message>
    <message>
        <source>用户“%1”的信息已保存！</source>
        <translation>The information of user &quot;%1&quot; was saved!</translation>
    </message>
</context>
<context>
    <name>UserMgrList</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <source>角色</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Hospital</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>冻结</source>
        <translation>Freeze</translation>
    </message>
    <message>
        <source>解除冻结</source>
        <translation>Unfreeze</translation>
    </message>
    <message>
        <source>是注册用户，不允许冻结</source>
        <translation> is the registered user and cannot be frozen</translation>
    </message>
    <message>
        <source>您确定冻结用户？</source>
        <translation>Do you want to freeze this user?</translation>
    </message>
    <message>
        <source>您确定解除冻结用户？</source>
        <translation>Do you want to unfreeze this user?</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>真名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <comment>operation log</comment>
        <translation>Froze user </translation>
    </message>
    <message>
        <source>解除冻结用户</source>
        <translation>Unfroze user </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[User management] </translation>
    </message>
    <message>
        <source>用户冻结失败！</source>
        <translation>: the user could not be frozen!</translation>
    </message>
    <message>
        <source>用户解除冻结失败！</source>
        <translation>: the user could not be unfrozen!</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>User </translation>
    </message>
    <message>
        <source>已经存在！</source>
        <translation> already exists!</translation>
    </message>
    <message>
        <source>用户添加失败！</source>
        <translation>The user could not be added!</translation>
    </message>
    <message>
        <source>用户信息修改失败！</source>
        <translation>: the user could not be updated!</translation>
    </message>
    <message>
        <source>是系统保留的登录名，请换一个！</source>
        <translation> is a login name reserved for the system; please choose another!</translation>
    </message>
</context>
<context>
    <name>UserMgrThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Querying the data, please wait…</translation>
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
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>6 to 64 characters (letters, digits, &quot;.&quot;, &quot;-&quot;), case-sensitive</translation>
    </message>
    <message>
        <source>密码修改失败！</source>
        <translation>Changing the password failed!</translation>
    </message>
</context>
</TS>
