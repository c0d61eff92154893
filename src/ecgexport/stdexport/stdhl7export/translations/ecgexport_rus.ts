<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>EcgToHl7</name>
    <message>
        <source>HL7文件导出已取消！</source>
        <translation>Экспорт HL7 отменён!</translation>
    </message>
    <message>
        <source>心电数据文件读取失败！</source>
        <translation>Не удалось прочитать файл записи ЭКГ!</translation>
    </message>
    <message>
        <source>HL7文件只支持常规心电图和节律分析记录！</source>
        <translation>Файлы HL7 поддерживают только записи ЭКГ покоя и анализа ритма!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数异常！</source>
        <translation>Неподдерживаемое число отведений в файле записи ЭКГ!</translation>
    </message>
    <message>
        <source>心电数据文件没有记录时间！</source>
        <translation>В файле записи ЭКГ нет времени записи!</translation>
    </message>
    <message>
        <source>HL7模板文件夹“%1”无法创建！</source>
        <translation>Не удалось создать папку схем HL7 «%1»!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法写入（%2）！</source>
        <translation>Не удалось записать файл схемы HL7 «%1» (%2)!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法读取！</source>
        <translation>Не удалось прочитать файл схемы HL7 «%1»!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”缺失！</source>
        <translation>Файл схемы HL7 «%1» отсутствует!</translation>
    </message>
    <message>
        <source>HL7模板文件格式异常！</source>
        <translation>Файл схемы HL7 повреждён!</translation>
    </message>
    <message>
        <source>HL7文件“%1”写入失败（%2）！</source>
        <translation>Не удалось записать файл HL7 «%1» (%2)!</translation>
    </message>
</context>
</TS>
