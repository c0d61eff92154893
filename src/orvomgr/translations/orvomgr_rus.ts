<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>OrvoMgr</name>
    <message>
        <source>输入Orvo系列设备IP地址</source>
        <translation>Введите IP-адрес устройства Orvo</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>查找无法开始：未设置查找地址。</source>
        <translation>Поиск невозможен: адрес поиска не задан.</translation>
    </message>
    <message>
        <source>查找无法开始：本机端口%1不可用。</source>
        <translation>Поиск невозможен: локальный порт %1 недоступен.</translation>
    </message>
    <message>
        <source>正在查找局域网中在线Orvo设备，请等待</source>
        <translation>Поиск устройств Orvo в локальной сети, подождите</translation>
    </message>
    <message>
        <source>剩余时间</source>
        <translation>Осталось</translation>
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
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>可连接</source>
        <translation> доступно для подключения</translation>
    </message>
    <message>
        <source>连接被占用</source>
        <translation>Подключение занято</translation>
    </message>
    <message>
        <source>不可连接</source>
        <translation> недоступно для подключения</translation>
    </message>
</context>
<context>
    <name>OrvoReplyParser</name>
    <message>
        <source>发给自己的广播消息！</source>
        <translation>Наше собственное широковещательное сообщение!</translation>
    </message>
    <message>
        <source>已使用</source>
        <translation>Занято</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Свободно</translation>
    </message>
</context>
</TS>
