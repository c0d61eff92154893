<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CustomCase</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>病例</source>
        <translation>Statement</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>检索码</source>
        <translation>Search code</translation>
    </message>
    <message>
        <source>病例信息</source>
        <translation>Statement text</translation>
    </message>
    <message>
        <source>关键字的拼音首字母</source>
        <translation>Pinyin initials of the keyword</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>检索码不能为空！</source>
        <translation>The search code must not be empty!</translation>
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
        <translation>already exists!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>Are you sure you want to delete</translation>
    </message>
    <message>
        <source>】 ？</source>
        <translation>]?</translation>
    </message>
    <message>
        <source>自定义病例信息未保存！</source>
        <translation>Your own statements were not saved!</translation>
    </message>
    <message>
        <source>清空病例信息失败！</source>
        <translation>Clearing the statements failed!</translation>
    </message>
    <message>
        <source>新增病例信息失败！</source>
        <translation>Adding the statements failed!</translation>
    </message>
</context>
<context>
    <name>EcgCaseDict</name>
    <message>
        <source>EcgCaseDict</source>
        <translation>Statement Dictionary</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>关键字的拼音首字母</source>
        <translation>Pinyin initials of the keyword</translation>
    </message>
    <message>
        <source>关键字</source>
        <translation>Keyword</translation>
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
        <translation>already exists!</translation>
    </message>
    <message>
        <source>字典编辑</source>
        <translation>Edit dictionary</translation>
    </message>
    <message>
        <source>自动退出</source>
        <translation>closes</translation>
    </message>
    <message>
        <source>病例字典数据库不存在</source>
        <translation>The statement dictionary does not exist</translation>
    </message>
    <message>
        <source>数据库路径</source>
        <translation>Database path</translation>
    </message>
    <message>
        <source>数据库名称</source>
        <translation>Database name</translation>
    </message>
    <message>
        <source>病例字典数据库打开失败</source>
        <translation>The statement dictionary cannot be opened</translation>
    </message>
    <message>
        <source>病例字典数据库格式异常</source>
        <translation>The statement dictionary is malformed</translation>
    </message>
</context>
</TS>
