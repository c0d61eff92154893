<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>EcgToDcm</name>
    <message>
        <source>DICOM 数据字典未加载，无法生成 DICOM 文件！</source>
        <translation>DICOM речникът на данните не е зареден; не може да бъде създаден DICOM файл!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不可写！</source>
        <translation>DICOM файлът „%1“ е само за четене!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”已存在，未被替换！</source>
        <translation>DICOM файлът „%1“ вече съществува и не беше заменен!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不是本次检查的文件！</source>
        <translation>DICOM файлът „%1“ принадлежи на друго изследване!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”写入失败！</source>
        <translation>Записът на DICOM файла „%1“ е неуспешен!</translation>
    </message>
    <message>
        <source>DICOM 文件只支持常规心电和节律分析记录！</source>
        <translation>DICOM файловете поддържат само записи от ЕКГ в покой и анализ на ритъма!</translation>
    </message>
    <message>
        <source>DICOM 文件路径为空！</source>
        <translation>Не е зададен път за DICOM файла!</translation>
    </message>
    <message>
        <source>标识 %1 有 %2 个字符，超过 DICOM 允许的 %3 个字符；标识不能截断，未写入 DICOM 文件！</source>
        <translation>Идентификаторът %1 има %2 знака, повече от %3, позволени от DICOM; идентификатор никога не се съкращава, затова не е записан файл DICOM!</translation>
    </message>
    <message>
        <source>“%1”不是本次检查的文件，“%2”至“%3”也都已被其他文件占用；文件未被替换，未写入 DICOM 文件！</source>
        <translation>„%1“ не е файлът на това изследване, а от „%2“ до „%3“ имената също са заети от други файлове; никой файл не е заменен и не е записан DICOM файл!</translation>
    </message>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>Файлът с ЕКГ запис „%1“ не можа да бъде прочетен!</translation>
    </message>
    <message>
        <source>心电数据文件没有有效的采集时间！</source>
        <translation>ЕКГ записът няма валидно време на запис!</translation>
    </message>
    <message>
        <source>心电数据文件没有波形数据！</source>
        <translation>ЕКГ записът не съдържа криви!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数（%1）异常！</source>
        <translation>ЕКГ записът има невалиден брой отвеждания (%1)!</translation>
    </message>
    <message>
        <source>心电数据文件的采样率（%1）异常！</source>
        <translation>ЕКГ записът има невалидна честота на дискретизация (%1)!</translation>
    </message>
    <message>
        <source>没有载入心电数据文件！</source>
        <translation>Няма зареден ЕКГ запис!</translation>
    </message>
    <message>
        <source>节律分析记录的通道号（%1）不是导联范围内的通道！</source>
        <translation>Каналът (%1) на записа на ритъма не е едно от отвежданията му!</translation>
    </message>
</context>
</TS>
