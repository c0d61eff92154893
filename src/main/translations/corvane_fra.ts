<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Meridel软件</source>
        <translation>Logiciel Meridel</translation>
    </message>
    <message>
        <source>Meridel软件已经在运行！</source>
        <translation>Le logiciel Meridel est déjà en cours d'exécution!</translation>
    </message>
</context>
</TS>
