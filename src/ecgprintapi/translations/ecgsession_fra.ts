<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>EcgPrintApi</name>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Échec de l'impression, veuillez vérifier l'imprimante!</translation>
    </message>
    <message>
        <source>打印程序“%1”不存在或无法运行，未能打印！</source>
        <translation>Le programme d'impression “%1” est absent ou ne peut pas être lancé; rien n'a été imprimé!</translation>
    </message>
    <message>
        <source>打印程序不存在或无法运行（已查找“%1”和“%2”），未能打印！</source>
        <translation>Le programme d'impression est absent ou ne peut pas être lancé (recherché à “%1” et à “%2”); rien n'a été imprimé!</translation>
    </message>
</context>
</TS>
