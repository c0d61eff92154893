<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>EcgLog</name>
    <message>
        <source>EcgLog</source>
        <translation>Registro attività</translation>
    </message>
    <message>
        <source>操作用户</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>操作时间</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>正在导入日志信息，请等待……</source>
        <translation>Importazione del registro attività, attendere…</translation>
    </message>
    <message>
        <source>导出日志异常！</source>
        <translation>Impossibile esportare il registro attività!</translation>
    </message>
    <message>
        <source>日志已导出到：</source>
        <translation>Registro attività esportato in:</translation>
    </message>
    <message>
        <source>时间设置异常！</source>
        <translation>L'intervallo di tempo non è valido!</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Inizio: </translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Fine: </translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>Esporta registro attività</translation>
    </message>
    <message>
        <source>正在导出日志信息，请等待……</source>
        <translation>Esportazione del registro attività, attendere…</translation>
    </message>
    <message>
        <source>文本文件</source>
        <translation>File di testo</translation>
    </message>
    <message>
        <source>HTML文件</source>
        <translation>File HTML</translation>
    </message>
    <message>
        <source>XML文件</source>
        <translation>File XML</translation>
    </message>
    <message>
        <source>Excel数据表</source>
        <translation>Cartella di lavoro Excel</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>消息级别</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>消息描述</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Creato il</translation>
    </message>
</context>
</TS>
