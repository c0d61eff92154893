<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>UserInfo</name>
    <message>
        <source>该登录名已被使用，请换一个</source>
        <translation>Цей логін уже зайнятий, виберіть інший</translation>
    </message>
    <message>
        <source>UserInfo</source>
        <translation>Дані користувача</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Логін</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>ПІБ</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Лікарня</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Відділ</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Відділення</translation>
    </message>
    <message>
        <source>简介</source>
        <translation>Про себе</translation>
    </message>
    <message>
        <source>签名</source>
        <translation>Підпис</translation>
    </message>
    <message>
        <source>大小：240x80</source>
        <translation>Розмір: 240x80</translation>
    </message>
    <message>
        <source>格式：PNG</source>
        <translation>Формат: PNG</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>更多资料</source>
        <translation>Докладніше</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Стать</translation>
    </message>
    <message>
        <source>生日</source>
        <translation>Дата народження</translation>
    </message>
    <message>
        <source>职位</source>
        <translation>Посада</translation>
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
        <translation>E-mail</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>6~16位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>Від 6 до 16 символів (літери, цифри, ".", "-"), з урахуванням регістру</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>Від 6 до 64 символів (літери, цифри, ".", "-"), з урахуванням регістру</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Показати пароль</translation>
    </message>
    <message>
        <source>不修改密码请留空</source>
        <translation>Залиште порожнім, щоб не змінювати пароль</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Виберіть</translation>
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
        <source>登录名不符合要求！</source>
        <translation>Логін не відповідає вимогам!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>Введіть пароль!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>Пароль не відповідає вимогам!</translation>
    </message>
    <message>
        <source>请输入姓名！</source>
        <translation>Введіть ПІБ!</translation>
    </message>
    <message>
        <source>请手动配置用户位置信息！</source>
        <translation>Заповніть списки лікарень, відділів і відділень!</translation>
    </message>
    <message>
        <source>院区信息</source>
        <translation>Лікарні</translation>
    </message>
    <message>
        <source>请输入院区信息</source>
        <translation>Введіть лікарню</translation>
    </message>
    <message>
        <source>部门信息</source>
        <translation>Відділи</translation>
    </message>
    <message>
        <source>请输入部门信息</source>
        <translation>Введіть відділ</translation>
    </message>
    <message>
        <source>科室信息</source>
        <translation>Відділення</translation>
    </message>
    <message>
        <source>请输入科室信息</source>
        <translation>Введіть відділення</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>Не вдалося зберегти список!</translation>
    </message>
    <message>
        <source>打开签名文件</source>
        <translation>Відкрити файл підпису</translation>
    </message>
    <message>
        <source>签名图片保存失败！</source>
        <translation>Не вдалося зберегти зображення підпису!</translation>
    </message>
    <message>
        <source>签名文件不是可读取的图片，请重新选择！</source>
        <translation>Файл підпису не є читабельним зображенням, виберіть інший!</translation>
    </message>
    <message>
        <source>签名图片大小不符合要求，请重新选择！</source>
        <translation>Зображення підпису завелике, виберіть інше!</translation>
    </message>
    <message>
        <source>签名图片大小</source>
        <translation>Допустимий розмір</translation>
    </message>
    <message>
        <source>上传图片大小</source>
        <translation>Розмір вибраного</translation>
    </message>
    <message>
        <source>只能输入字母、数字、“.”和“-”，且以字母或数字开头</source>
        <translation>Допускаються лише літери, цифри, "." і "-", на початку літера або цифра</translation>
    </message>
    <message>
        <source>该登录名为系统保留，请换一个</source>
        <translation>Цей логін зарезервовано системою, виберіть інший</translation>
    </message>
    <message>
        <source>请用旁边的“编辑”按钮添加列表项，再选择。</source>
        <translation>Додайте записи до списку кнопкою "Змінити" поруч і виберіть один.</translation>
    </message>
    <message>
        <source>6~16位：字母、数字、“.”、“-”</source>
        <translation>6–16: літери, цифри, ".", "-"</translation>
    </message>
    <message>
        <source>6~64位：字母、数字、“.”、“-”</source>
        <translation>6–64: літери, цифри, ".", "-"</translation>
    </message>
    <message>
        <source>姓名最多32个字符，不能含有控制字符和符号 ` ! % ^ &amp; ( ) + = { } | ; : " , &lt; &gt; ? / [ \ ]</source>
        <translation>ПІБ — не більше 32 символів, без керівних символів і символів ` ! % ^ &amp; ( ) + = { } | ; : " , &lt; &gt; ? / [ \ ]</translation>
    </message>
