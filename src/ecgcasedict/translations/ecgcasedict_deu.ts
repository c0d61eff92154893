<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>CustomCase</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>病例</source>
        <translation>Befundtext</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>检索码</source>
        <translation>Suchkürzel</translation>
    </message>
    <message>
        <source>病例信息</source>
        <translation>Befundtext</translation>
    </message>
    <message>
        <source>关键字的拼音首字母</source>
        <translation>Kürzel aus den Anfangsbuchstaben des Stichworts</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>检索码不能为空！</source>
        <translation>Das Suchkürzel darf nicht leer sein!</translation>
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
        <translation>ist bereits vorhanden!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>Wirklich löschen:</translation>
    </message>
    <message>
        <source>】 ？</source>
        <translation>]?</translation>
    </message>
    <message>
        <source>自定义病例信息未保存！</source>
        <translation>Die eigenen Befundtexte wurden nicht gespeichert!</translation>
    </message>
    <message>
        <source>清空病例信息失败！</source>
        <translation>Befundtexte konnten nicht geleert werden!</translation>
    </message>
    <message>
        <source>新增病例信息失败！</source>
        <translation>Befundtexte konnten nicht hinzugefügt werden!</translation>
    </message>
</context>
<context>
    <name>EcgCaseDict</name>
    <message>
        <source>EcgCaseDict</source>
        <translation>Befundtextkatalog</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Eigene</translation>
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
        <source>关键字的拼音首字母</source>
        <translation>Kürzel aus den Anfangsbuchstaben des Stichworts</translation>
    </message>
    <message>
        <source>关键字</source>
        <translation>Stichwort</translation>
    </message>
    <message>
        <source>“</source>
        <translation>„</translation>
    </message>
    <message>
        <source>”</source>
        <translation>“ </translation>
    </message>
    <message>
        <source>已存在！</source>
        <translation>ist bereits vorhanden!</translation>
    </message>
    <message>
        <source>字典编辑</source>
        <translation>Katalog bearbeiten</translation>
    </message>
    <message>
        <source>自动退出</source>
        <translation>wird geschlossen</translation>
    </message>
    <message>
        <source>病例字典数据库不存在</source>
        <translation>Der Befundtextkatalog ist nicht vorhanden</translation>
    </message>
    <message>
        <source>数据库路径</source>
        <translation>Datenbankpfad</translation>
    </message>
    <message>
        <source>数据库名称</source>
        <translation>Datenbankname</translation>
    </message>
    <message>
        <source>病例字典数据库打开失败</source>
        <translation>Der Befundtextkatalog kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>病例字典数据库格式异常</source>
        <translation>Der Befundtextkatalog ist fehlerhaft</translation>
    </message>
</context>
</TS>
