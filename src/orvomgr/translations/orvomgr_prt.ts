<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>OrvoMgr</name>
    <message>
        <source>输入Orvo系列设备IP地址</source>
        <translation>Digite o endereço IP de um dispositivo Orvo</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>查找无法开始：未设置查找地址。</source>
        <translation>A busca não pode começar: nenhum endereço de busca definido.</translation>
    </message>
    <message>
        <source>查找无法开始：本机端口%1不可用。</source>
        <translation>A busca não pode começar: a porta local %1 não está disponível.</translation>
    </message>
    <message>
        <source>正在查找局域网中在线Orvo设备，请等待</source>
        <translation>Buscando dispositivos Orvo na rede local, aguarde</translation>
    </message>
    <message>
        <source>剩余时间</source>
        <translation>Tempo restante</translation>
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
        <translation>Modelo</translation>
    </message>
    <message>
        <source>SN码</source>
        <translation>Nº de série</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>可连接</source>
        <translation> disponível para conexão</translation>
    </message>
    <message>
        <source>连接被占用</source>
        <translation>Conexão em uso</translation>
    </message>
    <message>
        <source>不可连接</source>
        <translation> indisponível para conexão</translation>
    </message>
</context>
<context>
    <name>OrvoReplyParser</name>
    <message>
        <source>发给自己的广播消息！</source>
        <translation>Mensagem de broadcast enviada por este computador!</translation>
    </message>
    <message>
        <source>已使用</source>
        <translation>Em uso</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Livre</translation>
    </message>
</context>
</TS>
