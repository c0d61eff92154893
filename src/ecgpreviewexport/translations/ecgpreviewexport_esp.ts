<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>StdEcgExport</name>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>¡No se pudo leer el archivo de registro de ECG «%1»!</translation>
    </message>
    <message>
        <source>没有可输出的心电数据！</source>
        <translation>¡No hay ningún registro de ECG para generar!</translation>
    </message>
    <message>
        <source>打印机不可用！</source>
        <translation>¡La impresora no está disponible!</translation>
    </message>
    <message>
        <source>报告打印失败！</source>
        <translation>¡Error al imprimir el informe!</translation>
    </message>
    <message>
        <source>不支持的导出格式“%1”！</source>
        <translation>¡Formato de exportación «%1» no admitido!</translation>
    </message>
    <message>
        <source>报告文件“%1”写入失败！</source>
        <translation>¡No se pudo escribir el archivo de informe «%1»!</translation>
    </message>
    <message>
        <source>报告图片生成失败！</source>
        <translation>¡No se pudo crear la imagen del informe!</translation>
    </message>
    <message>
        <source>报告图片“%1”读取失败！</source>
        <translation>¡No se pudo leer la imagen del informe «%1»!</translation>
    </message>
</context>
<context>
    <name>StdEcgExportPaint</name>
    <message>
        <source>生成时间</source>
        <translation>Generado</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Impreso</translation>
    </message>
    <message>
        <source>心电图报告</source>
        <translation>Informe de ECG</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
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
        <source>明尼苏达码</source>
        <translation>Código Minnesota</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Validado y firmado por</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Fecha del diagnóstico</translation>
    </message>
    <message>
        <source>HR</source>
        <comment>printed page</comment>
        <translation>FC</translation>
    </message>
    <message>
        <source>PR</source>
        <comment>printed page</comment>
        <translation>PR</translation>
    </message>
    <message>
        <source>%1 bpm</source>
        <comment>printed page</comment>
        <translation>%1 lpm</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <comment>printed page</comment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1/%2 ms</source>
        <comment>printed page</comment>
        <translation>%1/%2 ms</translation>
    </message>
    <message>
        <source>%1/%2 mV</source>
        <comment>printed page</comment>
        <translation>%1/%2 mV</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <comment>printed page</comment>
        <translation>%1 mV</translation>
    </message>
</context>
<context>
    <name>StdEcgPaint</name>
    <message>
        <source>关闭</source>
        <comment>setting off</comment>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Fecha del estudio</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <comment>filter frequency</comment>
        <translation>%1 Hz</translation>
    </message>
</context>
<context>
    <name>StdEcgZoomItem</name>
    <message>
        <source>鼠标双击进入波形预览界面</source>
        <translation>Doble clic para volver a la vista del trazado</translation>
    </message>
</context>
</TS>
