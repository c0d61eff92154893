<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>UserInfo</name>
    <message>
        <source>该登录名已被使用，请换一个</source>
        <translation>Questo nome utente è già in uso; sceglierne un altro</translation>
    </message>
    <message>
        <source>UserInfo</source>
        <translation>Profilo utente</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Nome utente</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Ospedale</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Settore</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Reparto</translation>
    </message>
    <message>
        <source>简介</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>签名</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>大小：240x80</source>
        <translation>Dimensioni: 240x80</translation>
    </message>
    <message>
        <source>格式：PNG</source>
        <translation>Formato: PNG</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>更多资料</source>
        <translation>Altri dettagli</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <source>生日</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>职位</source>
        <translation>Qualifica</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Telefono</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>6~16位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>Da 6 a 16 caratteri (lettere, cifre, ".", "-"), distingue maiuscole e minuscole</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>Da 6 a 64 caratteri (lettere, cifre, ".", "-"), distingue maiuscole e minuscole</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>不修改密码请留空</source>
        <translation>Lasciare vuoto per mantenere la password</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Selezionare</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Nascondi password</translation>
    </message>
    <message>
        <source>请输入登录名！</source>
        <translation>Inserire il nome utente!</translation>
    </message>
    <message>
        <source>登录名不符合要求！</source>
        <translation>Il nome utente non rispetta i requisiti!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>Inserire la password!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>La password non rispetta i requisiti!</translation>
    </message>
    <message>
        <source>请输入姓名！</source>
        <translation>Inserire il nome!</translation>
    </message>
    <message>
        <source>请手动配置用户位置信息！</source>
        <translation>Configurare gli elenchi di ospedali, settori e reparti!</translation>
    </message>
    <message>
        <source>院区信息</source>
        <translation>Ospedali</translation>
    </message>
    <message>
        <source>请输入院区信息</source>
        <translation>Inserire un ospedale</translation>
    </message>
    <message>
        <source>部门信息</source>
        <translation>Settori</translation>
    </message>
    <message>
        <source>请输入部门信息</source>
        <translation>Inserire un settore</translation>
    </message>
    <message>
        <source>科室信息</source>
        <translation>Reparti</translation>
    </message>
    <message>
        <source>请输入科室信息</source>
        <translation>Inserire un reparto</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>Impossibile salvare l'elenco!</translation>
    </message>
    <message>
        <source>打开签名文件</source>
        <translation>Apri file della firma</translation>
    </message>
    <message>
        <source>签名图片保存失败！</source>
        <translation>Impossibile salvare l'immagine della firma!</translation>
    </message>
    <message>
        <source>签名文件不是可读取的图片，请重新选择！</source>
        <translation>Il file della firma non è un'immagine leggibile, sceglierne un altro!</translation>
    </message>
    <message>
        <source>签名图片大小不符合要求，请重新选择！</source>
        <translation>L'immagine della firma è troppo grande, sceglierne un'altra!</translation>
    </message>
    <message>
        <source>签名图片大小</source>
        <translation>Dimensioni consentite</translation>
    </message>
    <message>
        <source>上传图片大小</source>
        <translation>Dimensioni scelte</translation>
    </message>
    <message>
        <source>只能输入字母、数字、“.”和“-”，且以字母或数字开头</source>
        <translation>Sono ammessi solo lettere, cifre, "." e "-", iniziando con una lettera o una cifra</translation>
    </message>
    <message>
        <source>该登录名为系统保留，请换一个</source>
        <translation>Questo nome di accesso è riservato al sistema; sceglierne un altro</translation>
    </message>
    <message>
        <source>请用旁边的“编辑”按钮添加列表项，再选择。</source>
        <translation>Aggiungere voci all'elenco con il pulsante "Modifica" accanto, poi sceglierne una.</translation>
    </message>
    <message>
        <source>6~16位：字母、数字、“.”、“-”</source>
        <translation>Da 6 a 16: lettere, cifre, ".", "-"</translation>
    </message>
    <message>
        <source>6~64位：字母、数字、“.”、“-”</source>
        <translation>Da 6 a 64: lettere, cifre, ".", "-"</translation>
    </message>
    <message>
        <source>姓名最多32个字符，不能含有控制字符和符号 ` ! % ^ &amp; ( ) + = { } | ; : " , &lt; &gt; ? / [ \ ]</source>
        <translation>Il nome ha al massimo 32 caratteri, senza caratteri di controllo né i simboli ` ! % ^ &amp; ( ) + = { } | ; : " , &lt; &gt; ? / [ \ ]</translation>
    </message>
