<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>StdBrowseInfoRight</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>ID paciente</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>N.º de cama</translation>
    </message>
    <message>
        <source>HR(bpm)</source>
        <translation>FC (lpm)</translation>
    </message>
    <message>
        <source>PR(ms)</source>
        <translation>PR (ms)</translation>
    </message>
    <message>
        <source>QRS(ms)</source>
        <translation>QRS (ms)</translation>
    </message>
    <message>
        <source>QT/QTc(ms)</source>
        <translation>QT/QTc (ms)</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>P/QRS/T(°)</source>
        <translation>P/QRS/T (°)</translation>
    </message>
    <message>
        <source>RV5/SV1(mV)</source>
        <translation>RV5/SV1 (mV)</translation>
    </message>
    <message>
        <source>RV5+SV1(mV)</source>
        <translation>RV5+SV1 (mV)</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Validado y firmado por</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Fecha del diagnóstico</translation>
    </message>
    <message>
        <source>病例字典</source>
        <translation>Diccionario</translation>
    </message>
</context>
<context>
    <name>StdBrowseInfoTop</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>ID paciente</translation>
    </message>
    <message>
        <source>HR(bpm)</source>
        <translation>FC (lpm)</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Validado y firmado por</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>PR(ms)</source>
        <translation>PR (ms)</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>QRS(ms)</source>
        <translation>QRS (ms)</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>QT/QTc(ms)</source>
        <translation>QT/QTc (ms)</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>P/QRS/T(°)</source>
        <translation>P/QRS/T (°)</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>N.º de cama</translation>
    </message>
    <message>
        <source>RV5/SV1(mV)</source>
        <translation>RV5/SV1 (mV)</translation>
    </message>
    <message>
        <source>RV5+SV1(mV)</source>
        <translation>RV5+SV1 (mV)</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Fecha del diagnóstico</translation>
    </message>
    <message>
        <source>病例字典</source>
        <translation>Diccionario</translation>
    </message>
</context>
<context>
    <name>StdEcgBrowse</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>EcgBrowse</name>
    <message>
        <source>只支持常规心电图预览！</source>
        <translation>¡Solo se pueden visualizar informes de ECG en reposo!</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Vista del informe</translation>
    </message>
</context>
<context>
    <name>StdBrowse</name>
    <message>
        <source>审核</source>
        <translation>Validar</translation>
    </message>
    <message>
        <source>平均模板</source>
        <translation>Latido promedio</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>取消测量</source>
        <translation>Fin medición</translation>
    </message>
    <message>
        <source>重分析</source>
        <translation>Reanalizar</translation>
    </message>
    <message>
        <source>常规</source>
        <comment>review page tab</comment>
        <translation>Trazado</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>您确定审核心电报告？</source>
        <translation>¿Seguro que desea validar el informe de ECG?</translation>
    </message>
    <message>
        <source>您确定重新分析心电报告？</source>
        <translation>¿Seguro que desea reanalizar el informe de ECG?</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Vista del informe</translation>
    </message>
</context>
</TS>
