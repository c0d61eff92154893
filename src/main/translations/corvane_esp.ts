<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Meridel软件</source>
        <translation>Software Meridel</translation>
    </message>
    <message>
        <source>Meridel软件已经在运行！</source>
        <translation>¡El software Meridel ya se está ejecutando!</translation>
    </message>
    <message>
        <source>程序目录“%1”缺少程序所需的文件：</source>
        <translation>A la carpeta del programa «%1» le faltan archivos que el programa necesita:</translation>
    </message>
    <message>
        <source>没有它们，界面语言、操作日志、登录、网络设备和病例字典可能无法使用。</source>
        <translation>Sin ellos, los idiomas de la interfaz, el registro de operaciones, el inicio de sesión, los dispositivos de red y el diccionario de diagnósticos pueden no funcionar.</translation>
    </message>
    <message>
        <source>请从“%1”复制这些文件，然后重新启动。</source>
        <translation>Copie estos archivos desde «%1» y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>请重新构建或安装程序。</source>
        <translation>Vuelva a compilar o instalar el programa.</translation>
    </message>
</context>
</TS>
