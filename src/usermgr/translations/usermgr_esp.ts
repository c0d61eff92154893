<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>UserInfo</name>
    <message>
        <source>该登录名已被使用，请换一个</source>
        <translation>Este nombre de usuario ya está en uso; elija otro</translation>
    </message>
    <message>
        <source>UserInfo</source>
        <translation>Información del usuario</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Hospital</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>简介</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>签名</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>大小：240x80</source>
        <translation>Tamaño: 240x80</translation>
    </message>
    <message>
        <source>格式：PNG</source>
        <translation>Formato: PNG</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>更多资料</source>
        <translation>Más datos</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>生日</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>职位</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>微信</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>Correo electrónico</translation>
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
        <source>6~16位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>De 6 a 16 caracteres (letras, números, ".", "-"), distingue mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>De 6 a 64 caracteres (letras, números, ".", "-"), distingue mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>不修改密码请留空</source>
        <translation>Déjelo vacío para mantener la contraseña</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Seleccione</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <source>请输入登录名！</source>
        <translation>¡Introduzca el nombre de usuario!</translation>
    </message>
    <message>
        <source>登录名不符合要求！</source>
        <translation>¡El nombre de usuario no cumple los requisitos!</translation>
    </message>
    <message>
        <source>请输入密码！</source>
        <translation>¡Introduzca la contraseña!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>¡La contraseña no cumple los requisitos!</translation>
    </message>
    <message>
        <source>请输入姓名！</source>
        <translation>¡Introduzca el nombre!</translation>
    </message>
    <message>
        <source>请手动配置用户位置信息！</source>
        <translation>¡Configure las listas de hospitales, áreas y servicios!</translation>
    </message>
    <message>
        <source>院区信息</source>
        <translation>Hospitales</translation>
    </message>
    <message>
        <source>请输入院区信息</source>
        <translation>Introduzca un hospital</translation>
    </message>
    <message>
        <source>部门信息</source>
        <translation>Áreas</translation>
    </message>
    <message>
        <source>请输入部门信息</source>
        <translation>Introduzca un área</translation>
    </message>
    <message>
        <source>科室信息</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>请输入科室信息</source>
        <translation>Introduzca un servicio</translation>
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
        <source>打开签名文件</source>
        <translation>Abrir archivo de firma</translation>
    </message>
    <message>
        <source>签名图片保存失败！</source>
        <translation>¡No se pudo guardar la imagen de la firma!</translation>
    </message>
    <message>
        <source>签名文件不是可读取的图片，请重新选择！</source>
        <translation>El archivo de firma no es una imagen legible, ¡elija otro!</translation>
    </message>
    <message>
        <source>签名图片大小不符合要求，请重新选择！</source>
        <translation>La imagen de la firma es demasiado grande, ¡elija otra!</translation>
    </message>
    <message>
        <source>签名图片大小</source>
        <translation>Tamaño permitido</translation>
    </message>
    <message>
        <source>上传图片大小</source>
        <translation>Tamaño elegido</translation>
    </message>
    <message>
        <source>只能输入字母、数字、“.”和“-”，且以字母或数字开头</source>
        <translation>Solo se aceptan letras, dígitos, "." y "-", empezando por una letra o un dígito</translation>
    </message>
    <message>
        <source>该登录名为系统保留，请换一个</source>
        <translation>Este nombre de inicio de sesión está reservado para el sistema; elija otro</translation>
    </message>
    <message>
        <source>请用旁边的“编辑”按钮添加列表项，再选择。</source>
        <translation>Añada entradas a la lista con el botón "Editar" que hay al lado y luego elija una.</translation>
    </message>
    <message>
        <source>6~16位：字母、数字、“.”、“-”</source>
        <translation>6 a 16: letras, dígitos, ".", "-"</translation>
    </message>
    <message>
        <source>6~64位：字母、数字、“.”、“-”</source>
        <translation>6 a 64: letras, dígitos, ".", "-"</translation>
    </message>
    <message>
        <source>姓名最多32个字符，不能含有控制字符和符号 ` ! % ^ &amp; ( ) + = { } | ; : " , &lt; &gt; ? / [ \ ]</source>
        <translation>El nombre admite como máximo 32 caracteres, sin caracteres de control ni los símbolos ` ! % ^ &amp; ( ) + = { } | ; : " , &lt; &gt; ? / [ \ ]</translation>
    </message>
