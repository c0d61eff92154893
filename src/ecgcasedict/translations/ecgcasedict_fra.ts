<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>CustomCase</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>病例</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>检索码</source>
        <translation>Code de recherche</translation>
    </message>
    <message>
        <source>病例信息</source>
        <translation>Texte de la conclusion</translation>
    </message>
    <message>
        <source>关键字的拼音首字母</source>
        <translation>Initiales pinyin du mot-clé</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>检索码不能为空！</source>
        <translation>Le code de recherche ne doit pas être vide!</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>】</source>
        <translation>]</translation>
    </message>
    <message>
        <source>已存在！</source>
        <translation>existe déjà!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>Voulez-vous vraiment supprimer</translation>
    </message>
    <message>
        <source>】 ？</source>
        <translation>]?</translation>
    </message>
    <message>
        <source>自定义病例信息未保存！</source>
        <translation>Vos conclusions personnalisées n'ont pas été enregistrées!</translation>
    </message>
    <message>
        <source>清空病例信息失败！</source>
        <translation>Échec de l'effacement des conclusions!</translation>
    </message>
    <message>
        <source>新增病例信息失败！</source>
        <translation>Échec de l'ajout des conclusions!</translation>
    </message>
</context>
<context>
    <name>EcgCaseDict</name>
    <message>
        <source>EcgCaseDict</source>
        <translation>Dictionnaire</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personnalisé</translation>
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
        <source>关键字的拼音首字母</source>
        <translation>Initiales pinyin du mot-clé</translation>
    </message>
    <message>
        <source>关键字</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>“</source>
        <translation>“</translation>
    </message>
    <message>
        <source>”</source>
        <translation>” </translation>
    </message>
    <message>
        <source>已存在！</source>
        <translation>existe déjà!</translation>
    </message>
    <message>
        <source>字典编辑</source>
        <translation>Modifier le dictionnaire</translation>
    </message>
    <message>
        <source>自动退出</source>
        <translation>se ferme</translation>
    </message>
    <message>
        <source>病例字典数据库不存在</source>
        <translation>Le dictionnaire des conclusions n'existe pas</translation>
    </message>
    <message>
        <source>数据库路径</source>
        <translation>Chemin de la base</translation>
    </message>
    <message>
        <source>数据库名称</source>
        <translation>Nom de la base</translation>
    </message>
    <message>
        <source>病例字典数据库打开失败</source>
        <translation>Impossible d'ouvrir le dictionnaire des conclusions</translation>
    </message>
    <message>
        <source>病例字典数据库格式异常</source>
        <translation>Le dictionnaire des conclusions est mal formé</translation>
    </message>
</context>
</TS>
