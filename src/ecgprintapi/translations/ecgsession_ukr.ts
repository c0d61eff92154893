<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>EcgPrintApi</name>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Помилка друку, перевірте принтер!</translation>
    </message>
    <message>
        <source>打印程序“%1”不存在或无法运行，未能打印！</source>
        <translation>Програма друку «%1» відсутня або не може бути запущена; нічого не надруковано!</translation>
    </message>
    <message>
        <source>打印程序不存在或无法运行（已查找“%1”和“%2”），未能打印！</source>
        <translation>Програма друку відсутня або не може бути запущена (пошук у «%1» і «%2»); нічого не надруковано!</translation>
    </message>
</context>
</TS>
