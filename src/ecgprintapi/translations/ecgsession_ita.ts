<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>EcgPrintApi</name>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Errore di stampa, controllare la stampante!</translation>
    </message>
    <message>
        <source>打印程序“%1”不存在或无法运行，未能打印！</source>
        <translation>Il programma di stampa «%1» manca o non può essere avviato; non è stato stampato nulla!</translation>
    </message>
    <message>
        <source>打印程序不存在或无法运行（已查找“%1”和“%2”），未能打印！</source>
        <translation>Il programma di stampa manca o non può essere avviato (cercato in «%1» e in «%2»); non è stato stampato nulla!</translation>
    </message>
</context>
</TS>
