<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>OrvoMgr</name>
    <message>
        <source>输入Orvo系列设备IP地址</source>
        <translation>Wpisz adres IP urządzenia Orvo</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>查找无法开始：未设置查找地址。</source>
        <translation>Nie można rozpocząć wyszukiwania: nie ustawiono adresu wyszukiwania.</translation>
    </message>
    <message>
        <source>查找无法开始：本机端口%1不可用。</source>
        <translation>Nie można rozpocząć wyszukiwania: lokalny port %1 jest niedostępny.</translation>
    </message>
    <message>
        <source>正在查找局域网中在线Orvo设备，请等待</source>
        <translation>Wyszukiwanie urządzeń Orvo w sieci lokalnej, proszę czekać</translation>
    </message>
    <message>
        <source>剩余时间</source>
        <translation>Pozostały czas</translation>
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
        <translation>Model</translation>
    </message>
    <message>
        <source>SN码</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>可连接</source>
        <translation> dostępne</translation>
    </message>
    <message>
        <source>连接被占用</source>
        <translation>Połączenie zajęte</translation>
    </message>
    <message>
        <source>不可连接</source>
        <translation> niedostępne</translation>
    </message>
</context>
<context>
    <name>OrvoReplyParser</name>
    <message>
        <source>发给自己的广播消息！</source>
        <translation>Własny komunikat rozgłoszeniowy!</translation>
    </message>
    <message>
        <source>已使用</source>
        <translation>W użyciu</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Wolne</translation>
    </message>
</context>
</TS>
