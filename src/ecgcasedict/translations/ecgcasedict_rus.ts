<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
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
        <translation>Добавить</translation>
    </message>
    <message>
        <source>检索码</source>
        <translation>Код поиска</translation>
    </message>
    <message>
        <source>病例信息</source>
        <translation>Текст заключения</translation>
    </message>
    <message>
        <source>关键字的拼音首字母</source>
        <translation>Первые буквы пиньиня ключевого слова</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>检索码不能为空！</source>
        <translation>Код поиска не может быть пустым!</translation>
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
        <translation>уже существует!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>】 ？</source>
        <translation>]?</translation>
    </message>
    <message>
        <source>自定义病例信息未保存！</source>
        <translation>Пользовательские заключения не сохранены!</translation>
    </message>
    <message>
        <source>清空病例信息失败！</source>
        <translation>Не удалось очистить заключения!</translation>
    </message>
    <message>
        <source>新增病例信息失败！</source>
        <translation>Не удалось добавить заключения!</translation>
    </message>
</context>
<context>
    <name>EcgCaseDict</name>
    <message>
        <source>EcgCaseDict</source>
        <translation>Словарь заключений</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Пользовательские</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>关键字的拼音首字母</source>
        <translation>Первые буквы пиньиня ключевого слова</translation>
    </message>
    <message>
        <source>关键字</source>
        <translation>Ключевое слово</translation>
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
        <translation>уже существует!</translation>
    </message>
    <message>
        <source>字典编辑</source>
        <translation>Правка словаря</translation>
    </message>
    <message>
        <source>自动退出</source>
        <translation>закроется</translation>
    </message>
    <message>
        <source>病例字典数据库不存在</source>
        <translation>Словарь заключений не найден</translation>
    </message>
    <message>
        <source>数据库路径</source>
        <translation>Путь к базе данных</translation>
    </message>
    <message>
        <source>数据库名称</source>
        <translation>Имя базы данных</translation>
    </message>
    <message>
        <source>病例字典数据库打开失败</source>
        <translation>Не удалось открыть словарь заключений</translation>
    </message>
    <message>
        <source>病例字典数据库格式异常</source>
        <translation>Словарь заключений повреждён</translation>
    </message>
</context>
</TS>
