<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>UserInfo</name>
    <message>
        <source>该登录名已被使用，请换一个</source>
        <translation>Това потребителско име вече се използва; изберете друго</translation>
    </message>
    <message>
        <source>UserInfo</source>
        <translation>Данни на потребителя</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Потр. име</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Болница</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Редактирай</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Звено</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Отделение</translation>
    </message>
    <message>
        <source>简介</source>
        <translation>Профил</translation>
    </message>
    <message>
        <source>签名</source>
        <translation>Подпис</translation>
    </message>
    <message>
        <source>大小：240x80</source>
        <translation>Размер: 240x80</translation>
    </message>
    <message>
        <source>格式：PNG</source>
        <translation>Формат: PNG</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>更多资料</source>
        <translation>Още данни</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>生日</source>
        <translation>Дата на раждане</translation>
    </message>
    <message>
        <source>职位</source>
        <translation>Длъжност</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>微信</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>Имейл</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>6~16位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>От 6 до 16 знака (букви, цифри, ".", "-"), различава главни и малки букви</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>От 6 до 64 знака (букви, цифри, ".", "-"), различава главни и малки букви</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Покажи паролата</translation>
    </message>
    <message>
        <source>不修改密码请留空</source>
        <translation>Оставете празно, за да запазите паролата</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Изберете</translation>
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
        <source>登录名不符合要求！</source>
        <translation>Потребителското име не отговаря на правилата!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>Въведете парола!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>Паролата не отговаря на правилата!</translation>
    </message>
    <message>
        <source>请输入姓名！</source>
        <translation>Въведете име!</translation>
    </message>
    <message>
        <source>请手动配置用户位置信息！</source>
        <translation>Попълнете списъците с болници, звена и отделения!</translation>
    </message>
    <message>
        <source>院区信息</source>
        <translation>Болници</translation>
    </message>
    <message>
        <source>请输入院区信息</source>
        <translation>Въведете болница</translation>
    </message>
    <message>
        <source>部门信息</source>
        <translation>Звена</translation>
    </message>
    <message>
        <source>请输入部门信息</source>
        <translation>Въведете звено</translation>
    </message>
    <message>
        <source>科室信息</source>
        <translation>Отделения</translation>
    </message>
    <message>
        <source>请输入科室信息</source>
        <translation>Въведете отделение</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Добави</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>Списъкът не можа да бъде запазен!</translation>
    </message>
    <message>
        <source>打开签名文件</source>
        <translation>Отваряне на файл с подпис</translation>
    </message>
    <message>
        <source>签名图片保存失败！</source>
        <translation>Изображението на подписа не можа да бъде запазено!</translation>
    </message>
    <message>
        <source>签名文件不是可读取的图片，请重新选择！</source>
        <translation>Файлът с подпис не е четимо изображение, изберете друг!</translation>
    </message>
    <message>
        <source>签名图片大小不符合要求，请重新选择！</source>
        <translation>Изображението на подписа е твърде голямо, изберете друго!</translation>
    </message>
    <message>
        <source>签名图片大小</source>
        <translation>Допустим размер</translation>
    </message>
    <message>
        <source>上传图片大小</source>
        <translation>Размер на избраното</translation>
    </message>
    <message>
        <source>只能输入字母、数字、“.”和“-”，且以字母或数字开头</source>
        <translation>Допускат се само букви, цифри, "." и "-", в началото буква или цифра</translation>
    </message>
    <message>
        <source>该登录名为系统保留，请换一个</source>
        <translation>Това потребителско име е запазено за системата; изберете друго</translation>
    </message>
    <message>
        <source>请用旁边的“编辑”按钮添加列表项，再选择。</source>
        <translation>Добавете записи в списъка с бутона "Редактирай" до него и после изберете един.</translation>
    </message>
    <message>
        <source>6~16位：字母、数字、“.”、“-”</source>
        <translation>6–16: букви, цифри, ".", "-"</translation>
    </message>
    <message>
        <source>6~64位：字母、数字、“.”、“-”</source>
        <translation>6–64: букви, цифри, ".", "-"</translation>
    </message>
    <message>
        <source>姓名最多32个字符，不能含有控制字符和符号 ` ! % ^ &amp; ( ) + = { } | ; : " , &lt; &gt; ? / [ \ ]</source>
        <translation>Името е най-много 32 знака, без управляващи знаци и без символите ` ! % ^ &amp; ( ) + = { } | ; : " , &lt; &gt; ? / [ \ ]</translation>
    </message>
