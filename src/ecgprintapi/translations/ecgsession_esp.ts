<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>EcgPrintApi</name>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Error de impresión, ¡compruebe la impresora!</translation>
    </message>
    <message>
        <source>打印程序“%1”不存在或无法运行，未能打印！</source>
        <translation>¡El programa de impresión «%1» falta o no se puede ejecutar; no se ha impreso nada!</translation>
    </message>
    <message>
        <source>打印程序不存在或无法运行（已查找“%1”和“%2”），未能打印！</source>
        <translation>¡El programa de impresión falta o no se puede ejecutar (se buscó en «%1» y en «%2»); no se ha impreso nada!</translation>
    </message>
</context>
</TS>
