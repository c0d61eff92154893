<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Meridel软件</source>
        <translation>Meridel yazılımı</translation>
    </message>
    <message>
        <source>Meridel软件已经在运行！</source>
        <translation>Meridel yazılımı zaten çalışıyor!</translation>
    </message>
    <message>
        <source>程序目录“%1”缺少程序所需的文件：</source>
        <translation>Program klasörü “%1” programın gerektirdiği dosyalardan yoksun:</translation>
    </message>
    <message>
        <source>没有它们，界面语言、操作日志、登录、网络设备和病例字典可能无法使用。</source>
        <translation>Bunlar olmadan arayüz dilleri, işlem günlüğü, oturum açma, ağ cihazları ve tanı sözlüğü çalışmayabilir.</translation>
    </message>
    <message>
        <source>请从“%1”复制这些文件，然后重新启动。</source>
        <translation>Bu dosyaları “%1” klasöründen kopyalayın, ardından programı yeniden başlatın.</translation>
    </message>
    <message>
        <source>请重新构建或安装程序。</source>
        <translation>Programı yeniden derleyin veya kurun.</translation>
    </message>
</context>
</TS>
