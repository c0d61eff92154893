<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>EcgExport</name>
    <message>
        <source>报告编号：</source>
        <translation>Nr raportu:</translation>
    </message>
    <message>
        <source>导出进度：</source>
        <translation>Postęp:</translation>
    </message>
    <message>
        <source>未导出数：</source>
        <translation>Pozostało:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>心电文件导出</source>
        <translation>Eksport plików EKG</translation>
    </message>
    <message>
        <source>正在取消报告导出，请等待…</source>
        <translation>Anulowanie eksportu raportów, proszę czekać…</translation>
    </message>
    <message>
        <source>心电报告格式异常或不是常规心电！</source>
        <translation>Raport EKG jest uszkodzony lub nie jest EKG spoczynkowym!</translation>
    </message>
    <message>
        <source>以下心电报告文件导出失败：</source>
        <translation>Nie wyeksportowano następujących plików raportów EKG:</translation>
    </message>
    <message>
        <source>正在导出 %1 份心电报告，请等待…</source>
        <translation>Eksportowanie raportów EKG (%1), proszę czekać…</translation>
    </message>
    <message>
        <source>未勾选导出格式：只把心电记录文件复制到导出目录。</source>
        <translation>Nie zaznaczono żadnego formatu: do folderu eksportu zostanie zapisana tylko kopia pliku zapisu.</translation>
    </message>
    <message>
        <source>已导出以下文件：</source>
        <translation>Wyeksportowano te pliki:</translation>
    </message>
</context>
<context>
    <name>EcgExportThread</name>
    <message>
        <source>心电报告不是常规心电！</source>
        <translation>Raport EKG nie jest EKG spoczynkowym!</translation>
    </message>
</context>
<context>
    <name>StdExport</name>
    <message>
        <source>导出格式不可用！</source>
        <translation>Format eksportu jest niedostępny!</translation>
    </message>
    <message>
        <source>导出设置异常！</source>
        <translation>Ustawienia eksportu są nieprawidłowe!</translation>
    </message>
    <message>
        <source>保存心电临时文件失败！</source>
        <translation>Nie udało się zapisać tymczasowego pliku EKG!</translation>
    </message>
    <message>
        <source>诊断数据格式异常！</source>
        <translation>Dane opisu są nieprawidłowe!</translation>
    </message>
    <message>
        <source>心电文件打开失败！</source>
        <translation>Nie udało się otworzyć pliku EKG!</translation>
    </message>
    <message>
        <source>导出路径为空！</source>
        <translation>Nie ustawiono folderu eksportu!</translation>
    </message>
    <message>
        <source>无法创建导出目录！</source>
        <translation>Nie można utworzyć folderu eksportu!</translation>
    </message>
    <message>
        <source>导出文件不在导出目录内！</source>
        <translation>Plik eksportu leży poza folderem eksportu!</translation>
    </message>
    <message>
        <source>DICOM 文件已写入，但以下字段过长，已截断：%1</source>
        <translation>Plik DICOM został zapisany, ale te wartości były za długie i zostały skrócone: %1</translation>
    </message>
    <message>
        <source>该文件不是本次检查的文件，未被替换；本次检查的 DICOM 文件已写入“%1”。</source>
        <translation>Ten plik nie należy do tego badania i nie został zastąpiony; plik DICOM tego badania zapisano jako „%1”.</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>brak pamięci</translation>
    </message>
    <message>
        <source>导出时出错（%1）！</source>
        <translation>Błąd eksportu (%1)!</translation>
    </message>
</context>
<context>
    <name>StdTextExport</name>
    <message>
        <source>文本模板文件格式异常！</source>
        <translation>Szablon tekstowy jest nieprawidłowy!</translation>
    </message>
    <message>
        <source>心电文件未打开！</source>
        <translation>Nie otwarto pliku EKG!</translation>
    </message>
    <message>
        <source>文本模板文件读取失败！</source>
        <translation>Nie udało się odczytać szablonu tekstowego!</translation>
    </message>
</context>
</TS>
