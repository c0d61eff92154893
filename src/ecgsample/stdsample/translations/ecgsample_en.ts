<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>EcgStatementTexts</name>
    <message>
        <source>未知诊断编码 %1（诊断词典中无此条目）</source>
        <translation>Unknown statement code %1 (not in the statement dictionary)</translation>
    </message>
    <message>
        <source>正常心电图</source>
        <translation>Normal ECG</translation>
    </message>
    <message>
        <source>窦性心律</source>
        <translation>Sinus rhythm</translation>
    </message>
</context>
<context>
    <name>EcgStdFile</name>
    <message>
        <source>心电文件创建失败！</source>
        <translation>The ECG record could not be created!</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>Years</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>天</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>ECG文件存储终止！</source>
        <translation>ECG recording stopped!</translation>
    </message>
    <message>
        <source>心电文件存储失败！</source>
        <translation>The ECG record could not be saved!</translation>
    </message>
    <message>
        <source>心电文件移入存储目录失败！</source>
        <translation>The ECG record could not be moved to its folder!</translation>
    </message>
    <message>
        <source>ECG文件存储完成！</source>
        <translation>ECG record saved!</translation>
    </message>
    <message>
        <source>配置文件</source>
        <translation>Configuration file </translation>
    </message>
    <message>
        <source>”</source>
        <translation>”</translation>
    </message>
    <message>
        <source>不存在！</source>
        <translation> does not exist!</translation>
    </message>
    <message>
        <source>打开失败！</source>
        <translation> could not be opened!</translation>
    </message>
</context>
<context>
    <name>EcgStdSampleWidget</name>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
</context>
</TS>
