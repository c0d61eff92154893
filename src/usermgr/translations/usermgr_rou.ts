<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>UserInfo</name>
    <message>
        <source>该登录名已被使用，请换一个</source>
        <translation>Acest nume de utilizator este deja folosit; alegeți altul</translation>
    </message>
    <message>
        <source>UserInfo</source>
        <translation>Date utilizator</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Nume utilizator</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Spital</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Departament</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Secție</translation>
    </message>
    <message>
        <source>简介</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>签名</source>
        <translation>Semnătură</translation>
    </message>
    <message>
        <source>大小：240x80</source>
        <translation>Dimensiune: 240x80</translation>
    </message>
    <message>
        <source>格式：PNG</source>
        <translation>Format: PNG</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Răsfoiește</translation>
    </message>
    <message>
        <source>更多资料</source>
        <translation>Mai multe detalii</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>生日</source>
        <translation>Data nașterii</translation>
    </message>
    <message>
        <source>职位</source>
        <translation>Funcție</translation>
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
        <translation>Anulează</translation>
    </message>
    <message>
        <source>6~16位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>6-16 caractere (litere, cifre, ".", "-"), se disting majusculele</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>6-64 caractere (litere, cifre, ".", "-"), se disting majusculele</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Afișează parola</translation>
    </message>
    <message>
        <source>不修改密码请留空</source>
        <translation>Lăsați gol pentru a păstra parola</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Selectați</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Ascunde parola</translation>
    </message>
    <message>
        <source>请输入登录名！</source>
        <translation>Introduceți numele de utilizator!</translation>
    </message>
    <message>
        <source>登录名不符合要求！</source>
        <translation>Numele de utilizator nu respectă regulile!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>Introduceți parola!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>Parola nu respectă regulile!</translation>
    </message>
    <message>
        <source>请输入姓名！</source>
        <translation>Introduceți numele!</translation>
    </message>
    <message>
        <source>请手动配置用户位置信息！</source>
        <translation>Configurați listele de spitale, departamente și secții!</translation>
    </message>
    <message>
        <source>院区信息</source>
        <translation>Spitale</translation>
    </message>
    <message>
        <source>请输入院区信息</source>
        <translation>Introduceți un spital</translation>
    </message>
    <message>
        <source>部门信息</source>
        <translation>Departamente</translation>
    </message>
    <message>
        <source>请输入部门信息</source>
        <translation>Introduceți un departament</translation>
    </message>
    <message>
        <source>科室信息</source>
        <translation>Secții</translation>
    </message>
    <message>
        <source>请输入科室信息</source>
        <translation>Introduceți o secție</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>Salvarea listei a eșuat!</translation>
    </message>
    <message>
        <source>打开签名文件</source>
        <translation>Deschide fișierul de semnătură</translation>
    </message>
    <message>
        <source>签名图片保存失败！</source>
        <translation>Imaginea semnăturii nu a putut fi salvată!</translation>
    </message>
    <message>
        <source>签名文件不是可读取的图片，请重新选择！</source>
        <translation>Fișierul de semnătură nu este o imagine lizibilă, alegeți altul!</translation>
    </message>
    <message>
        <source>签名图片大小不符合要求，请重新选择！</source>
        <translation>Imaginea semnăturii este prea mare, alegeți alta!</translation>
    </message>
    <message>
        <source>签名图片大小</source>
        <translation>Dimensiune permisă</translation>
    </message>
    <message>
        <source>上传图片大小</source>
        <translation>Dimensiune aleasă</translation>
    </message>
    <message>
        <source>只能输入字母、数字、“.”和“-”，且以字母或数字开头</source>
        <translation>Sunt acceptate doar litere, cifre, "." și "-", începând cu o literă sau o cifră</translation>
    </message>
    <message>
        <source>该登录名为系统保留，请换一个</source>
        <translation>Acest nume de autentificare este rezervat sistemului; alegeți altul</translation>
    </message>
    <message>
        <source>请用旁边的“编辑”按钮添加列表项，再选择。</source>
        <translation>Adăugați intrări în listă cu butonul "Editare" de alături, apoi alegeți una.</translation>
    </message>
    <message>
        <source>6~16位：字母、数字、“.”、“-”</source>
        <translation>6–16: litere, cifre, ".", "-"</translation>
    </message>
    <message>
        <source>6~64位：字母、数字、“.”、“-”</source>
        <translation>6–64: litere, cifre, ".", "-"</translation>
    </message>
    <message>
        <source>姓名最多32个字符，不能含有控制字符和符号 ` ! % ^ &amp; ( ) + = { } | ; : " , &lt; &gt; ? / [ \ ]</source>
        <translation>Numele are cel mult 32 de caractere, fără caractere de control și fără simbolurile ` ! % ^ &amp; ( ) + = { } | ; : " , &lt; &gt; ? / [ \ ]</translation>
    </message>
