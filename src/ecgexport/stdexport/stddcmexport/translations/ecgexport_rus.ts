<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>EcgToDcm</name>
    <message>
        <source>DICOM 数据字典未加载，无法生成 DICOM 文件！</source>
        <translation>Словарь данных DICOM не загружен, файл DICOM создать нельзя!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不可写！</source>
        <translation>Файл DICOM «%1» доступен только для чтения!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”已存在，未被替换！</source>
        <translation>Файл DICOM «%1» уже существует и не был заменён!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不是本次检查的文件！</source>
        <translation>Файл DICOM «%1» относится к другому исследованию!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”写入失败！</source>
        <translation>Не удалось записать файл DICOM «%1»!</translation>
    </message>
    <message>
        <source>DICOM 文件只支持常规心电和节律分析记录！</source>
        <translation>Файлы DICOM поддерживают только записи ЭКГ покоя и анализа ритма!</translation>
    </message>
    <message>
        <source>DICOM 文件路径为空！</source>
        <translation>Не указан путь к файлу DICOM!</translation>
    </message>
    <message>
        <source>标识 %1 有 %2 个字符，超过 DICOM 允许的 %3 个字符；标识不能截断，未写入 DICOM 文件！</source>
        <translation>Идентификатор %1 содержит %2 символов, больше, чем %3, допустимых в DICOM; идентификатор никогда не обрезается, поэтому файл DICOM не записан!</translation>
    </message>
    <message>
        <source>“%1”不是本次检查的文件，“%2”至“%3”也都已被其他文件占用；文件未被替换，未写入 DICOM 文件！</source>
        <translation>«%1» не является файлом этого исследования, а «%2»–«%3» тоже заняты другими файлами; ни один файл не заменён, файл DICOM не записан!</translation>
    </message>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>Не удалось прочитать файл записи ЭКГ «%1»!</translation>
    </message>
    <message>
        <source>心电数据文件没有有效的采集时间！</source>
        <translation>В записи ЭКГ нет действительного времени записи!</translation>
    </message>
    <message>
        <source>心电数据文件没有波形数据！</source>
        <translation>Запись ЭКГ не содержит кривых!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数（%1）异常！</source>
        <translation>Недопустимое число отведений в записи ЭКГ (%1)!</translation>
    </message>
    <message>
        <source>心电数据文件的采样率（%1）异常！</source>
        <translation>Недопустимая частота дискретизации записи ЭКГ (%1)!</translation>
    </message>
    <message>
        <source>没有载入心电数据文件！</source>
        <translation>Запись ЭКГ не загружена!</translation>
    </message>
    <message>
        <source>节律分析记录的通道号（%1）不是导联范围内的通道！</source>
        <translation>Канал (%1) записи ритма не является одним из её отведений!</translation>
    </message>
</context>
</TS>
