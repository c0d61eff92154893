<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>EcgExport</name>
    <message>
        <source>报告编号：</source>
        <translation>Br. nalaza:</translation>
    </message>
    <message>
        <source>导出进度：</source>
        <translation>Napredak:</translation>
    </message>
    <message>
        <source>未导出数：</source>
        <translation>Preostalo:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>心电文件导出</source>
        <translation>Izvoz EKG datoteka</translation>
    </message>
    <message>
        <source>正在取消报告导出，请等待…</source>
        <translation>Otkazivanje izvoza nalaza, pričekajte…</translation>
    </message>
    <message>
        <source>心电报告格式异常或不是常规心电！</source>
        <translation>EKG nalaz je oštećen ili nije EKG u mirovanju!</translation>
    </message>
    <message>
        <source>以下心电报告文件导出失败：</source>
        <translation>Sljedeće datoteke EKG nalaza nisu izvezene:</translation>
    </message>
    <message>
        <source>正在导出 %1 份心电报告，请等待…</source>
        <translation>Izvoz EKG nalaza (%1) u tijeku, pričekajte…</translation>
    </message>
    <message>
        <source>未勾选导出格式：只把心电记录文件复制到导出目录。</source>
        <translation>Nijedan format nije označen: u mapu za izvoz zapisuje se samo kopija datoteke zapisa.</translation>
    </message>
    <message>
        <source>已导出以下文件：</source>
        <translation>Izvezene su ove datoteke:</translation>
    </message>
</context>
<context>
    <name>EcgExportThread</name>
    <message>
        <source>心电报告不是常规心电！</source>
        <translation>EKG nalaz nije EKG u mirovanju!</translation>
    </message>
</context>
<context>
    <name>StdExport</name>
    <message>
        <source>导出格式不可用！</source>
        <translation>Format izvoza nije dostupan!</translation>
    </message>
    <message>
        <source>导出设置异常！</source>
        <translation>Postavke izvoza su neispravne!</translation>
    </message>
    <message>
        <source>保存心电临时文件失败！</source>
        <translation>Spremanje privremene EKG datoteke nije uspjelo!</translation>
    </message>
    <message>
        <source>诊断数据格式异常！</source>
        <translation>Podaci opisa su neispravni!</translation>
    </message>
    <message>
        <source>心电文件打开失败！</source>
        <translation>Otvaranje EKG datoteke nije uspjelo!</translation>
    </message>
    <message>
        <source>导出路径为空！</source>
        <translation>Mapa za izvoz nije postavljena!</translation>
    </message>
    <message>
        <source>无法创建导出目录！</source>
        <translation>Mapu za izvoz nije moguće stvoriti!</translation>
    </message>
    <message>
        <source>导出文件不在导出目录内！</source>
        <translation>Datoteka za izvoz nalazi se izvan mape za izvoz!</translation>
    </message>
    <message>
        <source>DICOM 文件已写入，但以下字段过长，已截断：%1</source>
        <translation>DICOM datoteka je zapisana, ali ove su vrijednosti bile preduge i skraćene su: %1</translation>
    </message>
    <message>
        <source>该文件不是本次检查的文件，未被替换；本次检查的 DICOM 文件已写入“%1”。</source>
        <translation>Ova datoteka ne pripada ovoj pretrazi i nije zamijenjena; DICOM datoteka ove pretrage zapisana je kao „%1”.</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>nedovoljno memorije</translation>
    </message>
    <message>
        <source>导出时出错（%1）！</source>
        <translation>Pogreška izvoza (%1)!</translation>
    </message>
</context>
<context>
    <name>StdTextExport</name>
    <message>
        <source>文本模板文件格式异常！</source>
        <translation>Tekstni predložak je neispravan!</translation>
    </message>
    <message>
        <source>心电文件未打开！</source>
        <translation>Nijedna EKG datoteka nije otvorena!</translation>
    </message>
    <message>
        <source>文本模板文件读取失败！</source>
        <translation>Čitanje tekstnog predloška nije uspjelo!</translation>
    </message>
</context>
</TS>
