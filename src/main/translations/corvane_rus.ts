<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Meridel软件</source>
        <translation>Программа Meridel</translation>
    </message>
    <message>
        <source>Meridel软件已经在运行！</source>
        <translation>Программа Meridel уже запущена!</translation>
    </message>
    <message>
        <source>程序目录“%1”缺少程序所需的文件：</source>
        <translation>В папке программы «%1» нет нужных ей файлов:</translation>
    </message>
    <message>
        <source>没有它们，界面语言、操作日志、登录、网络设备和病例字典可能无法使用。</source>
        <translation>Без них языки интерфейса, журнал операций, вход, сетевые устройства и словарь заключений могут не работать.</translation>
    </message>
    <message>
        <source>请从“%1”复制这些文件，然后重新启动。</source>
        <translation>Скопируйте эти файлы из «%1» и запустите программу снова.</translation>
    </message>
    <message>
        <source>请重新构建或安装程序。</source>
        <translation>Соберите или установите программу заново.</translation>
    </message>
</context>
</TS>
