<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>EcgPrintApi</name>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Ошибка печати, проверьте принтер!</translation>
    </message>
    <message>
        <source>打印程序“%1”不存在或无法运行，未能打印！</source>
        <translation>Программа печати «%1» отсутствует или не может быть запущена; ничего не напечатано!</translation>
    </message>
    <message>
        <source>打印程序不存在或无法运行（已查找“%1”和“%2”），未能打印！</source>
        <translation>Программа печати отсутствует или не может быть запущена (поиск в «%1» и «%2»); ничего не напечатано!</translation>
    </message>
</context>
</TS>
