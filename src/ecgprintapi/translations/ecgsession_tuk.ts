<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>EcgPrintApi</name>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Yazdırma hatası, lütfen yazıcıyı kontrol edin!</translation>
    </message>
    <message>
        <source>打印程序“%1”不存在或无法运行，未能打印！</source>
        <translation>Yazdırma programı “%1” yok ya da çalıştırılamıyor; hiçbir şey yazdırılmadı!</translation>
    </message>
    <message>
        <source>打印程序不存在或无法运行（已查找“%1”和“%2”），未能打印！</source>
        <translation>Yazdırma programı yok ya da çalıştırılamıyor (“%1” ve “%2” konumlarına bakıldı); hiçbir şey yazdırılmadı!</translation>
    </message>
</context>
</TS>
