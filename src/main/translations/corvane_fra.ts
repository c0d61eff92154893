<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Meridel软件</source>
        <translation>Logiciel Meridel</translation>
    </message>
    <message>
        <source>Meridel软件已经在运行！</source>
        <translation>Le logiciel Meridel est déjà en cours d'exécution!</translation>
    </message>
    <message>
        <source>程序目录“%1”缺少程序所需的文件：</source>
        <translation>Il manque au dossier du programme “%1” des fichiers nécessaires au programme:</translation>
    </message>
    <message>
        <source>没有它们，界面语言、操作日志、登录、网络设备和病例字典可能无法使用。</source>
        <translation>Sans eux, les langues de l'interface, le journal des opérations, la connexion, les appareils réseau et le dictionnaire des conclusions peuvent ne pas fonctionner.</translation>
    </message>
    <message>
        <source>请从“%1”复制这些文件，然后重新启动。</source>
        <translation>Copiez ces fichiers depuis “%1”, puis relancez le programme.</translation>
    </message>
    <message>
        <source>请重新构建或安装程序。</source>
        <translation>Recompilez ou réinstallez le programme.</translation>
    </message>
</context>
</TS>
