<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>EcgFileThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Daten werden abgefragt, bitte warten…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>Datenabfrage abgeschlossen!</translation>
    </message>
    <message>
        <source>正在检索数据信息，请等待……</source>
        <translation>Daten werden durchsucht, bitte warten…</translation>
    </message>
    <message>
        <source>检索数据信息完成！</source>
        <translation>Datensuche abgeschlossen!</translation>
    </message>
</context>
<context>
    <name>EcgFileList</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>Patienten-ID</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>检查项目</source>
        <comment>file list column: lead set</comment>
        <translation>Ableitungen</translation>
    </message>
    <message>
        <source>检查医生</source>
        <translation>Untersucht von</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Unters.-Zeit</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Befundender Arzt</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Befundzeit</translation>
    </message>
    <message>
        <source>病区</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Bett-Nr.</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Patientenherkunft</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>Anf.-Nr.</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Anf.-Abteilung</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>Anfordernder Arzt</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>Anforderungszeit</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Registriert</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Untersucht</translation>
    </message>
    <message>
        <source>已诊断</source>
        <translation>Befundet</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>Freigegeben</translation>
    </message>
    <message>
        <source>导</source>
        <translation> Abl.</translation>
    </message>
    <message>
        <source>心电报告对比</source>
        <translation>EKG-Befundvergleich</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Befundung</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Untersuchung</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>选择心电报告</source>
        <translation>EKG-Befund auswählen</translation>
    </message>
    <message>
        <source>和</source>
        <translation>Mit </translation>
    </message>
    <message>
        <source>“</source>
        <translation>„</translation>
    </message>
    <message>
        <source>”</source>
        <translation>“</translation>
    </message>
    <message>
        <source>对比</source>
        <translation> vergleichen</translation>
    </message>
    <message>
        <source>筛选条件过长，最多 %1 个字符！</source>
        <translation>Der Filter ist zu lang: höchstens %1 Zeichen!</translation>
    </message>
    <message>
        <source>查询心电报告失败！</source>
        <translation>Abfrage der EKG-Befunde fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>EcgFileQuery</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>检查项目</source>
        <translation>Untersuchung</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Patientenherkunft</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Anf.-Abteilung</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Befundender Arzt</translation>
    </message>
    <message>
        <source>诊断结论</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Bitte wählen</translation>
    </message>
    <message>
        <source>12导</source>
        <translation>12 Abl.</translation>
    </message>
    <message>
        <source>15导</source>
        <translation>15 Abl.</translation>
    </message>
    <message>
        <source>18导</source>
        <translation>18 Abl.</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>Ruhe-EKG</translation>
    </message>
    <message>
        <source>保存筛选条件失败！</source>
        <translation>Filter konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>您确定重置筛选条件？</source>
        <translation>Möchten Sie den Filter wirklich zurücksetzen?</translation>
    </message>
