<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>CustomCase</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>病例</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>检索码</source>
        <translation>Codice ricerca</translation>
    </message>
    <message>
        <source>病例信息</source>
        <translation>Testo della frase</translation>
    </message>
    <message>
        <source>关键字的拼音首字母</source>
        <translation>Iniziali della parola chiave</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>检索码不能为空！</source>
        <translation>Il codice di ricerca non può essere vuoto!</translation>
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
        <translation>esiste già!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>Eliminare</translation>
    </message>
    <message>
        <source>】 ？</source>
        <translation>]?</translation>
    </message>
    <message>
        <source>自定义病例信息未保存！</source>
        <translation>Le frasi personalizzate non sono state salvate!</translation>
    </message>
    <message>
        <source>清空病例信息失败！</source>
        <translation>Impossibile svuotare le frasi!</translation>
    </message>
    <message>
        <source>新增病例信息失败！</source>
        <translation>Impossibile aggiungere le frasi!</translation>
    </message>
</context>
<context>
    <name>EcgCaseDict</name>
    <message>
        <source>EcgCaseDict</source>
        <translation>Dizionario referti</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizzato</translation>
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
        <source>关键字的拼音首字母</source>
        <translation>Iniziali della parola chiave</translation>
    </message>
    <message>
        <source>关键字</source>
        <translation>Parola chiave</translation>
    </message>
    <message>
        <source>“</source>
        <translation>«</translation>
    </message>
    <message>
        <source>”</source>
        <translation>» </translation>
    </message>
    <message>
        <source>已存在！</source>
        <translation>esiste già!</translation>
    </message>
    <message>
        <source>字典编辑</source>
        <translation>Modifica dizionario</translation>
    </message>
    <message>
        <source>自动退出</source>
        <translation>verrà chiuso</translation>
    </message>
    <message>
        <source>病例字典数据库不存在</source>
        <translation>Il dizionario referti non esiste</translation>
    </message>
    <message>
        <source>数据库路径</source>
        <translation>Percorso del database</translation>
    </message>
    <message>
        <source>数据库名称</source>
        <translation>Nome del database</translation>
    </message>
    <message>
        <source>病例字典数据库打开失败</source>
        <translation>Impossibile aprire il dizionario referti</translation>
    </message>
    <message>
        <source>病例字典数据库格式异常</source>
        <translation>Il dizionario referti è danneggiato</translation>
    </message>
</context>
</TS>
