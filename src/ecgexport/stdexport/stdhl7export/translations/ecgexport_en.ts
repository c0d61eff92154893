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
        <source>HL7模板文件格式异常！</source>
        <translation>The HL7 schema file is malformed!</translation>
    </message>
    <message>
        <source>HL7文件“%1”写入失败（%2）！</source>
        <translation>Could not write the HL7 file &quot;%1&quot; (%2)!</translation>
    </message>
</context>
<context>
    <name>SchemaFile</name>
    <message>
        <source>所在文件夹属于其他用户</source>
        <translation>its folder is owned by another user</translation>
    </message>
    <message>
        <source>属于其他用户</source>
        <translation>owned by another user</translation>
    </message>
    <message>
        <source>所在文件夹可被其他用户修改</source>
        <translation>its folder is writable by other users</translation>
    </message>
    <message>
        <source>可被其他用户修改</source>
        <translation>writable by other users</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>大于%1 MiB</source>
        <translation>larger than %1 MiB</translation>
    </message>
    <message>
        <source>不是有效的UTF-8文本</source>
        <translation>not valid UTF-8 text</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法读取（%2）！</source>
        <translation>Could not read the HL7 schema file &quot;%1&quot; (%2)!</translation>
    </message>
    <message>
        <source>XML格式异常</source>
        <translation>not well-formed XML</translation>
    </message>
    <message>
        <source>层次过深或内容过多</source>
        <translation>nested too deeply or too large</translation>
    </message>
    <message>
        <source>未包含“%1”</source>
        <translation>does not include &quot;%1&quot;</translation>
    </message>
</context>
</TS>
