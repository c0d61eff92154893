<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>EcgLog</name>
    <message>
        <source>EcgLog</source>
        <translation>Registro de operações</translation>
    </message>
    <message>
        <source>操作用户</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>操作时间</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>正在导入日志信息，请等待……</source>
        <translation>Importando o registro de operações, aguarde…</translation>
    </message>
    <message>
        <source>导出日志异常！</source>
        <translation>Não foi possível exportar o registro de operações!</translation>
    </message>
    <message>
        <source>日志已导出到：</source>
        <translation>Registro de operações exportado para:</translation>
    </message>
    <message>
        <source>时间设置异常！</source>
        <translation>O intervalo de tempo é inválido!</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Início: </translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Fim: </translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>Exportar registro</translation>
    </message>
    <message>
        <source>正在导出日志信息，请等待……</source>
        <translation>Exportando o registro de operações, aguarde…</translation>
    </message>
    <message>
        <source>文本文件</source>
        <translation>Arquivo de texto</translation>
    </message>
    <message>
        <source>HTML文件</source>
        <translation>Arquivo HTML</translation>
    </message>
    <message>
        <source>XML文件</source>
        <translation>Arquivo XML</translation>
    </message>
    <message>
        <source>Excel数据表</source>
        <translation>Planilha do Excel</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>消息级别</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>消息描述</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Criado em</translation>
    </message>
</context>
</TS>
