<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Meridel软件</source>
        <translation>Software Meridel</translation>
    </message>
    <message>
        <source>Meridel软件已经在运行！</source>
        <translation>O software Meridel já está em execução!</translation>
    </message>
    <message>
        <source>程序目录“%1”缺少程序所需的文件：</source>
        <translation>Faltam na pasta do programa “%1” arquivos de que o programa precisa:</translation>
    </message>
    <message>
        <source>没有它们，界面语言、操作日志、登录、网络设备和病例字典可能无法使用。</source>
        <translation>Sem eles, os idiomas da interface, o registro de operações, o login, os dispositivos de rede e o dicionário de diagnósticos podem não funcionar.</translation>
    </message>
    <message>
        <source>请从“%1”复制这些文件，然后重新启动。</source>
        <translation>Copie estes arquivos de “%1” e inicie o programa novamente.</translation>
    </message>
    <message>
        <source>请重新构建或安装程序。</source>
        <translation>Compile ou instale o programa novamente.</translation>
    </message>
</context>
</TS>
