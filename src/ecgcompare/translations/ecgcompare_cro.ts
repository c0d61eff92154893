<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>EcgCompare</name>
    <message>
        <source>EcgCompare</source>
        <translation>Usporedba nalaza</translation>
    </message>
    <message>
        <source>只支持常规心电图对比！</source>
        <translation>Uspoređivati se mogu samo nalazi EKG-a u mirovanju!</translation>
    </message>
    <message>
        <source>心电文件不存在！</source>
        <translation>EKG datoteka ne postoji!</translation>
    </message>
    <message>
        <source>心电文件格式异常！</source>
        <translation>EKG datoteka je oštećena ili je nepoznatog formata!</translation>
    </message>
    <message>
        <source>心电报告类型不一致！</source>
        <translation>EKG nalazi pripadaju različitim vrstama pretraga!</translation>
    </message>
    <message>
        <source>心电报告导联数不一致！</source>
        <translation>EKG nalazi imaju različit broj odvoda!</translation>
    </message>
</context>
<context>
    <name>StdCompare</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Sinkrono</translation>
    </message>
    <message>
        <source>异步</source>
        <translation>Odvojeno</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Mjerenje</translation>
    </message>
    <message>
        <source>取消测量</source>
        <translation>Prekini mjerenje</translation>
    </message>
    <message>
        <source>6导</source>
        <translation>6 odv.</translation>
    </message>
    <message>
        <source>12导</source>
        <translation>12 odv.</translation>
    </message>
    <message>
        <source>15导</source>
        <translation>15 odv.</translation>
    </message>
    <message>
        <source>18导</source>
        <translation>18 odv.</translation>
    </message>
    <message>
        <source>肢导</source>
        <translation>Odv. ekstremiteta</translation>
    </message>
    <message>
        <source>胸导</source>
        <translation>Prekord. odvodi</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Desni prekordijalni</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Desni prekord. i stražnji</translation>
    </message>
</context>
<context>
    <name>StdWaveWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
</context>
</TS>
