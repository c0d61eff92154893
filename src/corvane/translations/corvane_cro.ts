<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>Corvane</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>心电报告对比</source>
        <translation>Usporedi EKG nalaze</translation>
    </message>
    <message>
        <source>新增患者信息失败！</source>
        <translation>Dodavanje podataka o pacijentu nije uspjelo!</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>患者信息</source>
        <translation>Podaci o pacijentu </translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Podaci o korisniku</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Ažuriranje</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Postavke sustava</translation>
    </message>
    <message>
        <source>您确定注销？</source>
        <translation>Želite li se doista odjaviti?</translation>
    </message>
    <message>
        <source>【注销】Meridel Veltrin</source>
        <translation>[Odjava] Meridel Veltrin</translation>
    </message>
    <message>
        <source>您确定退出？</source>
        <translation>Želite li doista izaći?</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Izlaz] Meridel Veltrin</translation>
    </message>
    <message>
        <source>请选择要做心电图的患者信息！</source>
        <translation>Odaberite pacijenta za snimanje EKG-a!</translation>
    </message>
    <message>
        <source>“</source>
        <translation>„</translation>
    </message>
    <message>
        <source>”</source>
        <translation>”</translation>
    </message>
    <message>
        <source>报告审核</source>
        <translation>Provjera nalaza</translation>
    </message>
    <message>
        <source>报告诊断</source>
        <translation>Opis nalaza</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>EKG nalaz </translation>
    </message>
    <message>
        <source>审核</source>
        <comment>operation log</comment>
        <translation> provjera</translation>
    </message>
    <message>
        <source>诊断</source>
        <comment>operation log</comment>
        <translation> opis</translation>
    </message>
    <message>
        <source>心电报告重新分析完成！</source>
        <translation>Ponovna analiza EKG nalaza je završena!</translation>
    </message>
    <message>
        <source>心电报告重新分析失败！</source>
        <translation>Ponovna analiza EKG nalaza nije uspjela!</translation>
    </message>
    <message>
        <source>报告重新分析</source>
        <translation>Ponovna analiza nalaza</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Ispis nije uspio, provjerite pisač!</translation>
    </message>
    <message>
        <source>心电报告导出失败，可能原因：</source>
        <translation>Izvoz EKG nalaza nije uspio. Mogući uzroci:</translation>
    </message>
    <message>
        <source>1、心电报告格式异常；</source>
        <translation>1. neispravan format EKG nalaza;</translation>
    </message>
    <message>
        <source>2、心电报告不是常规心电；</source>
        <translation>2. nalaz nije EKG u mirovanju;</translation>
    </message>
    <message>
        <source>快速心电图</source>
        <translation>Brzi EKG</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>ID pacijenta </translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Nalazi</translation>
    </message>
    <message>
        <source>心电检查</source>
        <translation> EKG pretraga</translation>
    </message>
    <message>
        <source>心电采集</source>
        <translation>Snimanje EKG-a</translation>
    </message>
    <message>
        <source>设备类型异常！</source>
        <translation>Neispravan tip uređaja!</translation>
    </message>
    <message>
        <source>新增急诊患者信息失败！</source>
        <translation>Dodavanje hitnog pacijenta nije uspjelo!</translation>
    </message>
    <message>
        <source>新增心电报告失败！</source>
        <translation>Dodavanje EKG nalaza nije uspjelo!</translation>
    </message>
    <message>
        <source>心电报告已修改，是否保存？</source>
        <translation>EKG nalaz je promijenjen. Spremiti promjene?</translation>
    </message>
    <message>
        <source>重新分析</source>
        <translation> ponovna analiza</translation>
    </message>
    <message>
        <source>“%1”患者已做检查！</source>
        <translation>Pacijent „%1” već je snimljen!</translation>
    </message>
    <message>
        <source>病人号“%1”已做过检查！</source>
        <translation>Pacijent s ID-om „%1” već je snimljen!</translation>
    </message>
    <message>
        <source>【更新】用户信息完成！</source>
        <translation>[Ažuriranje] Podaci o korisniku su spremljeni!</translation>
    </message>
    <message>
        <source>【更新】用户信息失败！</source>
        <translation>[Ažuriranje] Podaci o korisniku nisu spremljeni!</translation>
    </message>
    <message>
        <source>“%1”患者未做检查！</source>
        <translation>Pacijent „%1” još nije snimljen!</translation>
    </message>
    <message>
        <source>心电报告审核完成！</source>
        <translation>Provjera EKG nalaza je završena!</translation>
    </message>
    <message>
        <source>心电报告审核失败！</source>
        <translation>Provjera EKG nalaza nije spremljena!</translation>
    </message>
    <message>
        <source>心电报告诊断完成！</source>
        <translation>Opis EKG nalaza je završen!</translation>
    </message>
    <message>
        <source>心电报告诊断失败！</source>
        <translation>Opis EKG nalaza nije spremljen!</translation>
    </message>
    <message>
        <source>快速心电图“%1”已保存到报告列表。</source>
        <translation>Brzi EKG "%1" spremljen je na popis nalaza.</translation>
    </message>
</context>
<context>
    <name>EcgToolBar</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>快速心电图</source>
        <translation>Brzi EKG</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>EKG u mirovanju</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Registracija</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Nalazi</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Pretpregled nalaza</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Korisnik</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Odjava</translation>
    </message>
    <message>
        <source>Ctrl+Alt+L</source>
        <translation>Ctrl+Alt+L</translation>
    </message>
    <message>
        <source>报告对比</source>
        <translation>Usporedba nalaza</translation>
    </message>
</context>
</TS>
