<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>EcgCompare</name>
    <message>
        <source>EcgCompare</source>
        <translation>Comparare rapoarte</translation>
    </message>
    <message>
        <source>只支持常规心电图对比！</source>
        <translation>Pot fi comparate doar rapoarte ECG de repaus!</translation>
    </message>
    <message>
        <source>心电文件不存在！</source>
        <translation>Fișierul ECG nu există!</translation>
    </message>
    <message>
        <source>心电文件格式异常！</source>
        <translation>Fișierul ECG este deteriorat sau are un format necunoscut!</translation>
    </message>
    <message>
        <source>心电报告类型不一致！</source>
        <translation>Cele două rapoarte ECG sunt de tipuri de examinare diferite!</translation>
    </message>
    <message>
        <source>心电报告导联数不一致！</source>
        <translation>Cele două rapoarte ECG au număr diferit de derivații!</translation>
    </message>
</context>
<context>
    <name>StdCompare</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Sincron</translation>
    </message>
    <message>
        <source>异步</source>
        <translation>Separat</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Măsurare</translation>
    </message>
    <message>
        <source>取消测量</source>
        <translation>Oprește măsurarea</translation>
    </message>
    <message>
        <source>6导</source>
        <translation>6 deriv.</translation>
    </message>
    <message>
        <source>12导</source>
        <translation>12 deriv.</translation>
    </message>
    <message>
        <source>15导</source>
        <translation>15 deriv.</translation>
    </message>
    <message>
        <source>18导</source>
        <translation>18 deriv.</translation>
    </message>
    <message>
        <source>肢导</source>
        <translation>Deriv. periferice</translation>
    </message>
    <message>
        <source>胸导</source>
        <translation>Deriv. precordiale</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Precord. drept</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Precord. drept și posterior</translation>
    </message>
</context>
<context>
    <name>StdWaveWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
</TS>
