<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>OrvoMgr</name>
    <message>
        <source>输入Orvo系列设备IP地址</source>
        <translation>Introduzca la dirección IP de un dispositivo Orvo</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>查找无法开始：未设置查找地址。</source>
        <translation>No se puede iniciar la búsqueda: no hay dirección de búsqueda definida.</translation>
    </message>
    <message>
        <source>查找无法开始：本机端口%1不可用。</source>
        <translation>No se puede iniciar la búsqueda: el puerto local %1 no está disponible.</translation>
    </message>
    <message>
        <source>正在查找局域网中在线Orvo设备，请等待</source>
        <translation>Buscando dispositivos Orvo en la red local, espere</translation>
    </message>
    <message>
        <source>剩余时间</source>
        <translation>Tiempo restante</translation>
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
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>可连接</source>
        <translation> conectable</translation>
    </message>
    <message>
        <source>连接被占用</source>
        <translation>Conexión ocupada</translation>
    </message>
    <message>
        <source>不可连接</source>
        <translation> no conectable</translation>
    </message>
</context>
<context>
    <name>OrvoReplyParser</name>
    <message>
        <source>发给自己的广播消息！</source>
        <translation>¡Mensaje de difusión propio!</translation>
    </message>
    <message>
        <source>已使用</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>Libre</translation>
    </message>
</context>
</TS>
