<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>EcgToDcm</name>
    <message>
        <source>DICOM 数据字典未加载，无法生成 DICOM 文件！</source>
        <translation>Dicționarul de date DICOM nu este încărcat; nu se poate scrie niciun fișier DICOM!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不可写！</source>
        <translation>Fișierul DICOM „%1” este doar pentru citire!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”已存在，未被替换！</source>
        <translation>Fișierul DICOM „%1” există deja și nu a fost înlocuit!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不是本次检查的文件！</source>
        <translation>Fișierul DICOM „%1” aparține altei examinări!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”写入失败！</source>
        <translation>Scrierea fișierului DICOM „%1” a eșuat!</translation>
    </message>
    <message>
        <source>DICOM 文件只支持常规心电和节律分析记录！</source>
        <translation>Fișierele DICOM acceptă doar înregistrări ECG de repaus și de analiză a ritmului!</translation>
    </message>
    <message>
        <source>DICOM 文件路径为空！</source>
        <translation>Nu s-a indicat calea fișierului DICOM!</translation>
    </message>
    <message>
        <source>标识 %1 有 %2 个字符，超过 DICOM 允许的 %3 个字符；标识不能截断，未写入 DICOM 文件！</source>
        <translation>Identificatorul %1 are %2 caractere, mai mult decât cele %3 permise de DICOM; un identificator nu este niciodată trunchiat, așa că nu s-a scris niciun fișier DICOM!</translation>
    </message>
    <message>
        <source>“%1”不是本次检查的文件，“%2”至“%3”也都已被其他文件占用；文件未被替换，未写入 DICOM 文件！</source>
        <translation>„%1” nu este fișierul acestei examinări, iar de la „%2” la „%3” numele sunt ocupate tot de alte fișiere; niciun fișier nu a fost înlocuit și niciun fișier DICOM nu a fost scris!</translation>
    </message>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>Fișierul înregistrării ECG „%1” nu a putut fi citit!</translation>
    </message>
    <message>
        <source>心电数据文件没有有效的采集时间！</source>
        <translation>Înregistrarea ECG nu are o oră de achiziție validă!</translation>
    </message>
    <message>
        <source>心电数据文件没有波形数据！</source>
        <translation>Înregistrarea ECG nu conține traseu!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数（%1）异常！</source>
        <translation>Înregistrarea ECG are un număr invalid de derivații (%1)!</translation>
    </message>
    <message>
        <source>心电数据文件的采样率（%1）异常！</source>
        <translation>Înregistrarea ECG are o frecvență de eșantionare invalidă (%1)!</translation>
    </message>
    <message>
        <source>没有载入心电数据文件！</source>
        <translation>Nu este încărcată nicio înregistrare ECG!</translation>
    </message>
    <message>
        <source>节律分析记录的通道号（%1）不是导联范围内的通道！</source>
        <translation>Canalul (%1) al înregistrării de ritm nu este una dintre derivațiile sale!</translation>
    </message>
</context>
</TS>
