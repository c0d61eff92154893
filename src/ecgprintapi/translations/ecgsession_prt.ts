<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>EcgPrintApi</name>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Falha na impressão, verifique a impressora!</translation>
    </message>
    <message>
        <source>打印程序“%1”不存在或无法运行，未能打印！</source>
        <translation>O programa de impressão “%1” não existe ou não pode ser executado; nada foi impresso!</translation>
    </message>
    <message>
        <source>打印程序不存在或无法运行（已查找“%1”和“%2”），未能打印！</source>
        <translation>O programa de impressão não existe ou não pode ser executado (procurado em “%1” e em “%2”); nada foi impresso!</translation>
    </message>
</context>
</TS>
