<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>UserInfo</name>
    <message>
        <source>该登录名已被使用，请换一个</source>
        <translation>Bu kullanıcı adı zaten kullanılıyor; lütfen başka bir ad seçin</translation>
    </message>
    <message>
        <source>UserInfo</source>
        <translation>Kullanıcı bilgileri</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ad Soyad</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Hastane</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Bölüm</translation>
    </message>
    <message>
        <source>简介</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>签名</source>
        <translation>İmza</translation>
    </message>
    <message>
        <source>大小：240x80</source>
        <translation>Boyut: 240x80</translation>
    </message>
    <message>
        <source>格式：PNG</source>
        <translation>Biçim: PNG</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>更多资料</source>
        <translation>Diğer bilgiler</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Cinsiyet</translation>
    </message>
    <message>
        <source>生日</source>
        <translation>Doğum tarihi</translation>
    </message>
    <message>
        <source>职位</source>
        <translation>Görev</translation>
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
        <translation>E-posta</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>6~16位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>6-16 karakter (harf, rakam, ".", "-"), büyük/küçük harf duyarlı</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>6-64 karakter (harf, rakam, ".", "-"), büyük/küçük harf duyarlı</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Şifreyi göster</translation>
    </message>
    <message>
        <source>不修改密码请留空</source>
        <translation>Şifreyi değiştirmemek için boş bırakın</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Lütfen seçin</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Şifreyi gizle</translation>
    </message>
    <message>
        <source>请输入登录名！</source>
        <translation>Lütfen kullanıcı adını girin!</translation>
    </message>
    <message>
        <source>登录名不符合要求！</source>
        <translation>Kullanıcı adı kurallara uymuyor!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>Lütfen şifreyi girin!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>Şifre kurallara uymuyor!</translation>
    </message>
    <message>
        <source>请输入姓名！</source>
        <translation>Lütfen adı girin!</translation>
    </message>
    <message>
        <source>请手动配置用户位置信息！</source>
        <translation>Lütfen hastane, birim ve bölüm listelerini ayarlayın!</translation>
    </message>
    <message>
        <source>院区信息</source>
        <translation>Hastaneler</translation>
    </message>
    <message>
        <source>请输入院区信息</source>
        <translation>Hastane girin</translation>
    </message>
    <message>
        <source>部门信息</source>
        <translation>Birimler</translation>
    </message>
    <message>
        <source>请输入部门信息</source>
        <translation>Birim girin</translation>
    </message>
    <message>
        <source>科室信息</source>
        <translation>Bölümler</translation>
    </message>
    <message>
        <source>请输入科室信息</source>
        <translation>Bölüm girin</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>Liste kaydedilemedi!</translation>
    </message>
    <message>
        <source>打开签名文件</source>
        <translation>İmza dosyasını aç</translation>
    </message>
    <message>
        <source>签名图片保存失败！</source>
        <translation>İmza görüntüsü kaydedilemedi!</translation>
    </message>
    <message>
        <source>签名文件不是可读取的图片，请重新选择！</source>
        <translation>İmza dosyası okunabilir bir görüntü değil, lütfen başka bir dosya seçin!</translation>
    </message>
    <message>
        <source>签名图片大小不符合要求，请重新选择！</source>
        <translation>İmza görüntüsü çok büyük, lütfen başka bir görüntü seçin!</translation>
    </message>
    <message>
        <source>签名图片大小</source>
        <translation>İzin verilen boyut</translation>
    </message>
    <message>
        <source>上传图片大小</source>
        <translation>Seçilen boyut</translation>
    </message>
    <message>
        <source>只能输入字母、数字、“.”和“-”，且以字母或数字开头</source>
        <translation>Yalnızca harf, rakam, "." ve "-" kabul edilir; harf veya rakamla başlamalıdır</translation>
    </message>
    <message>
        <source>该登录名为系统保留，请换一个</source>
        <translation>Bu oturum adı sistem için ayrılmıştır; lütfen başka bir ad seçin</translation>
    </message>
    <message>
        <source>请用旁边的“编辑”按钮添加列表项，再选择。</source>
        <translation>Yanındaki "Düzenle" düğmesiyle listeye öğe ekleyin, sonra birini seçin.</translation>
    </message>
    <message>
        <source>6~16位：字母、数字、“.”、“-”</source>
        <translation>6–16: harf, rakam, ".", "-"</translation>
    </message>
    <message>
        <source>6~64位：字母、数字、“.”、“-”</source>
        <translation>6–64: harf, rakam, ".", "-"</translation>
    </message>
    <message>
        <source>姓名最多32个字符，不能含有控制字符和符号 ` ! % ^ &amp; ( ) + = { } | ; : " , &lt; &gt; ? / [ \ ]</source>
        <translation>Ad en fazla 32 karakterdir; denetim karakterleri ve ` ! % ^ &amp; ( ) + = { } | ; : " , &lt; &gt; ? / [ \ ] simgeleri içeremez</translation>
    </message>
