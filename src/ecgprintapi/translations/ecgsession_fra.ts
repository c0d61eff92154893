<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>EcgPrintApi</name>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Échec de l'impression, veuillez vérifier l'imprimante!</translation>
    </message>
</context>
</TS>