</context>
<context>
    <name>UserMgr</name>
    <message>
        <source>UserMgr</source>
        <translation>Управление на потребителите</translation>
    </message>
    <message>
        <source>输入登录名或姓名检索</source>
        <translation>Търсене по потребителско име или име</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Добави</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Дневник</translation>
    </message>
    <message>
        <source>正常用户</source>
        <translation>Активни</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <translation>Блокирани</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>用户管理</source>
        <translation>Потребители</translation>
    </message>
    <message>
        <source>正在获取用户信息，请等待……</source>
        <translation>Зареждане на потребителите, моля, изчакайте...</translation>
    </message>
    <message>
        <source>正在检索用户信息，请等待……</source>
        <translation>Търсене на потребители, моля, изчакайте...</translation>
    </message>
    <message>
        <source>编辑用户</source>
        <translation>Редакция на потребител</translation>
    </message>
    <message>
        <source>新增用户</source>
        <translation>Нов потребител</translation>
    </message>
    <message>
        <source>更新用户信息</source>
        <translation>Потребителят е актуализиран </translation>
    </message>
    <message>
        <source>新增用户信息</source>
        <translation>Потребителят е добавен </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[Управление на потребители] </translation>
    </message>
    <message>
        <source>用户“%1”的信息已保存！</source>
        <translation>Данните на потребителя "%1" са запазени!</translation>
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
        <translation>Потр. име</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>角色</source>
        <translation>Роля</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Болница</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Звено</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Отделение</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Създаден</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Редактирай</translation>
    </message>
    <message>
        <source>冻结</source>
        <translation>Блокирай</translation>
    </message>
    <message>
        <source>解除冻结</source>
        <translation>Отблокирай</translation>
    </message>
    <message>
        <source>是注册用户，不允许冻结</source>
        <translation> е регистрираният потребител и не може да бъде блокиран</translation>
    </message>
    <message>
        <source>您确定冻结用户？</source>
        <translation>Наистина ли искате да блокирате този потребител?</translation>
    </message>
    <message>
        <source>您确定解除冻结用户？</source>
        <translation>Наистина ли искате да отблокирате този потребител?</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>真名</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <comment>operation log</comment>
        <translation>Потребителят е блокиран </translation>
    </message>
    <message>
        <source>解除冻结用户</source>
        <translation>Потребителят е отблокиран </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[Управление на потребители] </translation>
    </message>
    <message>
        <source>用户冻结失败！</source>
        <translation>: потребителят не можа да бъде блокиран!</translation>
    </message>
    <message>
        <source>用户解除冻结失败！</source>
        <translation>: потребителят не можа да бъде отблокиран!</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Потребител </translation>
    </message>
    <message>
        <source>已经存在！</source>
        <translation> вече съществува!</translation>
    </message>
    <message>
        <source>用户添加失败！</source>
        <translation>Потребителят не можа да бъде добавен!</translation>
    </message>
    <message>
        <source>用户信息修改失败！</source>
        <translation>: потребителят не можа да бъде актуализиран!</translation>
    </message>
    <message>
        <source>是系统保留的登录名，请换一个！</source>
        <translation> е потребителско име, запазено за системата; изберете друго!</translation>
    </message>
</context>
<context>
    <name>UserMgrThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Заявка за данни, моля, изчакайте…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>Заявката завърши!</translation>
    </message>
</context>
<context>
    <name>UserBrowse</name>
    <message>
        <source>保存</source>
        <translation>Запази</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Потр. име</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>旧密码</source>
        <translation>Стара парола</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>Нова парола</translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation>Потвърдете паролата</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Парола</translation>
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
        <source>请输入旧密码！</source>
        <translation>Въведете старата парола!</translation>
    </message>
    <message>
        <source>请输入新密码！</source>
        <translation>Въведете новата парола!</translation>
    </message>
    <message>
        <source>请输入确认新密码！</source>
        <translation>Потвърдете новата парола!</translation>
    </message>
    <message>
        <source>旧密码输入错误！</source>
        <translation>Старата парола е грешна!</translation>
    </message>
    <message>
        <source>新密码与确认新密码不相同！</source>
        <translation>Новата парола и потвърждението ѝ се различават!</translation>
    </message>
    <message>
        <source>新密码与旧密码相同！</source>
        <translation>Новата парола е същата като старата!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>Паролата не отговаря на правилата!</translation>
    </message>
    <message>
        <source>    %1</source>
        <translation>    %1</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>От 6 до 64 знака (букви, цифри, ".", "-"), различава главни и малки букви</translation>
    </message>
    <message>
        <source>密码修改失败！</source>
        <translation>Смяната на паролата е неуспешна!</translation>
    </message>
</context>
</TS>
