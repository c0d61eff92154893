<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>EcgToHl7</name>
    <message>
        <source>HL7文件导出已取消！</source>
        <translation>¡Se canceló la exportación HL7!</translation>
    </message>
    <message>
        <source>心电数据文件读取失败！</source>
        <translation>¡No se pudo leer el archivo de registro de ECG!</translation>
    </message>
    <message>
        <source>HL7文件只支持常规心电图和节律分析记录！</source>
        <translation>¡Los archivos HL7 solo admiten registros de ECG estándar y de análisis del ritmo!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数异常！</source>
        <translation>¡El archivo de registro de ECG tiene un número de derivaciones no admitido!</translation>
    </message>
    <message>
        <source>心电数据文件没有记录时间！</source>
        <translation>¡El archivo de registro de ECG no tiene hora de registro!</translation>
    </message>
    <message>
        <source>HL7模板文件夹“%1”无法创建！</source>
        <translation>¡No se pudo crear la carpeta de esquemas HL7 «%1»!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法写入（%2）！</source>
        <translation>¡No se pudo escribir el archivo de esquema HL7 «%1» (%2)!</translation>
    </message>
    <message>
        <source>HL7模板文件格式异常！</source>
        <translation>¡El archivo de esquema HL7 tiene un formato incorrecto!</translation>
    </message>
    <message>
        <source>HL7文件“%1”写入失败（%2）！</source>
        <translation>¡No se pudo escribir el archivo HL7 «%1» (%2)!</translation>
    </message>
</context>
<context>
    <name>SchemaFile</name>
    <message>
        <source>所在文件夹属于其他用户</source>
        <translation>su carpeta pertenece a otro usuario</translation>
    </message>
    <message>
        <source>属于其他用户</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>所在文件夹可被其他用户修改</source>
        <translation>otros usuarios pueden modificar su carpeta</translation>
    </message>
    <message>
        <source>可被其他用户修改</source>
        <translation>otros usuarios pueden modificarlo</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>大于%1 MiB</source>
        <translation>mayor de %1 MiB</translation>
    </message>
    <message>
        <source>不是有效的UTF-8文本</source>
        <translation>no es texto UTF-8 válido</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法读取（%2）！</source>
        <translation>¡No se pudo leer el archivo de esquema HL7 «%1» (%2)!</translation>
    </message>
    <message>
        <source>XML格式异常</source>
        <translation>XML mal formado</translation>
    </message>
    <message>
        <source>层次过深或内容过多</source>
        <translation>anidamiento demasiado profundo o contenido demasiado grande</translation>
    </message>
    <message>
        <source>未包含“%1”</source>
        <translation>no incluye «%1»</translation>
    </message>
</context>
</TS>
