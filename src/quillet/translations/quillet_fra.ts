<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>Quillet</name>
    <message>
        <source>Meridel软件</source>
        <translation>Logiciel Meridel</translation>
    </message>
    <message>
        <source>打印进行中，请等待……</source>
        <translation>Impression en cours, veuillez patienter...</translation>
    </message>
</context>
</TS>
