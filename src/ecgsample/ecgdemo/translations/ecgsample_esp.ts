<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>EcgDemo</name>
    <message>
        <source>心电文件名不能为空！</source>
        <translation>¡El nombre del archivo de ECG no puede estar vacío!</translation>
    </message>
    <message>
        <source>心电文件不存在！-- </source>
        <translation>¡El archivo de ECG no existe! -- </translation>
    </message>
    <message>
        <source>心电文件加载失败！-- </source>
        <translation>¡No se pudo cargar el archivo de ECG! -- </translation>
    </message>
    <message>
        <source>传入心电类型与文件中心电类型不一致！-- </source>
        <translation>¡El tipo de ECG solicitado no coincide con el del archivo! -- </translation>
    </message>
</context>
</TS>
