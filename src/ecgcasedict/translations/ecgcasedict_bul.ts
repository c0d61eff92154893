<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>CustomCase</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>病例</source>
        <translation>Заключение</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Добави</translation>
    </message>
    <message>
        <source>检索码</source>
        <translation>Код за търсене</translation>
    </message>
    <message>
        <source>病例信息</source>
        <translation>Текст на заключението</translation>
    </message>
    <message>
        <source>关键字的拼音首字母</source>
        <translation>Начални букви на ключовата дума на пинин</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Изтрий</translation>
    </message>
    <message>
        <source>检索码不能为空！</source>
        <translation>Кодът за търсене не може да е празен!</translation>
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
        <translation>вече съществува!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>Наистина ли искате да изтриете</translation>
    </message>
    <message>
        <source>】 ？</source>
        <translation>]?</translation>
    </message>
    <message>
        <source>自定义病例信息未保存！</source>
        <translation>Потребителските заключения не са запазени!</translation>
    </message>
    <message>
        <source>清空病例信息失败！</source>
        <translation>Изчистването на заключенията е неуспешно!</translation>
    </message>
    <message>
        <source>新增病例信息失败！</source>
        <translation>Добавянето на заключенията е неуспешно!</translation>
    </message>
</context>
<context>
    <name>EcgCaseDict</name>
    <message>
        <source>EcgCaseDict</source>
        <translation>Речник на заключенията</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Потребителски</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>关键字的拼音首字母</source>
        <translation>Начални букви на ключовата дума на пинин</translation>
    </message>
    <message>
        <source>关键字</source>
        <translation>Ключова дума</translation>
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
        <translation>вече съществува!</translation>
    </message>
    <message>
        <source>字典编辑</source>
        <translation>Редакция на речника</translation>
    </message>
    <message>
        <source>自动退出</source>
        <translation>се затваря</translation>
    </message>
    <message>
        <source>病例字典数据库不存在</source>
        <translation>Речникът на заключенията не съществува</translation>
    </message>
    <message>
        <source>数据库路径</source>
        <translation>Път до базата данни</translation>
    </message>
    <message>
        <source>数据库名称</source>
        <translation>Име на базата данни</translation>
    </message>
    <message>
        <source>病例字典数据库打开失败</source>
        <translation>Речникът на заключенията не може да бъде отворен</translation>
    </message>
    <message>
        <source>病例字典数据库格式异常</source>
        <translation>Речникът на заключенията е повреден</translation>
    </message>
</context>
</TS>
