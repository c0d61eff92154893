<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>OrvoMgr</name>
    <message>
        <source>输入Orvo系列设备IP地址</source>
        <translation>Unesite IP adresu Orvo uređaja</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Osvježi</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>查找无法开始：未设置查找地址。</source>
        <translation>Pretraga ne može započeti: adresa pretrage nije postavljena.</translation>
    </message>
    <message>
        <source>查找无法开始：本机端口%1不可用。</source>
        <translation>Pretraga ne može započeti: lokalni port %1 nije dostupan.</translation>
    </message>
    <message>
        <source>正在查找局域网中在线Orvo设备，请等待</source>
        <translation>Traženje Orvo uređaja u lokalnoj mreži, pričekajte</translation>
    </message>
    <message>
        <source>剩余时间</source>
        <translation>Preostalo vrijeme</translation>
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
        <translation>Serijski broj</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP adresa</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Poveži</translation>
    </message>
    <message>
        <source>可连接</source>
        <translation> dostupan</translation>
    </message>
    <message>
        <source>连接被占用</source>
        <translation>Veza je zauzeta</translation>
    </message>
    <message>
        <source>不可连接</source>
        <translation> nedostupan</translation>
    </message>
</context>
<context>
    <name>OrvoReplyParser</name>
    <message>
        <source>发给自己的广播消息！</source>
        <translation>Vlastita poruka emitiranja!</translation>
    </message>
    <message>
        <source>已使用</source>
        <translation>U upotrebi</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Slobodan</translation>
    </message>
</context>
</TS>
