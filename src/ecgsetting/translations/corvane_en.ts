<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>BaseExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>机构名称</source>
        <translation>Institution</translation>
    </message>
    <message>
        <source>文件命名</source>
        <translation>File naming</translation>
    </message>
    <message>
        <source>纸张方向</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>纸张大小</source>
        <translation>Paper size</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>导出模式</source>
        <translation>Export mode</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>缩放比例</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>心电工作站基础导出配置未设置</source>
        <translation>The workstation's basic export settings have not been set</translation>
    </message>
    <message>
        <source>仅对图片有效</source>
        <translation>Images only</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>ExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>常规心电</source>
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
        <source>QT离散度</source>
        <translation>QT dispersion</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>HRV</translation>
    </message>
</context>
<context>
    <name>SampleSetting</name>
    <message>
        <source>心电工作站采集配置未设置</source>
        <translation>The workstation's acquisition settings have not been set</translation>
    </message>
</context>
<context>
    <name>StdEcgExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>导出目录</source>
        <translation>Export folder</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>文件格式</source>
        <translation>File formats</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>HL7</source>
        <translation>HL7</translation>
    </message>
    <message>
        <source>DICOM</source>
        <translation>DICOM</translation>
    </message>
    <message>
        <source>PNG-波形</source>
        <translation>PNG-waveform</translation>
    </message>
    <message>
        <source>JPG-波形</source>
        <translation>JPG-waveform</translation>
    </message>
    <message>
        <source>INI</source>
        <translation>INI</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>XML-无波形</source>
        <translation>XML-no waveform</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关闭</source>
        <comment>setting off</comment>
        <translation>Off</translation>
    </message>
    <message>
        <source>纸速</source>
        <translation>Paper speed</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>12 导联布局</source>
        <translation>12-lead layout</translation>
    </message>
    <message>
        <source>18 导联布局</source>
        <translation>18-lead layout</translation>
    </message>
    <message>
        <source>15 导联布局</source>
        <translation>15-lead layout</translation>
    </message>
    <message>
        <source>6 导联布局</source>
        <translation>6-lead layout</translation>
    </message>
    <message>
        <source>心电工作站常规心电导出配置未设置</source>
        <translation>The workstation's resting-ECG export settings have not been set</translation>
    </message>
    <message>
        <source>选择常规心电导出目录</source>
        <translation>Choose the resting-ECG export folder</translation>
    </message>
</context>
<context>
    <name>StdEcgSetting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
    <message>
        <source>12 导联</source>
        <translation>12 leads</translation>
    </message>
    <message>
        <source>18 导联</source>
        <translation>18 leads</translation>
    </message>
    <message>
        <source>15 导联</source>
        <translation>15 leads</translation>
    </message>
    <message>
        <source>6 导联</source>
        <translation>6 leads</translation>
    </message>
    <message>
        <source>采样时间</source>
        <translation>Acquisition time</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>节律分析</source>
        <translation>Rhythm analysis</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation>min</translation>
    </message>
    <message>
        <source>自动诊断</source>
        <translation>Automatic diagnosis</translation>
    </message>
    <message>
        <source>起搏开关</source>
        <translation>Pacemaker detection</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>Minnesota code</translation>
    </message>
    <message>
        <source>导联体系</source>
        <translation>Lead system</translation>
    </message>
    <message>
        <source>单节律</source>
        <translation>Single rhythm lead</translation>
    </message>
    <message>
        <source>三节律</source>
        <translation>Three rhythm leads</translation>
    </message>
    <message>
        <source>导联标签</source>
        <translation>Lead labels</translation>
    </message>
    <message>
        <source>心电工作站常规心电配置未设置</source>
        <translation>The workstation's resting-ECG settings have not been set</translation>
    </message>
    <message>
        <source>关</source>
        <comment>switch</comment>
        <translation>OFF</translation>
    </message>
    <message>
        <source>开</source>
        <comment>switch</comment>
        <translation>ON</translation>
    </message>
</context>
<context>
    <name>EcgSetting</name>
    <message>
        <source>系统设置</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>采集</source>
        <translation>Acquisition</translation>
    </message>
    <message>
        <source>常规心电</source>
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
        <source>QT离散度</source>
        <translation>QT dispersion</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>HRV</translation>
    </message>
    <message>
        <source>预览/导出</source>
        <translation>Preview/Export</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>心电工作站未设置！</source>
        <translation>The ECG workstation is not set up!</translation>
    </message>
    <message>
        <source>采集设置保存失败！</source>
        <translation>The acquisition settings could not be saved!</translation>
    </message>
    <message>
        <source>常规心电设置保存失败！</source>
        <translation>The resting-ECG settings could not be saved!</translation>
    </message>
    <message>
        <source>预览/导出设置保存失败！</source>
        <translation>The preview/export settings could not be saved!</translation>
    </message>
</context>
<context>
    <name>SampleSetting</name>
    <message>
        <source>Orvo设备管理</source>
        <translation>Orvo devices</translation>
    </message>
    <message>
        <source>WIFI采集盒连接配置</source>
        <translation>Wi-Fi acquisition box pairing</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>ECG report</translation>
    </message>
    <message>
        <source>保存路径</source>
        <translation>Save path</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>心电采集</source>
        <translation>ECG acquisition</translation>
    </message>
    <message>
        <source>设备类型</source>
        <translation>Device type</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>获取</source>
        <translation>Get</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>串口号</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>设备版本信息</source>
        <translation>Device version</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Orvo系列</source>
        <translation>Orvo series</translation>
    </message>
    <message>
        <source>采集盒</source>
        <translation>Acquisition box</translation>
    </message>
    <message>
        <source>ZEL系列</source>
        <translation>ZEL series</translation>
    </message>
    <message>
        <source>WIFI采集盒</source>
        <translation>Wi-Fi acquisition box</translation>
    </message>
    <message>
        <source>ZEL采集盒</source>
        <translation>ZEL acquisition box</translation>
    </message>
    <message>
        <source>蓝牙采集盒</source>
        <translation>Bluetooth acquisition box</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>选择心电保存目录</source>
        <translation>Choose the ECG save folder</translation>
    </message>
    <message>
        <source>正在获取蓝牙采集盒软件版本，请等待……</source>
        <translation>Reading the Bluetooth box's software version, please wait…</translation>
    </message>
    <message>
        <source>连接失败，请检查适配器连接串口！</source>
        <translation>Connection failed, please check the adapter's serial port!</translation>
    </message>
    <message>
        <source>读取设备版本号超时！</source>
        <translation>Reading the device version timed out!</translation>
    </message>
    <message>
        <source>未填写串口号，采集设置未保存！</source>
        <translation>No serial port is given; the acquisition settings were not saved!</translation>
    </message>
    <message>
        <source>串口“%1”无法打开（%2），采集设置未保存！</source>
        <translation>The serial port "%1" cannot be opened (%2); the acquisition settings were not saved!</translation>
    </message>
</context>
<context>
    <name>AboutSetting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>演示数据：</source>
        <translation>Demonstration data:</translation>
    </message>
    <message>
        <source>发布版本： </source>
        <translation>Release: </translation>
    </message>
    <message>
        <source>完整版本： </source>
        <translation>Full version: </translation>
    </message>
    <message>
        <source>发布时间： </source>
        <translation>Release date: </translation>
    </message>
</context>
<context>
    <name>VcgSetting</name>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>TvcgSetting</name>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>VlpSetting</name>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>FcgSetting</name>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>QtdSetting</name>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>HrvSetting</name>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
</context>
</TS>
