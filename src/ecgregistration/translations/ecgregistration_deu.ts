<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>EcgRegistration</name>
    <message>
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>其他信息</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>Patienten-ID</translation>
    </message>
    <message>
        <source>提取</source>
        <translation>Abrufen</translation>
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
        <source>检查项目</source>
        <translation>Untersuchung</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>身高cm</source>
        <translation>Größe cm</translation>
    </message>
    <message>
        <source>体重kg</source>
        <translation>Gewicht kg</translation>
    </message>
    <message>
        <source>血压mmHg</source>
        <translation>RR mmHg</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>门诊/住院号</source>
        <translation>Fall-Nr. amb./stat.</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>Anf.-Nr.</translation>
    </message>
    <message>
        <source>检查科室</source>
        <translation>Unters.-Abteilung</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>检查房间</source>
        <translation>Unters.-Raum</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Patientenherkunft</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>Anforderungszeit</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>Anfordernder Arzt</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Anf.-Abteilung</translation>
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
        <source>种族</source>
        <translation>Ethnie</translation>
    </message>
    <message>
        <source>用药</source>
        <translation>Medikation</translation>
    </message>
    <message>
        <source>先前诊断</source>
        <translation>Vordiagnose</translation>
    </message>
    <message>
        <source>检查目的</source>
        <translation>Indikation</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Klinische Diagnose</translation>
    </message>
    <message>
        <source>登记后</source>
        <translation>Nach Registrierung</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Registrierung</translation>
    </message>
    <message>
        <source>登记</source>
        <comment>register button</comment>
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>修改</source>
        <comment>save button of the edit form</comment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>没有用药</source>
        <translation>Keine Medikation</translation>
    </message>
    <message>
        <source>未知药物</source>
        <translation>Unbekanntes Medikament</translation>
    </message>
    <message>
        <source>洋地黄</source>
        <translation>Digitalis</translation>
    </message>
    <message>
        <source>利尿剂</source>
        <translation>Diuretika</translation>
    </message>
    <message>
        <source>β-受体阻滞药</source>
        <translation>Betablocker</translation>
    </message>
    <message>
        <source>奎尼丁</source>
        <translation>Chinidin</translation>
    </message>
    <message>
        <source>普鲁卡因胺</source>
        <translation>Procainamid</translation>
    </message>
    <message>
        <source>胺碘达隆</source>
        <translation>Amiodaron</translation>
    </message>
    <message>
        <source>达舒平</source>
        <translation>Disopyramid</translation>
    </message>
    <message>
        <source>利多卡因</source>
        <translation>Lidocain</translation>
    </message>
    <message>
        <source>其他抗心律失常药</source>
        <translation>Andere Antiarrhythmika</translation>
    </message>
    <message>
        <source>作用于精神的药物</source>
        <translation>Psychopharmaka</translation>
    </message>
    <message>
        <source>类固醇</source>
        <translation>Steroide</translation>
    </message>
    <message>
        <source>其他药</source>
        <translation>Andere Medikamente</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>心肌梗死</source>
        <translation>Myokardinfarkt</translation>
    </message>
    <message>
        <source>心肌缺血</source>
        <translation>Myokardischämie</translation>
    </message>
    <message>
        <source>高血压</source>
        <translation>Hypertonie</translation>
    </message>
    <message>
        <source>先天性心脏病</source>
        <translation>Angeborener Herzfehler</translation>
    </message>
    <message>
        <source>心脏瓣膜病</source>
        <translation>Herzklappenerkrankung</translation>
    </message>
    <message>
        <source>心包炎</source>
        <translation>Perikarditis</translation>
    </message>
    <message>
        <source>呼吸道疾病</source>
        <translation>Atemwegserkrankung</translation>
    </message>
    <message>
        <source>内分泌病</source>
        <translation>Endokrine Erkrankung</translation>
    </message>
    <message>
        <source>植入起搏器</source>
        <translation>Schrittmacher implantiert</translation>
    </message>
    <message>
        <source>肺栓塞</source>
        <translation>Lungenembolie</translation>
    </message>
    <message>
        <source>术后改变</source>
        <translation>Postoperative Veränderungen</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>心肌病</source>
        <translation>Kardiomyopathie</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>6导</source>
        <translation>6 Abl.</translation>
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
        <source>标准心电</source>
        <translation>Ruhe-EKG</translation>
    </message>
    <message>
        <source>白人</source>
        <translation>Kaukasisch</translation>
    </message>
    <message>
        <source>非洲</source>
        <translation>Afrikanisch</translation>
    </message>
    <message>
        <source>东方</source>
        <translation>Asiatisch</translation>
    </message>
    <message>
        <source>回到登记界面</source>
        <translation>Zurück zur Registrierung</translation>
    </message>
    <message>
        <source>回到报告管理界面</source>
        <translation>Zur Befundverwaltung</translation>
    </message>
    <message>
        <source>回到采集界面</source>
        <translation>Zur Aufnahme</translation>
    </message>
    <message>
        <source>请输入检查科室</source>
        <translation>Untersuchende Abteilung eingeben</translation>
    </message>
    <message>
        <source>请输入检查房间</source>
        <translation>Untersuchungsraum eingeben</translation>
    </message>
    <message>
        <source>请输入病人来源</source>
        <translation>Patientenherkunft eingeben</translation>
    </message>
    <message>
        <source>请输入申请医生</source>
        <translation>Anfordernden Arzt eingeben</translation>
    </message>
    <message>
        <source>请输入申请科室</source>
        <translation>Anfordernde Abteilung eingeben</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>Die Liste konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>病人号不能为空！</source>
        <translation>Die Patienten-ID darf nicht leer sein!</translation>
    </message>
    <message>
        <source>患者信息修改完成！</source>
        <translation>Patientendaten aktualisiert!</translation>
    </message>
    <message>
        <source>患者信息登记完成！</source>
        <translation>Patient registriert!</translation>
    </message>
    <message>
        <source>病人号只能由字母和数字组成。</source>
        <translation>Die Patienten-ID darf nur Buchstaben und Ziffern enthalten.</translation>
    </message>
    <message>
        <source>姓名不能含有控制字符。</source>
        <translation>Der Name darf keine Steuerzeichen enthalten.</translation>
    </message>
</context>
</TS>