</context>
<context>
    <name>UserMgr</name>
    <message>
        <source>UserMgr</source>
        <translation>Utilizatori</translation>
    </message>
    <message>
        <source>输入登录名或姓名检索</source>
        <translation>Căutare după nume de utilizator sau nume</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Jurnal</translation>
    </message>
    <message>
        <source>正常用户</source>
        <translation>Utilizatori activi</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <translation>Utilizatori blocați</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>用户管理</source>
        <translation>Gestionare utilizatori</translation>
    </message>
    <message>
        <source>正在获取用户信息，请等待……</source>
        <translation>Se încarcă utilizatorii, vă rugăm așteptați...</translation>
    </message>
    <message>
        <source>正在检索用户信息，请等待……</source>
        <translation>Se caută utilizatorii, vă rugăm așteptați...</translation>
    </message>
    <message>
        <source>编辑用户</source>
        <translation>Editare utilizator</translation>
    </message>
    <message>
        <source>新增用户</source>
        <translation>Utilizator nou</translation>
    </message>
    <message>
        <source>更新用户信息</source>
        <translation>Utilizator actualizat </translation>
    </message>
    <message>
        <source>新增用户信息</source>
        <translation>Utilizator adăugat </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[Gestionare utilizatori] </translation>
    </message>
    <message>
        <source>用户“%1”的信息已保存！</source>
        <translation>Informațiile utilizatorului "%1" au fost salvate!</translation>
    </message>
</context>
<context>
    <name>UserMgrList</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Nume utilizator</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>角色</source>
        <translation>Rol</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Spital</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Departament</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Secție</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Creat</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Acțiuni</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>冻结</source>
        <translation>Blochează</translation>
    </message>
    <message>
        <source>解除冻结</source>
        <translation>Deblochează</translation>
    </message>
    <message>
        <source>是注册用户，不允许冻结</source>
        <translation> – utilizatorul înregistrat nu poate fi blocat</translation>
    </message>
    <message>
        <source>您确定冻结用户？</source>
        <translation>Doriți să blocați acest utilizator?</translation>
    </message>
    <message>
        <source>您确定解除冻结用户？</source>
        <translation>Doriți să deblocați acest utilizator?</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>真名</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <comment>operation log</comment>
        <translation>Utilizator blocat </translation>
    </message>
    <message>
        <source>解除冻结用户</source>
        <translation>Utilizator deblocat </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[Gestionare utilizatori] </translation>
    </message>
    <message>
        <source>用户冻结失败！</source>
        <translation>: utilizatorul nu a putut fi blocat!</translation>
    </message>
    <message>
        <source>用户解除冻结失败！</source>
        <translation>: utilizatorul nu a putut fi deblocat!</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Utilizator </translation>
    </message>
    <message>
        <source>已经存在！</source>
        <translation> există deja!</translation>
    </message>
    <message>
        <source>用户添加失败！</source>
        <translation>Utilizatorul nu a putut fi adăugat!</translation>
    </message>
    <message>
        <source>用户信息修改失败！</source>
        <translation>: utilizatorul nu a putut fi actualizat!</translation>
    </message>
    <message>
        <source>是系统保留的登录名，请换一个！</source>
        <translation> este un nume de autentificare rezervat sistemului; alegeți altul!</translation>
    </message>
</context>
<context>
    <name>UserMgrThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Se interoghează datele, vă rugăm așteptați…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>Interogarea s-a încheiat!</translation>
    </message>
</context>
<context>
    <name>UserBrowse</name>
    <message>
        <source>保存</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Nume utilizator</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>旧密码</source>
        <translation>Parola veche</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>Parola nouă</translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation>Confirmare parolă nouă</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Afișează parola</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Ascunde parola</translation>
    </message>
    <message>
        <source>请输入旧密码！</source>
        <translation>Introduceți parola veche!</translation>
    </message>
    <message>
        <source>请输入新密码！</source>
        <translation>Introduceți parola nouă!</translation>
    </message>
    <message>
        <source>请输入确认新密码！</source>
        <translation>Confirmați parola nouă!</translation>
    </message>
    <message>
        <source>旧密码输入错误！</source>
        <translation>Parola veche este greșită!</translation>
    </message>
    <message>
        <source>新密码与确认新密码不相同！</source>
        <translation>Parola nouă și confirmarea diferă!</translation>
    </message>
    <message>
        <source>新密码与旧密码相同！</source>
        <translation>Parola nouă este identică cu cea veche!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>Parola nu respectă regulile!</translation>
    </message>
    <message>
        <source>    %1</source>
        <translation>    %1</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>6-64 caractere (litere, cifre, ".", "-"), se disting majusculele</translation>
    </message>
    <message>
        <source>密码修改失败！</source>
        <translation>Schimbarea parolei a eșuat!</translation>
    </message>
</context>
</TS>
