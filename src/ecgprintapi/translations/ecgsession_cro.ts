<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>EcgPrintApi</name>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Ispis nije uspio, provjerite pisač!</translation>
    </message>
    <message>
        <source>打印程序“%1”不存在或无法运行，未能打印！</source>
        <translation>Program za ispis „%1” ne postoji ili se ne može pokrenuti; ništa nije ispisano!</translation>
    </message>
    <message>
        <source>打印程序不存在或无法运行（已查找“%1”和“%2”），未能打印！</source>
        <translation>Program za ispis ne postoji ili se ne može pokrenuti (traženo u „%1” i „%2”); ništa nije ispisano!</translation>
    </message>
</context>
</TS>
