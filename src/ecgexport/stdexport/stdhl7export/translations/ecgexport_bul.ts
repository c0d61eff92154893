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
        <source>HL7模板文件格式异常！</source>
        <translation>HL7 файлът със схема е повреден!</translation>
    </message>
    <message>
        <source>HL7文件“%1”写入失败（%2）！</source>
        <translation>HL7 файлът „%1“ не можа да бъде записан (%2)!</translation>
    </message>
</context>
<context>
    <name>SchemaFile</name>
    <message>
        <source>所在文件夹属于其他用户</source>
        <translation>папката му принадлежи на друг потребител</translation>
    </message>
    <message>
        <source>属于其他用户</source>
        <translation>принадлежи на друг потребител</translation>
    </message>
    <message>
        <source>所在文件夹可被其他用户修改</source>
        <translation>папката му може да се променя от други потребители</translation>
    </message>
    <message>
        <source>可被其他用户修改</source>
        <translation>може да се променя от други потребители</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>не е обикновен файл</translation>
    </message>
    <message>
        <source>大于%1 MiB</source>
        <translation>по-голям от %1 MiB</translation>
    </message>
    <message>
        <source>不是有效的UTF-8文本</source>
        <translation>не е валиден UTF-8 текст</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法读取（%2）！</source>
        <translation>HL7 файлът със схема „%1“ не можа да бъде прочетен (%2)!</translation>
    </message>
    <message>
        <source>XML格式异常</source>
        <translation>неправилно оформен XML</translation>
    </message>
    <message>
        <source>层次过深或内容过多</source>
        <translation>твърде дълбоко влагане или твърде голямо съдържание</translation>
    </message>
    <message>
        <source>未包含“%1”</source>
        <translation>не включва „%1“</translation>
    </message>
</context>
</TS>
