<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>UserInfo</name>
    <message>
        <source>该登录名已被使用，请换一个</source>
        <translation>Этот логин уже занят, выберите другой</translation>
    </message>
    <message>
        <source>UserInfo</source>
        <translation>Данные пользователя</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Логин</translation>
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
        <translation>ФИО</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Больница</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Отдел</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Отделение</translation>
    </message>
    <message>
        <source>简介</source>
        <translation>О себе</translation>
    </message>
    <message>
        <source>签名</source>
        <translation>Подпись</translation>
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
        <translation>Обзор</translation>
    </message>
    <message>
        <source>更多资料</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>生日</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>职位</source>
        <translation>Должность</translation>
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
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>6~16位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>От 6 до 16 символов (буквы, цифры, ".", "-"), с учётом регистра</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>От 6 до 64 символов (буквы, цифры, ".", "-"), с учётом регистра</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>不修改密码请留空</source>
        <translation>Оставьте пустым, чтобы не менять пароль</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Выберите</translation>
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
        <source>登录名不符合要求！</source>
        <translation>Логин не соответствует требованиям!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>Введите пароль!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>Пароль не соответствует требованиям!</translation>
    </message>
    <message>
        <source>请输入姓名！</source>
        <translation>Введите ФИО!</translation>
    </message>
    <message>
        <source>请手动配置用户位置信息！</source>
        <translation>Заполните списки больниц, отделов и отделений!</translation>
    </message>
    <message>
        <source>院区信息</source>
        <translation>Больницы</translation>
    </message>
    <message>
        <source>请输入院区信息</source>
        <translation>Введите больницу</translation>
    </message>
    <message>
        <source>部门信息</source>
        <translation>Отделы</translation>
    </message>
    <message>
        <source>请输入部门信息</source>
        <translation>Введите отдел</translation>
    </message>
    <message>
        <source>科室信息</source>
        <translation>Отделения</translation>
    </message>
    <message>
        <source>请输入科室信息</source>
        <translation>Введите отделение</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>Не удалось сохранить список!</translation>
    </message>
    <message>
        <source>打开签名文件</source>
        <translation>Открыть файл подписи</translation>
    </message>
    <message>
        <source>签名图片保存失败！</source>
        <translation>Не удалось сохранить изображение подписи!</translation>
    </message>
    <message>
        <source>签名文件不是可读取的图片，请重新选择！</source>
        <translation>Файл подписи не является читаемым изображением, выберите другой!</translation>
    </message>
    <message>
        <source>签名图片大小不符合要求，请重新选择！</source>
        <translation>Изображение подписи слишком большое, выберите другое!</translation>
    </message>
    <message>
        <source>签名图片大小</source>
        <translation>Допустимый размер</translation>
    </message>
    <message>
        <source>上传图片大小</source>
        <translation>Размер выбранного</translation>
    </message>
    <message>
        <source>只能输入字母、数字、“.”和“-”，且以字母或数字开头</source>
        <translation>Допускаются только буквы, цифры, "." и "-", в начале буква или цифра</translation>
    </message>
    <message>
        <source>该登录名为系统保留，请换一个</source>
        <translation>Этот логин зарезервирован системой, выберите другой</translation>
    </message>
    <message>
        <source>请用旁边的“编辑”按钮添加列表项，再选择。</source>
        <translation>Добавьте записи в список кнопкой "Изменить" рядом и выберите одну.</translation>
    </message>
    <message>
        <source>6~16位：字母、数字、“.”、“-”</source>
        <translation>6–16: буквы, цифры, ".", "-"</translation>
    </message>
    <message>
        <source>6~64位：字母、数字、“.”、“-”</source>
        <translation>6–64: буквы, цифры, ".", "-"</translation>
    </message>
    <message>
        <source>姓名最多32个字符，不能含有控制字符和符号 ` ! % ^ &amp; ( ) + = { } | ; : " , &lt; &gt; ? / [ \ ]</source>
        <translation>ФИО — не более 32 символов, без управляющих символов и символов ` ! % ^ &amp; ( ) + = { } | ; : " , &lt; &gt; ? / [ \ ]</translation>
    </message>
