<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>UserInfo</name>
    <message>
        <source>该登录名已被使用，请换一个</source>
        <translation>Dieser Anmeldename ist bereits vergeben; bitte wählen Sie einen anderen</translation>
    </message>
    <message>
        <source>UserInfo</source>
        <translation>Benutzerdaten</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Klinik</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <source>简介</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>签名</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>大小：240x80</source>
        <translation>Größe: 240x80</translation>
    </message>
    <message>
        <source>格式：PNG</source>
        <translation>Format: PNG</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>更多资料</source>
        <translation>Weitere Angaben</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>生日</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>职位</source>
        <translation>Position</translation>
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
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>6~16位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>6 bis 16 Zeichen (Buchstaben, Ziffern, ".", "-"), Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>6 bis 64 Zeichen (Buchstaben, Ziffern, ".", "-"), Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>不修改密码请留空</source>
        <translation>Leer lassen, um das Passwort zu behalten</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Bitte wählen</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>请输入登录名！</source>
        <translation>Bitte geben Sie den Anmeldenamen ein!</translation>
    </message>
    <message>
        <source>登录名不符合要求！</source>
        <translation>Der Anmeldename entspricht nicht den Vorgaben!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>Bitte geben Sie das Passwort ein!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>Das Passwort entspricht nicht den Vorgaben!</translation>
    </message>
    <message>
        <source>请输入姓名！</source>
        <translation>Bitte geben Sie den Namen ein!</translation>
    </message>
    <message>
        <source>请手动配置用户位置信息！</source>
        <translation>Bitte legen Sie die Listen für Klinik, Bereich und Abteilung an!</translation>
    </message>
    <message>
        <source>院区信息</source>
        <translation>Kliniken</translation>
    </message>
    <message>
        <source>请输入院区信息</source>
        <translation>Klinik eingeben</translation>
    </message>
    <message>
        <source>部门信息</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>请输入部门信息</source>
        <translation>Bereich eingeben</translation>
    </message>
    <message>
        <source>科室信息</source>
        <translation>Abteilungen</translation>
    </message>
    <message>
        <source>请输入科室信息</source>
        <translation>Abteilung eingeben</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>Die Liste konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>打开签名文件</source>
        <translation>Unterschriftsdatei öffnen</translation>
    </message>
    <message>
        <source>签名图片保存失败！</source>
        <translation>Das Unterschriftsbild konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>签名文件不是可读取的图片，请重新选择！</source>
        <translation>Die Unterschriftsdatei ist kein lesbares Bild, bitte wählen Sie eine andere!</translation>
    </message>
    <message>
        <source>签名图片大小不符合要求，请重新选择！</source>
        <translation>Das Unterschriftsbild ist zu groß, bitte wählen Sie ein anderes!</translation>
    </message>
    <message>
        <source>签名图片大小</source>
        <translation>Zulässige Bildgröße</translation>
    </message>
    <message>
        <source>上传图片大小</source>
        <translation>Gewählte Bildgröße</translation>
    </message>
    <message>
        <source>只能输入字母、数字、“.”和“-”，且以字母或数字开头</source>
        <translation>Nur Buchstaben, Ziffern, "." und "-" sind erlaubt, am Anfang ein Buchstabe oder eine Ziffer</translation>
    </message>
    <message>
        <source>该登录名为系统保留，请换一个</source>
        <translation>Dieser Anmeldename ist für das System reserviert; bitte wählen Sie einen anderen</translation>
    </message>
    <message>
        <source>请用旁边的“编辑”按钮添加列表项，再选择。</source>
        <translation>Fügen Sie der Liste mit der Schaltfläche "Ändern" daneben Einträge hinzu und wählen Sie dann einen aus.</translation>
    </message>
    <message>
        <source>6~16位：字母、数字、“.”、“-”</source>
        <translation>6–16: Buchstaben, Ziffern, ".", "-"</translation>
    </message>
    <message>
        <source>6~64位：字母、数字、“.”、“-”</source>
        <translation>6–64: Buchstaben, Ziffern, ".", "-"</translation>
    </message>
    <message>
        <source>姓名最多32个字符，不能含有控制字符和符号 ` ! % ^ &amp; ( ) + = { } | ; : " , &lt; &gt; ? / [ \ ]</source>
        <translation>Der Name hat höchstens 32 Zeichen, ohne Steuerzeichen und ohne die Zeichen ` ! % ^ &amp; ( ) + = { } | ; : " , &lt; &gt; ? / [ \ ]</translation>
    </message>
