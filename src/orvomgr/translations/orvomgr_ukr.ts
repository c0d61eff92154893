<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>OrvoMgr</name>
    <message>
        <source>输入Orvo系列设备IP地址</source>
        <translation>Введіть IP-адресу пристрою Orvo</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>查找无法开始：未设置查找地址。</source>
        <translation>Пошук неможливий: адресу пошуку не задано.</translation>
    </message>
    <message>
        <source>查找无法开始：本机端口%1不可用。</source>
        <translation>Пошук неможливий: локальний порт %1 недоступний.</translation>
    </message>
    <message>
        <source>正在查找局域网中在线Orvo设备，请等待</source>
        <translation>Пошук пристроїв Orvo в локальній мережі, зачекайте</translation>
    </message>
    <message>
        <source>剩余时间</source>
        <translation>Залишилось</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>с</translation>
    </message>
</context>
<context>
    <name>OrvoMgrList</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>SN码</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP-адреса</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Підключити</translation>
    </message>
    <message>
        <source>可连接</source>
        <translation> доступний для підключення</translation>
    </message>
    <message>
        <source>连接被占用</source>
        <translation>Підключення зайняте</translation>
    </message>
    <message>
        <source>不可连接</source>
        <translation> недоступний для підключення</translation>
    </message>
</context>
<context>
    <name>OrvoReplyParser</name>
    <message>
        <source>发给自己的广播消息！</source>
        <translation>Наше власне широкомовне повідомлення!</translation>
    </message>
    <message>
        <source>已使用</source>
        <translation>Зайнято</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Вільно</translation>
    </message>
</context>
</TS>
