<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>CustomCase</name>
    <message>
        <source>Dialog</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>病例</source>
        <translation>Rozpoznanie</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>检索码</source>
        <translation>Kod wyszukiwania</translation>
    </message>
    <message>
        <source>病例信息</source>
        <translation>Treść rozpoznania</translation>
    </message>
    <message>
        <source>关键字的拼音首字母</source>
        <translation>Inicjały słowa kluczowego (pinyin)</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>检索码不能为空！</source>
        <translation>Kod wyszukiwania nie może być pusty!</translation>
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
        <translation>już istnieje!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>Czy na pewno usunąć</translation>
    </message>
    <message>
        <source>】 ？</source>
        <translation>]?</translation>
    </message>
    <message>
        <source>自定义病例信息未保存！</source>
        <translation>Własne rozpoznania nie zostały zapisane!</translation>
    </message>
    <message>
        <source>清空病例信息失败！</source>
        <translation>Nie udało się wyczyścić rozpoznań!</translation>
    </message>
    <message>
        <source>新增病例信息失败！</source>
        <translation>Nie udało się dodać rozpoznań!</translation>
    </message>
</context>
<context>
    <name>EcgCaseDict</name>
    <message>
        <source>EcgCaseDict</source>
        <translation>Słownik rozpoznań</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Własne</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>关键字的拼音首字母</source>
        <translation>Inicjały słowa kluczowego (pinyin)</translation>
    </message>
    <message>
        <source>关键字</source>
        <translation>Słowo kluczowe</translation>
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
        <translation>już istnieje!</translation>
    </message>
    <message>
        <source>字典编辑</source>
        <translation>Edycja słownika</translation>
    </message>
    <message>
        <source>自动退出</source>
        <translation>– okno zostanie zamknięte</translation>
    </message>
    <message>
        <source>病例字典数据库不存在</source>
        <translation>Słownik rozpoznań nie istnieje</translation>
    </message>
    <message>
        <source>数据库路径</source>
        <translation>Ścieżka bazy danych</translation>
    </message>
    <message>
        <source>数据库名称</source>
        <translation>Nazwa bazy danych</translation>
    </message>
    <message>
        <source>病例字典数据库打开失败</source>
        <translation>Nie można otworzyć słownika rozpoznań</translation>
    </message>
    <message>
        <source>病例字典数据库格式异常</source>
        <translation>Słownik rozpoznań ma nieprawidłowy format</translation>
    </message>
</context>
</TS>
