<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>EcgLeadHint</name>
    <message>
        <source>还原</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>导联模式参数异常！-- </source>
        <translation>Modo de derivações inválido! -- </translation>
    </message>
    <message>
        <source>导联体系参数异常！-- </source>
        <translation>Sistema de derivações inválido! -- </translation>
    </message>
</context>
</TS>
