<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>UserInfo</name>
    <message>
        <source>该登录名已被使用，请换一个</source>
        <translation>Ovo korisničko ime je već zauzeto; odaberite drugo</translation>
    </message>
    <message>
        <source>UserInfo</source>
        <translation>Podaci o korisniku</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Korisničko ime</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Bolnica</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Služba</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Odjel</translation>
    </message>
    <message>
        <source>简介</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>签名</source>
        <translation>Potpis</translation>
    </message>
    <message>
        <source>大小：240x80</source>
        <translation>Veličina: 240x80</translation>
    </message>
    <message>
        <source>格式：PNG</source>
        <translation>Format: PNG</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Pregledaj</translation>
    </message>
    <message>
        <source>更多资料</source>
        <translation>Više podataka</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Spol</translation>
    </message>
    <message>
        <source>生日</source>
        <translation>Datum rođenja</translation>
    </message>
    <message>
        <source>职位</source>
        <translation>Radno mjesto</translation>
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
        <translation>E-pošta</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>6~16位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>6 do 16 znakova (slova, brojke, ".", "-"), razlikuju se velika i mala slova</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>6 do 64 znakova (slova, brojke, ".", "-"), razlikuju se velika i mala slova</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Prikaži lozinku</translation>
    </message>
    <message>
        <source>不修改密码请留空</source>
        <translation>Ostavite prazno da zadržite lozinku</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Odaberite</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Sakrij lozinku</translation>
    </message>
    <message>
        <source>请输入登录名！</source>
        <translation>Unesite korisničko ime!</translation>
    </message>
    <message>
        <source>登录名不符合要求！</source>
        <translation>Korisničko ime ne zadovoljava pravila!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>Unesite lozinku!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>Lozinka ne zadovoljava pravila!</translation>
    </message>
    <message>
        <source>请输入姓名！</source>
        <translation>Unesite ime i prezime!</translation>
    </message>
    <message>
        <source>请手动配置用户位置信息！</source>
        <translation>Postavite popise bolnica, službi i odjela!</translation>
    </message>
    <message>
        <source>院区信息</source>
        <translation>Bolnice</translation>
    </message>
    <message>
        <source>请输入院区信息</source>
        <translation>Unesite bolnicu</translation>
    </message>
    <message>
        <source>部门信息</source>
        <translation>Službe</translation>
    </message>
    <message>
        <source>请输入部门信息</source>
        <translation>Unesite službu</translation>
    </message>
    <message>
        <source>科室信息</source>
        <translation>Odjeli</translation>
    </message>
    <message>
        <source>请输入科室信息</source>
        <translation>Unesite odjel</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>Spremanje popisa nije uspjelo!</translation>
    </message>
    <message>
        <source>打开签名文件</source>
        <translation>Otvori datoteku potpisa</translation>
    </message>
    <message>
        <source>签名图片保存失败！</source>
        <translation>Sliku potpisa nije moguće spremiti!</translation>
    </message>
    <message>
        <source>签名文件不是可读取的图片，请重新选择！</source>
        <translation>Datoteka potpisa nije čitljiva slika, odaberite drugu!</translation>
    </message>
    <message>
        <source>签名图片大小不符合要求，请重新选择！</source>
        <translation>Slika potpisa je prevelika, odaberite drugu!</translation>
    </message>
    <message>
        <source>签名图片大小</source>
        <translation>Dopuštena veličina</translation>
    </message>
    <message>
        <source>上传图片大小</source>
        <translation>Veličina odabrane slike</translation>
    </message>
    <message>
        <source>只能输入字母、数字、“.”和“-”，且以字母或数字开头</source>
        <translation>Dopuštena su samo slova, brojke, "." i "-", na početku slovo ili brojka</translation>
    </message>
    <message>
        <source>该登录名为系统保留，请换一个</source>
        <translation>Ovo korisničko ime rezervirano je za sustav; odaberite drugo</translation>
    </message>
    <message>
        <source>请用旁边的“编辑”按钮添加列表项，再选择。</source>
        <translation>Dodajte stavke na popis gumbom "Uredi" pokraj njega, zatim odaberite jednu.</translation>
    </message>
    <message>
        <source>6~16位：字母、数字、“.”、“-”</source>
        <translation>6–16: slova, brojke, ".", "-"</translation>
    </message>
    <message>
        <source>6~64位：字母、数字、“.”、“-”</source>
        <translation>6–64: slova, brojke, ".", "-"</translation>
    </message>
    <message>
        <source>姓名最多32个字符，不能含有控制字符和符号 ` ! % ^ &amp; ( ) + = { } | ; : " , &lt; &gt; ? / [ \ ]</source>
        <translation>Ime i prezime ima najviše 32 znaka, bez kontrolnih znakova i simbola ` ! % ^ &amp; ( ) + = { } | ; : " , &lt; &gt; ? / [ \ ]</translation>
    </message>
