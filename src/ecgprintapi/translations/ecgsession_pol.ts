<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>EcgPrintApi</name>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Błąd drukowania, sprawdź drukarkę!</translation>
    </message>
    <message>
        <source>打印程序“%1”不存在或无法运行，未能打印！</source>
        <translation>Brak programu drukowania „%1” lub nie można go uruchomić; nic nie wydrukowano!</translation>
    </message>
    <message>
        <source>打印程序不存在或无法运行（已查找“%1”和“%2”），未能打印！</source>
        <translation>Brak programu drukowania lub nie można go uruchomić (szukano w „%1” i „%2”); nic nie wydrukowano!</translation>
    </message>
</context>
</TS>
