<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>BaseExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>机构名称</source>
        <translation>Institución</translation>
    </message>
    <message>
        <source>文件命名</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>纸张方向</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>纸张大小</source>
        <translation>Tamaño del papel</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>导出模式</source>
        <translation>Modo de exportación</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>缩放比例</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>心电工作站基础导出配置未设置</source>
        <translation>La configuración básica de exportación de la estación no está definida</translation>
    </message>
    <message>
        <source>仅对图片有效</source>
        <translation>Solo imágenes</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>ExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>ECG en reposo</translation>
    </message>
    <message>
        <source>向量心电</source>
        <translation>ECG vectorial</translation>
    </message>
    <message>
        <source>时间向量</source>
        <translation>Vector temporal</translation>
    </message>
    <message>
        <source>心室晚电位</source>
        <translation>Potenciales tardíos</translation>
    </message>
    <message>
        <source>频谱心电</source>
        <translation>ECG espectral</translation>
    </message>
    <message>
        <source>QT离散度</source>
        <translation>Dispersión del QT</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>VFC</translation>
    </message>
</context>
<context>
    <name>SampleSetting</name>
    <message>
        <source>心电工作站采集配置未设置</source>
        <translation>La configuración de adquisición de la estación no está definida</translation>
    </message>
</context>
<context>
    <name>StdEcgExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>导出目录</source>
        <translation>Carpeta de exportación</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>文件格式</source>
        <translation>Formatos de archivo</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>HL7</source>
        <translation>HL7</translation>
    </message>
    <message>
        <source>DICOM</source>
        <translation>DICOM</translation>
    </message>
    <message>
        <source>PNG-波形</source>
        <translation>PNG-trazado</translation>
    </message>
    <message>
        <source>JPG-波形</source>
        <translation>JPG-trazado</translation>
    </message>
    <message>
        <source>INI</source>
        <translation>INI</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>XML-无波形</source>
        <translation>XML-sin trazado</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>关闭</source>
        <comment>setting off</comment>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>纸速</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>12 导联布局</source>
        <translation>Formato 12 deriv.</translation>
    </message>
    <message>
        <source>18 导联布局</source>
        <translation>Formato 18 deriv.</translation>
    </message>
    <message>
        <source>15 导联布局</source>
        <translation>Formato 15 deriv.</translation>
    </message>
    <message>
        <source>6 导联布局</source>
        <translation>Formato 6 deriv.</translation>
    </message>
    <message>
        <source>心电工作站常规心电导出配置未设置</source>
        <translation>La configuración de exportación del ECG en reposo de la estación no está definida</translation>
    </message>
    <message>
        <source>选择常规心电导出目录</source>
        <translation>Elija la carpeta de exportación del ECG en reposo</translation>
    </message>
</context>
<context>
    <name>StdEcgSetting</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
    <message>
        <source>12 导联</source>
        <translation>12 deriv.</translation>
    </message>
    <message>
        <source>18 导联</source>
        <translation>18 deriv.</translation>
    </message>
    <message>
        <source>15 导联</source>
        <translation>15 deriv.</translation>
    </message>
    <message>
        <source>6 导联</source>
        <translation>6 deriv.</translation>
    </message>
    <message>
        <source>采样时间</source>
        <translation>Tiempo de adquisición</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>节律分析</source>
        <translation>Análisis del ritmo</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation>min</translation>
    </message>
    <message>
        <source>自动诊断</source>
        <translation>Diagnóstico automático</translation>
    </message>
    <message>
        <source>起搏开关</source>
        <translation>Detección de marcapasos</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>Código Minnesota</translation>
    </message>
    <message>
        <source>导联体系</source>
        <translation>Sistema deriv.</translation>
    </message>
    <message>
        <source>单节律</source>
        <translation>1 deriv. de ritmo</translation>
    </message>
    <message>
        <source>三节律</source>
        <translation>3 deriv. de ritmo</translation>
    </message>
    <message>
        <source>导联标签</source>
        <translation>Etiquetas deriv.</translation>
    </message>
    <message>
        <source>心电工作站常规心电配置未设置</source>
        <translation>La configuración del ECG en reposo de la estación no está definida</translation>
    </message>
    <message>
        <source>关</source>
        <comment>switch</comment>
        <translation>NO</translation>
    </message>
    <message>
        <source>开</source>
        <comment>switch</comment>
        <translation>SÍ</translation>
    </message>
