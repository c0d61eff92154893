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
        <source>HL7模板文件格式异常！</source>
        <translation>Файл схеми HL7 пошкоджено!</translation>
    </message>
    <message>
        <source>HL7文件“%1”写入失败（%2）！</source>
        <translation>Не вдалося записати файл HL7 «%1» (%2)!</translation>
    </message>
</context>
<context>
    <name>SchemaFile</name>
    <message>
        <source>所在文件夹属于其他用户</source>
        <translation>його папка належить іншому користувачеві</translation>
    </message>
    <message>
        <source>属于其他用户</source>
        <translation>належить іншому користувачеві</translation>
    </message>
    <message>
        <source>所在文件夹可被其他用户修改</source>
        <translation>інші користувачі можуть змінювати його папку</translation>
    </message>
    <message>
        <source>可被其他用户修改</source>
        <translation>інші користувачі можуть його змінювати</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>не звичайний файл</translation>
    </message>
    <message>
        <source>大于%1 MiB</source>
        <translation>більший за %1 MiB</translation>
    </message>
    <message>
        <source>不是有效的UTF-8文本</source>
        <translation>не є коректним текстом UTF-8</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法读取（%2）！</source>
        <translation>Не вдалося прочитати файл схеми HL7 «%1» (%2)!</translation>
    </message>
    <message>
        <source>XML格式异常</source>
        <translation>некоректний XML</translation>
    </message>
    <message>
        <source>层次过深或内容过多</source>
        <translation>надто глибока вкладеність або надто великий обсяг</translation>
    </message>
    <message>
        <source>未包含“%1”</source>
        <translation>не містить «%1»</translation>
    </message>
</context>
</TS>