</context>
<context>
    <name>UserMgr</name>
    <message>
        <source>UserMgr</source>
        <translation>Gestione utenti</translation>
    </message>
    <message>
        <source>输入登录名或姓名检索</source>
        <translation>Cerca per nome utente o nome</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>正常用户</source>
        <translation>Utenti attivi</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <translation>Utenti bloccati</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>用户管理</source>
        <translation>Gestione utenti</translation>
    </message>
    <message>
        <source>正在获取用户信息，请等待……</source>
        <translation>Caricamento degli utenti, attendere...</translation>
    </message>
    <message>
        <source>正在检索用户信息，请等待……</source>
        <translation>Ricerca degli utenti, attendere...</translation>
    </message>
    <message>
        <source>编辑用户</source>
        <translation>Modifica utente</translation>
    </message>
    <message>
        <source>新增用户</source>
        <translation>Nuovo utente</translation>
    </message>
    <message>
        <source>更新用户信息</source>
        <translation>Utente aggiornato </translation>
    </message>
    <message>
        <source>新增用户信息</source>
        <translation>Utente aggiunto </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[Gestione utenti] </translation>
    </message>
    <message>
        <source>用户“%1”的信息已保存！</source>
        <translation>Le informazioni dell'utente "%1" sono state salvate!</translation>
    </message>
</context>
<context>
    <name>UserMgrList</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>角色</source>
        <translation>Ruolo</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Ospedale</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Settore</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Reparto</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Creato il</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>冻结</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>解除冻结</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>是注册用户，不允许冻结</source>
        <translation> è l'utente registrato e non può essere bloccato</translation>
    </message>
    <message>
        <source>您确定冻结用户？</source>
        <translation>Bloccare questo utente?</translation>
    </message>
    <message>
        <source>您确定解除冻结用户？</source>
        <translation>Sbloccare questo utente?</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>真名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <comment>operation log</comment>
        <translation>Utente bloccato </translation>
    </message>
    <message>
        <source>解除冻结用户</source>
        <translation>Utente sbloccato </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[Gestione utenti] </translation>
    </message>
    <message>
        <source>用户冻结失败！</source>
        <translation>: impossibile bloccare l'utente!</translation>
    </message>
    <message>
        <source>用户解除冻结失败！</source>
        <translation>: impossibile sbloccare l'utente!</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Utente </translation>
    </message>
    <message>
        <source>已经存在！</source>
        <translation> esiste già!</translation>
    </message>
    <message>
        <source>用户添加失败！</source>
        <translation>Impossibile aggiungere l'utente!</translation>
    </message>
    <message>
        <source>用户信息修改失败！</source>
        <translation>: impossibile aggiornare l'utente!</translation>
    </message>
    <message>
        <source>是系统保留的登录名，请换一个！</source>
        <translation> è un nome di accesso riservato al sistema; sceglierne un altro!</translation>
    </message>
</context>
<context>
    <name>UserMgrThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Interrogazione dei dati, attendere…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>Interrogazione dei dati completata!</translation>
    </message>
</context>
<context>
    <name>UserBrowse</name>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>旧密码</source>
        <translation>Password attuale</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation>Conferma nuova password</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Nascondi password</translation>
    </message>
    <message>
        <source>请输入旧密码！</source>
        <translation>Inserire la password attuale!</translation>
    </message>
    <message>
        <source>请输入新密码！</source>
        <translation>Inserire la nuova password!</translation>
    </message>
    <message>
        <source>请输入确认新密码！</source>
        <translation>Confermare la nuova password!</translation>
    </message>
    <message>
        <source>旧密码输入错误！</source>
        <translation>La password attuale è errata!</translation>
    </message>
    <message>
        <source>新密码与确认新密码不相同！</source>
        <translation>La nuova password e la conferma non coincidono!</translation>
    </message>
    <message>
        <source>新密码与旧密码相同！</source>
        <translation>La nuova password è uguale a quella attuale!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>La password non rispetta i requisiti!</translation>
    </message>
    <message>
        <source>    %1</source>
        <translation>    %1</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>Da 6 a 64 caratteri (lettere, cifre, ".", "-"), distingue maiuscole e minuscole</translation>
    </message>
    <message>
        <source>密码修改失败！</source>
        <translation>Modifica della password non riuscita!</translation>
    </message>
</context>
</TS>
