<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>Corvane</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>心电报告对比</source>
        <translation>EKG-Befundvergleich</translation>
    </message>
    <message>
        <source>新增患者信息失败！</source>
        <translation>Patientendaten konnten nicht angelegt werden!</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>患者信息</source>
        <translation>Patientendaten </translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Benutzerdaten</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Systemeinstellungen</translation>
    </message>
    <message>
        <source>您确定注销？</source>
        <translation>Möchten Sie sich wirklich abmelden?</translation>
    </message>
    <message>
        <source>【注销】Meridel Veltrin</source>
        <translation>[Abmelden] Meridel Veltrin</translation>
    </message>
    <message>
        <source>您确定退出？</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Beenden] Meridel Veltrin</translation>
    </message>
    <message>
        <source>请选择要做心电图的患者信息！</source>
        <translation>Bitte wählen Sie den Patienten für das EKG aus!</translation>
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
        <source>报告审核</source>
        <translation>Befundfreigabe</translation>
    </message>
    <message>
        <source>报告诊断</source>
        <translation>Befundung</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>EKG-Befund </translation>
    </message>
    <message>
        <source>审核</source>
        <comment>operation log</comment>
        <translation> Freigabe</translation>
    </message>
    <message>
        <source>诊断</source>
        <comment>operation log</comment>
        <translation> Befundung</translation>
    </message>
    <message>
        <source>心电报告重新分析完成！</source>
        <translation>Neuanalyse des EKG-Befunds abgeschlossen!</translation>
    </message>
    <message>
        <source>心电报告重新分析失败！</source>
        <translation>Neuanalyse des EKG-Befunds fehlgeschlagen!</translation>
    </message>
    <message>
        <source>报告重新分析</source>
        <translation>Befund-Neuanalyse</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Druckfehler, bitte prüfen Sie den Drucker!</translation>
    </message>
    <message>
        <source>心电报告导出失败，可能原因：</source>
        <translation>Export des EKG-Befunds fehlgeschlagen. Mögliche Ursachen:</translation>
    </message>
    <message>
        <source>1、心电报告格式异常；</source>
        <translation>1. Das Format des EKG-Befunds ist ungültig;</translation>
    </message>
    <message>
        <source>2、心电报告不是常规心电；</source>
        <translation>2. Der EKG-Befund ist kein Ruhe-EKG;</translation>
    </message>
    <message>
        <source>快速心电图</source>
        <translation>Schnell-EKG</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>Patienten-ID </translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>心电检查</source>
        <translation> EKG-Untersuchung</translation>
    </message>
    <message>
        <source>心电采集</source>
        <translation>EKG-Aufnahme</translation>
    </message>
    <message>
        <source>设备类型异常！</source>
        <translation>Ungültiger Gerätetyp!</translation>
    </message>
    <message>
        <source>新增急诊患者信息失败！</source>
        <translation>Notfallpatient konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>新增心电报告失败！</source>
        <translation>EKG-Befund konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>心电报告已修改，是否保存？</source>
        <translation>Der EKG-Befund wurde geändert. Speichern?</translation>
    </message>
    <message>
        <source>重新分析</source>
        <translation> Neuanalyse</translation>
    </message>
    <message>
        <source>“%1”患者已做检查！</source>
        <translation>Patient „%1“ wurde bereits untersucht!</translation>
    </message>
    <message>
        <source>病人号“%1”已做过检查！</source>
        <translation>Der Patient mit der ID „%1“ wurde bereits untersucht!</translation>
    </message>
    <message>
        <source>【更新】用户信息完成！</source>
        <translation>[Aktualisieren] Die Benutzerdaten wurden gespeichert!</translation>
    </message>
    <message>
        <source>【更新】用户信息失败！</source>
        <translation>[Aktualisieren] Die Benutzerdaten konnten nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>“%1”患者未做检查！</source>
        <translation>Patient „%1“ wurde noch nicht untersucht!</translation>
    </message>
    <message>
        <source>心电报告审核完成！</source>
        <translation>Der EKG-Befund wurde freigegeben!</translation>
    </message>
    <message>
        <source>心电报告审核失败！</source>
        <translation>Der EKG-Befund konnte nicht freigegeben werden!</translation>
    </message>
    <message>
        <source>心电报告诊断完成！</source>
        <translation>Die EKG-Befundung ist abgeschlossen!</translation>
    </message>
    <message>
        <source>心电报告诊断失败！</source>
        <translation>Die EKG-Befundung konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>快速心电图“%1”已保存到报告列表。</source>
        <translation>Das Schnell-EKG "%1" wurde in der Befundliste gespeichert.</translation>
    </message>
</context>
<context>
    <name>EcgToolBar</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>快速心电图</source>
        <translation>Schnell-EKG</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>Ruhe-EKG</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Registrierung</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Befundvorschau</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Ctrl+Alt+L</source>
        <translation>Strg+Alt+L</translation>
    </message>
    <message>
        <source>报告对比</source>
        <translation>Befundvergleich</translation>
    </message>
</context>
</TS>
