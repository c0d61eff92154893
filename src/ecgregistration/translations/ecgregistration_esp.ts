<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>EcgRegistration</name>
    <message>
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Básicos</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>其他信息</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>ID paciente</translation>
    </message>
    <message>
        <source>提取</source>
        <translation>Obtener</translation>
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
        <source>检查项目</source>
        <translation>Estudio</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Categoría del estudio</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>身高cm</source>
        <translation>Talla cm</translation>
    </message>
    <message>
        <source>体重kg</source>
        <translation>Peso kg</translation>
    </message>
    <message>
        <source>血压mmHg</source>
        <translation>PA mmHg</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>门诊/住院号</source>
        <translation>N.º ambulatorio/ingreso</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>N.º de solicitud</translation>
    </message>
    <message>
        <source>检查科室</source>
        <translation>Servicio del estudio</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>检查房间</source>
        <translation>Sala del estudio</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>Solicitado el</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>Médico solicitante</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Servicio solicitante</translation>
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
        <source>种族</source>
        <translation>Raza</translation>
    </message>
    <message>
        <source>用药</source>
        <translation>Medicación</translation>
    </message>
    <message>
        <source>先前诊断</source>
        <translation>Diagnóstico previo</translation>
    </message>
    <message>
        <source>检查目的</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Diagnóstico clínico</translation>
    </message>
    <message>
        <source>登记后</source>
        <translation>Tras la admisión</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Admisión</translation>
    </message>
    <message>
        <source>登记</source>
        <comment>register button</comment>
        <translation>Admitir</translation>
    </message>
    <message>
        <source>修改</source>
        <comment>save button of the edit form</comment>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>没有用药</source>
        <translation>Sin medicación</translation>
    </message>
    <message>
        <source>未知药物</source>
        <translation>Fármaco desconocido</translation>
    </message>
    <message>
        <source>洋地黄</source>
        <translation>Digitálicos</translation>
    </message>
    <message>
        <source>利尿剂</source>
        <translation>Diuréticos</translation>
    </message>
    <message>
        <source>β-受体阻滞药</source>
        <translation>Betabloqueantes</translation>
    </message>
    <message>
        <source>奎尼丁</source>
        <translation>Quinidina</translation>
    </message>
    <message>
        <source>普鲁卡因胺</source>
        <translation>Procainamida</translation>
    </message>
    <message>
        <source>胺碘达隆</source>
        <translation>Amiodarona</translation>
    </message>
    <message>
        <source>达舒平</source>
        <translation>Disopiramida</translation>
    </message>
    <message>
        <source>利多卡因</source>
        <translation>Lidocaína</translation>
    </message>
    <message>
        <source>其他抗心律失常药</source>
        <translation>Otros antiarrítmicos</translation>
    </message>
    <message>
        <source>作用于精神的药物</source>
        <translation>Psicofármacos</translation>
    </message>
    <message>
        <source>类固醇</source>
        <translation>Esteroides</translation>
    </message>
    <message>
        <source>其他药</source>
        <translation>Otros fármacos</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>心肌梗死</source>
        <translation>Infarto de miocardio</translation>
    </message>
    <message>
        <source>心肌缺血</source>
        <translation>Isquemia miocárdica</translation>
    </message>
    <message>
        <source>高血压</source>
        <translation>Hipertensión</translation>
    </message>
    <message>
        <source>先天性心脏病</source>
        <translation>Cardiopatía congénita</translation>
    </message>
    <message>
        <source>心脏瓣膜病</source>
        <translation>Valvulopatía</translation>
    </message>
    <message>
        <source>心包炎</source>
        <translation>Pericarditis</translation>
    </message>
    <message>
        <source>呼吸道疾病</source>
        <translation>Enfermedad respiratoria</translation>
    </message>
    <message>
        <source>内分泌病</source>
        <translation>Enfermedad endocrina</translation>
    </message>
    <message>
        <source>植入起搏器</source>
        <translation>Portador de marcapasos</translation>
    </message>
    <message>
        <source>肺栓塞</source>
        <translation>Embolia pulmonar</translation>
    </message>
    <message>
        <source>术后改变</source>
        <translation>Cambios posoperatorios</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>心肌病</source>
        <translation>Miocardiopatía</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Desconocido</translation>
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
        <source>标准心电</source>
        <translation>ECG en reposo</translation>
    </message>
    <message>
        <source>白人</source>
        <translation>Caucásico</translation>
    </message>
    <message>
        <source>非洲</source>
        <translation>Africano</translation>
    </message>
    <message>
        <source>东方</source>
        <translation>Asiático</translation>
    </message>
    <message>
        <source>回到登记界面</source>
        <translation>Volver a admisión</translation>
    </message>
    <message>
        <source>回到报告管理界面</source>
        <translation>Ir a gestión de informes</translation>
    </message>
    <message>
        <source>回到采集界面</source>
        <translation>Ir a adquisición</translation>
    </message>
    <message>
        <source>请输入检查科室</source>
        <translation>Introduzca un servicio del estudio</translation>
    </message>
    <message>
        <source>请输入检查房间</source>
        <translation>Introduzca una sala del estudio</translation>
    </message>
    <message>
        <source>请输入病人来源</source>
        <translation>Introduzca una procedencia</translation>
    </message>
    <message>
        <source>请输入申请医生</source>
        <translation>Introduzca un médico solicitante</translation>
    </message>
    <message>
        <source>请输入申请科室</source>
        <translation>Introduzca un servicio solicitante</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>¡Error al guardar la lista!</translation>
    </message>
    <message>
        <source>病人号不能为空！</source>
        <translation>¡El ID del paciente no puede estar vacío!</translation>
    </message>
    <message>
        <source>患者信息修改完成！</source>
        <translation>¡Información del paciente actualizada!</translation>
    </message>
    <message>
        <source>患者信息登记完成！</source>
        <translation>¡Paciente admitido!</translation>
    </message>
    <message>
        <source>病人号只能由字母和数字组成。</source>
        <translation>El ID del paciente solo puede contener letras y dígitos.</translation>
    </message>
    <message>
        <source>姓名不能含有控制字符。</source>
        <translation>El nombre no puede contener caracteres de control.</translation>
    </message>
</context>
</TS>
