<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>EcgToDcm</name>
    <message>
        <source>DICOM 数据字典未加载，无法生成 DICOM 文件！</source>
        <translation>O dicionário de dados DICOM não está carregado; nenhum arquivo DICOM pode ser gravado!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不可写！</source>
        <translation>O arquivo DICOM “%1” é somente leitura!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”已存在，未被替换！</source>
        <translation>O ficheiro DICOM “%1” já existe e não foi substituído!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不是本次检查的文件！</source>
        <translation>O arquivo DICOM “%1” pertence a outro exame!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”写入失败！</source>
        <translation>Falha ao gravar o arquivo DICOM “%1”!</translation>
    </message>
    <message>
        <source>DICOM 文件只支持常规心电和节律分析记录！</source>
        <translation>Arquivos DICOM só aceitam registros de ECG de repouso e de análise do ritmo!</translation>
    </message>
    <message>
        <source>DICOM 文件路径为空！</source>
        <translation>Nenhum caminho de arquivo DICOM informado!</translation>
    </message>
    <message>
        <source>标识 %1 有 %2 个字符，超过 DICOM 允许的 %3 个字符；标识不能截断，未写入 DICOM 文件！</source>
        <translation>O identificador %1 tem %2 caracteres, mais do que os %3 permitidos pelo DICOM; um identificador nunca é cortado, por isso nenhum ficheiro DICOM foi escrito!</translation>
    </message>
    <message>
        <source>“%1”不是本次检查的文件，“%2”至“%3”也都已被其他文件占用；文件未被替换，未写入 DICOM 文件！</source>
        <translation>“%1” não é o ficheiro deste exame, e “%2” a “%3” também estão ocupados por outros ficheiros; nenhum ficheiro foi substituído e nenhum ficheiro DICOM foi escrito!</translation>
    </message>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>Não foi possível ler o arquivo de registro de ECG “%1”!</translation>
    </message>
    <message>
        <source>心电数据文件没有有效的采集时间！</source>
        <translation>O registro de ECG não tem hora de registro válida!</translation>
    </message>
    <message>
        <source>心电数据文件没有波形数据！</source>
        <translation>O registro de ECG não contém traçado!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数（%1）异常！</source>
        <translation>O registro de ECG tem um número de derivações inválido (%1)!</translation>
    </message>
    <message>
        <source>心电数据文件的采样率（%1）异常！</source>
        <translation>O registro de ECG tem uma taxa de amostragem inválida (%1)!</translation>
    </message>
    <message>
        <source>没有载入心电数据文件！</source>
        <translation>Nenhum registro de ECG carregado!</translation>
    </message>
    <message>
        <source>节律分析记录的通道号（%1）不是导联范围内的通道！</source>
        <translation>O canal (%1) do registro de ritmo não é uma de suas derivações!</translation>
    </message>
</context>
</TS>
