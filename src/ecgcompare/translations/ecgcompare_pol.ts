<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>EcgCompare</name>
    <message>
        <source>EcgCompare</source>
        <translation>Porównanie raportów</translation>
    </message>
    <message>
        <source>只支持常规心电图对比！</source>
        <translation>Porównywać można tylko raporty EKG spoczynkowego!</translation>
    </message>
    <message>
        <source>心电文件不存在！</source>
        <translation>Plik EKG nie istnieje!</translation>
    </message>
    <message>
        <source>心电文件格式异常！</source>
        <translation>Plik EKG jest uszkodzony lub ma nieznany format!</translation>
    </message>
    <message>
        <source>心电报告类型不一致！</source>
        <translation>Raporty EKG dotyczą różnych rodzajów badań!</translation>
    </message>
    <message>
        <source>心电报告导联数不一致！</source>
        <translation>Raporty EKG mają różną liczbę odprowadzeń!</translation>
    </message>
</context>
<context>
    <name>StdCompare</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Synchronicznie</translation>
    </message>
    <message>
        <source>异步</source>
        <translation>Osobno</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>取消测量</source>
        <translation>Koniec pomiaru</translation>
    </message>
    <message>
        <source>6导</source>
        <translation>6 odpr.</translation>
    </message>
    <message>
        <source>12导</source>
        <translation>12 odpr.</translation>
    </message>
    <message>
        <source>15导</source>
        <translation>15 odpr.</translation>
    </message>
    <message>
        <source>18导</source>
        <translation>18 odpr.</translation>
    </message>
    <message>
        <source>肢导</source>
        <translation>Odpr. kończynowe</translation>
    </message>
    <message>
        <source>胸导</source>
        <translation>Odpr. przedsercowe</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Prawostronne</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Prawostronne i tylne</translation>
    </message>
</context>
<context>
    <name>StdWaveWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
</TS>
