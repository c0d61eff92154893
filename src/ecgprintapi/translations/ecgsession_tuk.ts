<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>EcgPrintApi</name>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Yazdırma hatası, lütfen yazıcıyı kontrol edin!</translation>
    </message>
</context>
</TS>
