<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>EcgLeadHint</name>
    <message>
        <source>还原</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>导联模式参数异常！-- </source>
        <translation>Geçersiz derivasyon modu! -- </translation>
    </message>
    <message>
        <source>导联体系参数异常！-- </source>
        <translation>Geçersiz derivasyon sistemi! -- </translation>
    </message>
</context>
</TS>