</context>
<context>
    <name>EcgSetting</name>
    <message>
        <source>系统设置</source>
        <translation>Configuración del sistema</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>采集</source>
        <translation>Adquisición</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>ECG en reposo</translation>
    </message>
    <message>
        <source>向量心电</source>
        <translation>ECG vectorial</translation>
    </message>
    <message>
        <source>时间向量</source>
        <translation>Vector temporal</translation>
    </message>
    <message>
        <source>心室晚电位</source>
        <translation>Potenciales tardíos</translation>
    </message>
    <message>
        <source>频谱心电</source>
        <translation>ECG espectral</translation>
    </message>
    <message>
        <source>QT离散度</source>
        <translation>Dispersión del QT</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>VFC</translation>
    </message>
    <message>
        <source>预览/导出</source>
        <translation>Vista/Exportación</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>心电工作站未设置！</source>
        <translation>¡La estación de ECG no está configurada!</translation>
    </message>
    <message>
        <source>采集设置保存失败！</source>
        <translation>¡No se pudo guardar la configuración de adquisición!</translation>
    </message>
    <message>
        <source>常规心电设置保存失败！</source>
        <translation>¡No se pudo guardar la configuración del ECG en reposo!</translation>
    </message>
    <message>
        <source>预览/导出设置保存失败！</source>
        <translation>¡No se pudo guardar la configuración de vista/exportación!</translation>
    </message>
</context>
<context>
    <name>SampleSetting</name>
    <message>
        <source>Orvo设备管理</source>
        <translation>Dispositivos Orvo</translation>
    </message>
    <message>
        <source>WIFI采集盒连接配置</source>
        <translation>Emparejamiento de la caja Wi-Fi</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>Informe de ECG</translation>
    </message>
    <message>
        <source>保存路径</source>
        <translation>Ruta de guardado</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>心电采集</source>
        <translation>Adquisición de ECG</translation>
    </message>
    <message>
        <source>设备类型</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>获取</source>
        <translation>Obtener</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>串口号</source>
        <translation>Puerto serie</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Baudios</translation>
    </message>
    <message>
        <source>设备版本信息</source>
        <translation>Versión del dispositivo</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Orvo系列</source>
        <translation>Serie Orvo</translation>
    </message>
    <message>
        <source>采集盒</source>
        <translation>Caja de adquisición</translation>
    </message>
    <message>
        <source>ZEL系列</source>
        <translation>Serie ZEL</translation>
    </message>
    <message>
        <source>WIFI采集盒</source>
        <translation>Caja de adquisición Wi-Fi</translation>
    </message>
    <message>
        <source>ZEL采集盒</source>
        <translation>Caja de adquisición ZEL</translation>
    </message>
    <message>
        <source>蓝牙采集盒</source>
        <translation>Caja de adquisición Bluetooth</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Puerto serie</translation>
    </message>
    <message>
        <source>选择心电保存目录</source>
        <translation>Elija la carpeta donde guardar los ECG</translation>
    </message>
    <message>
        <source>正在获取蓝牙采集盒软件版本，请等待……</source>
        <translation>Leyendo la versión de software de la caja Bluetooth, espere…</translation>
    </message>
    <message>
        <source>连接失败，请检查适配器连接串口！</source>
        <translation>Error de conexión, ¡compruebe el puerto serie del adaptador!</translation>
    </message>
    <message>
        <source>读取设备版本号超时！</source>
        <translation>¡Tiempo agotado al leer la versión del dispositivo!</translation>
    </message>
    <message>
        <source>未填写串口号，采集设置未保存！</source>
        <translation>No se indicó ningún puerto serie; ¡la configuración de adquisición no se guardó!</translation>
    </message>
    <message>
        <source>串口“%1”无法打开（%2），采集设置未保存！</source>
        <translation>El puerto serie «%1» no se puede abrir (%2); ¡la configuración de adquisición no se guardó!</translation>
    </message>
</context>
<context>
    <name>AboutSetting</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>演示数据：</source>
        <translation>Datos de demostración:</translation>
    </message>
    <message>
        <source>发布版本： </source>
        <translation>Versión publicada: </translation>
    </message>
    <message>
        <source>完整版本： </source>
        <translation>Versión completa: </translation>
    </message>
    <message>
        <source>发布时间： </source>
        <translation>Fecha de publicación: </translation>
    </message>
</context>
<context>
    <name>VcgSetting</name>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>TvcgSetting</name>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>VlpSetting</name>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>FcgSetting</name>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>QtdSetting</name>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>HrvSetting</name>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
</context>
</TS>
