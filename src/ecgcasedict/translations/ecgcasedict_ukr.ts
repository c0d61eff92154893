<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>CustomCase</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>病例</source>
        <translation>Висновок</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>检索码</source>
        <translation>Код пошуку</translation>
    </message>
    <message>
        <source>病例信息</source>
        <translation>Текст висновку</translation>
    </message>
    <message>
        <source>关键字的拼音首字母</source>
        <translation>Перші літери піньїню ключового слова</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>检索码不能为空！</source>
        <translation>Код пошуку не може бути порожнім!</translation>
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
        <translation>уже існує!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>】 ？</source>
        <translation>]?</translation>
    </message>
    <message>
        <source>自定义病例信息未保存！</source>
        <translation>Користувацькі висновки не збережено!</translation>
    </message>
    <message>
        <source>清空病例信息失败！</source>
        <translation>Не вдалося очистити висновки!</translation>
    </message>
    <message>
        <source>新增病例信息失败！</source>
        <translation>Не вдалося додати висновки!</translation>
    </message>
</context>
<context>
    <name>EcgCaseDict</name>
    <message>
        <source>EcgCaseDict</source>
        <translation>Словник висновків</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Користувацькі</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>关键字的拼音首字母</source>
        <translation>Перші літери піньїню ключового слова</translation>
    </message>
    <message>
        <source>关键字</source>
        <translation>Ключове слово</translation>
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
        <translation>уже існує!</translation>
    </message>
    <message>
        <source>字典编辑</source>
        <translation>Редагувати словник</translation>
    </message>
    <message>
        <source>自动退出</source>
        <translation>закриється</translation>
    </message>
    <message>
        <source>病例字典数据库不存在</source>
        <translation>Словник висновків не знайдено</translation>
    </message>
    <message>
        <source>数据库路径</source>
        <translation>Шлях до бази даних</translation>
    </message>
    <message>
        <source>数据库名称</source>
        <translation>Назва бази даних</translation>
    </message>
    <message>
        <source>病例字典数据库打开失败</source>
        <translation>Не вдалося відкрити словник висновків</translation>
    </message>
    <message>
        <source>病例字典数据库格式异常</source>
        <translation>Словник висновків пошкоджено</translation>
    </message>
</context>
</TS>
