<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>Corvane</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>心电报告对比</source>
        <translation>Comparar informes de ECG</translation>
    </message>
    <message>
        <source>新增患者信息失败！</source>
        <translation>¡Error al añadir la información del paciente!</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>患者信息</source>
        <translation>Información del paciente </translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Información del usuario</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Configuración del sistema</translation>
    </message>
    <message>
        <source>您确定注销？</source>
        <translation>¿Seguro que desea cerrar la sesión?</translation>
    </message>
    <message>
        <source>【注销】Meridel Veltrin</source>
        <translation>[Cerrar sesión] Meridel Veltrin</translation>
    </message>
    <message>
        <source>您确定退出？</source>
        <translation>¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Salir] Meridel Veltrin</translation>
    </message>
    <message>
        <source>请选择要做心电图的患者信息！</source>
        <translation>¡Seleccione el paciente que se va a estudiar!</translation>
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
        <source>报告审核</source>
        <translation>Validación del informe</translation>
    </message>
    <message>
        <source>报告诊断</source>
        <translation>Diagnóstico del informe</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>Informe de ECG </translation>
    </message>
    <message>
        <source>审核</source>
        <comment>operation log</comment>
        <translation> validación</translation>
    </message>
    <message>
        <source>诊断</source>
        <comment>operation log</comment>
        <translation> diagnóstico</translation>
    </message>
    <message>
        <source>心电报告重新分析完成！</source>
        <translation>¡Reanálisis del informe de ECG completado!</translation>
    </message>
    <message>
        <source>心电报告重新分析失败！</source>
        <translation>¡Error en el reanálisis del informe de ECG!</translation>
    </message>
    <message>
        <source>报告重新分析</source>
        <translation>Reanálisis del informe</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Error de impresión, ¡compruebe la impresora!</translation>
    </message>
    <message>
        <source>心电报告导出失败，可能原因：</source>
        <translation>Error al exportar el informe de ECG. Causas posibles:</translation>
    </message>
    <message>
        <source>1、心电报告格式异常；</source>
        <translation>1. El formato del informe de ECG no es válido;</translation>
    </message>
    <message>
        <source>2、心电报告不是常规心电；</source>
        <translation>2. El informe de ECG no es un ECG en reposo;</translation>
    </message>
    <message>
        <source>快速心电图</source>
        <translation>ECG rápido</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>ID paciente </translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>心电检查</source>
        <translation> Estudio ECG</translation>
    </message>
    <message>
        <source>心电采集</source>
        <translation>Adquisición de ECG</translation>
    </message>
    <message>
        <source>设备类型异常！</source>
        <translation>¡Tipo de dispositivo no válido!</translation>
    </message>
    <message>
        <source>新增急诊患者信息失败！</source>
        <translation>¡No se pudo añadir el paciente urgente!</translation>
    </message>
    <message>
        <source>新增心电报告失败！</source>
        <translation>¡No se pudo añadir el informe de ECG!</translation>
    </message>
    <message>
        <source>心电报告已修改，是否保存？</source>
        <translation>El informe de ECG ha cambiado. ¿Desea guardarlo?</translation>
    </message>
    <message>
        <source>重新分析</source>
        <translation> reanálisis</translation>
    </message>
    <message>
        <source>“%1”患者已做检查！</source>
        <translation>¡El paciente «%1» ya tiene el estudio realizado!</translation>
    </message>
    <message>
        <source>病人号“%1”已做过检查！</source>
        <translation>¡El paciente con ID «%1» ya tiene el estudio realizado!</translation>
    </message>
    <message>
        <source>【更新】用户信息完成！</source>
        <translation>[Actualización] ¡Información del usuario guardada!</translation>
    </message>
    <message>
        <source>【更新】用户信息失败！</source>
        <translation>[Actualización] ¡No se pudo guardar la información del usuario!</translation>
    </message>
    <message>
        <source>“%1”患者未做检查！</source>
        <translation>¡El paciente «%1» aún no tiene el estudio realizado!</translation>
    </message>
    <message>
        <source>心电报告审核完成！</source>
        <translation>¡Validación del informe de ECG completada!</translation>
    </message>
    <message>
        <source>心电报告审核失败！</source>
        <translation>¡No se pudo guardar la validación del informe de ECG!</translation>
    </message>
    <message>
        <source>心电报告诊断完成！</source>
        <translation>¡Interpretación del ECG completada!</translation>
    </message>
    <message>
        <source>心电报告诊断失败！</source>
        <translation>¡No se pudo guardar la interpretación del ECG!</translation>
    </message>
    <message>
        <source>快速心电图“%1”已保存到报告列表。</source>
        <translation>El ECG rápido "%1" se guardó en la lista de informes.</translation>
    </message>
</context>
<context>
    <name>EcgToolBar</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>快速心电图</source>
        <translation>ECG rápido</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>ECG en reposo</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Admisión</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Vista del informe</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Ctrl+Alt+L</source>
        <translation>Ctrl+Alt+L</translation>
    </message>
    <message>
        <source>报告对比</source>
        <translation>Comparación de informes</translation>
    </message>
</context>
</TS>
