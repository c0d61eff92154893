<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>OrvoMgr</name>
    <message>
        <source>输入Orvo系列设备IP地址</source>
        <translation>IP-Adresse eines Orvo-Geräts eingeben</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>查找无法开始：未设置查找地址。</source>
        <translation>Die Suche kann nicht starten: Es ist keine Suchadresse festgelegt.</translation>
    </message>
    <message>
        <source>查找无法开始：本机端口%1不可用。</source>
        <translation>Die Suche kann nicht starten: Der lokale Port %1 ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>正在查找局域网中在线Orvo设备，请等待</source>
        <translation>Orvo-Geräte im lokalen Netzwerk werden gesucht, bitte warten</translation>
    </message>
    <message>
        <source>剩余时间</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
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
        <translation>Modell</translation>
    </message>
    <message>
        <source>SN码</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>可连接</source>
        <translation> verbindbar</translation>
    </message>
    <message>
        <source>连接被占用</source>
        <translation>Verbindung belegt</translation>
    </message>
    <message>
        <source>不可连接</source>
        <translation> nicht verbindbar</translation>
    </message>
</context>
<context>
    <name>OrvoReplyParser</name>
    <message>
        <source>发给自己的广播消息！</source>
        <translation>Eigene Broadcast-Nachricht!</translation>
    </message>
    <message>
        <source>已使用</source>
        <translation>Belegt</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Frei</translation>
    </message>
</context>
</TS>
