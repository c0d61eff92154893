<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>EcgLog</name>
    <message>
        <source>EcgLog</source>
        <translation>Jurnal de operații</translation>
    </message>
    <message>
        <source>操作用户</source>
        <translation>Utilizator</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>操作时间</source>
        <translation>Timp</translation>
    </message>
    <message>
        <source>正在导入日志信息，请等待……</source>
        <translation>Se importă jurnalul de operații, vă rugăm așteptați…</translation>
    </message>
    <message>
        <source>导出日志异常！</source>
        <translation>Jurnalul de operații nu a putut fi exportat!</translation>
    </message>
    <message>
        <source>日志已导出到：</source>
        <translation>Jurnalul de operații a fost exportat în:</translation>
    </message>
    <message>
        <source>时间设置异常！</source>
        <translation>Intervalul de timp nu este valid!</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>De la: </translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Până la: </translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>Export jurnal de operații</translation>
    </message>
    <message>
        <source>正在导出日志信息，请等待……</source>
        <translation>Se exportă jurnalul de operații, vă rugăm așteptați…</translation>
    </message>
    <message>
        <source>文本文件</source>
        <translation>Fișier text</translation>
    </message>
    <message>
        <source>HTML文件</source>
        <translation>Fișier HTML</translation>
    </message>
    <message>
        <source>XML文件</source>
        <translation>Fișier XML</translation>
    </message>
    <message>
        <source>Excel数据表</source>
        <translation>Registru Excel</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Timp</translation>
    </message>
    <message>
        <source>消息级别</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>消息描述</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Creat</translation>
    </message>
</context>
</TS>
