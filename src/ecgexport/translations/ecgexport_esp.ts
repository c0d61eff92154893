<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>EcgExport</name>
    <message>
        <source>报告编号：</source>
        <translation>N.º de informe:</translation>
    </message>
    <message>
        <source>导出进度：</source>
        <translation>Progreso:</translation>
    </message>
    <message>
        <source>未导出数：</source>
        <translation>Pendientes:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>心电文件导出</source>
        <translation>Exportación de archivos de ECG</translation>
    </message>
    <message>
        <source>正在取消报告导出，请等待…</source>
        <translation>Cancelando la exportación de informes, espere…</translation>
    </message>
    <message>
        <source>心电报告格式异常或不是常规心电！</source>
        <translation>¡El informe de ECG está dañado o no es un ECG en reposo!</translation>
    </message>
    <message>
        <source>以下心电报告文件导出失败：</source>
        <translation>Los siguientes archivos de informe de ECG no se exportaron:</translation>
    </message>
    <message>
        <source>正在导出 %1 份心电报告，请等待…</source>
        <translation>Exportando %1 informe(s) de ECG, espere…</translation>
    </message>
    <message>
        <source>未勾选导出格式：只把心电记录文件复制到导出目录。</source>
        <translation>No hay ningún formato marcado: solo se escribe una copia del archivo de registro en la carpeta de exportación.</translation>
    </message>
    <message>
        <source>已导出以下文件：</source>
        <translation>Se exportaron estos archivos:</translation>
    </message>
</context>
<context>
    <name>EcgExportThread</name>
    <message>
        <source>心电报告不是常规心电！</source>
        <translation>¡El informe de ECG no es un ECG en reposo!</translation>
    </message>
</context>
<context>
    <name>StdExport</name>
    <message>
        <source>导出格式不可用！</source>
        <translation>¡Formato de exportación no disponible!</translation>
    </message>
    <message>
        <source>导出设置异常！</source>
        <translation>¡La configuración de exportación no es válida!</translation>
    </message>
    <message>
        <source>保存心电临时文件失败！</source>
        <translation>¡Error al guardar el archivo temporal de ECG!</translation>
    </message>
    <message>
        <source>诊断数据格式异常！</source>
        <translation>¡Los datos del diagnóstico no son válidos!</translation>
    </message>
    <message>
        <source>心电文件打开失败！</source>
        <translation>¡Error al abrir el archivo de ECG!</translation>
    </message>
    <message>
        <source>导出路径为空！</source>
        <translation>¡No se ha definido la carpeta de exportación!</translation>
    </message>
    <message>
        <source>无法创建导出目录！</source>
        <translation>¡No se puede crear la carpeta de exportación!</translation>
    </message>
    <message>
        <source>导出文件不在导出目录内！</source>
        <translation>¡El archivo de exportación está fuera de la carpeta de exportación!</translation>
    </message>
    <message>
        <source>DICOM 文件已写入，但以下字段过长，已截断：%1</source>
        <translation>El archivo DICOM se ha escrito, pero estos valores eran demasiado largos y se han recortado: %1</translation>
    </message>
    <message>
        <source>该文件不是本次检查的文件，未被替换；本次检查的 DICOM 文件已写入“%1”。</source>
        <translation>Este archivo no es de este estudio y no se ha reemplazado; el archivo DICOM de este estudio se ha escrito como «%1».</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>导出时出错（%1）！</source>
        <translation>¡Error de exportación (%1)!</translation>
    </message>
</context>
<context>
    <name>StdTextExport</name>
    <message>
        <source>文本模板文件格式异常！</source>
        <translation>¡La plantilla de texto no es válida!</translation>
    </message>
    <message>
        <source>心电文件未打开！</source>
        <translation>¡No hay ningún archivo de ECG abierto!</translation>
    </message>
    <message>
        <source>文本模板文件读取失败！</source>
        <translation>¡Error al leer la plantilla de texto!</translation>
    </message>
</context>
</TS>
