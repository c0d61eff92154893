<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>UserInfo</name>
    <message>
        <source>该登录名已被使用，请换一个</source>
        <translation>Ten login jest już zajęty; wybierz inny</translation>
    </message>
    <message>
        <source>UserInfo</source>
        <translation>Dane użytkownika</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Szpital</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Dział</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Oddział</translation>
    </message>
    <message>
        <source>简介</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>签名</source>
        <translation>Podpis</translation>
    </message>
    <message>
        <source>大小：240x80</source>
        <translation>Rozmiar: 240x80</translation>
    </message>
    <message>
        <source>格式：PNG</source>
        <translation>Format: PNG</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>更多资料</source>
        <translation>Więcej danych</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Płeć</translation>
    </message>
    <message>
        <source>生日</source>
        <translation>Data urodzenia</translation>
    </message>
    <message>
        <source>职位</source>
        <translation>Stanowisko</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Telefon</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>6~16位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>6–16 znaków (litery, cyfry, ".", "-"), wielkość liter ma znaczenie</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>6–64 znaków (litery, cyfry, ".", "-"), wielkość liter ma znaczenie</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Pokaż hasło</translation>
    </message>
    <message>
        <source>不修改密码请留空</source>
        <translation>Pozostaw puste, aby zachować hasło</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Ukryj hasło</translation>
    </message>
    <message>
        <source>请输入登录名！</source>
        <translation>Wpisz login!</translation>
    </message>
    <message>
        <source>登录名不符合要求！</source>
        <translation>Login nie spełnia wymagań!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>Wpisz hasło!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>Hasło nie spełnia wymagań!</translation>
    </message>
    <message>
        <source>请输入姓名！</source>
        <translation>Wpisz imię i nazwisko!</translation>
    </message>
    <message>
        <source>请手动配置用户位置信息！</source>
        <translation>Skonfiguruj listy szpitali, działów i oddziałów!</translation>
    </message>
    <message>
        <source>院区信息</source>
        <translation>Szpitale</translation>
    </message>
    <message>
        <source>请输入院区信息</source>
        <translation>Wpisz szpital</translation>
    </message>
    <message>
        <source>部门信息</source>
        <translation>Działy</translation>
    </message>
    <message>
        <source>请输入部门信息</source>
        <translation>Wpisz dział</translation>
    </message>
    <message>
        <source>科室信息</source>
        <translation>Oddziały</translation>
    </message>
    <message>
        <source>请输入科室信息</source>
        <translation>Wpisz oddział</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>Nie udało się zapisać listy!</translation>
    </message>
    <message>
        <source>打开签名文件</source>
        <translation>Otwórz plik podpisu</translation>
    </message>
    <message>
        <source>签名图片保存失败！</source>
        <translation>Nie można zapisać obrazu podpisu!</translation>
    </message>
    <message>
        <source>签名文件不是可读取的图片，请重新选择！</source>
        <translation>Plik podpisu nie jest czytelnym obrazem, wybierz inny!</translation>
    </message>
    <message>
        <source>签名图片大小不符合要求，请重新选择！</source>
        <translation>Obraz podpisu jest za duży, wybierz inny!</translation>
    </message>
    <message>
        <source>签名图片大小</source>
        <translation>Dozwolony rozmiar</translation>
    </message>
    <message>
        <source>上传图片大小</source>
        <translation>Rozmiar wybranego obrazu</translation>
    </message>
    <message>
        <source>只能输入字母、数字、“.”和“-”，且以字母或数字开头</source>
        <translation>Dozwolone są tylko litery, cyfry, "." i "-", na początku litera lub cyfra</translation>
    </message>
    <message>
        <source>该登录名为系统保留，请换一个</source>
        <translation>Ten login jest zarezerwowany dla systemu; wybierz inny</translation>
    </message>
    <message>
        <source>请用旁边的“编辑”按钮添加列表项，再选择。</source>
        <translation>Dodaj pozycje do listy przyciskiem "Edytuj" obok, a następnie wybierz jedną.</translation>
    </message>
    <message>
        <source>6~16位：字母、数字、“.”、“-”</source>
        <translation>6–16: litery, cyfry, ".", "-"</translation>
    </message>
    <message>
        <source>6~64位：字母、数字、“.”、“-”</source>
        <translation>6–64: litery, cyfry, ".", "-"</translation>
    </message>
    <message>
        <source>姓名最多32个字符，不能含有控制字符和符号 ` ! % ^ &amp; ( ) + = { } | ; : " , &lt; &gt; ? / [ \ ]</source>
        <translation>Imię i nazwisko ma najwyżej 32 znaki, bez znaków sterujących i symboli ` ! % ^ &amp; ( ) + = { } | ; : " , &lt; &gt; ? / [ \ ]</translation>
    </message>
