<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>EcgDemo</name>
    <message>
        <source>心电文件名不能为空！</source>
        <translation>Naziv EKG datoteke ne smije biti prazan!</translation>
    </message>
    <message>
        <source>心电文件不存在！-- </source>
        <translation>EKG datoteka ne postoji! -- </translation>
    </message>
    <message>
        <source>心电文件加载失败！-- </source>
        <translation>EKG datoteku nije moguće učitati! -- </translation>
    </message>
    <message>
        <source>传入心电类型与文件中心电类型不一致！-- </source>
        <translation>Traženi tip EKG-a razlikuje se od tipa u datoteci! -- </translation>
    </message>
</context>
</TS>
