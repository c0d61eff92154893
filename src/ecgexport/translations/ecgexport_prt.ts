<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>EcgExport</name>
    <message>
        <source>报告编号：</source>
        <translation>Nº do laudo:</translation>
    </message>
    <message>
        <source>导出进度：</source>
        <translation>Progresso:</translation>
    </message>
    <message>
        <source>未导出数：</source>
        <translation>Restantes:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>心电文件导出</source>
        <translation>Exportação de arquivos de ECG</translation>
    </message>
    <message>
        <source>正在取消报告导出，请等待…</source>
        <translation>Cancelando a exportação dos laudos, aguarde…</translation>
    </message>
    <message>
        <source>心电报告格式异常或不是常规心电！</source>
        <translation>O laudo de ECG está danificado ou não é um ECG de repouso!</translation>
    </message>
    <message>
        <source>以下心电报告文件导出失败：</source>
        <translation>Os seguintes arquivos de laudo de ECG não foram exportados:</translation>
    </message>
    <message>
        <source>正在导出 %1 份心电报告，请等待…</source>
        <translation>Exportando %1 laudo(s) de ECG, aguarde…</translation>
    </message>
    <message>
        <source>未勾选导出格式：只把心电记录文件复制到导出目录。</source>
        <translation>Nenhum formato está marcado: apenas uma cópia do ficheiro de registo é escrita na pasta de exportação.</translation>
    </message>
    <message>
        <source>已导出以下文件：</source>
        <translation>Foram exportados estes ficheiros:</translation>
    </message>
</context>
<context>
    <name>EcgExportThread</name>
    <message>
        <source>心电报告不是常规心电！</source>
        <translation>O laudo de ECG não é um ECG de repouso!</translation>
    </message>
</context>
<context>
    <name>StdExport</name>
    <message>
        <source>导出格式不可用！</source>
        <translation>Formato de exportação indisponível!</translation>
    </message>
    <message>
        <source>导出设置异常！</source>
        <translation>As configurações de exportação são inválidas!</translation>
    </message>
    <message>
        <source>保存心电临时文件失败！</source>
        <translation>Falha ao salvar o arquivo temporário de ECG!</translation>
    </message>
    <message>
        <source>诊断数据格式异常！</source>
        <translation>Os dados do diagnóstico são inválidos!</translation>
    </message>
    <message>
        <source>心电文件打开失败！</source>
        <translation>Falha ao abrir o arquivo de ECG!</translation>
    </message>
    <message>
        <source>导出路径为空！</source>
        <translation>Nenhuma pasta de exportação definida!</translation>
    </message>
    <message>
        <source>无法创建导出目录！</source>
        <translation>Não foi possível criar a pasta de exportação!</translation>
    </message>
    <message>
        <source>导出文件不在导出目录内！</source>
        <translation>O arquivo de exportação está fora da pasta de exportação!</translation>
    </message>
    <message>
        <source>DICOM 文件已写入，但以下字段过长，已截断：%1</source>
        <translation>O ficheiro DICOM foi escrito, mas estes valores eram demasiado longos e foram cortados: %1</translation>
    </message>
    <message>
        <source>该文件不是本次检查的文件，未被替换；本次检查的 DICOM 文件已写入“%1”。</source>
        <translation>Este ficheiro não é deste exame e não foi substituído; o ficheiro DICOM deste exame foi escrito como “%1”.</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>导出时出错（%1）！</source>
        <translation>Erro de exportação (%1)!</translation>
    </message>
</context>
<context>
    <name>StdTextExport</name>
    <message>
        <source>文本模板文件格式异常！</source>
        <translation>O modelo de texto é inválido!</translation>
    </message>
    <message>
        <source>心电文件未打开！</source>
        <translation>Nenhum arquivo de ECG aberto!</translation>
    </message>
    <message>
        <source>文本模板文件读取失败！</source>
        <translation>Falha ao ler o modelo de texto!</translation>
    </message>
</context>
</TS>
