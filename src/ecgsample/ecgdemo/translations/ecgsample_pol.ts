<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>EcgDemo</name>
    <message>
        <source>心电文件名不能为空！</source>
        <translation>Nazwa pliku EKG nie może być pusta!</translation>
    </message>
    <message>
        <source>心电文件不存在！-- </source>
        <translation>Plik EKG nie istnieje! -- </translation>
    </message>
    <message>
        <source>心电文件加载失败！-- </source>
        <translation>Nie można wczytać pliku EKG! -- </translation>
    </message>
    <message>
        <source>传入心电类型与文件中心电类型不一致！-- </source>
        <translation>Żądany typ EKG różni się od typu w pliku! -- </translation>
    </message>
</context>
</TS>
