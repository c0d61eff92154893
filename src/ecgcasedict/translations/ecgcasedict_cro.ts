<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>CustomCase</name>
    <message>
        <source>Dialog</source>
        <translation>Dijalog</translation>
    </message>
    <message>
        <source>病例</source>
        <translation>Dijagnoza</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>检索码</source>
        <translation>Kod za pretragu</translation>
    </message>
    <message>
        <source>病例信息</source>
        <translation>Tekst dijagnoze</translation>
    </message>
    <message>
        <source>关键字的拼音首字母</source>
        <translation>Inicijali ključne riječi (pinyin)</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>检索码不能为空！</source>
        <translation>Kod za pretragu ne smije biti prazan!</translation>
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
        <translation>već postoji!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>Želite li doista izbrisati</translation>
    </message>
    <message>
        <source>】 ？</source>
        <translation>]?</translation>
    </message>
    <message>
        <source>自定义病例信息未保存！</source>
        <translation>Vlastite dijagnoze nisu spremljene!</translation>
    </message>
    <message>
        <source>清空病例信息失败！</source>
        <translation>Brisanje dijagnoza nije uspjelo!</translation>
    </message>
    <message>
        <source>新增病例信息失败！</source>
        <translation>Dodavanje dijagnoza nije uspjelo!</translation>
    </message>
</context>
<context>
    <name>EcgCaseDict</name>
    <message>
        <source>EcgCaseDict</source>
        <translation>Rječnik dijagnoza</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Prilagođeno</translation>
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
        <source>关键字的拼音首字母</source>
        <translation>Inicijali ključne riječi (pinyin)</translation>
    </message>
    <message>
        <source>关键字</source>
        <translation>Ključna riječ</translation>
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
        <translation>već postoji!</translation>
    </message>
    <message>
        <source>字典编辑</source>
        <translation>Uređivanje rječnika</translation>
    </message>
    <message>
        <source>自动退出</source>
        <translation>– prozor će se zatvoriti</translation>
    </message>
    <message>
        <source>病例字典数据库不存在</source>
        <translation>Rječnik dijagnoza ne postoji</translation>
    </message>
    <message>
        <source>数据库路径</source>
        <translation>Putanja baze podataka</translation>
    </message>
    <message>
        <source>数据库名称</source>
        <translation>Naziv baze podataka</translation>
    </message>
    <message>
        <source>病例字典数据库打开失败</source>
        <translation>Rječnik dijagnoza nije moguće otvoriti</translation>
    </message>
    <message>
        <source>病例字典数据库格式异常</source>
        <translation>Rječnik dijagnoza ima neispravan format</translation>
    </message>
</context>
</TS>
