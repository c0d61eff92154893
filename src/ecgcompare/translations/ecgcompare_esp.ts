<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>EcgCompare</name>
    <message>
        <source>EcgCompare</source>
        <translation>Comparación de informes</translation>
    </message>
    <message>
        <source>只支持常规心电图对比！</source>
        <translation>¡Solo se pueden comparar informes de ECG en reposo!</translation>
    </message>
    <message>
        <source>心电文件不存在！</source>
        <translation>¡El archivo de ECG no existe!</translation>
    </message>
    <message>
        <source>心电文件格式异常！</source>
        <translation>¡El archivo de ECG está dañado o tiene un formato desconocido!</translation>
    </message>
    <message>
        <source>心电报告类型不一致！</source>
        <translation>¡Los dos informes de ECG son de tipos de estudio distintos!</translation>
    </message>
    <message>
        <source>心电报告导联数不一致！</source>
        <translation>¡Los dos informes de ECG tienen distinto número de derivaciones!</translation>
    </message>
</context>
<context>
    <name>StdCompare</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Sincrónico</translation>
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
        <translation>Fin medición</translation>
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
        <translation>Miembros</translation>
    </message>
    <message>
        <source>胸导</source>
        <translation>Precordiales</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Precordiales der.</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Precord. der. y post.</translation>
    </message>
</context>
<context>
    <name>StdWaveWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
</TS>
