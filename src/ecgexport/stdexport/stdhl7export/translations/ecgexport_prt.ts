<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>EcgToHl7</name>
    <message>
        <source>HL7文件导出已取消！</source>
        <translation>A exportação HL7 foi cancelada!</translation>
    </message>
    <message>
        <source>心电数据文件读取失败！</source>
        <translation>Não foi possível ler o arquivo de registro de ECG!</translation>
    </message>
    <message>
        <source>HL7文件只支持常规心电图和节律分析记录！</source>
        <translation>Arquivos HL7 só aceitam registros de ECG padrão e de análise do ritmo!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数异常！</source>
        <translation>O arquivo de registro de ECG tem um número de derivações não suportado!</translation>
    </message>
    <message>
        <source>心电数据文件没有记录时间！</source>
        <translation>O arquivo de registro de ECG não tem hora de registro!</translation>
    </message>
    <message>
        <source>HL7模板文件夹“%1”无法创建！</source>
        <translation>Não foi possível criar a pasta de esquemas HL7 “%1”!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法写入（%2）！</source>
        <translation>Não foi possível gravar o arquivo de esquema HL7 “%1” (%2)!</translation>
    </message>
    <message>
        <source>HL7模板文件格式异常！</source>
        <translation>O arquivo de esquema HL7 está malformado!</translation>
    </message>
    <message>
        <source>HL7文件“%1”写入失败（%2）！</source>
        <translation>Não foi possível gravar o arquivo HL7 “%1” (%2)!</translation>
    </message>
</context>
<context>
    <name>SchemaFile</name>
    <message>
        <source>所在文件夹属于其他用户</source>
        <translation>a sua pasta pertence a outro utilizador</translation>
    </message>
    <message>
        <source>属于其他用户</source>
        <translation>pertence a outro utilizador</translation>
    </message>
    <message>
        <source>所在文件夹可被其他用户修改</source>
        <translation>a sua pasta pode ser alterada por outros utilizadores</translation>
    </message>
    <message>
        <source>可被其他用户修改</source>
        <translation>pode ser alterado por outros utilizadores</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>大于%1 MiB</source>
        <translation>maior que %1 MiB</translation>
    </message>
    <message>
        <source>不是有效的UTF-8文本</source>
        <translation>não é texto UTF-8 válido</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法读取（%2）！</source>
        <translation>Não foi possível ler o arquivo de esquema HL7 “%1” (%2)!</translation>
    </message>
    <message>
        <source>XML格式异常</source>
        <translation>XML mal formado</translation>
    </message>
    <message>
        <source>层次过深或内容过多</source>
        <translation>aninhamento demasiado profundo ou conteúdo demasiado grande</translation>
    </message>
    <message>
        <source>未包含“%1”</source>
        <translation>não inclui “%1”</translation>
    </message>
</context>
</TS>
