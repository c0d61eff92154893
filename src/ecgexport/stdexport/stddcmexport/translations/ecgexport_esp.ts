<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>EcgToDcm</name>
    <message>
        <source>DICOM 数据字典未加载，无法生成 DICOM 文件！</source>
        <translation>El diccionario de datos DICOM no está cargado; ¡no se puede escribir ningún archivo DICOM!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不可写！</source>
        <translation>¡El archivo DICOM «%1» es de solo lectura!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”已存在，未被替换！</source>
        <translation>¡El archivo DICOM «%1» ya existe y no se ha reemplazado!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不是本次检查的文件！</source>
        <translation>¡El archivo DICOM «%1» pertenece a otro estudio!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”写入失败！</source>
        <translation>¡Error al escribir el archivo DICOM «%1»!</translation>
    </message>
    <message>
        <source>DICOM 文件只支持常规心电和节律分析记录！</source>
        <translation>¡Los archivos DICOM solo admiten registros de ECG en reposo y de análisis del ritmo!</translation>
    </message>
    <message>
        <source>DICOM 文件路径为空！</source>
        <translation>¡No se indicó la ruta del archivo DICOM!</translation>
    </message>
    <message>
        <source>标识 %1 有 %2 个字符，超过 DICOM 允许的 %3 个字符；标识不能截断，未写入 DICOM 文件！</source>
        <translation>El identificador %1 tiene %2 caracteres, más de los %3 que permite DICOM; un identificador nunca se recorta, así que no se escribió ningún archivo DICOM.</translation>
    </message>
    <message>
        <source>“%1”不是本次检查的文件，“%2”至“%3”也都已被其他文件占用；文件未被替换，未写入 DICOM 文件！</source>
        <translation>¡«%1» no es el archivo de este estudio, y de «%2» a «%3» también hay otros archivos; no se ha reemplazado ningún archivo ni se ha escrito ningún archivo DICOM!</translation>
    </message>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>¡No se pudo leer el archivo de registro de ECG «%1»!</translation>
    </message>
    <message>
        <source>心电数据文件没有有效的采集时间！</source>
        <translation>¡El registro de ECG no tiene una hora de registro válida!</translation>
    </message>
    <message>
        <source>心电数据文件没有波形数据！</source>
        <translation>¡El registro de ECG no contiene trazado!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数（%1）异常！</source>
        <translation>¡El registro de ECG tiene un número de derivaciones no válido (%1)!</translation>
    </message>
    <message>
        <source>心电数据文件的采样率（%1）异常！</source>
        <translation>¡El registro de ECG tiene una frecuencia de muestreo no válida (%1)!</translation>
    </message>
    <message>
        <source>没有载入心电数据文件！</source>
        <translation>¡No hay ningún registro de ECG cargado!</translation>
    </message>
    <message>
        <source>节律分析记录的通道号（%1）不是导联范围内的通道！</source>
        <translation>¡El canal (%1) del registro de ritmo no es una de sus derivaciones!</translation>
    </message>
</context>
</TS>
