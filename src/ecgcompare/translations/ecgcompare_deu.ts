<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>EcgCompare</name>
    <message>
        <source>EcgCompare</source>
        <translation>Befundvergleich</translation>
    </message>
    <message>
        <source>只支持常规心电图对比！</source>
        <translation>Nur Ruhe-EKG-Befunde können verglichen werden!</translation>
    </message>
    <message>
        <source>心电文件不存在！</source>
        <translation>Die EKG-Datei ist nicht vorhanden!</translation>
    </message>
    <message>
        <source>心电文件格式异常！</source>
        <translation>Die EKG-Datei ist beschädigt oder hat ein unbekanntes Format!</translation>
    </message>
    <message>
        <source>心电报告类型不一致！</source>
        <translation>Die beiden EKG-Befunde stammen aus verschiedenen Untersuchungsarten!</translation>
    </message>
    <message>
        <source>心电报告导联数不一致！</source>
        <translation>Die beiden EKG-Befunde haben unterschiedlich viele Ableitungen!</translation>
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
        <translation>Synchron</translation>
    </message>
    <message>
        <source>异步</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>取消测量</source>
        <translation>Messung beenden</translation>
    </message>
    <message>
        <source>6导</source>
        <translation>6 Abl.</translation>
    </message>
    <message>
        <source>12导</source>
        <translation>12 Abl.</translation>
    </message>
    <message>
        <source>15导</source>
        <translation>15 Abl.</translation>
    </message>
    <message>
        <source>18导</source>
        <translation>18 Abl.</translation>
    </message>
    <message>
        <source>肢导</source>
        <translation>Extremitäten</translation>
    </message>
    <message>
        <source>胸导</source>
        <translation>Brustwand</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Rechtspräkordial</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Rechtspräkordial und posterior</translation>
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
