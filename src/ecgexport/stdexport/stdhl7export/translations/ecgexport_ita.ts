<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>EcgToHl7</name>
    <message>
        <source>HL7文件导出已取消！</source>
        <translation>L'esportazione HL7 è stata annullata!</translation>
    </message>
    <message>
        <source>心电数据文件读取失败！</source>
        <translation>Impossibile leggere il file di registrazione ECG!</translation>
    </message>
    <message>
        <source>HL7文件只支持常规心电图和节律分析记录！</source>
        <translation>I file HL7 supportano solo registrazioni di ECG standard e di analisi del ritmo!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数异常！</source>
        <translation>Il file di registrazione ECG ha un numero di derivazioni non supportato!</translation>
    </message>
    <message>
        <source>心电数据文件没有记录时间！</source>
        <translation>Il file di registrazione ECG non ha un'ora di registrazione!</translation>
    </message>
    <message>
        <source>HL7模板文件夹“%1”无法创建！</source>
        <translation>Impossibile creare la cartella degli schemi HL7 «%1»!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法写入（%2）！</source>
        <translation>Impossibile scrivere il file schema HL7 «%1» (%2)!</translation>
    </message>
    <message>
        <source>HL7模板文件格式异常！</source>
        <translation>Il file schema HL7 è danneggiato!</translation>
    </message>
    <message>
        <source>HL7文件“%1”写入失败（%2）！</source>
        <translation>Impossibile scrivere il file HL7 «%1» (%2)!</translation>
    </message>
</context>
<context>
    <name>SchemaFile</name>
    <message>
        <source>所在文件夹属于其他用户</source>
        <translation>la sua cartella appartiene a un altro utente</translation>
    </message>
    <message>
        <source>属于其他用户</source>
        <translation>appartiene a un altro utente</translation>
    </message>
    <message>
        <source>所在文件夹可被其他用户修改</source>
        <translation>la sua cartella è modificabile da altri utenti</translation>
    </message>
    <message>
        <source>可被其他用户修改</source>
        <translation>modificabile da altri utenti</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>大于%1 MiB</source>
        <translation>più grande di %1 MiB</translation>
    </message>
    <message>
        <source>不是有效的UTF-8文本</source>
        <translation>non è testo UTF-8 valido</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法读取（%2）！</source>
        <translation>Impossibile leggere il file schema HL7 «%1» (%2)!</translation>
    </message>
    <message>
        <source>XML格式异常</source>
        <translation>XML non ben formato</translation>
    </message>
    <message>
        <source>层次过深或内容过多</source>
        <translation>annidamento troppo profondo o contenuto troppo grande</translation>
    </message>
    <message>
        <source>未包含“%1”</source>
        <translation>non include «%1»</translation>
    </message>
</context>
</TS>
