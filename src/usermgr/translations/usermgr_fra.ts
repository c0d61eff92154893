<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>UserInfo</name>
    <message>
        <source>该登录名已被使用，请换一个</source>
        <translation>Cet identifiant est déjà utilisé; veuillez en choisir un autre</translation>
    </message>
    <message>
        <source>UserInfo</source>
        <translation>Informations utilisateur</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Hôpital</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Pôle</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>简介</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>签名</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>大小：240x80</source>
        <translation>Taille: 240x80</translation>
    </message>
    <message>
        <source>格式：PNG</source>
        <translation>Format: PNG</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>更多资料</source>
        <translation>Plus de détails</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>生日</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>职位</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Téléphone</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>6~16位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>6 à 16 caractères (lettres, chiffres, ".", "-"), sensible à la casse</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>6 à 64 caractères (lettres, chiffres, ".", "-"), sensible à la casse</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>不修改密码请留空</source>
        <translation>Laisser vide pour conserver le mot de passe</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>请输入登录名！</source>
        <translation>Veuillez saisir l'identifiant!</translation>
    </message>
    <message>
        <source>登录名不符合要求！</source>
        <translation>L'identifiant ne respecte pas les règles!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>Veuillez saisir le mot de passe!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>Le mot de passe ne respecte pas les règles!</translation>
    </message>
    <message>
        <source>请输入姓名！</source>
        <translation>Veuillez saisir le nom!</translation>
    </message>
    <message>
        <source>请手动配置用户位置信息！</source>
        <translation>Veuillez configurer les listes des hôpitaux, pôles et services!</translation>
    </message>
    <message>
        <source>院区信息</source>
        <translation>Hôpitaux</translation>
    </message>
    <message>
        <source>请输入院区信息</source>
        <translation>Saisir un hôpital</translation>
    </message>
    <message>
        <source>部门信息</source>
        <translation>Pôles</translation>
    </message>
    <message>
        <source>请输入部门信息</source>
        <translation>Saisir un pôle</translation>
    </message>
    <message>
        <source>科室信息</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>请输入科室信息</source>
        <translation>Saisir un service</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>Échec de l'enregistrement de la liste!</translation>
    </message>
    <message>
        <source>打开签名文件</source>
        <translation>Ouvrir le fichier de signature</translation>
    </message>
    <message>
        <source>签名图片保存失败！</source>
        <translation>Impossible d'enregistrer l'image de signature!</translation>
    </message>
    <message>
        <source>签名文件不是可读取的图片，请重新选择！</source>
        <translation>Le fichier de signature n'est pas une image lisible, veuillez en choisir un autre!</translation>
    </message>
    <message>
        <source>签名图片大小不符合要求，请重新选择！</source>
        <translation>L'image de signature est trop grande, veuillez en choisir une autre!</translation>
    </message>
    <message>
        <source>签名图片大小</source>
        <translation>Taille autorisée</translation>
    </message>
    <message>
        <source>上传图片大小</source>
        <translation>Taille choisie</translation>
    </message>
    <message>
        <source>只能输入字母、数字、“.”和“-”，且以字母或数字开头</source>
        <translation>Seuls les lettres, les chiffres, "." et "-" sont acceptés, en commençant par une lettre ou un chiffre</translation>
    </message>
    <message>
        <source>该登录名为系统保留，请换一个</source>
        <translation>Cet identifiant est réservé au système; veuillez en choisir un autre</translation>
    </message>
    <message>
        <source>请用旁边的“编辑”按钮添加列表项，再选择。</source>
        <translation>Ajoutez des entrées à la liste avec le bouton "Modifier" à côté, puis choisissez-en une.</translation>
    </message>
    <message>
        <source>6~16位：字母、数字、“.”、“-”</source>
        <translation>6 à 16: lettres, chiffres, ".", "-"</translation>
    </message>
    <message>
        <source>6~64位：字母、数字、“.”、“-”</source>
        <translation>6 à 64: lettres, chiffres, ".", "-"</translation>
    </message>
    <message>
        <source>姓名最多32个字符，不能含有控制字符和符号 ` ! % ^ &amp; ( ) + = { } | ; : " , &lt; &gt; ? / [ \ ]</source>
        <translation>Le nom compte au plus 32 caractères, sans caractères de contrôle ni les symboles ` ! % ^ &amp; ( ) + = { } | ; : " , &lt; &gt; ? / [ \ ]</translation>
    </message>
