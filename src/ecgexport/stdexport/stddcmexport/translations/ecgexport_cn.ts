<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>EcgToDcm</name>
    <message>
        <source>DICOM 数据字典未加载，无法生成 DICOM 文件！</source>
        <translation>DICOM 数据字典未加载，无法生成 DICOM 文件！</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不可写！</source>
        <translation>DICOM 文件“%1”不可写！</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”已存在，未被替换！</source>
        <translation>DICOM 文件“%1”已存在，未被替换！</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不是本次检查的文件！</source>
        <translation>DICOM 文件“%1”不是本次检查的文件！</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”写入失败！</source>
        <translation>DICOM 文件“%1”写入失败！</translation>
    </message>
    <message>
        <source>DICOM 文件只支持常规心电和节律分析记录！</source>
        <translation>DICOM 文件只支持常规心电和节律分析记录！</translation>
    </message>
    <message>
        <source>DICOM 文件路径为空！</source>
        <translation>DICOM 文件路径为空！</translation>
    </message>
    <message>
        <source>标识 %1 有 %2 个字符，超过 DICOM 允许的 %3 个字符；标识不能截断，未写入 DICOM 文件！</source>
        <translation>标识 %1 有 %2 个字符，超过 DICOM 允许的 %3 个字符；标识不能截断，未写入 DICOM 文件！</translation>
    </message>
    <message>
        <source>“%1”不是本次检查的文件，“%2”至“%3”也都已被其他文件占用；文件未被替换，未写入 DICOM 文件！</source>
        <translation>“%1”不是本次检查的文件，“%2”至“%3”也都已被其他文件占用；文件未被替换，未写入 DICOM 文件！</translation>
    </message>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>心电数据文件“%1”读取失败！</translation>
    </message>
    <message>
        <source>心电数据文件没有有效的采集时间！</source>
        <translation>心电数据文件没有有效的采集时间！</translation>
    </message>
    <message>
        <source>心电数据文件没有波形数据！</source>
        <translation>心电数据文件没有波形数据！</translation>
    </message>
    <message>
        <source>心电数据文件的导联数（%1）异常！</source>
        <translation>心电数据文件的导联数（%1）异常！</translation>
    </message>
    <message>
        <source>心电数据文件的采样率（%1）异常！</source>
        <translation>心电数据文件的采样率（%1）异常！</translation>
    </message>
    <message>
        <source>没有载入心电数据文件！</source>
        <translation>没有载入心电数据文件！</translation>
    </message>
    <message>
        <source>节律分析记录的通道号（%1）不是导联范围内的通道！</source>
        <translation>节律分析记录的通道号（%1）不是导联范围内的通道！</translation>
    </message>
</context>
</TS>
