<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>EcgRegistration</name>
    <message>
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Osnovno</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Detalji</translation>
    </message>
    <message>
        <source>其他信息</source>
        <translation>Ostalo</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>ID pacijenta</translation>
    </message>
    <message>
        <source>提取</source>
        <translation>Dohvati</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Spol</translation>
    </message>
    <message>
        <source>检查项目</source>
        <translation>Pretraga</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Kategorija pretrage</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Datum rođenja</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Dob</translation>
    </message>
    <message>
        <source>身高cm</source>
        <translation>Visina cm</translation>
    </message>
    <message>
        <source>体重kg</source>
        <translation>Težina kg</translation>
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
        <translation>Br. ambulantni/bolnički</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>Br. uputnice</translation>
    </message>
    <message>
        <source>检查科室</source>
        <translation>Odjel pretrage</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>检查房间</source>
        <translation>Prostorija</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Vrsta pacijenta</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>Datum uputnice</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>Uputni liječnik</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Uputni odjel</translation>
    </message>
    <message>
        <source>病区</source>
        <translation>Odsjek</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Soba</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Br. kreveta</translation>
    </message>
    <message>
        <source>种族</source>
        <translation>Rasa</translation>
    </message>
    <message>
        <source>用药</source>
        <translation>Lijekovi</translation>
    </message>
    <message>
        <source>先前诊断</source>
        <translation>Prethodna dijagnoza</translation>
    </message>
    <message>
        <source>检查目的</source>
        <translation>Svrha pretrage</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Klinička dijagnoza</translation>
    </message>
    <message>
        <source>登记后</source>
        <translation>Nakon registracije</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Registracija</translation>
    </message>
    <message>
        <source>登记</source>
        <comment>register button</comment>
        <translation>Registriraj</translation>
    </message>
    <message>
        <source>修改</source>
        <comment>save button of the edit form</comment>
        <translation>Spremi izmjene</translation>
    </message>
    <message>
        <source>没有用药</source>
        <translation>Bez lijekova</translation>
    </message>
    <message>
        <source>未知药物</source>
        <translation>Nepoznat lijek</translation>
    </message>
    <message>
        <source>洋地黄</source>
        <translation>Digitalis</translation>
    </message>
    <message>
        <source>利尿剂</source>
        <translation>Diuretici</translation>
    </message>
    <message>
        <source>β-受体阻滞药</source>
        <translation>Beta-blokatori</translation>
    </message>
    <message>
        <source>奎尼丁</source>
        <translation>Kinidin</translation>
    </message>
    <message>
        <source>普鲁卡因胺</source>
        <translation>Prokainamid</translation>
    </message>
    <message>
        <source>胺碘达隆</source>
        <translation>Amiodaron</translation>
    </message>
    <message>
        <source>达舒平</source>
        <translation>Dizopiramid</translation>
    </message>
    <message>
        <source>利多卡因</source>
        <translation>Lidokain</translation>
    </message>
    <message>
        <source>其他抗心律失常药</source>
        <translation>Ostali antiaritmici</translation>
    </message>
    <message>
        <source>作用于精神的药物</source>
        <translation>Psihoaktivni lijekovi</translation>
    </message>
    <message>
        <source>类固醇</source>
        <translation>Steroidi</translation>
    </message>
    <message>
        <source>其他药</source>
        <translation>Ostali lijekovi</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normalno</translation>
    </message>
    <message>
        <source>心肌梗死</source>
        <translation>Infarkt miokarda</translation>
    </message>
    <message>
        <source>心肌缺血</source>
        <translation>Ishemija miokarda</translation>
    </message>
    <message>
        <source>高血压</source>
        <translation>Hipertenzija</translation>
    </message>
    <message>
        <source>先天性心脏病</source>
        <translation>Prirođena srčana greška</translation>
    </message>
    <message>
        <source>心脏瓣膜病</source>
        <translation>Bolest srčanih zalistaka</translation>
    </message>
    <message>
        <source>心包炎</source>
        <translation>Perikarditis</translation>
    </message>
    <message>
        <source>呼吸道疾病</source>
        <translation>Bolest dišnog sustava</translation>
    </message>
    <message>
        <source>内分泌病</source>
        <translation>Endokrina bolest</translation>
    </message>
    <message>
        <source>植入起搏器</source>
        <translation>Ugrađen elektrostimulator</translation>
    </message>
    <message>
        <source>肺栓塞</source>
        <translation>Plućna embolija</translation>
    </message>
    <message>
        <source>术后改变</source>
        <translation>Poslijeoperacijske promjene</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Ostalo</translation>
    </message>
    <message>
        <source>心肌病</source>
        <translation>Kardiomiopatija</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Nepoznato</translation>
    </message>
    <message>
        <source>6导</source>
        <translation>6 odv.</translation>
    </message>
    <message>
        <source>12导</source>
        <translation>12 odv.</translation>
    </message>
    <message>
        <source>15导</source>
        <translation>15 odv.</translation>
    </message>
    <message>
        <source>18导</source>
        <translation>18 odv.</translation>
    </message>
    <message>
        <source>标准心电</source>
        <translation>EKG u mirovanju</translation>
    </message>
    <message>
        <source>白人</source>
        <translation>Bijela</translation>
    </message>
    <message>
        <source>非洲</source>
        <translation>Afrička</translation>
    </message>
    <message>
        <source>东方</source>
        <translation>Azijska</translation>
    </message>
    <message>
        <source>回到登记界面</source>
        <translation>Natrag na registraciju</translation>
    </message>
    <message>
        <source>回到报告管理界面</source>
        <translation>Idi na upravljanje nalazima</translation>
    </message>
    <message>
        <source>回到采集界面</source>
        <translation>Idi na snimanje</translation>
    </message>
    <message>
        <source>请输入检查科室</source>
        <translation>Unesite odjel pretrage</translation>
    </message>
    <message>
        <source>请输入检查房间</source>
        <translation>Unesite prostoriju</translation>
    </message>
    <message>
        <source>请输入病人来源</source>
        <translation>Unesite vrstu pacijenta</translation>
    </message>
    <message>
        <source>请输入申请医生</source>
        <translation>Unesite uputnog liječnika</translation>
    </message>
    <message>
        <source>请输入申请科室</source>
        <translation>Unesite uputni odjel</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>Spremanje popisa nije uspjelo!</translation>
    </message>
    <message>
        <source>病人号不能为空！</source>
        <translation>ID pacijenta ne smije biti prazan!</translation>
    </message>
    <message>
        <source>患者信息修改完成！</source>
        <translation>Podaci o pacijentu su ažurirani!</translation>
    </message>
    <message>
        <source>患者信息登记完成！</source>
        <translation>Pacijent je registriran!</translation>
    </message>
    <message>
        <source>病人号只能由字母和数字组成。</source>
        <translation>ID pacijenta smije sadržavati samo slova i brojke.</translation>
    </message>
    <message>
        <source>姓名不能含有控制字符。</source>
        <translation>Ime i prezime ne smije sadržavati kontrolne znakove.</translation>
    </message>
</context>
</TS>
