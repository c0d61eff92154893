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
</context>
<context>
    <name>EcgStdSample</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Recording time</translation>
    </message>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 s)</translation>
    </message>
    <message>
        <source>预采集</source>
        <translation>Pre-sample</translation>
    </message>
    <message>
        <source>采集</source>
        <comment>start recording button</comment>
        <translation>Record</translation>
    </message>
    <message>
        <source>滤波</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>连接Orvo设备失败！</source>
        <translation>Could not connect to the Orvo device!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常！</source>
        <translation>ECG data from the Orvo device are faulty!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常，常见原因: </source>
        <translation>ECG data from the Orvo device are faulty. Common causes: </translation>
    </message>
    <message>
        <source>Orvo设备发送心电数据服务异常</source>
        <translation>The Orvo device&apos;s ECG data service is not working</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Network fault</translation>
    </message>
    <message>
        <source>连接采集盒失败！</source>
        <translation>Could not connect to the acquisition box!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常！</source>
        <translation>Data from the acquisition box are faulty!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常，常见原因: </source>
        <translation>Data from the acquisition box are faulty. Common causes: </translation>
    </message>
    <message>
        <source>采集盒工作异常</source>
        <translation>The acquisition box is not working properly</translation>
    </message>
    <message>
        <source>通信异常</source>
        <translation>Communication fault</translation>
    </message>
    <message>
        <source>连接ZEL系列设备失败！</source>
        <translation>Could not connect to the ZEL series device!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常！</source>
        <translation>Data from the ZEL series device are faulty!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常，常见原因: </source>
        <translation>Data from the ZEL series device are faulty. Common causes: </translation>
    </message>
    <message>
        <source>ZEL系列设备工作异常</source>
        <translation>The ZEL series device is not working properly</translation>
    </message>
    <message>
        <source>连接WIFI采集盒失败！</source>
        <translation>Could not connect to the Wi-Fi acquisition box!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常！</source>
        <translation>Data from the Wi-Fi acquisition box are faulty!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常，常见原因: </source>
        <translation>Data from the Wi-Fi acquisition box are faulty. Common causes: </translation>
    </message>
    <message>
        <source>WIFI采集盒工作异常</source>
        <translation>The Wi-Fi acquisition box is not working properly</translation>
    </message>
    <message>
        <source>连接ZEL采集盒失败！</source>
        <translation>Could not connect to the ZEL acquisition box!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常！</source>
        <translation>Data from the ZEL acquisition box are faulty!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常，常见原因: </source>
        <translation>Data from the ZEL acquisition box are faulty. Common causes: </translation>
    </message>
    <message>
        <source>ZEL采集盒工作异常</source>
        <translation>The ZEL acquisition box is not working properly</translation>
    </message>
    <message>
        <source>连接蓝牙采集盒失败！</source>
        <translation>Could not connect to the Bluetooth acquisition box!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常！</source>
        <translation>Data from the Bluetooth acquisition box are faulty!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常，常见原因: </source>
        <translation>Data from the Bluetooth acquisition box are faulty. Common causes: </translation>
    </message>
    <message>
        <source>蓝牙采集盒工作异常</source>
        <translation>The Bluetooth acquisition box is not working properly</translation>
    </message>
    <message>
        <source>未选择采集设备！</source>
        <translation>No acquisition device is chosen!</translation>
    </message>
    <message>
        <source>本机端口%1已被其他程序占用，设备无法启动。</source>
        <translation>Local port %1 is in use by another program: the device cannot start.</translation>
    </message>
    <message>
        <source>采集界面设置保存失败！</source>
        <translation>The acquisition screen settings could not be saved!</translation>
    </message>
    <message>
        <source>ZEL系列心电图机预采样完成</source>
        <translation>Pre-sample of the ZEL series electrocardiograph finished</translation>
    </message>
    <message>
        <source>WIFI采集盒连接完成</source>
        <translation>Wi-Fi acquisition box connected</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>导联线不在位或脱落</source>
        <translation>Lead wires are not attached or have come off</translation>
    </message>
    <message>
        <source>开始采集心电图数据</source>
        <translation>Started recording ECG data</translation>
    </message>
    <message>
        <source>停止采集心电图数据</source>
        <translation>Stopped recording ECG data</translation>
    </message>
    <message>
        <source>采集心电图数据完成</source>
        <translation>Finished recording ECG data</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>数据位</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>停止位</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>校验位</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>主机</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>获取存储介质容量失败！</source>
        <translation>Could not read the capacity of the storage medium!</translation>
    </message>
    <message>
        <source>存储数据媒介达</source>
        <translation>Storage medium used:</translation>
    </message>
    <message>
        <source>存储数据媒介达 %1，  请删除或者转移数据！</source>
        <translation>Storage medium used: %1. Please delete or move data!</translation>
    </message>
    <message>
        <source>输入信号过大！</source>
        <translation>Input signal too large!</translation>
    </message>
    <message>
        <source>修改采集界面纸速</source>
        <translation>Changed the acquisition screen paper speed</translation>
    </message>
    <message>
        <source>修改采集界面增益</source>
        <translation>Changed the acquisition screen gain</translation>
    </message>
    <message>
        <source>修改采集界面布局</source>
        <translation>Changed the acquisition screen layout</translation>
    </message>
    <message>
        <source>肢导：</source>
        <translation>Limb leads: </translation>
    </message>
    <message>
        <source>胸导：</source>
        <translation>Chest leads: </translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>心动过缓</source>
        <translation>Bradycardia</translation>
    </message>
    <message>
        <source>心动过速</source>
        <translation>Tachycardia</translation>
    </message>
    <message>
        <source>滤波稳定中…</source>
        <translation>Filters settling…</translation>
    </message>
    <message>
        <source>心动正常</source>
        <translation>Normal rate</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>常规心电采集</source>
        <translation>Resting ECG acquisition</translation>
    </message>
    <message>
        <source>】</source>
        <translation>] </translation>
    </message>
    <message>
        <source>修改滤波设置</source>
        <translation>Changed the filter settings</translation>
    </message>
    <message>
        <source>导联提示</source>
        <translation>Lead placement</translation>
    </message>
    <message>
        <source>查看导联提示</source>
        <translation>Viewed the lead placement</translation>
    </message>
    <message>
        <source>保存心电图数据</source>
        <translation>Save the ECG data</translation>
    </message>
    <message>
        <source>设备未连接，正在尝试重新连接……</source>
        <translation>Device not connected, trying to reconnect…</translation>
    </message>
    <message>
        <source>设备恢复后本页会自动重新连接。</source>
        <translation>The page reconnects by itself when the device is back.</translation>
    </message>
    <message>
        <source>若设备的串口或地址已改变，请在“系统设置”的“采集”页重新选择。</source>
        <translation>If the device's serial port or address has changed, choose it again on the "Acquisition" page of the system settings.</translation>
    </message>
    <message>
        <source>连接WIFI采集盒</source>
        <translation>Connecting the Wi-Fi acquisition box</translation>
    </message>
    <message>
        <source>采集设备未连接，无法开始采集！</source>
        <translation>The acquisition device is not connected: the recording cannot start!</translation>
    </message>
    <message>
        <source>采集设备连接中断，本次采集的数据已丢弃！</source>
        <translation>The connection to the acquisition device was lost: this recording was discarded!</translation>
    </message>
    <message>
        <source>采集心电图数据</source>
        <translation>Recording ECG data</translation>
    </message>
    <message>
        <source>WIFI采集盒未连接，请按“连接”。</source>
        <translation>The Wi-Fi acquisition box is not connected: press "Connect".</translation>
    </message>
    <message>
        <source>连接%1</source>
        <translation>Connecting %1</translation>
    </message>
    <message>
        <source>接收%1心电数据</source>
        <translation>Receiving ECG data from %1</translation>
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
