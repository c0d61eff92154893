<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>StdEcgExport</name>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>Não foi possível ler o arquivo de registro de ECG “%1”!</translation>
    </message>
    <message>
        <source>没有可输出的心电数据！</source>
        <translation>Não há registro de ECG para gerar!</translation>
    </message>
    <message>
        <source>打印机不可用！</source>
        <translation>A impressora não está disponível!</translation>
    </message>
    <message>
        <source>报告打印失败！</source>
        <translation>Falha ao imprimir o laudo!</translation>
    </message>
    <message>
        <source>不支持的导出格式“%1”！</source>
        <translation>Formato de exportação “%1” não suportado!</translation>
    </message>
    <message>
        <source>报告文件“%1”写入失败！</source>
        <translation>Não foi possível gravar o arquivo do laudo “%1”!</translation>
    </message>
    <message>
        <source>报告图片生成失败！</source>
        <translation>Não foi possível criar a imagem do laudo!</translation>
    </message>
    <message>
        <source>报告图片“%1”读取失败！</source>
        <translation>Não foi possível ler a imagem do laudo “%1”!</translation>
    </message>
</context>
<context>
    <name>StdEcgExportPaint</name>
    <message>
        <source>生成时间</source>
        <translation>Gerado em</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Impresso em</translation>
    </message>
    <message>
        <source>心电图报告</source>
        <translation>Laudo de ECG</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>编号</source>
        <translation>ID do paciente</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Idade</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Setor</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Nº do leito</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>Código de Minnesota</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Validado e assinado por</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Data do laudo</translation>
    </message>
    <message>
        <source>HR</source>
        <comment>printed page</comment>
        <translation>FC</translation>
    </message>
    <message>
        <source>PR</source>
        <comment>printed page</comment>
        <translation>PR</translation>
    </message>
    <message>
        <source>%1 bpm</source>
        <comment>printed page</comment>
        <translation>%1 bpm</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <comment>printed page</comment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1/%2 ms</source>
        <comment>printed page</comment>
        <translation>%1/%2 ms</translation>
    </message>
    <message>
        <source>%1/%2 mV</source>
        <comment>printed page</comment>
        <translation>%1/%2 mV</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <comment>printed page</comment>
        <translation>%1 mV</translation>
    </message>
</context>
<context>
    <name>StdEcgPaint</name>
    <message>
        <source>关闭</source>
        <comment>setting off</comment>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Data do exame</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <comment>filter frequency</comment>
        <translation>%1 Hz</translation>
    </message>
</context>
<context>
    <name>StdEcgZoomItem</name>
    <message>
        <source>鼠标双击进入波形预览界面</source>
        <translation>Clique duas vezes para voltar à visualização do traçado</translation>
    </message>
</context>
</TS>
