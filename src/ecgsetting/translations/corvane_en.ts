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
        <translation>Automatic</translation>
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
        <translation>Spectrum ECG</translation>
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
        <translation>Off</translation>
    </message>
    <message>
        <source>纸速</source>
        <translation>Paper speed</translation>
    </message>
    <message>
        <source>5mm/s</source>
        <translation>5mm/s</translation>
    </message>
    <message>
        <source>6.25mm/s</source>
        <translation>6.25mm/s</translation>
    </message>
    <message>
        <source>10mm/s</source>
        <translation>10mm/s</translation>
    </message>
    <message>
        <source>12.5mm/s</source>
        <translation>12.5mm/s</translation>
    </message>
    <message>
        <source>25mm/s</source>
        <translation>25mm/s</translation>
    </message>
    <message>
        <source>50mm/s</source>
        <translation>50mm/s</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>1.25mm/mv</source>
        <translation>1.25mm/mv</translation>
    </message>
    <message>
        <source>2.5mm/mv</source>
        <translation>2.5mm/mv</translation>
    </message>
    <message>
        <source>5mm/mv</source>
        <translation>5mm/mv</translation>
    </message>
    <message>
        <source>10mm/mv</source>
        <translation>10mm/mv</translation>
    </message>
    <message>
        <source>20mm/mv</source>
        <translation>20mm/mv</translation>
    </message>
    <message>
        <source>40mm/mv</source>
        <translation>40mm/mv</translation>
    </message>
    <message>
        <source>12 导联布局</source>
        <translation>12-lead layout</translation>
    </message>
    <message>
        <source>3x4</source>
        <translation>3x4</translation>
    </message>
    <message>
        <source>3x4+1</source>
        <translation>3x4+1</translation>
    </message>
    <message>
        <source>3x4+3</source>
        <translation>3x4+3</translation>
    </message>
    <message>
        <source>6x2</source>
        <translation>6x2</translation>
    </message>
    <message>
        <source>6x2+1</source>
        <translation>6x2+1</translation>
    </message>
    <message>
        <source>12x1</source>
        <translation>12x1</translation>
    </message>
    <message>
        <source>18 导联布局</source>
        <translation>18-lead layout</translation>
    </message>
    <message>
        <source>6x3</source>
        <translation>6x3</translation>
    </message>
    <message>
        <source>6x3+1</source>
        <translation>6x3+1</translation>
    </message>
    <message>
        <source>9x2</source>
        <translation>9x2</translation>
    </message>
    <message>
        <source>9x2+1</source>
        <translation>9x2+1</translation>
    </message>
    <message>
        <source>15 导联布局</source>
        <translation>15-lead layout</translation>
    </message>
    <message>
        <source>5x3</source>
        <translation>5x3</translation>
    </message>
    <message>
        <source>5x3+1</source>
        <translation>5x3+1</translation>
    </message>
    <message>
        <source>6 导联布局</source>
        <translation>6-lead layout</translation>
    </message>
    <message>
        <source>6x1</source>
        <translation>6x1</translation>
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
        <translation>Standard</translation>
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
        <source>CABRERA</source>
        <translation>CABRERA</translation>
    </message>
</context>
</TS>
