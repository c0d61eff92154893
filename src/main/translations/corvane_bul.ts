<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Meridel软件</source>
        <translation>Софтуер Meridel</translation>
    </message>
    <message>
        <source>Meridel软件已经在运行！</source>
        <translation>Софтуерът Meridel вече работи!</translation>
    </message>
    <message>
        <source>程序目录“%1”缺少程序所需的文件：</source>
        <translation>В папката на програмата „%1“ липсват файлове, нужни на програмата:</translation>
    </message>
    <message>
        <source>没有它们，界面语言、操作日志、登录、网络设备和病例字典可能无法使用。</source>
        <translation>Без тях езиците на интерфейса, дневникът на операциите, влизането, мрежовите устройства и речникът на заключенията може да не работят.</translation>
    </message>
    <message>
        <source>请从“%1”复制这些文件，然后重新启动。</source>
        <translation>Копирайте тези файлове от „%1“ и стартирайте програмата отново.</translation>
    </message>
    <message>
        <source>请重新构建或安装程序。</source>
        <translation>Компилирайте или инсталирайте програмата отново.</translation>
    </message>
</context>
</TS>
