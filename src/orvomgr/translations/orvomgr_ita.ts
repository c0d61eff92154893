<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>OrvoMgr</name>
    <message>
        <source>输入Orvo系列设备IP地址</source>
        <translation>Inserire l'indirizzo IP di un dispositivo Orvo</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>查找无法开始：未设置查找地址。</source>
        <translation>Impossibile avviare la ricerca: nessun indirizzo di ricerca impostato.</translation>
    </message>
    <message>
        <source>查找无法开始：本机端口%1不可用。</source>
        <translation>Impossibile avviare la ricerca: la porta locale %1 non è disponibile.</translation>
    </message>
    <message>
        <source>正在查找局域网中在线Orvo设备，请等待</source>
        <translation>Ricerca dei dispositivi Orvo nella rete locale, attendere</translation>
    </message>
    <message>
        <source>剩余时间</source>
        <translation>Tempo rimanente</translation>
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
        <translation>Modello</translation>
    </message>
    <message>
        <source>SN码</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>可连接</source>
        <translation> connettibile</translation>
    </message>
    <message>
        <source>连接被占用</source>
        <translation>Connessione occupata</translation>
    </message>
    <message>
        <source>不可连接</source>
        <translation> non connettibile</translation>
    </message>
</context>
<context>
    <name>OrvoReplyParser</name>
    <message>
        <source>发给自己的广播消息！</source>
        <translation>Messaggio broadcast inviato da noi stessi!</translation>
    </message>
    <message>
        <source>已使用</source>
        <translation>In uso</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Libero</translation>
    </message>
</context>
</TS>
