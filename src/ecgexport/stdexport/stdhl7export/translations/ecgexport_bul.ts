<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>EcgToHl7</name>
    <message>
        <source>HL7文件导出已取消！</source>
        <translation>Експортът в HL7 е отменен!</translation>
    </message>
    <message>
        <source>心电数据文件读取失败！</source>
        <translation>Файлът с ЕКГ запис не можа да бъде прочетен!</translation>
    </message>
    <message>
        <source>HL7文件只支持常规心电图和节律分析记录！</source>
        <translation>HL7 файловете поддържат само записи от ЕКГ в покой и анализ на ритъма!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数异常！</source>
        <translation>Файлът с ЕКГ запис има неподдържан брой отвеждания!</translation>
    </message>
    <message>
        <source>心电数据文件没有记录时间！</source>
        <translation>Файлът с ЕКГ запис няма време на запис!</translation>
    </message>
    <message>
        <source>HL7模板文件夹“%1”无法创建！</source>
        <translation>Папката със схеми HL7 „%1“ не можа да бъде създадена!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法写入（%2）！</source>
        <translation>HL7 файлът със схема „%1“ не можа да бъде записан (%2)!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法读取！</source>
        <translation>HL7 файлът със схема „%1“ не можа да бъде прочетен!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”缺失！</source>
        <translation>HL7 файлът със схема „%1“ липсва!</translation>
    </message>
    <message>
        <source>HL7模板文件格式异常！</source>
        <translation>HL7 файлът със схема е повреден!</translation>
    </message>
    <message>
        <source>HL7文件“%1”写入失败（%2）！</source>
        <translation>HL7 файлът „%1“ не можа да бъде записан (%2)!</translation>
    </message>
</context>
</TS>