</context>
<context>
    <name>UserMgr</name>
    <message>
        <source>UserMgr</source>
        <translation>Kullanıcı yönetimi</translation>
    </message>
    <message>
        <source>输入登录名或姓名检索</source>
        <translation>Kullanıcı adı veya ada göre ara</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>正常用户</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <translation>Dondurulmuş</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>用户管理</source>
        <translation>Kullanıcı yönetimi</translation>
    </message>
    <message>
        <source>正在获取用户信息，请等待……</source>
        <translation>Kullanıcılar yükleniyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>正在检索用户信息，请等待……</source>
        <translation>Kullanıcılar aranıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>编辑用户</source>
        <translation>Kullanıcıyı düzenle</translation>
    </message>
    <message>
        <source>新增用户</source>
        <translation>Yeni kullanıcı</translation>
    </message>
    <message>
        <source>更新用户信息</source>
        <translation>Kullanıcı güncellendi </translation>
    </message>
    <message>
        <source>新增用户信息</source>
        <translation>Kullanıcı eklendi </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[Kullanıcı yönetimi] </translation>
    </message>
    <message>
        <source>用户“%1”的信息已保存！</source>
        <translation>"%1" kullanıcısının bilgileri kaydedildi!</translation>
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
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ad Soyad</translation>
    </message>
    <message>
        <source>角色</source>
        <translation>Rol</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Hastane</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Bölüm</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Oluşturma</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>İşlemler</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>冻结</source>
        <translation>Dondur</translation>
    </message>
    <message>
        <source>解除冻结</source>
        <translation>Etkinleştir</translation>
    </message>
    <message>
        <source>是注册用户，不允许冻结</source>
        <translation> kayıtlı kullanıcıdır, dondurulamaz</translation>
    </message>
    <message>
        <source>您确定冻结用户？</source>
        <translation>Bu kullanıcıyı dondurmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>您确定解除冻结用户？</source>
        <translation>Bu kullanıcıyı etkinleştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>真名</source>
        <translation>Ad Soyad</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <comment>operation log</comment>
        <translation>Kullanıcı donduruldu </translation>
    </message>
    <message>
        <source>解除冻结用户</source>
        <translation>Kullanıcı etkinleştirildi </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[Kullanıcı yönetimi] </translation>
    </message>
    <message>
        <source>用户冻结失败！</source>
        <translation>: kullanıcı dondurulamadı!</translation>
    </message>
    <message>
        <source>用户解除冻结失败！</source>
        <translation>: kullanıcı etkinleştirilemedi!</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Kullanıcı </translation>
    </message>
    <message>
        <source>已经存在！</source>
        <translation> zaten var!</translation>
    </message>
    <message>
        <source>用户添加失败！</source>
        <translation>Kullanıcı eklenemedi!</translation>
    </message>
    <message>
        <source>用户信息修改失败！</source>
        <translation>: kullanıcı güncellenemedi!</translation>
    </message>
    <message>
        <source>是系统保留的登录名，请换一个！</source>
        <translation> sistem için ayrılmış bir oturum adıdır; lütfen başka bir ad seçin!</translation>
    </message>
</context>
<context>
    <name>UserMgrThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Veriler sorgulanıyor, lütfen bekleyin…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>Veri sorgusu tamamlandı!</translation>
    </message>
</context>
<context>
    <name>UserBrowse</name>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ad Soyad</translation>
    </message>
    <message>
        <source>旧密码</source>
        <translation>Eski şifre</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>Yeni şifre</translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation>Yeni şifreyi onayla</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Şifreyi göster</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Şifreyi gizle</translation>
    </message>
    <message>
        <source>请输入旧密码！</source>
        <translation>Lütfen eski şifreyi girin!</translation>
    </message>
    <message>
        <source>请输入新密码！</source>
        <translation>Lütfen yeni şifreyi girin!</translation>
    </message>
    <message>
        <source>请输入确认新密码！</source>
        <translation>Lütfen yeni şifreyi onaylayın!</translation>
    </message>
    <message>
        <source>旧密码输入错误！</source>
        <translation>Eski şifre hatalı!</translation>
    </message>
    <message>
        <source>新密码与确认新密码不相同！</source>
        <translation>Yeni şifre ile onayı aynı değil!</translation>
    </message>
    <message>
        <source>新密码与旧密码相同！</source>
        <translation>Yeni şifre eskisiyle aynı!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>Şifre kurallara uymuyor!</translation>
    </message>
    <message>
        <source>    %1</source>
        <translation>    %1</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>6-64 karakter (harf, rakam, ".", "-"), büyük/küçük harf duyarlı</translation>
    </message>
    <message>
        <source>密码修改失败！</source>
        <translation>Şifre değiştirilemedi!</translation>
    </message>
</context>
</TS>
