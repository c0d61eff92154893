<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Meridel软件</source>
        <translation>Meridel-Software</translation>
    </message>
    <message>
        <source>Meridel软件已经在运行！</source>
        <translation>Die Meridel-Software läuft bereits!</translation>
    </message>
    <message>
        <source>程序目录“%1”缺少程序所需的文件：</source>
        <translation>Im Programmordner „%1“ fehlen Dateien, die das Programm braucht:</translation>
    </message>
    <message>
        <source>没有它们，界面语言、操作日志、登录、网络设备和病例字典可能无法使用。</source>
        <translation>Ohne sie funktionieren die Oberflächensprachen, das Aktionsprotokoll, die Anmeldung, die Netzwerkgeräte und der Textkatalog womöglich nicht.</translation>
    </message>
    <message>
        <source>请从“%1”复制这些文件，然后重新启动。</source>
        <translation>Kopieren Sie diese Dateien aus „%1“ und starten Sie das Programm neu.</translation>
    </message>
    <message>
        <source>请重新构建或安装程序。</source>
        <translation>Erstellen oder installieren Sie das Programm neu.</translation>
    </message>
</context>
</TS>
