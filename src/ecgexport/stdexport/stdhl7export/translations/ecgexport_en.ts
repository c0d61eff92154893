<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>EcgToHl7</name>
    <message>
        <source>HL7文件导出已取消！</source>
        <translation>The HL7 export was cancelled!</translation>
    </message>
    <message>
        <source>心电数据文件读取失败！</source>
        <translation>Could not read the ECG record file!</translation>
    </message>
    <message>
        <source>HL7文件只支持常规心电图和节律分析记录！</source>
        <translation>HL7 files support standard ECG and rhythm analysis records only!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数异常！</source>
        <translation>The ECG record file has an unsupported number of leads!</translation>
    </message>
    <message>
        <source>心电数据文件没有记录时间！</source>
        <translation>The ECG record file has no recording time!</translation>
    </message>
    <message>
        <source>HL7模板文件夹“%1”无法创建！</source>
        <translation>Could not create the HL7 schema folder &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法写入（%2）！</source>
        <translation>Could not write the HL7 schema file &quot;%1&quot; (%2)!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法读取！</source>
        <translation>Could not read the HL7 schema file &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”缺失！</source>
        <translation>The HL7 schema file &quot;%1&quot; is missing!</translation>
    </message>
    <message>
        <source>HL7模板文件格式异常！</source>
        <translation>The HL7 schema file is malformed!</translation>
    </message>
    <message>
        <source>HL7文件“%1”写入失败（%2）！</source>
        <translation>Could not write the HL7 file &quot;%1&quot; (%2)!</translation>
    </message>
</context>
</TS>