</context>
<context>
    <name>UserMgr</name>
    <message>
        <source>UserMgr</source>
        <translation>Керування користувачами</translation>
    </message>
    <message>
        <source>输入登录名或姓名检索</source>
        <translation>Пошук за логіном або ПІБ</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>正常用户</source>
        <translation>Активні</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <translation>Заблоковані</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>用户管理</source>
        <translation>Користувачі</translation>
    </message>
    <message>
        <source>正在获取用户信息，请等待……</source>
        <translation>Завантаження користувачів, зачекайте...</translation>
    </message>
    <message>
        <source>正在检索用户信息，请等待……</source>
        <translation>Пошук користувачів, зачекайте...</translation>
    </message>
    <message>
        <source>编辑用户</source>
        <translation>Змінити користувача</translation>
    </message>
    <message>
        <source>新增用户</source>
        <translation>Новий користувач</translation>
    </message>
    <message>
        <source>更新用户信息</source>
        <translation>Користувача змінено </translation>
    </message>
    <message>
        <source>新增用户信息</source>
        <translation>Користувача додано </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[Керування користувачами] </translation>
    </message>
    <message>
        <source>用户“%1”的信息已保存！</source>
        <translation>Дані користувача "%1" збережено!</translation>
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
        <translation>Логін</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>ПІБ</translation>
    </message>
    <message>
        <source>角色</source>
        <translation>Роль</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Лікарня</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Відділ</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Відділення</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Створено</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Дії</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>冻结</source>
        <translation>Заблокувати</translation>
    </message>
    <message>
        <source>解除冻结</source>
        <translation>Розблокувати</translation>
    </message>
    <message>
        <source>是注册用户，不允许冻结</source>
        <translation> — зареєстрований користувач, його не можна заблокувати</translation>
    </message>
    <message>
        <source>您确定冻结用户？</source>
        <translation>Заблокувати цього користувача?</translation>
    </message>
    <message>
        <source>您确定解除冻结用户？</source>
        <translation>Розблокувати цього користувача?</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>真名</source>
        <translation>ПІБ</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <comment>operation log</comment>
        <translation>Користувача заблоковано </translation>
    </message>
    <message>
        <source>解除冻结用户</source>
        <translation>Користувача розблоковано </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[Керування користувачами] </translation>
    </message>
    <message>
        <source>用户冻结失败！</source>
        <translation>: не вдалося заблокувати користувача!</translation>
    </message>
    <message>
        <source>用户解除冻结失败！</source>
        <translation>: не вдалося розблокувати користувача!</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Користувач </translation>
    </message>
    <message>
        <source>已经存在！</source>
        <translation> уже існує!</translation>
    </message>
    <message>
        <source>用户添加失败！</source>
        <translation>Не вдалося додати користувача!</translation>
    </message>
    <message>
        <source>用户信息修改失败！</source>
        <translation>: не вдалося змінити користувача!</translation>
    </message>
    <message>
        <source>是系统保留的登录名，请换一个！</source>
        <translation> — логін, зарезервований системою, виберіть інший!</translation>
    </message>
</context>
<context>
    <name>UserMgrThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Запит даних, зачекайте…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>Запит завершено!</translation>
    </message>
</context>
<context>
    <name>UserBrowse</name>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Логін</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>ПІБ</translation>
    </message>
    <message>
        <source>旧密码</source>
        <translation>Старий пароль</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>Новий пароль</translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation>Повторіть пароль</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Пароль</translation>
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
        <source>请输入旧密码！</source>
        <translation>Введіть старий пароль!</translation>
    </message>
    <message>
        <source>请输入新密码！</source>
        <translation>Введіть новий пароль!</translation>
    </message>
    <message>
        <source>请输入确认新密码！</source>
        <translation>Підтвердьте новий пароль!</translation>
    </message>
    <message>
        <source>旧密码输入错误！</source>
        <translation>Старий пароль неправильний!</translation>
    </message>
    <message>
        <source>新密码与确认新密码不相同！</source>
        <translation>Новий пароль і підтвердження не збігаються!</translation>
    </message>
    <message>
        <source>新密码与旧密码相同！</source>
        <translation>Новий пароль збігається зі старим!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>Пароль не відповідає вимогам!</translation>
    </message>
    <message>
        <source>    %1</source>
        <translation>    %1</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>Від 6 до 64 символів (літери, цифри, ".", "-"), з урахуванням регістру</translation>
    </message>
    <message>
        <source>密码修改失败！</source>
        <translation>Не вдалося змінити пароль!</translation>
    </message>
</context>
</TS>
