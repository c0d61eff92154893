<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>EcgMeasure</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
</TS>
