<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>CustomCase</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>病例</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>检索码</source>
        <translation>Cod de căutare</translation>
    </message>
    <message>
        <source>病例信息</source>
        <translation>Text diagnostic</translation>
    </message>
    <message>
        <source>关键字的拼音首字母</source>
        <translation>Inițialele pinyin ale cuvântului cheie</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>检索码不能为空！</source>
        <translation>Codul de căutare nu poate fi gol!</translation>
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
        <translation>există deja!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>Sigur doriți să ștergeți</translation>
    </message>
    <message>
        <source>】 ？</source>
        <translation>]?</translation>
    </message>
    <message>
        <source>自定义病例信息未保存！</source>
        <translation>Diagnosticele proprii nu au fost salvate!</translation>
    </message>
    <message>
        <source>清空病例信息失败！</source>
        <translation>Golirea diagnosticelor a eșuat!</translation>
    </message>
    <message>
        <source>新增病例信息失败！</source>
        <translation>Adăugarea diagnosticelor a eșuat!</translation>
    </message>
</context>
<context>
    <name>EcgCaseDict</name>
    <message>
        <source>EcgCaseDict</source>
        <translation>Dicționar de diagnostice</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizat</translation>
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
        <source>关键字的拼音首字母</source>
        <translation>Inițialele pinyin ale cuvântului cheie</translation>
    </message>
    <message>
        <source>关键字</source>
        <translation>Cuvânt cheie</translation>
    </message>
    <message>
        <source>“</source>
        <translation>„</translation>
    </message>
    <message>
        <source>”</source>
        <translation>” </translation>
    </message>
    <message>
        <source>已存在！</source>
        <translation>există deja!</translation>
    </message>
    <message>
        <source>字典编辑</source>
        <translation>Editare dicționar</translation>
    </message>
    <message>
        <source>自动退出</source>
        <translation>– fereastra se va închide</translation>
    </message>
    <message>
        <source>病例字典数据库不存在</source>
        <translation>Dicționarul de diagnostice nu există</translation>
    </message>
    <message>
        <source>数据库路径</source>
        <translation>Calea bazei de date</translation>
    </message>
    <message>
        <source>数据库名称</source>
        <translation>Numele bazei de date</translation>
    </message>
    <message>
        <source>病例字典数据库打开失败</source>
        <translation>Dicționarul de diagnostice nu poate fi deschis</translation>
    </message>
    <message>
        <source>病例字典数据库格式异常</source>
        <translation>Dicționarul de diagnostice are un format invalid</translation>
    </message>
</context>
</TS>
