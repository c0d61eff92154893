<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>EcgUser</name>
    <message>
        <source>【运行】Meridel Veltrin</source>
        <translation>[Inicio] Meridel Veltrin</translation>
    </message>
    <message>
        <source>【登录】</source>
        <translation>[Inicio de sesión]</translation>
    </message>
    <message>
        <source>Meridel Veltrin</source>
        <translation>Meridel Veltrin</translation>
    </message>
    <message>
        <source>【语言切换】</source>
        <translation>[Cambio de idioma]</translation>
    </message>
    <message>
        <source>改为</source>
        <translation>cambiado a</translation>
    </message>
</context>
</TS>
