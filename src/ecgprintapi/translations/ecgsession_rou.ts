<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>EcgPrintApi</name>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Tipărirea a eșuat, verificați imprimanta!</translation>
    </message>
    <message>
        <source>打印程序“%1”不存在或无法运行，未能打印！</source>
        <translation>Programul de tipărire „%1” lipsește sau nu poate fi pornit; nu s-a tipărit nimic!</translation>
    </message>
    <message>
        <source>打印程序不存在或无法运行（已查找“%1”和“%2”），未能打印！</source>
        <translation>Programul de tipărire lipsește sau nu poate fi pornit (căutat în „%1” și „%2”); nu s-a tipărit nimic!</translation>
    </message>
</context>
</TS>
