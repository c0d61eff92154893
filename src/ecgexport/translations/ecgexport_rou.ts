<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>EcgExport</name>
    <message>
        <source>报告编号：</source>
        <translation>Nr. raport:</translation>
    </message>
    <message>
        <source>导出进度：</source>
        <translation>Progres:</translation>
    </message>
    <message>
        <source>未导出数：</source>
        <translation>Rămase:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>心电文件导出</source>
        <translation>Export fișiere ECG</translation>
    </message>
    <message>
        <source>正在取消报告导出，请等待…</source>
        <translation>Se anulează exportul rapoartelor, vă rugăm așteptați…</translation>
    </message>
    <message>
        <source>心电报告格式异常或不是常规心电！</source>
        <translation>Raportul ECG este deteriorat sau nu este un ECG de repaus!</translation>
    </message>
    <message>
        <source>以下心电报告文件导出失败：</source>
        <translation>Următoarele fișiere de raport ECG nu au fost exportate:</translation>
    </message>
    <message>
        <source>正在导出 %1 份心电报告，请等待…</source>
        <translation>Se exportă rapoartele ECG (%1), vă rugăm așteptați…</translation>
    </message>
    <message>
        <source>未勾选导出格式：只把心电记录文件复制到导出目录。</source>
        <translation>Niciun format nu este bifat: în dosarul de export se scrie doar o copie a fișierului de înregistrare.</translation>
    </message>
    <message>
        <source>已导出以下文件：</source>
        <translation>Au fost exportate aceste fișiere:</translation>
    </message>
</context>
<context>
    <name>EcgExportThread</name>
    <message>
        <source>心电报告不是常规心电！</source>
        <translation>Raportul ECG nu este un ECG de repaus!</translation>
    </message>
</context>
<context>
    <name>StdExport</name>
    <message>
        <source>导出格式不可用！</source>
        <translation>Formatul de export nu este disponibil!</translation>
    </message>
    <message>
        <source>导出设置异常！</source>
        <translation>Setările de export sunt invalide!</translation>
    </message>
    <message>
        <source>保存心电临时文件失败！</source>
        <translation>Salvarea fișierului ECG temporar a eșuat!</translation>
    </message>
    <message>
        <source>诊断数据格式异常！</source>
        <translation>Datele interpretării sunt invalide!</translation>
    </message>
    <message>
        <source>心电文件打开失败！</source>
        <translation>Deschiderea fișierului ECG a eșuat!</translation>
    </message>
    <message>
        <source>导出路径为空！</source>
        <translation>Nu este setat niciun dosar de export!</translation>
    </message>
    <message>
        <source>无法创建导出目录！</source>
        <translation>Dosarul de export nu poate fi creat!</translation>
    </message>
    <message>
        <source>导出文件不在导出目录内！</source>
        <translation>Fișierul de export se află în afara dosarului de export!</translation>
    </message>
    <message>
        <source>DICOM 文件已写入，但以下字段过长，已截断：%1</source>
        <translation>Fișierul DICOM a fost scris, dar aceste valori erau prea lungi și au fost trunchiate: %1</translation>
    </message>
    <message>
        <source>该文件不是本次检查的文件，未被替换；本次检查的 DICOM 文件已写入“%1”。</source>
        <translation>Acest fișier nu aparține acestei examinări și nu a fost înlocuit; fișierul DICOM al acestei examinări a fost scris ca „%1”.</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>memorie insuficientă</translation>
    </message>
    <message>
        <source>导出时出错（%1）！</source>
        <translation>Eroare la export (%1)!</translation>
    </message>
</context>
<context>
    <name>StdTextExport</name>
    <message>
        <source>文本模板文件格式异常！</source>
        <translation>Șablonul text este invalid!</translation>
    </message>
    <message>
        <source>心电文件未打开！</source>
        <translation>Niciun fișier ECG nu este deschis!</translation>
    </message>
    <message>
        <source>文本模板文件读取失败！</source>
        <translation>Citirea șablonului text a eșuat!</translation>
    </message>
</context>
</TS>
