<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>EcgUser</name>
    <message>
        <source>【运行】Meridel Veltrin</source>
        <translation>[Avvio] Meridel Veltrin</translation>
    </message>
    <message>
        <source>【登录】</source>
        <translation>[Accesso]</translation>
    </message>
    <message>
        <source>Meridel Veltrin</source>
        <translation>Meridel Veltrin</translation>
    </message>
    <message>
        <source>【语言切换】</source>
        <translation>[Cambio lingua]</translation>
    </message>
    <message>
        <source>改为</source>
        <translation>cambiata in</translation>
    </message>
</context>
</TS>
