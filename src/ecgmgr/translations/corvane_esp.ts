<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>EcgFileThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Consultando los datos, espere…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>¡Consulta completada!</translation>
    </message>
    <message>
        <source>正在检索数据信息，请等待……</source>
        <translation>Buscando datos, espere…</translation>
    </message>
    <message>
        <source>检索数据信息完成！</source>
        <translation>¡Búsqueda de datos completada!</translation>
    </message>
</context>
<context>
    <name>EcgFileList</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>病人号</source>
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
        <source>检查类别</source>
        <translation>Categoría del estudio</translation>
    </message>
    <message>
        <source>检查项目</source>
        <comment>file list column: lead set</comment>
        <translation>Deriv.</translation>
    </message>
    <message>
        <source>检查医生</source>
        <translation>Realizado por</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Fecha del estudio</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Informado por</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Fecha del diagnóstico</translation>
    </message>
    <message>
        <source>病区</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>N.º de cama</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>N.º de solicitud</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Servicio solicitante</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>Médico solicitante</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>Solicitado el</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Admitido</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Realizado</translation>
    </message>
    <message>
        <source>已诊断</source>
        <translation>Diagnosticado</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>Validado</translation>
    </message>
    <message>
        <source>导</source>
        <translation> deriv.</translation>
    </message>
    <message>
        <source>心电报告对比</source>
        <translation>Comparar informes de ECG</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnosticar</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Realizar estudio</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>选择心电报告</source>
        <translation>Seleccionar informe de ECG</translation>
    </message>
    <message>
        <source>和</source>
        <translation>Comparar con </translation>
    </message>
    <message>
        <source>“</source>
        <translation>«</translation>
    </message>
    <message>
        <source>”</source>
        <translation>»</translation>
    </message>
    <message>
        <source>对比</source>
        <translation> …</translation>
    </message>
    <message>
        <source>筛选条件过长，最多 %1 个字符！</source>
        <translation>¡El filtro es demasiado largo: %1 caracteres como máximo!</translation>
    </message>
    <message>
        <source>查询心电报告失败！</source>
        <translation>¡Error al consultar los informes de ECG!</translation>
    </message>
</context>
<context>
    <name>EcgFileQuery</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Habitación</translation>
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
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>检查项目</source>
        <translation>Estudio</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Categoría del estudio</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Servicio solicitante</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Informado por</translation>
    </message>
    <message>
        <source>诊断结论</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Seleccione</translation>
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
        <source>常规心电</source>
        <translation>ECG en reposo</translation>
    </message>
    <message>
        <source>保存筛选条件失败！</source>
        <translation>¡Error al guardar el filtro!</translation>
    </message>
    <message>
        <source>您确定重置筛选条件？</source>
        <translation>¿Seguro que desea restablecer el filtro?</translation>
    </message>
