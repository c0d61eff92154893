<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>EcgLog</name>
    <message>
        <source>EcgLog</source>
        <translation>Dziennik operacji</translation>
    </message>
    <message>
        <source>操作用户</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>操作时间</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>正在导入日志信息，请等待……</source>
        <translation>Wczytywanie dziennika operacji, proszę czekać…</translation>
    </message>
    <message>
        <source>导出日志异常！</source>
        <translation>Nie udało się wyeksportować dziennika operacji!</translation>
    </message>
    <message>
        <source>日志已导出到：</source>
        <translation>Dziennik operacji wyeksportowano do:</translation>
    </message>
    <message>
        <source>时间设置异常！</source>
        <translation>Nieprawidłowy zakres czasu!</translation>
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
        <translation>Eksport dziennika operacji</translation>
    </message>
    <message>
        <source>正在导出日志信息，请等待……</source>
        <translation>Eksportowanie dziennika operacji, proszę czekać…</translation>
    </message>
    <message>
        <source>文本文件</source>
        <translation>Plik tekstowy</translation>
    </message>
    <message>
        <source>HTML文件</source>
        <translation>Plik HTML</translation>
    </message>
    <message>
        <source>XML文件</source>
        <translation>Plik XML</translation>
    </message>
    <message>
        <source>Excel数据表</source>
        <translation>Skoroszyt Excel</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Lp.</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>消息级别</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>消息描述</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Utworzono</translation>
    </message>
</context>
</TS>
