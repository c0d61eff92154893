<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Meridel软件</source>
        <translation>Meridel Software</translation>
    </message>
    <message>
        <source>Meridel软件已经在运行！</source>
        <translation>Meridel software is already running!</translation>
    </message>
    <message>
        <source>程序目录“%1”缺少程序所需的文件：</source>
        <translation>The program folder &quot;%1&quot; lacks files that the program needs:</translation>
    </message>
    <message>
        <source>没有它们，界面语言、操作日志、登录、网络设备和病例字典可能无法使用。</source>
        <translation>Without them the interface languages, the operation log, logging in, the network devices and the statement dictionary may not work.</translation>
    </message>
    <message>
        <source>请从“%1”复制这些文件，然后重新启动。</source>
        <translation>Copy these files from &quot;%1&quot;, then start the program again.</translation>
    </message>
    <message>
        <source>请重新构建或安装程序。</source>
        <translation>Build or install the program again.</translation>
    </message>
</context>
</TS>