</context>
<context>
    <name>UserMgr</name>
    <message>
        <source>UserMgr</source>
        <translation>Gestion des utilisateurs</translation>
    </message>
    <message>
        <source>输入登录名或姓名检索</source>
        <translation>Rechercher par identifiant ou nom</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>正常用户</source>
        <translation>Utilisateurs actifs</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <translation>Utilisateurs bloqués</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>用户管理</source>
        <translation>Gestion des utilisateurs</translation>
    </message>
    <message>
        <source>正在获取用户信息，请等待……</source>
        <translation>Chargement des utilisateurs, veuillez patienter...</translation>
    </message>
    <message>
        <source>正在检索用户信息，请等待……</source>
        <translation>Recherche des utilisateurs, veuillez patienter...</translation>
    </message>
    <message>
        <source>编辑用户</source>
        <translation>Modifier l'utilisateur</translation>
    </message>
    <message>
        <source>新增用户</source>
        <translation>Nouvel utilisateur</translation>
    </message>
    <message>
        <source>更新用户信息</source>
        <translation>Utilisateur modifié </translation>
    </message>
    <message>
        <source>新增用户信息</source>
        <translation>Utilisateur ajouté </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[Gestion des utilisateurs] </translation>
    </message>
    <message>
        <source>用户“%1”的信息已保存！</source>
        <translation>Les informations de l'utilisateur "%1" ont été enregistrées!</translation>
    </message>
</context>
<context>
    <name>UserMgrList</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>角色</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Hôpital</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Pôle</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Créé le</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>冻结</source>
        <translation>Bloquer</translation>
    </message>
    <message>
        <source>解除冻结</source>
        <translation>Débloquer</translation>
    </message>
    <message>
        <source>是注册用户，不允许冻结</source>
        <translation> est l'utilisateur enregistré et ne peut pas être bloqué</translation>
    </message>
    <message>
        <source>您确定冻结用户？</source>
        <translation>Voulez-vous bloquer cet utilisateur?</translation>
    </message>
    <message>
        <source>您确定解除冻结用户？</source>
        <translation>Voulez-vous débloquer cet utilisateur?</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>真名</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <comment>operation log</comment>
        <translation>Utilisateur bloqué </translation>
    </message>
    <message>
        <source>解除冻结用户</source>
        <translation>Utilisateur débloqué </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[Gestion des utilisateurs] </translation>
    </message>
    <message>
        <source>用户冻结失败！</source>
        <translation>: impossible de bloquer l'utilisateur!</translation>
    </message>
    <message>
        <source>用户解除冻结失败！</source>
        <translation>: impossible de débloquer l'utilisateur!</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Utilisateur </translation>
    </message>
    <message>
        <source>已经存在！</source>
        <translation> existe déjà!</translation>
    </message>
    <message>
        <source>用户添加失败！</source>
        <translation>Impossible d'ajouter l'utilisateur!</translation>
    </message>
    <message>
        <source>用户信息修改失败！</source>
        <translation>: impossible de modifier l'utilisateur!</translation>
    </message>
    <message>
        <source>是系统保留的登录名，请换一个！</source>
        <translation> est un identifiant réservé au système; veuillez en choisir un autre!</translation>
    </message>
</context>
<context>
    <name>UserMgrThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Interrogation des données, veuillez patienter…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>L'interrogation est terminée!</translation>
    </message>
</context>
<context>
    <name>UserBrowse</name>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>旧密码</source>
        <translation>Ancien mot de passe</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation>Confirmer mot de passe</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>请输入旧密码！</source>
        <translation>Veuillez saisir l'ancien mot de passe!</translation>
    </message>
    <message>
        <source>请输入新密码！</source>
        <translation>Veuillez saisir le nouveau mot de passe!</translation>
    </message>
    <message>
        <source>请输入确认新密码！</source>
        <translation>Veuillez confirmer le nouveau mot de passe!</translation>
    </message>
    <message>
        <source>旧密码输入错误！</source>
        <translation>L'ancien mot de passe est incorrect!</translation>
    </message>
    <message>
        <source>新密码与确认新密码不相同！</source>
        <translation>Le nouveau mot de passe et sa confirmation diffèrent!</translation>
    </message>
    <message>
        <source>新密码与旧密码相同！</source>
        <translation>Le nouveau mot de passe est identique à l'ancien!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>Le mot de passe ne respecte pas les règles!</translation>
    </message>
    <message>
        <source>    %1</source>
        <translation>    %1</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>6 à 64 caractères (lettres, chiffres, ".", "-"), sensible à la casse</translation>
    </message>
    <message>
        <source>密码修改失败！</source>
        <translation>Échec du changement de mot de passe!</translation>
    </message>
</context>
</TS>
