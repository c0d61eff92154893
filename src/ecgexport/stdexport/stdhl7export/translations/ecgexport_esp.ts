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
        <source>HL7模板文件“%1”无法读取！</source>
        <translation>¡No se pudo leer el archivo de esquema HL7 «%1»!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”缺失！</source>
        <translation>¡Falta el archivo de esquema HL7 «%1»!</translation>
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
</TS>
