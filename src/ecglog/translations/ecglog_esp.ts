<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>EcgLog</name>
    <message>
        <source>EcgLog</source>
        <translation>Registro de operaciones</translation>
    </message>
    <message>
        <source>操作用户</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>操作时间</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>正在导入日志信息，请等待……</source>
        <translation>Importando el registro de operaciones, espere…</translation>
    </message>
    <message>
        <source>导出日志异常！</source>
        <translation>¡No se pudo exportar el registro de operaciones!</translation>
    </message>
    <message>
        <source>日志已导出到：</source>
        <translation>Registro de operaciones exportado a:</translation>
    </message>
    <message>
        <source>时间设置异常！</source>
        <translation>¡El intervalo de tiempo no es válido!</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Inicio: </translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Fin: </translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>Exportar registro</translation>
    </message>
    <message>
        <source>正在导出日志信息，请等待……</source>
        <translation>Exportando el registro de operaciones, espere…</translation>
    </message>
    <message>
        <source>文本文件</source>
        <translation>Archivo de texto</translation>
    </message>
    <message>
        <source>HTML文件</source>
        <translation>Archivo HTML</translation>
    </message>
    <message>
        <source>XML文件</source>
        <translation>Archivo XML</translation>
    </message>
    <message>
        <source>Excel数据表</source>
        <translation>Libro de Excel</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>消息级别</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>消息描述</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Creado</translation>
    </message>
</context>
</TS>
