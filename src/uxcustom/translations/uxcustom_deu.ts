<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>版权所有 © Meridel 医疗科技  保留所有权利</source>
        <translation>Copyright © Meridel Medical Technology. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Meridel Veltrin 静息心电工作站</source>
        <translation>Meridel Veltrin Ruhe-EKG-Arbeitsstation</translation>
    </message>
    <message>
        <source>产品名称：Meridel Veltrin 静息心电工作站
生产厂家：Meridel 医疗科技
本软件供具备资质的医务人员使用，诊断结论须经医师确认。</source>
        <translation>Produkt: Meridel Veltrin Ruhe-EKG-Arbeitsstation
Hersteller: Meridel Medical Technology
Diese Software ist für qualifiziertes medizinisches Personal bestimmt; jeder Befund muss von einem Arzt bestätigt werden.</translation>
    </message>
</context>
<context>
    <name>UxMainWidget</name>
    <message>
        <source>最小化</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>UxEditWidget</name>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>】</source>
        <translation>]</translation>
    </message>
    <message>
        <source>已存在！</source>
        <translation>ist bereits vorhanden!</translation>
    </message>
    <message>
        <source>不能为空！</source>
        <translation> darf nicht leer sein!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>Wirklich löschen:</translation>
    </message>
    <message>
        <source>】 ？</source>
        <translation>]?</translation>
    </message>
</context>
<context>
    <name>UxPageWidget</name>
    <message>
        <source>首页</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>尾页</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>每页显示</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>条</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>共</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>总页数</source>
        <translation>Seitenzahl</translation>
    </message>
</context>
<context>
    <name>UxPrintPreviewDialog</name>
    <message>
        <source>打印预览</source>
        <translation>Druckvorschau</translation>
    </message>
</context>
<context>
    <name>UxPrivate::UxCentralWidget</name>
    <message>
        <source>最大化</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>缩小当前视图</source>
        <translation>Aktuelle Ansicht verkleinern</translation>
    </message>
    <message>
        <source>显示比例</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>选择当前文档的显示比例</source>
        <translation>Zoomfaktor wählen</translation>
    </message>
    <message>
        <source>大小。</source>
        <translation>des aktuellen Dokuments.</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>放大当前视图</source>
        <translation>Aktuelle Ansicht vergrößern</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>可对打印做详细设置，</source>
        <translation>Druck im Detail einrichten,</translation>
    </message>
    <message>
        <source>如选择打印机、打印页数、</source>
        <translation>etwa Drucker, Seiten,</translation>
    </message>
    <message>
        <source>打印份数或者打印等。</source>
        <translation>Anzahl der Kopien und mehr.</translation>
    </message>
    <message>
        <source>直接打印</source>
        <translation>Direktdruck</translation>
    </message>
    <message>
        <source>直接打印，</source>
        <translation>Direkt drucken,</translation>
    </message>
    <message>
        <source>跳过打印机、打印页数、</source>
        <translation>ohne Einstellung von Drucker, Seiten,</translation>
    </message>
    <message>
        <source>打印份数等配置。</source>
        <translation>Kopien und weiteren Optionen.</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
</context>
<context>
    <name>UxEcgVocabulary</name>
    <message>
        <source>男</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>天</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>mm/s</source>
        <translation>mm/s</translation>
    </message>
    <message>
        <source>mm/mV</source>
        <translation>mm/mV</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>后壁</source>
        <translation>Posterior</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Rechtspräkordial</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Rechtspräkordial und posterior</translation>
    </message>
    <message>
        <source>上一肋间</source>
        <translation>Ein ICR höher</translation>
    </message>
    <message>
        <source>下一肋间</source>
        <translation>Ein ICR tiefer</translation>
    </message>
    <message>
        <source>FRANK</source>
        <translation>Frank</translation>
    </message>
    <message>
        <source>CABRERA</source>
        <translation>Cabrera</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>Ruhe-EKG</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>Ruhe-EKG</translation>
    </message>
    <message>
        <source>标准心电</source>
        <translation>Ruhe-EKG</translation>
    </message>
    <message>
        <source>向量心电</source>
        <translation>Vektor-EKG</translation>
    </message>
    <message>
        <source>时间向量</source>
        <translation>Zeitvektor</translation>
    </message>
    <message>
        <source>心室晚电位</source>
        <translation>Spätpotentiale</translation>
    </message>
    <message>
        <source>频谱心电</source>
        <translation>Spektral-EKG</translation>
    </message>
    <message>
        <source>频谱</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>QT离散度</source>
        <translation>QT-Dispersion</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>HRV</translation>
    </message>
    <message>
        <source>节律分析</source>
        <translation>Rhythmusanalyse</translation>
    </message>
    <message numerus="yes">
        <source>%n 岁</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个月</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 天</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UxSingleInstance</name>
    <message>
        <source>Meridel软件未在此运行，但启动锁的位置上有文件夹“%1”，无法取得启动锁。请删除该文件夹后再启动。</source>
        <translation>Meridel läuft hier nicht, aber an der Stelle der Startsperre liegt der Ordner „%1“, daher kann die Sperre nicht gesetzt werden. Löschen Sie diesen Ordner und starten Sie erneut.</translation>
    </message>
    <message>
        <source>Meridel软件无法启动：程序目录“%1”不可写入。请让当前用户可写入该目录后再启动。</source>
        <translation>Meridel kann nicht starten: In das Programmverzeichnis „%1“ kann nicht geschrieben werden. Machen Sie es für den aktuellen Benutzer beschreibbar und starten Sie erneut.</translation>
    </message>
    <message>
        <source>Meridel软件未在此运行，但启动锁文件“%1”属于另一个用户，无法取得。请删除该文件后再启动。</source>
        <translation>Die Meridel-Software läuft hier nicht, aber die Startsperrdatei „%1“ gehört einem anderen Benutzer und kann nicht übernommen werden. Löschen Sie diese Datei und starten Sie erneut.</translation>
    </message>
</context>
</TS>
