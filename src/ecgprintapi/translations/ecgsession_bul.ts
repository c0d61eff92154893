<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>EcgPrintApi</name>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Грешка при печат, проверете принтера!</translation>
    </message>
    <message>
        <source>打印程序“%1”不存在或无法运行，未能打印！</source>
        <translation>Програмата за печат „%1“ липсва или не може да се стартира; нищо не е отпечатано!</translation>
    </message>
    <message>
        <source>打印程序不存在或无法运行（已查找“%1”和“%2”），未能打印！</source>
        <translation>Програмата за печат липсва или не може да се стартира (търсена в „%1“ и „%2“); нищо не е отпечатано!</translation>
    </message>
</context>
</TS>
