<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>EcgDemo</name>
    <message>
        <source>心电文件名不能为空！</source>
        <translation>EKG dosya adı boş olamaz!</translation>
    </message>
    <message>
        <source>心电文件不存在！-- </source>
        <translation>EKG dosyası bulunamadı! -- </translation>
    </message>
    <message>
        <source>心电文件加载失败！-- </source>
        <translation>EKG dosyası yüklenemedi! -- </translation>
    </message>
    <message>
        <source>传入心电类型与文件中心电类型不一致！-- </source>
        <translation>İstenen EKG türü dosyadaki türden farklı! -- </translation>
    </message>
</context>
</TS>
