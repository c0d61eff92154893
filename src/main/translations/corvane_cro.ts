<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Meridel软件</source>
        <translation>Meridel softver</translation>
    </message>
    <message>
        <source>Meridel软件已经在运行！</source>
        <translation>Meridel softver je već pokrenut!</translation>
    </message>
    <message>
        <source>程序目录“%1”缺少程序所需的文件：</source>
        <translation>U mapi programa „%1” nedostaju datoteke koje program treba:</translation>
    </message>
    <message>
        <source>没有它们，界面语言、操作日志、登录、网络设备和病例字典可能无法使用。</source>
        <translation>Bez njih jezici sučelja, dnevnik operacija, prijava, mrežni uređaji i rječnik dijagnoza možda neće raditi.</translation>
    </message>
    <message>
        <source>请从“%1”复制这些文件，然后重新启动。</source>
        <translation>Kopirajte ove datoteke iz „%1”, zatim ponovno pokrenite program.</translation>
    </message>
    <message>
        <source>请重新构建或安装程序。</source>
        <translation>Ponovno izgradite ili instalirajte program.</translation>
    </message>
</context>
</TS>
