<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>CustomCase</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>病例</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>检索码</source>
        <translation>Código de búsqueda</translation>
    </message>
    <message>
        <source>病例信息</source>
        <translation>Texto del diagnóstico</translation>
    </message>
    <message>
        <source>关键字的拼音首字母</source>
        <translation>Iniciales pinyin de la palabra clave</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>检索码不能为空！</source>
        <translation>¡El código de búsqueda no puede estar vacío!</translation>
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
        <source>您确定删除信息</source>
        <translation>¿Seguro que desea eliminar</translation>
    </message>
    <message>
        <source>】 ？</source>
        <translation>]?</translation>
    </message>
    <message>
        <source>自定义病例信息未保存！</source>
        <translation>¡Sus diagnósticos personalizados no se guardaron!</translation>
    </message>
    <message>
        <source>清空病例信息失败！</source>
        <translation>¡Error al vaciar los diagnósticos!</translation>
    </message>
    <message>
        <source>新增病例信息失败！</source>
        <translation>¡Error al añadir los diagnósticos!</translation>
    </message>
</context>
<context>
    <name>EcgCaseDict</name>
    <message>
        <source>EcgCaseDict</source>
        <translation>Diccionario</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizado</translation>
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
        <source>关键字的拼音首字母</source>
        <translation>Iniciales pinyin de la palabra clave</translation>
    </message>
    <message>
        <source>关键字</source>
        <translation>Palabra clave</translation>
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
        <source>已存在！</source>
        <translation>ya existe!</translation>
    </message>
    <message>
        <source>字典编辑</source>
        <translation>Editar diccionario</translation>
    </message>
    <message>
        <source>自动退出</source>
        <translation>se cierra</translation>
    </message>
    <message>
        <source>病例字典数据库不存在</source>
        <translation>El diccionario de diagnósticos no existe</translation>
    </message>
    <message>
        <source>数据库路径</source>
        <translation>Ruta de la base</translation>
    </message>
    <message>
        <source>数据库名称</source>
        <translation>Nombre de la base</translation>
    </message>
    <message>
        <source>病例字典数据库打开失败</source>
        <translation>No se puede abrir el diccionario de diagnósticos</translation>
    </message>
    <message>
        <source>病例字典数据库格式异常</source>
        <translation>El diccionario de diagnósticos tiene un formato incorrecto</translation>
    </message>
</context>
</TS>
