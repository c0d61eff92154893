<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>EcgToHl7</name>
    <message>
        <source>HL7文件导出已取消！</source>
        <translation>Exportul HL7 a fost anulat!</translation>
    </message>
    <message>
        <source>心电数据文件读取失败！</source>
        <translation>Fișierul înregistrării ECG nu a putut fi citit!</translation>
    </message>
    <message>
        <source>HL7文件只支持常规心电图和节律分析记录！</source>
        <translation>Fișierele HL7 acceptă doar înregistrări ECG de repaus și de analiză a ritmului!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数异常！</source>
        <translation>Fișierul înregistrării ECG are un număr neacceptat de derivații!</translation>
    </message>
    <message>
        <source>心电数据文件没有记录时间！</source>
        <translation>Fișierul înregistrării ECG nu are oră de achiziție!</translation>
    </message>
    <message>
        <source>HL7模板文件夹“%1”无法创建！</source>
        <translation>Dosarul de șabloane HL7 „%1” nu a putut fi creat!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法写入（%2）！</source>
        <translation>Fișierul șablon HL7 „%1” nu a putut fi scris (%2)!</translation>
    </message>
    <message>
        <source>HL7模板文件格式异常！</source>
        <translation>Fișierul șablon HL7 are un format invalid!</translation>
    </message>
    <message>
        <source>HL7文件“%1”写入失败（%2）！</source>
        <translation>Fișierul HL7 „%1” nu a putut fi scris (%2)!</translation>
    </message>
</context>
<context>
    <name>SchemaFile</name>
    <message>
        <source>所在文件夹属于其他用户</source>
        <translation>dosarul său aparține altui utilizator</translation>
    </message>
    <message>
        <source>属于其他用户</source>
        <translation>aparține altui utilizator</translation>
    </message>
    <message>
        <source>所在文件夹可被其他用户修改</source>
        <translation>dosarul său poate fi modificat de alți utilizatori</translation>
    </message>
    <message>
        <source>可被其他用户修改</source>
        <translation>poate fi modificat de alți utilizatori</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>nu este un fișier obișnuit</translation>
    </message>
    <message>
        <source>大于%1 MiB</source>
        <translation>mai mare de %1 MiB</translation>
    </message>
    <message>
        <source>不是有效的UTF-8文本</source>
        <translation>nu este text UTF-8 valid</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法读取（%2）！</source>
        <translation>Fișierul șablon HL7 „%1” nu a putut fi citit (%2)!</translation>
    </message>
    <message>
        <source>XML格式异常</source>
        <translation>XML formatat greșit</translation>
    </message>
    <message>
        <source>层次过深或内容过多</source>
        <translation>imbricare prea adâncă sau conținut prea mare</translation>
    </message>
    <message>
        <source>未包含“%1”</source>
        <translation>nu include „%1”</translation>
    </message>
</context>
</TS>
