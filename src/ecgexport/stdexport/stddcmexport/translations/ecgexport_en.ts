<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>EcgToDcm</name>
    <message>
        <source>DICOM 数据字典未加载，无法生成 DICOM 文件！</source>
        <translation>The DICOM data dictionary is not loaded; no DICOM file can be written!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不可写！</source>
        <translation>The DICOM file &quot;%1&quot; is read-only!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”已存在，未被替换！</source>
        <translation>The DICOM file &quot;%1&quot; already exists and was not replaced!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不是本次检查的文件！</source>
        <translation>The DICOM file &quot;%1&quot; belongs to another examination!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”写入失败！</source>
        <translation>Writing the DICOM file &quot;%1&quot; failed!</translation>
    </message>
    <message>
        <source>DICOM 文件只支持常规心电和节律分析记录！</source>
        <translation>DICOM files support resting ECG and rhythm analysis records only!</translation>
    </message>
    <message>
        <source>DICOM 文件路径为空！</source>
        <translation>No DICOM file path given!</translation>
    </message>
    <message>
        <source>标识 %1 有 %2 个字符，超过 DICOM 允许的 %3 个字符；标识不能截断，未写入 DICOM 文件！</source>
        <translation>The identifier %1 has %2 characters, more than the %3 DICOM allows; an identifier is never cut, so no DICOM file was written!</translation>
    </message>
    <message>
        <source>“%1”不是本次检查的文件，“%2”至“%3”也都已被其他文件占用；文件未被替换，未写入 DICOM 文件！</source>
        <translation>&quot;%1&quot; is not this examination's file, and &quot;%2&quot; to &quot;%3&quot; hold other files too; no file was replaced and no DICOM file was written!</translation>
    </message>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>Could not read the ECG record file "%1"!</translation>
    </message>
    <message>
        <source>心电数据文件没有有效的采集时间！</source>
        <translation>The ECG record has no valid recording time!</translation>
    </message>
    <message>
        <source>心电数据文件没有波形数据！</source>
        <translation>The ECG record holds no waveform!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数（%1）异常！</source>
        <translation>The ECG record has an invalid lead count (%1)!</translation>
    </message>
    <message>
        <source>心电数据文件的采样率（%1）异常！</source>
        <translation>The ECG record has an invalid sample rate (%1)!</translation>
    </message>
    <message>
        <source>没有载入心电数据文件！</source>
        <translation>No ECG record loaded!</translation>
    </message>
    <message>
        <source>节律分析记录的通道号（%1）不是导联范围内的通道！</source>
        <translation>The channel (%1) of the rhythm record is not one of its leads!</translation>
    </message>
</context>
</TS>
