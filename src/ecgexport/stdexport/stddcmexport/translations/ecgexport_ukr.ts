<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>EcgToDcm</name>
    <message>
        <source>DICOM 数据字典未加载，无法生成 DICOM 文件！</source>
        <translation>Словник даних DICOM не завантажено, файл DICOM створити не можна!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不可写！</source>
        <translation>Файл DICOM «%1» доступний лише для читання!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”已存在，未被替换！</source>
        <translation>Файл DICOM «%1» вже існує і не був замінений!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不是本次检查的文件！</source>
        <translation>Файл DICOM «%1» належить до іншого обстеження!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”写入失败！</source>
        <translation>Не вдалося записати файл DICOM «%1»!</translation>
    </message>
    <message>
        <source>DICOM 文件只支持常规心电和节律分析记录！</source>
        <translation>Файли DICOM підтримують лише записи ЕКГ спокою та аналізу ритму!</translation>
    </message>
    <message>
        <source>DICOM 文件路径为空！</source>
        <translation>Не вказано шлях до файлу DICOM!</translation>
    </message>
    <message>
        <source>标识 %1 有 %2 个字符，超过 DICOM 允许的 %3 个字符；标识不能截断，未写入 DICOM 文件！</source>
        <translation>Ідентифікатор %1 має %2 символів, більше ніж %3, які дозволяє DICOM; ідентифікатор ніколи не обрізається, тому файл DICOM не записано!</translation>
    </message>
    <message>
        <source>“%1”不是本次检查的文件，“%2”至“%3”也都已被其他文件占用；文件未被替换，未写入 DICOM 文件！</source>
        <translation>«%1» не є файлом цього обстеження, а «%2»–«%3» також зайняті іншими файлами; жоден файл не замінено, файл DICOM не записано!</translation>
    </message>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>Не вдалося прочитати файл запису ЕКГ «%1»!</translation>
    </message>
    <message>
        <source>心电数据文件没有有效的采集时间！</source>
        <translation>Запис ЕКГ не має дійсного часу запису!</translation>
    </message>
    <message>
        <source>心电数据文件没有波形数据！</source>
        <translation>Запис ЕКГ не містить кривих!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数（%1）异常！</source>
        <translation>Неприпустима кількість відведень у записі ЕКГ (%1)!</translation>
    </message>
    <message>
        <source>心电数据文件的采样率（%1）异常！</source>
        <translation>Неприпустима частота дискретизації запису ЕКГ (%1)!</translation>
    </message>
    <message>
        <source>没有载入心电数据文件！</source>
        <translation>Запис ЕКГ не завантажено!</translation>
    </message>
    <message>
        <source>节律分析记录的通道号（%1）不是导联范围内的通道！</source>
        <translation>Канал (%1) запису ритму не є одним із його відведень!</translation>
    </message>
</context>
</TS>
