<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>EcgDemo</name>
    <message>
        <source>心电文件名不能为空！</source>
        <translation>Numele fișierului ECG nu poate fi gol!</translation>
    </message>
    <message>
        <source>心电文件不存在！-- </source>
        <translation>Fișierul ECG nu există! -- </translation>
    </message>
    <message>
        <source>心电文件加载失败！-- </source>
        <translation>Fișierul ECG nu a putut fi încărcat! -- </translation>
    </message>
    <message>
        <source>传入心电类型与文件中心电类型不一致！-- </source>
        <translation>Tipul ECG cerut diferă de tipul din fișier! -- </translation>
    </message>
</context>
</TS>
