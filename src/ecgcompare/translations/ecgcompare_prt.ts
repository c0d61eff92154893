<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>EcgCompare</name>
    <message>
        <source>EcgCompare</source>
        <translation>Comparação de laudos</translation>
    </message>
    <message>
        <source>只支持常规心电图对比！</source>
        <translation>Só é possível comparar laudos de ECG de repouso!</translation>
    </message>
    <message>
        <source>心电文件不存在！</source>
        <translation>O arquivo de ECG não existe!</translation>
    </message>
    <message>
        <source>心电文件格式异常！</source>
        <translation>O arquivo de ECG está danificado ou tem formato desconhecido!</translation>
    </message>
    <message>
        <source>心电报告类型不一致！</source>
        <translation>Os dois laudos de ECG são de tipos de exame diferentes!</translation>
    </message>
    <message>
        <source>心电报告导联数不一致！</source>
        <translation>Os dois laudos de ECG têm números de derivações diferentes!</translation>
    </message>
</context>
<context>
    <name>StdCompare</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Sincronizado</translation>
    </message>
    <message>
        <source>异步</source>
        <translation>Separado</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>取消测量</source>
        <translation>Parar medição</translation>
    </message>
    <message>
        <source>6导</source>
        <translation>6 deriv.</translation>
    </message>
    <message>
        <source>12导</source>
        <translation>12 deriv.</translation>
    </message>
    <message>
        <source>15导</source>
        <translation>15 deriv.</translation>
    </message>
    <message>
        <source>18导</source>
        <translation>18 deriv.</translation>
    </message>
    <message>
        <source>肢导</source>
        <translation>Periféricas</translation>
    </message>
    <message>
        <source>胸导</source>
        <translation>Precordiais</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Precordiais dir.</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Precord. dir. e post.</translation>
    </message>
</context>
<context>
    <name>StdWaveWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
</TS>
