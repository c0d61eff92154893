<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Meridel软件</source>
        <translation>Software Meridel</translation>
    </message>
    <message>
        <source>Meridel软件已经在运行！</source>
        <translation>Il software Meridel è già in esecuzione!</translation>
    </message>
    <message>
        <source>程序目录“%1”缺少程序所需的文件：</source>
        <translation>Nella cartella del programma «%1» mancano file necessari al programma:</translation>
    </message>
    <message>
        <source>没有它们，界面语言、操作日志、登录、网络设备和病例字典可能无法使用。</source>
        <translation>Senza di essi le lingue dell'interfaccia, il registro delle operazioni, l'accesso, i dispositivi di rete e il dizionario referti potrebbero non funzionare.</translation>
    </message>
    <message>
        <source>请从“%1”复制这些文件，然后重新启动。</source>
        <translation>Copiare questi file da «%1», quindi riavviare il programma.</translation>
    </message>
    <message>
        <source>请重新构建或安装程序。</source>
        <translation>Ricompilare o reinstallare il programma.</translation>
    </message>
</context>
</TS>
