<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>版权所有 © Meridel 医疗科技  保留所有权利</source>
        <translation>Copyright © Meridel Medical Technology. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Meridel Veltrin 静息心电工作站</source>
        <translation>Meridel Veltrin, estación de trabajo de ECG en reposo</translation>
    </message>
    <message>
        <source>产品名称：Meridel Veltrin 静息心电工作站
生产厂家：Meridel 医疗科技
本软件供具备资质的医务人员使用，诊断结论须经医师确认。</source>
        <translation>Producto: Meridel Veltrin, estación de trabajo de ECG en reposo
Fabricante: Meridel Medical Technology
Este software está destinado a personal sanitario cualificado; toda conclusión diagnóstica debe ser confirmada por un médico.</translation>
    </message>
</context>
<context>
    <name>UxMainWidget</name>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>UxEditWidget</name>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>】</source>
        <translation>]</translation>
    </message>
    <message>
        <source>已存在！</source>
        <translation>ya existe!</translation>
    </message>
    <message>
        <source>不能为空！</source>
        <translation> no puede estar vacío!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>¿Seguro que desea eliminar</translation>
    </message>
    <message>
        <source>】 ？</source>
        <translation>]?</translation>
    </message>
</context>
<context>
    <name>UxPageWidget</name>
    <message>
        <source>首页</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>尾页</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>每页显示</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>条</source>
        <translation>filas</translation>
    </message>
    <message>
        <source>共</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>总页数</source>
        <translation>Número de páginas</translation>
    </message>
</context>
<context>
    <name>UxPrintPreviewDialog</name>
    <message>
        <source>打印预览</source>
        <translation>Vista previa de impresión</translation>
    </message>
</context>
<context>
    <name>UxPrivate::UxCentralWidget</name>
    <message>
        <source>最大化</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>缩小当前视图</source>
        <translation>Reducir la vista actual</translation>
    </message>
    <message>
        <source>显示比例</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>选择当前文档的显示比例</source>
        <translation>Elija el factor de zoom</translation>
    </message>
    <message>
        <source>大小。</source>
        <translation>del documento actual.</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>放大当前视图</source>
        <translation>Ampliar la vista actual</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>可对打印做详细设置，</source>
        <translation>Configure la impresión en detalle,</translation>
    </message>
    <message>
        <source>如选择打印机、打印页数、</source>
        <translation>como la impresora, las páginas,</translation>
    </message>
    <message>
        <source>打印份数或者打印等。</source>
        <translation>el número de copias y más.</translation>
    </message>
    <message>
        <source>直接打印</source>
        <translation>Impresión directa</translation>
    </message>
    <message>
        <source>直接打印，</source>
        <translation>Imprimir directamente,</translation>
    </message>
    <message>
        <source>跳过打印机、打印页数、</source>
        <translation>sin configurar la impresora, las páginas,</translation>
    </message>
    <message>
        <source>打印份数等配置。</source>
        <translation>las copias ni otros ajustes.</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
</context>
<context>
    <name>UxEcgVocabulary</name>
    <message>
        <source>男</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>años</translation>
    </message>
    <message>
        <source>月</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>天</source>
        <translation>días</translation>
    </message>
    <message>
        <source>mm/s</source>
        <translation>mm/s</translation>
    </message>
    <message>
        <source>mm/mV</source>
        <translation>mm/mV</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>后壁</source>
        <translation>Posteriores</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Precordiales der.</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Precord. der. y post.</translation>
    </message>
    <message>
        <source>上一肋间</source>
        <translation>Un espacio intercostal más arriba</translation>
    </message>
    <message>
        <source>下一肋间</source>
        <translation>Un espacio intercostal más abajo</translation>
    </message>
    <message>
        <source>FRANK</source>
        <translation>Frank</translation>
    </message>
    <message>
        <source>CABRERA</source>
        <translation>Cabrera</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>ECG en reposo</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>ECG en reposo</translation>
    </message>
    <message>
        <source>标准心电</source>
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
        <source>频谱</source>
        <translation>Espectro</translation>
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
        <source>节律分析</source>
        <translation>Análisis del ritmo</translation>
    </message>
    <message numerus="yes">
        <source>%n 岁</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个月</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 天</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UxSingleInstance</name>
    <message>
        <source>Meridel软件未在此运行，但启动锁的位置上有文件夹“%1”，无法取得启动锁。请删除该文件夹后再启动。</source>
        <translation>Meridel no se está ejecutando aquí, pero hay una carpeta “%1” en el lugar de su bloqueo de inicio, por lo que no se puede obtener el bloqueo. Elimine esa carpeta y vuelva a iniciar.</translation>
    </message>
    <message>
        <source>Meridel软件无法启动：程序目录“%1”不可写入。请让当前用户可写入该目录后再启动。</source>
        <translation>Meridel no puede iniciarse: no se puede escribir en el directorio del programa “%1”. Hágalo escribible para el usuario actual y vuelva a iniciar.</translation>
    </message>
    <message>
        <source>Meridel软件未在此运行，但启动锁文件“%1”属于另一个用户，无法取得。请删除该文件后再启动。</source>
        <translation>El software Meridel no se está ejecutando aquí, pero el archivo de bloqueo de inicio «%1» pertenece a otro usuario y no se puede tomar. Elimine ese archivo e inicie de nuevo.</translation>
    </message>
</context>
</TS>
