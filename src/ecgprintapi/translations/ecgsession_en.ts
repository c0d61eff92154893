<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>EcgPrintApi</name>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Printing failed. Please check the printer!</translation>
    </message>
    <message>
        <source>打印程序“%1”不存在或无法运行，未能打印！</source>
        <translation>The print program &quot;%1&quot; is missing or cannot be run; nothing was printed!</translation>
    </message>
    <message>
        <source>打印程序不存在或无法运行（已查找“%1”和“%2”），未能打印！</source>
        <translation>The print program is missing or cannot be run (looked for &quot;%1&quot; and &quot;%2&quot;); nothing was printed!</translation>
    </message>
</context>
</TS>
