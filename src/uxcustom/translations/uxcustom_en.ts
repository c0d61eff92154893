<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>版权所有 © Meridel 医疗科技  保留所有权利</source>
        <translation>Copyright © Meridel Medical Technology. All rights reserved.</translation>
    </message>
    <message>
        <source>Meridel Veltrin 静息心电工作站</source>
        <translation>Meridel Veltrin Resting ECG Workstation</translation>
    </message>
    <message>
        <source>产品名称：Meridel Veltrin 静息心电工作站
生产厂家：Meridel 医疗科技
本软件供具备资质的医务人员使用，诊断结论须经医师确认。</source>
        <translation>Product: Meridel Veltrin Resting ECG Workstation
Manufacturer: Meridel Medical Technology
This software is intended for qualified medical staff; every diagnostic conclusion must be confirmed by a physician.</translation>
    </message>
</context>
<context>
    <name>UxMainWidget</name>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restore Down</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>UxEditWidget</name>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>】</source>
        <translation>]</translation>
    </message>
    <message>
        <source>已存在！</source>
        <translation>already exists!</translation>
    </message>
    <message>
        <source>不能为空！</source>
        <translation> cannot be empty!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>Are you sure you want to delete</translation>
    </message>
    <message>
        <source>】 ？</source>
        <translation>]?</translation>
    </message>
</context>
<context>
    <name>UxPageWidget</name>
    <message>
        <source>首页</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>尾页</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>每页显示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>条</source>
        <translation>rows</translation>
    </message>
    <message>
        <source>共</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>总页数</source>
        <translation>Page count</translation>
    </message>
</context>
<context>
    <name>UxPrintPreviewDialog</name>
    <message>
        <source>打印预览</source>
        <translation>Print preview</translation>
    </message>
</context>
<context>
    <name>UxPrivate::UxCentralWidget</name>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restore Down</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>缩小当前视图</source>
        <translation>Zoom out the current view</translation>
    </message>
    <message>
        <source>显示比例</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>选择当前文档的显示比例</source>
        <translation>Choose the zoom factor</translation>
    </message>
    <message>
        <source>大小。</source>
        <translation>of the current document.</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>放大当前视图</source>
        <translation>Zoom in the current view</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>可对打印做详细设置，</source>
        <translation>Set up the print in detail,</translation>
    </message>
    <message>
        <source>如选择打印机、打印页数、</source>
        <translation>such as the printer, the pages,</translation>
    </message>
    <message>
        <source>打印份数或者打印等。</source>
        <translation>the number of copies and more.</translation>
    </message>
    <message>
        <source>直接打印</source>
        <translation>Direct Print</translation>
    </message>
    <message>
        <source>直接打印，</source>
        <translation>Print directly,</translation>
    </message>
    <message>
        <source>跳过打印机、打印页数、</source>
        <translation>skipping the printer, pages,</translation>
    </message>
    <message>
        <source>打印份数等配置。</source>
        <translation>copies and other settings.</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>Export to PDF</translation>
    </message>
</context>
<context>
    <name>UxEcgVocabulary</name>
    <message>
        <source>男</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>years</translation>
    </message>
    <message>
        <source>月</source>
        <translation>months</translation>
    </message>
    <message>
        <source>天</source>
        <translation>days</translation>
    </message>
    <message>
        <source>mm/s</source>
        <translation>mm/s</translation>
    </message>
    <message>
        <source>mm/mV</source>
        <translation>mm/mV</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>后壁</source>
        <translation>Posterior</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Right chest</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Right chest and posterior</translation>
    </message>
    <message>
        <source>上一肋间</source>
        <translation>One intercostal space higher</translation>
    </message>
    <message>
        <source>下一肋间</source>
        <translation>One intercostal space lower</translation>
    </message>
    <message>
        <source>FRANK</source>
        <translation>Frank</translation>
    </message>
    <message>
        <source>CABRERA</source>
        <translation>Cabrera</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>Resting ECG</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>Resting ECG</translation>
    </message>
    <message>
        <source>标准心电</source>
        <translation>Resting ECG</translation>
    </message>
    <message>
        <source>向量心电</source>
        <translation>Vector ECG</translation>
    </message>
    <message>
        <source>时间向量</source>
        <translation>Time vector</translation>
    </message>
    <message>
        <source>心室晚电位</source>
        <translation>Late potentials</translation>
    </message>
    <message>
        <source>频谱心电</source>
        <translation>Spectral ECG</translation>
    </message>
    <message>
        <source>频谱</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>QT离散度</source>
        <translation>QT dispersion</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>HRV</translation>
    </message>
    <message>
        <source>节律分析</source>
        <translation>Rhythm analysis</translation>
    </message>
    <message numerus="yes">
        <source>%n 岁</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个月</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 天</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UxSingleInstance</name>
    <message>
        <source>Meridel软件未在此运行，但启动锁的位置上有文件夹“%1”，无法取得启动锁。请删除该文件夹后再启动。</source>
        <translation>Meridel software is not running here, but there is a folder “%1” in the place of its start-up lock, so the lock cannot be taken. Delete that folder and start again.</translation>
    </message>
    <message>
        <source>Meridel软件无法启动：程序目录“%1”不可写入。请让当前用户可写入该目录后再启动。</source>
        <translation>Meridel software cannot start: the program directory “%1” cannot be written. Make it writable for the current user and start again.</translation>
    </message>
    <message>
        <source>Meridel软件未在此运行，但启动锁文件“%1”属于另一个用户，无法取得。请删除该文件后再启动。</source>
        <translation>Meridel software is not running here, but the start-up lock file “%1” belongs to another user and cannot be taken. Delete that file and start again.</translation>
    </message>
</context>
</TS>