</context>
<context>
    <name>EcgMgr</name>
    <message>
        <source>EcgMgr</source>
        <translation>Befundverwaltung</translation>
    </message>
    <message>
        <source>检索时间：</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>检索</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>常用检索结果</source>
        <translation>Häufige Filter</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Registriert</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Untersucht</translation>
    </message>
    <message>
        <source>已诊断</source>
        <translation>Befundet</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>Freigegeben</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>输入PID或姓名检索</source>
        <translation>PID oder Name für die Suche eingeben</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Bitte wählen</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>三天</source>
        <translation>Drei Tage</translation>
    </message>
    <message>
        <source>一周</source>
        <translation>Eine Woche</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>】</source>
        <translation>] </translation>
    </message>
    <message>
        <source>“</source>
        <translation>„</translation>
    </message>
    <message>
        <source>”</source>
        <translation>“ </translation>
    </message>
    <message>
        <source>检查时间设置异常！</source>
        <translation>Der Zeitraum ist ungültig!</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Beginn: </translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Ende: </translation>
    </message>
    <message>
        <source>正在检索心电报告，请等待……</source>
        <translation>EKG-Befunde werden gesucht, bitte warten…</translation>
    </message>
    <message>
        <source>更多筛选</source>
        <translation>Weitere Filter</translation>
    </message>
    <message>
        <source>您确定手动导入心电图报告？</source>
        <translation>Möchten Sie EKG-Befunde wirklich manuell importieren?</translation>
    </message>
    <message>
        <source>心电报告超过 1000 份时，比较耗时。</source>
        <translation>Bei mehr als 1000 EKG-Befunden dauert dies eine Weile.</translation>
    </message>
    <message>
        <source>正在手动导入心电图报告，请等待……</source>
        <translation>EKG-Befunde werden importiert, bitte warten…</translation>
    </message>
    <message>
        <source>正在刷新心电报告列表，请等待……</source>
        <translation>EKG-Befundliste wird aktualisiert, bitte warten…</translation>
    </message>
    <message>
        <source>异常心电文件</source>
        <translation>Unlesbare EKG-Dateien</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>文件个数</source>
        <translation>Anzahl der Dateien</translation>
    </message>
    <message>
        <source>……</source>
        <translation>…</translation>
    </message>
    <message>
        <source>您选择的心电报告已手动删除！</source>
        <translation>Die Datei des ausgewählten EKG-Befunds wurde gelöscht!</translation>
    </message>
    <message>
        <source>请选择要打印预览的心电报告</source>
        <translation>Bitte wählen Sie den EKG-Befund für die Druckvorschau aus</translation>
    </message>
    <message>
        <source>打印预览</source>
        <comment>operation log</comment>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>请选择要打印的心电报告</source>
        <translation>Bitte wählen Sie den zu druckenden EKG-Befund aus</translation>
    </message>
    <message>
        <source>打印</source>
        <comment>operation log</comment>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>请选择要导出的心电报告</source>
        <translation>Bitte wählen Sie den zu exportierenden EKG-Befund aus</translation>
    </message>
    <message>
        <source>导出</source>
        <comment>operation log</comment>
        <translation>Export</translation>
    </message>
    <message>
        <source>请选择要浏览的心电报告</source>
        <translation>Bitte wählen Sie den anzuzeigenden EKG-Befund aus</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>EKG-Befund </translation>
    </message>
    <message>
        <source>请选择删除的心电报告！</source>
        <translation>Bitte wählen Sie den zu löschenden EKG-Befund aus!</translation>
    </message>
    <message>
        <source>已审核，不允许删除！</source>
        <translation>ist freigegeben und kann nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>已诊断，不允许删除！</source>
        <translation>ist befundet und kann nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>您确定删除心电报告？</source>
        <translation>Möchten Sie den EKG-Befund wirklich löschen?</translation>
    </message>
    <message>
        <source>心电报告删除失败！</source>
        <translation>EKG-Befund konnte nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>删除</source>
        <comment>operation log</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>检查</source>
        <comment>operation log</comment>
        <translation>Untersuchung</translation>
    </message>
    <message>
        <source>患者信息修改</source>
        <translation>Patientendaten geändert</translation>
    </message>
    <message>
        <source>您确定删除患者信息？</source>
        <translation>Möchten Sie den Patienten wirklich löschen?</translation>
    </message>
    <message>
        <source>患者信息删除失败！</source>
        <translation>Patient konnte nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>患者信息删除</source>
        <translation>Patientendaten gelöscht</translation>
    </message>
    <message>
        <source>与</source>
        <translation>und </translation>
    </message>
    <message>
        <source>波形对比</source>
        <translation>Kurvenvergleich</translation>
    </message>
    <message>
        <source>选择导入心电报告的目录</source>
        <translation>Ordner der zu importierenden EKG-Befunde wählen</translation>
    </message>
    <message>
        <source>手动导入心电图报告失败！</source>
        <translation>Import der EKG-Befunde fehlgeschlagen!</translation>
    </message>
    <message>
        <source>手动导入心电图报告完成！</source>
        <translation>Import der EKG-Befunde abgeschlossen!</translation>
    </message>
    <message>
        <source>新增：%1 份</source>
        <translation>Hinzugefügt: %1</translation>
    </message>
    <message>
        <source>跳过（已在列表中）：%1 份</source>
        <translation>Übersprungen (bereits gelistet): %1</translation>
    </message>
    <message>
        <source>拒绝（无法读取）：%1 份</source>
        <translation>Abgelehnt (nicht lesbar): %1</translation>
    </message>
    <message>
        <source>手动检索心电报告</source>
        <translation>Manuelle Suche nach EKG-Befunden</translation>
    </message>
    <message>
        <source>手动导入心电图报告</source>
        <translation>Manueller Import von EKG-Befunden</translation>
    </message>
</context>
</TS>
