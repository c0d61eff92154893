<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Meridel软件</source>
        <translation>Програма Meridel</translation>
    </message>
    <message>
        <source>Meridel软件已经在运行！</source>
        <translation>Програму Meridel уже запущено!</translation>
    </message>
    <message>
        <source>程序目录“%1”缺少程序所需的文件：</source>
        <translation>У теці програми «%1» бракує потрібних їй файлів:</translation>
    </message>
    <message>
        <source>没有它们，界面语言、操作日志、登录、网络设备和病例字典可能无法使用。</source>
        <translation>Без них мови інтерфейсу, журнал операцій, вхід, мережеві пристрої та словник висновків можуть не працювати.</translation>
    </message>
    <message>
        <source>请从“%1”复制这些文件，然后重新启动。</source>
        <translation>Скопіюйте ці файли з «%1» і запустіть програму знову.</translation>
    </message>
    <message>
        <source>请重新构建或安装程序。</source>
        <translation>Зберіть або встановіть програму знову.</translation>
    </message>
</context>
</TS>
