<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>CustomCase</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>病例</source>
        <translation>İfade</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>检索码</source>
        <translation>Arama kodu</translation>
    </message>
    <message>
        <source>病例信息</source>
        <translation>İfade metni</translation>
    </message>
    <message>
        <source>关键字的拼音首字母</source>
        <translation>Anahtar kelimenin baş harfleri</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>检索码不能为空！</source>
        <translation>Arama kodu boş olamaz!</translation>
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
        <translation>zaten var!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>Silinsin mi:</translation>
    </message>
    <message>
        <source>】 ？</source>
        <translation>]?</translation>
    </message>
    <message>
        <source>自定义病例信息未保存！</source>
        <translation>Özel ifadeler kaydedilmedi!</translation>
    </message>
    <message>
        <source>清空病例信息失败！</source>
        <translation>İfadeler temizlenemedi!</translation>
    </message>
    <message>
        <source>新增病例信息失败！</source>
        <translation>İfadeler eklenemedi!</translation>
    </message>
</context>
<context>
    <name>EcgCaseDict</name>
    <message>
        <source>EcgCaseDict</source>
        <translation>Tanı sözlüğü</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Özel</translation>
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
        <source>关键字的拼音首字母</source>
        <translation>Anahtar kelimenin baş harfleri</translation>
    </message>
    <message>
        <source>关键字</source>
        <translation>Anahtar kelime</translation>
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
        <translation>zaten var!</translation>
    </message>
    <message>
        <source>字典编辑</source>
        <translation>Sözlüğü düzenle</translation>
    </message>
    <message>
        <source>自动退出</source>
        <translation>kapanacak</translation>
    </message>
    <message>
        <source>病例字典数据库不存在</source>
        <translation>Tanı sözlüğü bulunamadı</translation>
    </message>
    <message>
        <source>数据库路径</source>
        <translation>Veritabanı yolu</translation>
    </message>
    <message>
        <source>数据库名称</source>
        <translation>Veritabanı adı</translation>
    </message>
    <message>
        <source>病例字典数据库打开失败</source>
        <translation>Tanı sözlüğü açılamıyor</translation>
    </message>
    <message>
        <source>病例字典数据库格式异常</source>
        <translation>Tanı sözlüğü bozuk</translation>
    </message>
</context>
</TS>
