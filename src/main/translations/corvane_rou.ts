<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Meridel软件</source>
        <translation>Software Meridel</translation>
    </message>
    <message>
        <source>Meridel软件已经在运行！</source>
        <translation>Software-ul Meridel rulează deja!</translation>
    </message>
    <message>
        <source>程序目录“%1”缺少程序所需的文件：</source>
        <translation>În dosarul programului „%1” lipsesc fișiere de care programul are nevoie:</translation>
    </message>
    <message>
        <source>没有它们，界面语言、操作日志、登录、网络设备和病例字典可能无法使用。</source>
        <translation>Fără ele, limbile interfeței, jurnalul operațiilor, autentificarea, dispozitivele de rețea și dicționarul de diagnostice pot să nu funcționeze.</translation>
    </message>
    <message>
        <source>请从“%1”复制这些文件，然后重新启动。</source>
        <translation>Copiați aceste fișiere din „%1”, apoi porniți din nou programul.</translation>
    </message>
    <message>
        <source>请重新构建或安装程序。</source>
        <translation>Compilați sau instalați din nou programul.</translation>
    </message>
</context>
</TS>
