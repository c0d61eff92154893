<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>OrvoMgr</name>
    <message>
        <source>输入Orvo系列设备IP地址</source>
        <translation>Въведете IP адреса на устройство Orvo</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обнови</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>查找无法开始：未设置查找地址。</source>
        <translation>Търсенето не може да започне: не е зададен адрес за търсене.</translation>
    </message>
    <message>
        <source>查找无法开始：本机端口%1不可用。</source>
        <translation>Търсенето не може да започне: локалният порт %1 не е достъпен.</translation>
    </message>
    <message>
        <source>正在查找局域网中在线Orvo设备，请等待</source>
        <translation>Търсене на устройства Orvo в локалната мрежа, моля, изчакайте</translation>
    </message>
    <message>
        <source>剩余时间</source>
        <translation>Оставащо време</translation>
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
        <translation>Модел</translation>
    </message>
    <message>
        <source>SN码</source>
        <translation>Сериен номер</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP адрес</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Свържи</translation>
    </message>
    <message>
        <source>可连接</source>
        <translation> може да се свърже</translation>
    </message>
    <message>
        <source>连接被占用</source>
        <translation>Връзката е заета</translation>
    </message>
    <message>
        <source>不可连接</source>
        <translation> не може да се свърже</translation>
    </message>
</context>
<context>
    <name>OrvoReplyParser</name>
    <message>
        <source>发给自己的广播消息！</source>
        <translation>Нашето собствено броудкаст съобщение!</translation>
    </message>
    <message>
        <source>已使用</source>
        <translation>Заето</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Свободно</translation>
    </message>
</context>
</TS>