</context>
<context>
    <name>EcgMgr</name>
    <message>
        <source>EcgMgr</source>
        <translation>Gestión de informes</translation>
    </message>
    <message>
        <source>检索时间：</source>
        <translation>Fecha de estudio:</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>检索</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>常用检索结果</source>
        <translation>Filtros frecuentes</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Admitido</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Realizado</translation>
    </message>
    <message>
        <source>已诊断</source>
        <translation>Diagnosticado</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>Validado</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>输入PID或姓名检索</source>
        <translation>PID o nombre a buscar</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Seleccione</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>三天</source>
        <translation>Tres días</translation>
    </message>
    <message>
        <source>一周</source>
        <translation>Una semana</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>】</source>
        <translation>] </translation>
    </message>
    <message>
        <source>“</source>
        <translation>«</translation>
    </message>
    <message>
        <source>”</source>
        <translation>» </translation>
    </message>
    <message>
        <source>检查时间设置异常！</source>
        <translation>¡El intervalo de fechas de estudio no es válido!</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Inicio: </translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Fin: </translation>
    </message>
    <message>
        <source>正在检索心电报告，请等待……</source>
        <translation>Buscando informes de ECG, espere…</translation>
    </message>
    <message>
        <source>更多筛选</source>
        <translation>Más filtros</translation>
    </message>
    <message>
        <source>您确定手动导入心电图报告？</source>
        <translation>¿Seguro que desea importar manualmente los informes de ECG?</translation>
    </message>
    <message>
        <source>心电报告超过 1000 份时，比较耗时。</source>
        <translation>Con más de 1000 informes de ECG, esto tarda un rato.</translation>
    </message>
    <message>
        <source>正在手动导入心电图报告，请等待……</source>
        <translation>Importando informes de ECG, espere…</translation>
    </message>
    <message>
        <source>正在刷新心电报告列表，请等待……</source>
        <translation>Actualizando la lista de informes de ECG, espere…</translation>
    </message>
    <message>
        <source>异常心电文件</source>
        <translation>Archivos de ECG ilegibles</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>文件个数</source>
        <translation>Número de archivos</translation>
    </message>
    <message>
        <source>……</source>
        <translation>…</translation>
    </message>
    <message>
        <source>您选择的心电报告已手动删除！</source>
        <translation>¡El archivo del informe de ECG seleccionado se ha eliminado!</translation>
    </message>
    <message>
        <source>请选择要打印预览的心电报告</source>
        <translation>Seleccione el informe de ECG para la vista previa de impresión</translation>
    </message>
    <message>
        <source>打印预览</source>
        <comment>operation log</comment>
        <translation>vista previa de impresión</translation>
    </message>
    <message>
        <source>请选择要打印的心电报告</source>
        <translation>Seleccione el informe de ECG que desea imprimir</translation>
    </message>
    <message>
        <source>打印</source>
        <comment>operation log</comment>
        <translation>impresión</translation>
    </message>
    <message>
        <source>请选择要导出的心电报告</source>
        <translation>Seleccione el informe de ECG que desea exportar</translation>
    </message>
    <message>
        <source>导出</source>
        <comment>operation log</comment>
        <translation>exportación</translation>
    </message>
    <message>
        <source>请选择要浏览的心电报告</source>
        <translation>Seleccione el informe de ECG que desea ver</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>vista previa</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>Informe de ECG </translation>
    </message>
    <message>
        <source>请选择删除的心电报告！</source>
        <translation>¡Seleccione el informe de ECG que desea eliminar!</translation>
    </message>
    <message>
        <source>已审核，不允许删除！</source>
        <translation>ya está validado y no se puede eliminar!</translation>
    </message>
    <message>
        <source>已诊断，不允许删除！</source>
        <translation>ya está diagnosticado y no se puede eliminar!</translation>
    </message>
    <message>
        <source>您确定删除心电报告？</source>
        <translation>¿Seguro que desea eliminar el informe de ECG?</translation>
    </message>
    <message>
        <source>心电报告删除失败！</source>
        <translation>¡Error al eliminar el informe de ECG!</translation>
    </message>
    <message>
        <source>删除</source>
        <comment>operation log</comment>
        <translation>eliminación</translation>
    </message>
    <message>
        <source>检查</source>
        <comment>operation log</comment>
        <translation>estudio</translation>
    </message>
    <message>
        <source>患者信息修改</source>
        <translation>edición de datos del paciente</translation>
    </message>
    <message>
        <source>您确定删除患者信息？</source>
        <translation>¿Seguro que desea eliminar el paciente?</translation>
    </message>
    <message>
        <source>患者信息删除失败！</source>
        <translation>¡Error al eliminar el paciente!</translation>
    </message>
    <message>
        <source>患者信息删除</source>
        <translation>eliminación de datos del paciente</translation>
    </message>
    <message>
        <source>与</source>
        <translation>y </translation>
    </message>
    <message>
        <source>波形对比</source>
        <translation>comparación de trazados</translation>
    </message>
    <message>
        <source>选择导入心电报告的目录</source>
        <translation>Elija la carpeta de informes de ECG que desea importar</translation>
    </message>
    <message>
        <source>手动导入心电图报告失败！</source>
        <translation>¡Error al importar los informes de ECG!</translation>
    </message>
    <message>
        <source>手动导入心电图报告完成！</source>
        <translation>¡Importación de informes de ECG finalizada!</translation>
    </message>
    <message>
        <source>新增：%1 份</source>
        <translation>Añadidos: %1</translation>
    </message>
    <message>
        <source>跳过（已在列表中）：%1 份</source>
        <translation>Omitidos (ya en la lista): %1</translation>
    </message>
    <message>
        <source>拒绝（无法读取）：%1 份</source>
        <translation>Rechazados (ilegibles): %1</translation>
    </message>
    <message>
        <source>手动检索心电报告</source>
        <translation>Búsqueda manual de informes de ECG</translation>
    </message>
    <message>
        <source>手动导入心电图报告</source>
        <translation>Importación manual de informes de ECG</translation>
    </message>
</context>
</TS>