</context>
<context>
    <name>UserMgr</name>
    <message>
        <source>UserMgr</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>输入登录名或姓名检索</source>
        <translation>Szukaj po loginie lub nazwisku</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>正常用户</source>
        <translation>Aktywni</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <translation>Zablokowani</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>用户管理</source>
        <translation>Zarządzanie użytkownikami</translation>
    </message>
    <message>
        <source>正在获取用户信息，请等待……</source>
        <translation>Wczytywanie użytkowników, proszę czekać...</translation>
    </message>
    <message>
        <source>正在检索用户信息，请等待……</source>
        <translation>Wyszukiwanie użytkowników, proszę czekać...</translation>
    </message>
    <message>
        <source>编辑用户</source>
        <translation>Edytuj użytkownika</translation>
    </message>
    <message>
        <source>新增用户</source>
        <translation>Nowy użytkownik</translation>
    </message>
    <message>
        <source>更新用户信息</source>
        <translation>Zaktualizowano użytkownika </translation>
    </message>
    <message>
        <source>新增用户信息</source>
        <translation>Dodano użytkownika </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[Zarządzanie użytkownikami] </translation>
    </message>
    <message>
        <source>用户“%1”的信息已保存！</source>
        <translation>Dane użytkownika "%1" zostały zapisane!</translation>
    </message>
</context>
<context>
    <name>UserMgrList</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>角色</source>
        <translation>Rola</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Szpital</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Dział</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Oddział</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Utworzono</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Akcje</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>冻结</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>解除冻结</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>是注册用户，不允许冻结</source>
        <translation> – zarejestrowany użytkownik, nie można go zablokować</translation>
    </message>
    <message>
        <source>您确定冻结用户？</source>
        <translation>Czy zablokować tego użytkownika?</translation>
    </message>
    <message>
        <source>您确定解除冻结用户？</source>
        <translation>Czy odblokować tego użytkownika?</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>真名</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <comment>operation log</comment>
        <translation>Zablokowano użytkownika </translation>
    </message>
    <message>
        <source>解除冻结用户</source>
        <translation>Odblokowano użytkownika </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[Zarządzanie użytkownikami] </translation>
    </message>
    <message>
        <source>用户冻结失败！</source>
        <translation>: nie można zablokować użytkownika!</translation>
    </message>
    <message>
        <source>用户解除冻结失败！</source>
        <translation>: nie można odblokować użytkownika!</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Użytkownik </translation>
    </message>
    <message>
        <source>已经存在！</source>
        <translation> już istnieje!</translation>
    </message>
    <message>
        <source>用户添加失败！</source>
        <translation>Nie można dodać użytkownika!</translation>
    </message>
    <message>
        <source>用户信息修改失败！</source>
        <translation>: nie można zaktualizować użytkownika!</translation>
    </message>
    <message>
        <source>是系统保留的登录名，请换一个！</source>
        <translation> to login zarezerwowany dla systemu; wybierz inny!</translation>
    </message>
</context>
<context>
    <name>UserMgrThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Wyszukiwanie danych, proszę czekać…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>Wyszukiwanie zakończone!</translation>
    </message>
</context>
<context>
    <name>UserBrowse</name>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>旧密码</source>
        <translation>Stare hasło</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Pokaż hasło</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Ukryj hasło</translation>
    </message>
    <message>
        <source>请输入旧密码！</source>
        <translation>Wpisz stare hasło!</translation>
    </message>
    <message>
        <source>请输入新密码！</source>
        <translation>Wpisz nowe hasło!</translation>
    </message>
    <message>
        <source>请输入确认新密码！</source>
        <translation>Potwierdź nowe hasło!</translation>
    </message>
    <message>
        <source>旧密码输入错误！</source>
        <translation>Stare hasło jest nieprawidłowe!</translation>
    </message>
    <message>
        <source>新密码与确认新密码不相同！</source>
        <translation>Nowe hasło i jego potwierdzenie różnią się!</translation>
    </message>
    <message>
        <source>新密码与旧密码相同！</source>
        <translation>Nowe hasło jest takie samo jak stare!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>Hasło nie spełnia wymagań!</translation>
    </message>
    <message>
        <source>    %1</source>
        <translation>    %1</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>6–64 znaków (litery, cyfry, ".", "-"), wielkość liter ma znaczenie</translation>
    </message>
    <message>
        <source>密码修改失败！</source>
        <translation>Nie udało się zmienić hasła!</translation>
    </message>
</context>
</TS>
