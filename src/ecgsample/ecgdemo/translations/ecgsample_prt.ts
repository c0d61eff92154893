<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>EcgDemo</name>
    <message>
        <source>心电文件名不能为空！</source>
        <translation>O nome do arquivo de ECG não pode ficar vazio!</translation>
    </message>
    <message>
        <source>心电文件不存在！-- </source>
        <translation>O arquivo de ECG não existe! -- </translation>
    </message>
    <message>
        <source>心电文件加载失败！-- </source>
        <translation>Não foi possível carregar o arquivo de ECG! -- </translation>
    </message>
    <message>
        <source>传入心电类型与文件中心电类型不一致！-- </source>
        <translation>O tipo de ECG solicitado difere do tipo no arquivo! -- </translation>
    </message>
</context>
</TS>
