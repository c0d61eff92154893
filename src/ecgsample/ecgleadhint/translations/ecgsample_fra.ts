<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>EcgLeadHint</name>
    <message>
        <source>还原</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>导联模式参数异常！-- </source>
        <translation>Mode de dérivations non valide! -- </translation>
    </message>
    <message>
        <source>导联体系参数异常！-- </source>
        <translation>Système de dérivations non valide! -- </translation>
    </message>
</context>
</TS>