</context>
<context>
    <name>UserMgr</name>
    <message>
        <source>UserMgr</source>
        <translation>Управление пользователями</translation>
    </message>
    <message>
        <source>输入登录名或姓名检索</source>
        <translation>Поиск по логину или ФИО</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>正常用户</source>
        <translation>Активные</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <translation>Заблокированные</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>用户管理</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>正在获取用户信息，请等待……</source>
        <translation>Загрузка пользователей, подождите...</translation>
    </message>
    <message>
        <source>正在检索用户信息，请等待……</source>
        <translation>Поиск пользователей, подождите...</translation>
    </message>
    <message>
        <source>编辑用户</source>
        <translation>Изменить пользователя</translation>
    </message>
    <message>
        <source>新增用户</source>
        <translation>Новый пользователь</translation>
    </message>
    <message>
        <source>更新用户信息</source>
        <translation>Пользователь изменён </translation>
    </message>
    <message>
        <source>新增用户信息</source>
        <translation>Пользователь добавлен </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[Управление пользователями] </translation>
    </message>
    <message>
        <source>用户“%1”的信息已保存！</source>
        <translation>Данные пользователя "%1" сохранены!</translation>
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
        <translation>Логин</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>角色</source>
        <translation>Роль</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Больница</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Отдел</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Отделение</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>冻结</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>解除冻结</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>是注册用户，不允许冻结</source>
        <translation> — зарегистрированный пользователь, его нельзя заблокировать</translation>
    </message>
    <message>
        <source>您确定冻结用户？</source>
        <translation>Заблокировать этого пользователя?</translation>
    </message>
    <message>
        <source>您确定解除冻结用户？</source>
        <translation>Разблокировать этого пользователя?</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>真名</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <comment>operation log</comment>
        <translation>Пользователь заблокирован </translation>
    </message>
    <message>
        <source>解除冻结用户</source>
        <translation>Пользователь разблокирован </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[Управление пользователями] </translation>
    </message>
    <message>
        <source>用户冻结失败！</source>
        <translation>: не удалось заблокировать пользователя!</translation>
    </message>
    <message>
        <source>用户解除冻结失败！</source>
        <translation>: не удалось разблокировать пользователя!</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Пользователь </translation>
    </message>
    <message>
        <source>已经存在！</source>
        <translation> уже существует!</translation>
    </message>
    <message>
        <source>用户添加失败！</source>
        <translation>Не удалось добавить пользователя!</translation>
    </message>
    <message>
        <source>用户信息修改失败！</source>
        <translation>: не удалось изменить пользователя!</translation>
    </message>
    <message>
        <source>是系统保留的登录名，请换一个！</source>
        <translation> — логин, зарезервированный системой, выберите другой!</translation>
    </message>
</context>
<context>
    <name>UserMgrThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Запрос данных, подождите…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>Запрос завершён!</translation>
    </message>
</context>
<context>
    <name>UserBrowse</name>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>旧密码</source>
        <translation>Старый пароль</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation>Повторите пароль</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Пароль</translation>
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
        <source>请输入旧密码！</source>
        <translation>Введите старый пароль!</translation>
    </message>
    <message>
        <source>请输入新密码！</source>
        <translation>Введите новый пароль!</translation>
    </message>
    <message>
        <source>请输入确认新密码！</source>
        <translation>Подтвердите новый пароль!</translation>
    </message>
    <message>
        <source>旧密码输入错误！</source>
        <translation>Старый пароль неверен!</translation>
    </message>
    <message>
        <source>新密码与确认新密码不相同！</source>
        <translation>Новый пароль и подтверждение не совпадают!</translation>
    </message>
    <message>
        <source>新密码与旧密码相同！</source>
        <translation>Новый пароль совпадает со старым!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>Пароль не соответствует требованиям!</translation>
    </message>
    <message>
        <source>    %1</source>
        <translation>    %1</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>От 6 до 64 символов (буквы, цифры, ".", "-"), с учётом регистра</translation>
    </message>
    <message>
        <source>密码修改失败！</source>
        <translation>Не удалось изменить пароль!</translation>
    </message>
</context>
</TS>
