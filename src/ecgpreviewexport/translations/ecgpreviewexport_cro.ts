<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>StdEcgExport</name>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>Datoteku EKG zapisa „%1” nije moguće pročitati!</translation>
    </message>
    <message>
        <source>没有可输出的心电数据！</source>
        <translation>Nema EKG zapisa za ispis!</translation>
    </message>
    <message>
        <source>打印机不可用！</source>
        <translation>Pisač nije dostupan!</translation>
    </message>
    <message>
        <source>报告打印失败！</source>
        <translation>Ispis nalaza nije uspio!</translation>
    </message>
    <message>
        <source>不支持的导出格式“%1”！</source>
        <translation>Nepodržan format izvoza „%1”!</translation>
    </message>
    <message>
        <source>报告文件“%1”写入失败！</source>
        <translation>Datoteku nalaza „%1” nije moguće zapisati!</translation>
    </message>
    <message>
        <source>报告图片生成失败！</source>
        <translation>Sliku nalaza nije moguće stvoriti!</translation>
    </message>
    <message>
        <source>报告图片“%1”读取失败！</source>
        <translation>Sliku nalaza „%1” nije moguće pročitati!</translation>
    </message>
</context>
<context>
    <name>StdEcgExportPaint</name>
    <message>
        <source>生成时间</source>
        <translation>Izrađeno</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Ispisano</translation>
    </message>
    <message>
        <source>心电图报告</source>
        <translation>EKG nalaz</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>编号</source>
        <translation>ID pacijenta</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Spol</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Dob</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Odjel</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Br. kreveta</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>Minnesota kod</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Zaključak</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Potvrdio i potpisao</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Vrijeme opisa</translation>
    </message>
    <message>
        <source>HR</source>
        <comment>printed page</comment>
        <translation>HR</translation>
    </message>
    <message>
        <source>PR</source>
        <comment>printed page</comment>
        <translation>PR</translation>
    </message>
    <message>
        <source>%1 bpm</source>
        <comment>printed page</comment>
        <translation>%1 /min</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <comment>printed page</comment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1/%2 ms</source>
        <comment>printed page</comment>
        <translation>%1/%2 ms</translation>
    </message>
    <message>
        <source>%1/%2 mV</source>
        <comment>printed page</comment>
        <translation>%1/%2 mV</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <comment>printed page</comment>
        <translation>%1 mV</translation>
    </message>
</context>
<context>
    <name>StdEcgPaint</name>
    <message>
        <source>关闭</source>
        <comment>setting off</comment>
        <translation>Isklj.</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Vrijeme snimanja</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <comment>filter frequency</comment>
        <translation>%1 Hz</translation>
    </message>
</context>
<context>
    <name>StdEcgZoomItem</name>
    <message>
        <source>鼠标双击进入波形预览界面</source>
        <translation>Dvaput kliknite za povratak na pretpregled krivulje</translation>
    </message>
</context>
</TS>
