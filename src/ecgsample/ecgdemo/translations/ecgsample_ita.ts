<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>EcgDemo</name>
    <message>
        <source>心电文件名不能为空！</source>
        <translation>Il nome del file ECG non può essere vuoto!</translation>
    </message>
    <message>
        <source>心电文件不存在！-- </source>
        <translation>Il file ECG non esiste! -- </translation>
    </message>
    <message>
        <source>心电文件加载失败！-- </source>
        <translation>Impossibile caricare il file ECG! -- </translation>
    </message>
    <message>
        <source>传入心电类型与文件中心电类型不一致！-- </source>
        <translation>Il tipo di ECG richiesto è diverso da quello del file! -- </translation>
    </message>
</context>
</TS>
