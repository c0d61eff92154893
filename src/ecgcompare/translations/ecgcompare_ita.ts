<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>EcgCompare</name>
    <message>
        <source>EcgCompare</source>
        <translation>Confronto referti</translation>
    </message>
    <message>
        <source>只支持常规心电图对比！</source>
        <translation>È possibile confrontare solo referti di ECG a riposo!</translation>
    </message>
    <message>
        <source>心电文件不存在！</source>
        <translation>Il file ECG non esiste!</translation>
    </message>
    <message>
        <source>心电文件格式异常！</source>
        <translation>Il file ECG è danneggiato o ha un formato sconosciuto!</translation>
    </message>
    <message>
        <source>心电报告类型不一致！</source>
        <translation>I due referti ECG appartengono a tipi di esame diversi!</translation>
    </message>
    <message>
        <source>心电报告导联数不一致！</source>
        <translation>I due referti ECG hanno un numero di derivazioni diverso!</translation>
    </message>
</context>
<context>
    <name>StdCompare</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Sincrono</translation>
    </message>
    <message>
        <source>异步</source>
        <translation>Separato</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>取消测量</source>
        <translation>Fine misura</translation>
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
        <translation>Periferiche</translation>
    </message>
    <message>
        <source>胸导</source>
        <translation>Precordiali</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Precordiali destre</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Precordiali destre e posteriori</translation>
    </message>
</context>
<context>
    <name>StdWaveWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
</TS>
