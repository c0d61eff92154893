<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>EcgToDcm</name>
    <message>
        <source>DICOM 数据字典未加载，无法生成 DICOM 文件！</source>
        <translation>Il dizionario dati DICOM non è caricato; impossibile scrivere file DICOM!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不可写！</source>
        <translation>Il file DICOM «%1» è di sola lettura!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”已存在，未被替换！</source>
        <translation>Il file DICOM «%1» esiste già e non è stato sostituito!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不是本次检查的文件！</source>
        <translation>Il file DICOM «%1» appartiene a un altro esame!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”写入失败！</source>
        <translation>Scrittura del file DICOM «%1» non riuscita!</translation>
    </message>
    <message>
        <source>DICOM 文件只支持常规心电和节律分析记录！</source>
        <translation>I file DICOM supportano solo registrazioni di ECG a riposo e di analisi del ritmo!</translation>
    </message>
    <message>
        <source>DICOM 文件路径为空！</source>
        <translation>Nessun percorso per il file DICOM!</translation>
    </message>
    <message>
        <source>标识 %1 有 %2 个字符，超过 DICOM 允许的 %3 个字符；标识不能截断，未写入 DICOM 文件！</source>
        <translation>L’identificativo %1 ha %2 caratteri, più dei %3 ammessi da DICOM; un identificativo non viene mai troncato, quindi non è stato scritto alcun file DICOM!</translation>
    </message>
    <message>
        <source>“%1”不是本次检查的文件，“%2”至“%3”也都已被其他文件占用；文件未被替换，未写入 DICOM 文件！</source>
        <translation>«%1» non è il file di questo esame, e anche i nomi da «%2» a «%3» sono occupati da altri file; nessun file è stato sostituito e nessun file DICOM è stato scritto!</translation>
    </message>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>Impossibile leggere il file di registrazione ECG «%1»!</translation>
    </message>
    <message>
        <source>心电数据文件没有有效的采集时间！</source>
        <translation>La registrazione ECG non ha un'ora di registrazione valida!</translation>
    </message>
    <message>
        <source>心电数据文件没有波形数据！</source>
        <translation>La registrazione ECG non contiene tracciati!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数（%1）异常！</source>
        <translation>La registrazione ECG ha un numero di derivazioni non valido (%1)!</translation>
    </message>
    <message>
        <source>心电数据文件的采样率（%1）异常！</source>
        <translation>La registrazione ECG ha una frequenza di campionamento non valida (%1)!</translation>
    </message>
    <message>
        <source>没有载入心电数据文件！</source>
        <translation>Nessuna registrazione ECG caricata!</translation>
    </message>
    <message>
        <source>节律分析记录的通道号（%1）不是导联范围内的通道！</source>
        <translation>Il canale (%1) della registrazione del ritmo non è una delle sue derivazioni!</translation>
    </message>
</context>
</TS>
