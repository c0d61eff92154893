<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>EcgLog</name>
    <message>
        <source>EcgLog</source>
        <translation>Dnevnik operacija</translation>
    </message>
    <message>
        <source>操作用户</source>
        <translation>Korisnik</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>操作时间</source>
        <translation>Vrijeme</translation>
    </message>
    <message>
        <source>正在导入日志信息，请等待……</source>
        <translation>Uvoz dnevnika operacija, pričekajte…</translation>
    </message>
    <message>
        <source>导出日志异常！</source>
        <translation>Izvoz dnevnika operacija nije uspio!</translation>
    </message>
    <message>
        <source>日志已导出到：</source>
        <translation>Dnevnik operacija izvezen je u:</translation>
    </message>
    <message>
        <source>时间设置异常！</source>
        <translation>Vremenski raspon nije valjan!</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Od: </translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Do: </translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>Izvoz dnevnika operacija</translation>
    </message>
    <message>
        <source>正在导出日志信息，请等待……</source>
        <translation>Izvoz dnevnika operacija, pričekajte…</translation>
    </message>
    <message>
        <source>文本文件</source>
        <translation>Tekstna datoteka</translation>
    </message>
    <message>
        <source>HTML文件</source>
        <translation>HTML datoteka</translation>
    </message>
    <message>
        <source>XML文件</source>
        <translation>XML datoteka</translation>
    </message>
    <message>
        <source>Excel数据表</source>
        <translation>Excel radna knjiga</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Rb.</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Vrijeme</translation>
    </message>
    <message>
        <source>消息级别</source>
        <translation>Razina</translation>
    </message>
    <message>
        <source>消息描述</source>
        <translation>Poruka</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Stvoreno</translation>
    </message>
</context>
</TS>
