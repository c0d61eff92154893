<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>OrvoMgr</name>
    <message>
        <source>输入Orvo系列设备IP地址</source>
        <translation>Introduceți adresa IP a unui dispozitiv Orvo</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizează</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>查找无法开始：未设置查找地址。</source>
        <translation>Căutarea nu poate începe: nu este setată nicio adresă de căutare.</translation>
    </message>
    <message>
        <source>查找无法开始：本机端口%1不可用。</source>
        <translation>Căutarea nu poate începe: portul local %1 nu este disponibil.</translation>
    </message>
    <message>
        <source>正在查找局域网中在线Orvo设备，请等待</source>
        <translation>Se caută dispozitive Orvo în rețeaua locală, vă rugăm așteptați</translation>
    </message>
    <message>
        <source>剩余时间</source>
        <translation>Timp rămas</translation>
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
        <translation>Număr de serie</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>Adresă IP</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conectează</translation>
    </message>
    <message>
        <source>可连接</source>
        <translation> disponibil</translation>
    </message>
    <message>
        <source>连接被占用</source>
        <translation>Conexiune ocupată</translation>
    </message>
    <message>
        <source>不可连接</source>
        <translation> indisponibil</translation>
    </message>
</context>
<context>
    <name>OrvoReplyParser</name>
    <message>
        <source>发给自己的广播消息！</source>
        <translation>Propriul mesaj de difuzare!</translation>
    </message>
    <message>
        <source>已使用</source>
        <translation>În uz</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Liber</translation>
    </message>
</context>
</TS>
