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
<context>
    <name>UxEditWidget</name>
    <message>
        <source>删除</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>【</source>
        <translation>【</translation>
    </message>
    <message>
        <source>】</source>
        <translation>】</translation>
    </message>
    <message>
        <source>已存在！</source>
        <translation>已存在！</translation>
    </message>
    <message>
        <source>不能为空！</source>
        <translation>不能为空！</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>您确定删除信息</translation>
    </message>
    <message>
        <source>】 ？</source>
        <translation>】 ？</translation>
    </message>
</context>
<context>
    <name>UxPageWidget</name>
    <message>
        <source>首页</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>尾页</source>
        <translation>尾页</translation>
    </message>
    <message>
        <source>每页显示</source>
        <translation>每页显示</translation>
    </message>
    <message>
        <source>条</source>
        <translation>条</translation>
    </message>
    <message>
        <source>共</source>
        <translation>共</translation>
    </message>
    <message>
        <source>总页数</source>
        <translation>总页数</translation>
    </message>
</context>
<context>
    <name>UxEcgVocabulary</name>
    <message>
        <source>男</source>
        <translation>男</translation>
    </message>
    <message>
        <source>女</source>
        <translation>女</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>岁</translation>
    </message>
    <message>
        <source>月</source>
        <translation>月</translation>
    </message>
    <message>
        <source>天</source>
        <translation>天</translation>
    </message>
</context>
</TS>
