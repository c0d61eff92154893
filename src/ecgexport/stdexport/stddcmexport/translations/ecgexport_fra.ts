<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>EcgToDcm</name>
    <message>
        <source>DICOM 数据字典未加载，无法生成 DICOM 文件！</source>
        <translation>Le dictionnaire de données DICOM n'est pas chargé; aucun fichier DICOM ne peut être écrit!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不可写！</source>
        <translation>Le fichier DICOM “%1” est en lecture seule!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”已存在，未被替换！</source>
        <translation>Le fichier DICOM “%1” existe déjà et n’a pas été remplacé!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不是本次检查的文件！</source>
        <translation>Le fichier DICOM “%1” appartient à un autre examen!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”写入失败！</source>
        <translation>Échec de l'écriture du fichier DICOM “%1”!</translation>
    </message>
    <message>
        <source>DICOM 文件只支持常规心电和节律分析记录！</source>
        <translation>Les fichiers DICOM ne prennent en charge que les enregistrements d'ECG de repos et d'analyse du rythme!</translation>
    </message>
    <message>
        <source>DICOM 文件路径为空！</source>
        <translation>Aucun chemin de fichier DICOM indiqué!</translation>
    </message>
    <message>
        <source>标识 %1 有 %2 个字符，超过 DICOM 允许的 %3 个字符；标识不能截断，未写入 DICOM 文件！</source>
        <translation>L’identifiant %1 compte %2 caractères, plus que les %3 admis par DICOM ; un identifiant n’est jamais tronqué, aucun fichier DICOM n’a donc été écrit !</translation>
    </message>
    <message>
        <source>“%1”不是本次检查的文件，“%2”至“%3”也都已被其他文件占用；文件未被替换，未写入 DICOM 文件！</source>
        <translation>“%1” n’est pas le fichier de cet examen, et “%2” à “%3” sont aussi occupés par d’autres fichiers; aucun fichier n’a été remplacé et aucun fichier DICOM n’a été écrit!</translation>
    </message>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>Impossible de lire le fichier d'enregistrement ECG “%1”!</translation>
    </message>
    <message>
        <source>心电数据文件没有有效的采集时间！</source>
        <translation>L'enregistrement ECG n'a pas d'heure d'enregistrement valide!</translation>
    </message>
    <message>
        <source>心电数据文件没有波形数据！</source>
        <translation>L'enregistrement ECG ne contient aucun tracé!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数（%1）异常！</source>
        <translation>L'enregistrement ECG a un nombre de dérivations non valide (%1)!</translation>
    </message>
    <message>
        <source>心电数据文件的采样率（%1）异常！</source>
        <translation>L'enregistrement ECG a une fréquence d'échantillonnage non valide (%1)!</translation>
    </message>
    <message>
        <source>没有载入心电数据文件！</source>
        <translation>Aucun enregistrement ECG chargé!</translation>
    </message>
    <message>
        <source>节律分析记录的通道号（%1）不是导联范围内的通道！</source>
        <translation>Le canal (%1) de l'enregistrement de rythme ne correspond à aucune de ses dérivations!</translation>
    </message>
</context>
</TS>
