<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>EcgPrintApi</name>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Druckfehler, bitte prüfen Sie den Drucker!</translation>
    </message>
    <message>
        <source>打印程序“%1”不存在或无法运行，未能打印！</source>
        <translation>Das Druckprogramm „%1“ fehlt oder lässt sich nicht starten; es wurde nichts gedruckt!</translation>
    </message>
    <message>
        <source>打印程序不存在或无法运行（已查找“%1”和“%2”），未能打印！</source>
        <translation>Das Druckprogramm fehlt oder lässt sich nicht starten (gesucht in „%1“ und „%2“); es wurde nichts gedruckt!</translation>
    </message>
</context>
</TS>
