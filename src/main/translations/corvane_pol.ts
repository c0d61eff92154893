<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Meridel软件</source>
        <translation>Oprogramowanie Meridel</translation>
    </message>
    <message>
        <source>Meridel软件已经在运行！</source>
        <translation>Oprogramowanie Meridel jest już uruchomione!</translation>
    </message>
    <message>
        <source>程序目录“%1”缺少程序所需的文件：</source>
        <translation>W folderze programu „%1” brakuje plików potrzebnych programowi:</translation>
    </message>
    <message>
        <source>没有它们，界面语言、操作日志、登录、网络设备和病例字典可能无法使用。</source>
        <translation>Bez nich języki interfejsu, dziennik operacji, logowanie, urządzenia sieciowe i słownik rozpoznań mogą nie działać.</translation>
    </message>
    <message>
        <source>请从“%1”复制这些文件，然后重新启动。</source>
        <translation>Skopiuj te pliki z „%1”, a następnie uruchom program ponownie.</translation>
    </message>
    <message>
        <source>请重新构建或安装程序。</source>
        <translation>Zbuduj lub zainstaluj program ponownie.</translation>
    </message>
</context>
</TS>
