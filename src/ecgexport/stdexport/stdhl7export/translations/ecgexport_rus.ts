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
        <source>HL7模板文件格式异常！</source>
        <translation>Файл схемы HL7 повреждён!</translation>
    </message>
    <message>
        <source>HL7文件“%1”写入失败（%2）！</source>
        <translation>Не удалось записать файл HL7 «%1» (%2)!</translation>
    </message>
</context>
<context>
    <name>SchemaFile</name>
    <message>
        <source>所在文件夹属于其他用户</source>
        <translation>его папка принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>属于其他用户</source>
        <translation>принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>所在文件夹可被其他用户修改</source>
        <translation>другие пользователи могут изменять его папку</translation>
    </message>
    <message>
        <source>可被其他用户修改</source>
        <translation>другие пользователи могут его изменять</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>大于%1 MiB</source>
        <translation>больше %1 MiB</translation>
    </message>
    <message>
        <source>不是有效的UTF-8文本</source>
        <translation>не является корректным текстом UTF-8</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法读取（%2）！</source>
        <translation>Не удалось прочитать файл схемы HL7 «%1» (%2)!</translation>
    </message>
    <message>
        <source>XML格式异常</source>
        <translation>некорректный XML</translation>
    </message>
    <message>
        <source>层次过深或内容过多</source>
        <translation>слишком глубокая вложенность или слишком большой объём</translation>
    </message>
    <message>
        <source>未包含“%1”</source>
        <translation>не включает «%1»</translation>
    </message>
</context>
</TS>