</context>
<context>
    <name>UserMgr</name>
    <message>
        <source>UserMgr</source>
        <translation>Gestión de usuarios</translation>
    </message>
    <message>
        <source>输入登录名或姓名检索</source>
        <translation>Buscar por nombre de usuario o nombre</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>日志</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>正常用户</source>
        <translation>Usuarios activos</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <translation>Usuarios bloqueados</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>用户管理</source>
        <translation>Gestión de usuarios</translation>
    </message>
    <message>
        <source>正在获取用户信息，请等待……</source>
        <translation>Cargando los usuarios, espere...</translation>
    </message>
    <message>
        <source>正在检索用户信息，请等待……</source>
        <translation>Buscando los usuarios, espere...</translation>
    </message>
    <message>
        <source>编辑用户</source>
        <translation>Editar usuario</translation>
    </message>
    <message>
        <source>新增用户</source>
        <translation>Nuevo usuario</translation>
    </message>
    <message>
        <source>更新用户信息</source>
        <translation>Usuario actualizado </translation>
    </message>
    <message>
        <source>新增用户信息</source>
        <translation>Usuario añadido </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[Gestión de usuarios] </translation>
    </message>
    <message>
        <source>用户“%1”的信息已保存！</source>
        <translation>Se guardó la información del usuario "%1"!</translation>
    </message>
</context>
<context>
    <name>UserMgrList</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>角色</source>
        <translation>Rol</translation>
    </message>
    <message>
        <source>院区</source>
        <translation>Hospital</translation>
    </message>
    <message>
        <source>部门</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>冻结</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>解除冻结</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>是注册用户，不允许冻结</source>
        <translation> es el usuario registrado y no se puede bloquear</translation>
    </message>
    <message>
        <source>您确定冻结用户？</source>
        <translation>¿Desea bloquear este usuario?</translation>
    </message>
    <message>
        <source>您确定解除冻结用户？</source>
        <translation>¿Desea desbloquear este usuario?</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>真名</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>冻结用户</source>
        <comment>operation log</comment>
        <translation>Usuario bloqueado </translation>
    </message>
    <message>
        <source>解除冻结用户</source>
        <translation>Usuario desbloqueado </translation>
    </message>
    <message>
        <source>【用户管理】</source>
        <translation>[Gestión de usuarios] </translation>
    </message>
    <message>
        <source>用户冻结失败！</source>
        <translation>: ¡no se pudo bloquear el usuario!</translation>
    </message>
    <message>
        <source>用户解除冻结失败！</source>
        <translation>: ¡no se pudo desbloquear el usuario!</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Usuario </translation>
    </message>
    <message>
        <source>已经存在！</source>
        <translation> ya existe!</translation>
    </message>
    <message>
        <source>用户添加失败！</source>
        <translation>¡No se pudo añadir el usuario!</translation>
    </message>
    <message>
        <source>用户信息修改失败！</source>
        <translation>: ¡no se pudo actualizar el usuario!</translation>
    </message>
    <message>
        <source>是系统保留的登录名，请换一个！</source>
        <translation> es un nombre de inicio de sesión reservado para el sistema; elija otro!</translation>
    </message>
</context>
<context>
    <name>UserMgrThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Consultando los datos, espere…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>¡Consulta completada!</translation>
    </message>
</context>
<context>
    <name>UserBrowse</name>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>登录名</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>旧密码</source>
        <translation>Contraseña anterior</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>Contraseña nueva</translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation>Confirmar contraseña nueva</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>显示密码</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>隐藏密码</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <source>请输入旧密码！</source>
        <translation>¡Introduzca la contraseña anterior!</translation>
    </message>
    <message>
        <source>请输入新密码！</source>
        <translation>¡Introduzca la contraseña nueva!</translation>
    </message>
    <message>
        <source>请输入确认新密码！</source>
        <translation>¡Confirme la contraseña nueva!</translation>
    </message>
    <message>
        <source>旧密码输入错误！</source>
        <translation>¡La contraseña anterior es incorrecta!</translation>
    </message>
    <message>
        <source>新密码与确认新密码不相同！</source>
        <translation>¡La contraseña nueva y su confirmación no coinciden!</translation>
    </message>
    <message>
        <source>新密码与旧密码相同！</source>
        <translation>¡La contraseña nueva es igual a la anterior!</translation>
    </message>
    <message>
        <source>密码不符合要求！</source>
        <translation>¡La contraseña no cumple los requisitos!</translation>
    </message>
    <message>
        <source>    %1</source>
        <translation>    %1</translation>
    </message>
    <message>
        <source>6~64位字符（字母、数字、“.”、“-”），区分大小写</source>
        <translation>De 6 a 64 caracteres (letras, números, ".", "-"), distingue mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>密码修改失败！</source>
        <translation>¡Error al cambiar la contraseña!</translation>
    </message>
</context>
</TS>
