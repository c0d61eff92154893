<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>StdEcgExport</name>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>Nie można odczytać pliku zapisu EKG „%1”!</translation>
    </message>
    <message>
        <source>没有可输出的心电数据！</source>
        <translation>Brak zapisu EKG do wydruku lub eksportu!</translation>
    </message>
    <message>
        <source>打印机不可用！</source>
        <translation>Drukarka jest niedostępna!</translation>
    </message>
    <message>
        <source>报告打印失败！</source>
        <translation>Drukowanie raportu nie powiodło się!</translation>
    </message>
    <message>
        <source>不支持的导出格式“%1”！</source>
        <translation>Nieobsługiwany format eksportu „%1”!</translation>
    </message>
    <message>
        <source>报告文件“%1”写入失败！</source>
        <translation>Nie można zapisać pliku raportu „%1”!</translation>
    </message>
    <message>
        <source>报告图片生成失败！</source>
        <translation>Nie można utworzyć obrazu raportu!</translation>
    </message>
    <message>
        <source>报告图片“%1”读取失败！</source>
        <translation>Nie można odczytać obrazu raportu „%1”!</translation>
    </message>
</context>
<context>
    <name>StdEcgExportPaint</name>
    <message>
        <source>生成时间</source>
        <translation>Utworzono</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Wydrukowano</translation>
    </message>
    <message>
        <source>心电图报告</source>
        <translation>Raport EKG</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>编号</source>
        <translation>ID pacjenta</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Płeć</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Wiek</translation>
    </message>
    <message>
        <source>科室</source>
        <translation>Oddział</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Nr łóżka</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>Kod Minnesota</translation>
    </message>
    <message>
        <source>诊断结果</source>
        <translation>Rozpoznanie</translation>
    </message>
    <message>
        <source>确认报告并签字</source>
        <translation>Zatwierdził i podpisał</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Czas opisu</translation>
    </message>
    <message>
        <source>HR</source>
        <comment>printed page</comment>
        <translation>HR</translation>
    </message>
    <message>
        <source>PR</source>
        <comment>printed page</comment>
        <translation>PR</translation>
    </message>
    <message>
        <source>%1 bpm</source>
        <comment>printed page</comment>
        <translation>%1 /min</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <comment>printed page</comment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1/%2 ms</source>
        <comment>printed page</comment>
        <translation>%1/%2 ms</translation>
    </message>
    <message>
        <source>%1/%2 mV</source>
        <comment>printed page</comment>
        <translation>%1/%2 mV</translation>
    </message>
    <message>
        <source>%1 mV</source>
        <comment>printed page</comment>
        <translation>%1 mV</translation>
    </message>
</context>
<context>
    <name>StdEcgPaint</name>
    <message>
        <source>关闭</source>
        <comment>setting off</comment>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Czas badania</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <comment>filter frequency</comment>
        <translation>%1 Hz</translation>
    </message>
</context>
<context>
    <name>StdEcgZoomItem</name>
    <message>
        <source>鼠标双击进入波形预览界面</source>
        <translation>Kliknij dwukrotnie, aby wrócić do podglądu przebiegu</translation>
    </message>
</context>
</TS>
