<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>Quillet</name>
    <message>
        <source>Meridel软件</source>
        <translation>Meridel yazılımı</translation>
    </message>
    <message>
        <source>打印进行中，请等待……</source>
        <translation>Yazdırılıyor, lütfen bekleyin...</translation>
    </message>
</context>
</TS>