</context>
<context>
    <name>UserMgr</name>
    <message>
        <source>UserMgr</source>
        <translation>Benutzerverwaltung</translation>
    </message>
    <message>
        <source>输入登录名或姓名检索</source>
        <translation>Suche nach Anmeldename oder Name</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>正常用户</source>
        <translation>Aktive Benutzer</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <translation>Gesperrte Benutzer</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>用户管理</source>
        <translation>Benutzerverwaltung</translation>
    </message>
    <message>
        <source>正在获取用户信息，请等待……</source>
        <translation>Benutzer werden geladen, bitte warten...</translation>
    </message>
    <message>
        <source>正在检索用户信息，请等待……</source>
        <translation>Benutzer werden gesucht, bitte warten...</translation>
    </message>
    <message>
        <source>编辑用户</source>
        <translation>Benutzer bearbeiten</translation>
    </message>
    <message>
        <source>新增用户</source>
        <translation>Neuer Benutzer</translation>
    </message>
    <message>
        <source>更新用户信息</source>
        <translation>Benutzer aktualisiert </translation>
    </message>
    <message>
        <source>新增用户信息</source>
        <translation>Benutzer hinzugefügt </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[Benutzerverwaltung] </translation>
    </message>
    <message>
        <source>用户“%1”的信息已保存！</source>
        <translation>Die Daten des Benutzers "%1" wurden gespeichert!</translation>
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
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>角色</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Klinik</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>冻结</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>解除冻结</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>是注册用户，不允许冻结</source>
        <translation> ist der registrierte Benutzer und kann nicht gesperrt werden</translation>
    </message>
    <message>
        <source>您确定冻结用户？</source>
        <translation>Möchten Sie diesen Benutzer sperren?</translation>
    </message>
    <message>
        <source>您确定解除冻结用户？</source>
        <translation>Möchten Sie diesen Benutzer entsperren?</translation>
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
        <translation>Benutzer gesperrt </translation>
    </message>
    <message>
        <source>解除冻结用户</source>
        <translation>Benutzer entsperrt </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[Benutzerverwaltung] </translation>
    </message>
    <message>
        <source>用户冻结失败！</source>
        <translation>: Der Benutzer konnte nicht gesperrt werden!</translation>
    </message>
    <message>
        <source>用户解除冻结失败！</source>
        <translation>: Der Benutzer konnte nicht entsperrt werden!</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Benutzer </translation>
    </message>
    <message>
        <source>已经存在！</source>
        <translation> ist bereits vorhanden!</translation>
    </message>
    <message>
        <source>用户添加失败！</source>
        <translation>Der Benutzer konnte nicht hinzugefügt werden!</translation>
    </message>
    <message>
        <source>用户信息修改失败！</source>
        <translation>: Der Benutzer konnte nicht aktualisiert werden!</translation>
    </message>
    <message>
        <source>是系统保留的登录名，请换一个！</source>
        <translation> ist ein für das System reservierter Anmeldename; bitte wählen Sie einen anderen!</translation>
    </message>
</context>
<context>
    <name>UserMgrThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Daten werden abgefragt, bitte warten…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>Datenabfrage abgeschlossen!</translation>
    </message>
</context>
<context>
    <name>UserBrowse</name>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>旧密码</source>
        <translation>Altes Passwort</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>请输入旧密码！</source>
        <translation>Bitte geben Sie das alte Passwort ein!</translation>
    </message>
    <message>
        <source>请输入新密码！</source>
        <translation>Bitte geben Sie das neue Passwort ein!</translation>
    </message>
    <message>
        <source>请输入确认新密码！</source>
        <translation>Bitte bestätigen Sie das neue Passwort!</translation>
    </message>
    <message>
        <source>旧密码输入错误！</source>
        <translation>Das alte Passwort ist falsch!</translation>
    </message>
    <message>
        <source>新密码与确认新密码不相同！</source>
        <translation>Neues Passwort und Bestätigung stimmen nicht überein!</translation>
    </message>
    <message>
        <source>新密码与旧密码相同！</source>
        <translation>Das neue Passwort ist identisch mit dem alten!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>Das Passwort entspricht nicht den Vorgaben!</translation>
    </message>
    <message>
        <source>    %1</source>
        <translation>    %1</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>6 bis 64 Zeichen (Buchstaben, Ziffern, ".", "-"), Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>密码修改失败！</source>
        <translation>Ändern des Passworts fehlgeschlagen!</translation>
    </message>
</context>
</TS>