</context>
<context>
    <name>UserMgr</name>
    <message>
        <source>UserMgr</source>
        <translation>Korisnici</translation>
    </message>
    <message>
        <source>输入登录名或姓名检索</source>
        <translation>Traži po korisničkom imenu ili imenu</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Dnevnik</translation>
    </message>
    <message>
        <source>正常用户</source>
        <translation>Aktivni</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <translation>Zamrznuti</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>用户管理</source>
        <translation>Upravljanje korisnicima</translation>
    </message>
    <message>
        <source>正在获取用户信息，请等待……</source>
        <translation>Učitavanje korisnika, pričekajte...</translation>
    </message>
    <message>
        <source>正在检索用户信息，请等待……</source>
        <translation>Pretraživanje korisnika, pričekajte...</translation>
    </message>
    <message>
        <source>编辑用户</source>
        <translation>Uredi korisnika</translation>
    </message>
    <message>
        <source>新增用户</source>
        <translation>Novi korisnik</translation>
    </message>
    <message>
        <source>更新用户信息</source>
        <translation>Korisnik ažuriran </translation>
    </message>
    <message>
        <source>新增用户信息</source>
        <translation>Korisnik dodan </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[Upravljanje korisnicima] </translation>
    </message>
    <message>
        <source>用户“%1”的信息已保存！</source>
        <translation>Podaci korisnika "%1" spremljeni su!</translation>
    </message>
</context>
<context>
    <name>UserMgrList</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Korisničko ime</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>角色</source>
        <translation>Uloga</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Bolnica</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Služba</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Odjel</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Stvoreno</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Radnje</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>冻结</source>
        <translation>Zamrzni</translation>
    </message>
    <message>
        <source>解除冻结</source>
        <translation>Odmrzni</translation>
    </message>
    <message>
        <source>是注册用户，不允许冻结</source>
        <translation> – registrirani korisnik ne može se zamrznuti</translation>
    </message>
    <message>
        <source>您确定冻结用户？</source>
        <translation>Želite li zamrznuti ovog korisnika?</translation>
    </message>
    <message>
        <source>您确定解除冻结用户？</source>
        <translation>Želite li odmrznuti ovog korisnika?</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>真名</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <comment>operation log</comment>
        <translation>Korisnik zamrznut </translation>
    </message>
    <message>
        <source>解除冻结用户</source>
        <translation>Korisnik odmrznut </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[Upravljanje korisnicima] </translation>
    </message>
    <message>
        <source>用户冻结失败！</source>
        <translation>: korisnika nije moguće zamrznuti!</translation>
    </message>
    <message>
        <source>用户解除冻结失败！</source>
        <translation>: korisnika nije moguće odmrznuti!</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Korisnik </translation>
    </message>
    <message>
        <source>已经存在！</source>
        <translation> već postoji!</translation>
    </message>
    <message>
        <source>用户添加失败！</source>
        <translation>Korisnika nije moguće dodati!</translation>
    </message>
    <message>
        <source>用户信息修改失败！</source>
        <translation>: korisnika nije moguće ažurirati!</translation>
    </message>
    <message>
        <source>是系统保留的登录名，请换一个！</source>
        <translation> je korisničko ime rezervirano za sustav; odaberite drugo!</translation>
    </message>
</context>
<context>
    <name>UserMgrThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Upit podataka u tijeku, pričekajte…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>Upit je završen!</translation>
    </message>
</context>
<context>
    <name>UserBrowse</name>
    <message>
        <source>保存</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Korisničko ime</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>旧密码</source>
        <translation>Stara lozinka</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>Nova lozinka</translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation>Potvrda nove lozinke</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Prikaži lozinku</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Sakrij lozinku</translation>
    </message>
    <message>
        <source>请输入旧密码！</source>
        <translation>Unesite staru lozinku!</translation>
    </message>
    <message>
        <source>请输入新密码！</source>
        <translation>Unesite novu lozinku!</translation>
    </message>
    <message>
        <source>请输入确认新密码！</source>
        <translation>Potvrdite novu lozinku!</translation>
    </message>
    <message>
        <source>旧密码输入错误！</source>
        <translation>Stara lozinka nije točna!</translation>
    </message>
    <message>
        <source>新密码与确认新密码不相同！</source>
        <translation>Nova lozinka i potvrda se razlikuju!</translation>
    </message>
    <message>
        <source>新密码与旧密码相同！</source>
        <translation>Nova lozinka jednaka je staroj!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>Lozinka ne zadovoljava pravila!</translation>
    </message>
    <message>
        <source>    %1</source>
        <translation>    %1</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>6 do 64 znakova (slova, brojke, ".", "-"), razlikuju se velika i mala slova</translation>
    </message>
    <message>
        <source>密码修改失败！</source>
        <translation>Promjena lozinke nije uspjela!</translation>
    </message>
</context>
</TS>
