<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>EcgToHl7</name>
    <message>
        <source>HL7文件导出已取消！</source>
        <translation>Eksport HL7 został anulowany!</translation>
    </message>
    <message>
        <source>心电数据文件读取失败！</source>
        <translation>Nie można odczytać pliku zapisu EKG!</translation>
    </message>
    <message>
        <source>HL7文件只支持常规心电图和节律分析记录！</source>
        <translation>Pliki HL7 obsługują tylko zapisy EKG spoczynkowego i analizy rytmu!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数异常！</source>
        <translation>Plik zapisu EKG ma nieobsługiwaną liczbę odprowadzeń!</translation>
    </message>
    <message>
        <source>心电数据文件没有记录时间！</source>
        <translation>Plik zapisu EKG nie zawiera czasu wykonania!</translation>
    </message>
    <message>
        <source>HL7模板文件夹“%1”无法创建！</source>
        <translation>Nie można utworzyć folderu szablonów HL7 „%1”!</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法写入（%2）！</source>
        <translation>Nie można zapisać pliku szablonu HL7 „%1” (%2)!</translation>
    </message>
    <message>
        <source>HL7模板文件格式异常！</source>
        <translation>Plik szablonu HL7 ma nieprawidłowy format!</translation>
    </message>
    <message>
        <source>HL7文件“%1”写入失败（%2）！</source>
        <translation>Nie można zapisać pliku HL7 „%1” (%2)!</translation>
    </message>
</context>
<context>
    <name>SchemaFile</name>
    <message>
        <source>所在文件夹属于其他用户</source>
        <translation>jego folder należy do innego użytkownika</translation>
    </message>
    <message>
        <source>属于其他用户</source>
        <translation>należy do innego użytkownika</translation>
    </message>
    <message>
        <source>所在文件夹可被其他用户修改</source>
        <translation>inni użytkownicy mogą zmieniać jego folder</translation>
    </message>
    <message>
        <source>可被其他用户修改</source>
        <translation>inni użytkownicy mogą go zmieniać</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>大于%1 MiB</source>
        <translation>większy niż %1 MiB</translation>
    </message>
    <message>
        <source>不是有效的UTF-8文本</source>
        <translation>nie jest poprawnym tekstem UTF-8</translation>
    </message>
    <message>
        <source>HL7模板文件“%1”无法读取（%2）！</source>
        <translation>Nie można odczytać pliku szablonu HL7 „%1” (%2)!</translation>
    </message>
    <message>
        <source>XML格式异常</source>
        <translation>niepoprawny XML</translation>
    </message>
    <message>
        <source>层次过深或内容过多</source>
        <translation>zbyt głębokie zagnieżdżenie lub zbyt duża zawartość</translation>
    </message>
    <message>
        <source>未包含“%1”</source>
        <translation>nie dołącza „%1”</translation>
    </message>
</context>
</TS>
