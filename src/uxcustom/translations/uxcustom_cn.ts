<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>版权所有 © Meridel 医疗科技  保留所有权利</source>
        <translation>版权所有 © Meridel 医疗科技  保留所有权利</translation>
    </message>
    <message>
        <source>Meridel Veltrin 静息心电工作站</source>
        <translation>Meridel Veltrin 静息心电工作站</translation>
    </message>
    <message>
        <source>产品名称：Meridel Veltrin 静息心电工作站
生产厂家：Meridel 医疗科技
本软件供具备资质的医务人员使用，诊断结论须经医师确认。</source>
        <translation>产品名称：Meridel Veltrin 静息心电工作站
生产厂家：Meridel 医疗科技
本软件供具备资质的医务人员使用，诊断结论须经医师确认。</translation>
    </message>
</context>
<context>
    <name>UxMainWidget</name>
    <message>
        <source>最小化</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>向下还原</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
</context>
</TS>
