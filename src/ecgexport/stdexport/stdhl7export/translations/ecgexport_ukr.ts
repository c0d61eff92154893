<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>EcgToHl7</name>
    <message>
        <source>HL7文件导出已取消！</source>
        <translation>Експорт HL7 скасовано!</translation>
    </message>
    <message>
        <source>心电数据文件读取失败！</source>
        <translation>Не вдалося прочитати файл запису ЕКГ!</translation>
    </message>
    <message>
        <source>HL7文件只支持常规心电图和节律分析记录！</source>
        <translation>Файли HL7 підтримують лише записи ЕКГ спокою та аналізу ритму!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数异常！</source>
        <translation>Непідтримувана кількість відведень у файлі запису ЕКГ!</translation>
    </message>
    <message>
        <source>心电数据文件没有记录时间！</source>
        <translation>Файл запису ЕКГ не має часу запису!</translation>
    </message>
    <message>
        <source>HL7模板文件夹“%1”无法创建！</source>
        <translation>Не вдалося створити теку схем HL7 «%1»!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法写入（%2）！</source>
        <translation>Не вдалося записати файл схеми HL7 «%1» (%2)!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法读取！</source>
        <translation>Не вдалося прочитати файл схеми HL7 «%1»!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”缺失！</source>
        <translation>Файл схеми HL7 «%1» відсутній!</translation>
    </message>
    <message>
        <source>HL7模板文件格式异常！</source>
        <translation>Файл схеми HL7 пошкоджено!</translation>
    </message>
    <message>
        <source>HL7文件“%1”写入失败（%2）！</source>
        <translation>Не вдалося записати файл HL7 «%1» (%2)!</translation>
    </message>
</context>
</TS>
