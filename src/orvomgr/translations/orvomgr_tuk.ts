<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>OrvoMgr</name>
    <message>
        <source>输入Orvo系列设备IP地址</source>
        <translation>Bir Orvo cihazının IP adresini girin</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>查找无法开始：未设置查找地址。</source>
        <translation>Arama başlatılamıyor: arama adresi ayarlanmamış.</translation>
    </message>
    <message>
        <source>查找无法开始：本机端口%1不可用。</source>
        <translation>Arama başlatılamıyor: yerel port %1 kullanılamıyor.</translation>
    </message>
    <message>
        <source>正在查找局域网中在线Orvo设备，请等待</source>
        <translation>Yerel ağda Orvo cihazları aranıyor, lütfen bekleyin</translation>
    </message>
    <message>
        <source>剩余时间</source>
        <translation>Kalan süre</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>sn</translation>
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
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP adresi</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>可连接</source>
        <translation> bağlanılabilir</translation>
    </message>
    <message>
        <source>连接被占用</source>
        <translation>Bağlantı kullanımda</translation>
    </message>
    <message>
        <source>不可连接</source>
        <translation> bağlanılamaz</translation>
    </message>
</context>
<context>
    <name>OrvoReplyParser</name>
    <message>
        <source>发给自己的广播消息！</source>
        <translation>Kendi yayın mesajımız!</translation>
    </message>
    <message>
        <source>已使用</source>
        <translation>Kullanımda</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Boş</translation>
    </message>
</context>
</TS>
