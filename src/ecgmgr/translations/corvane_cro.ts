<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>EcgFileThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Upit podataka u tijeku, pričekajte…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>Upit je završen!</translation>
    </message>
    <message>
        <source>正在检索数据信息，请等待……</source>
        <translation>Pretraživanje podataka, pričekajte…</translation>
    </message>
    <message>
        <source>检索数据信息完成！</source>
        <translation>Pretraživanje podataka je završeno!</translation>
    </message>
</context>
<context>
    <name>EcgFileList</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>ID pacijenta</translation>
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
        <source>年龄</source>
        <translation>Dob</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Kategorija pretrage</translation>
    </message>
    <message>
        <source>检查项目</source>
        <comment>file list column: lead set</comment>
        <translation>Odvodi</translation>
    </message>
    <message>
        <source>检查医生</source>
        <translation>Snimio</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Vrijeme snimanja</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Opisao</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Vrijeme opisa</translation>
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
        <source>出生日期</source>
        <translation>Datum rođenja</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Vrsta pacijenta</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>Br. uputnice</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Uputni odjel</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>Uputni liječnik</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>Datum uputnice</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Registrirano</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Snimljeno</translation>
    </message>
    <message>
        <source>已诊断</source>
        <translation>Opisano</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>Provjereno</translation>
    </message>
    <message>
        <source>导</source>
        <translation> odv.</translation>
    </message>
    <message>
        <source>心电报告对比</source>
        <translation>Usporedi EKG nalaze</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Pretpregled ispisa</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Ispiši</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Opiši</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Izvezi</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Snimi</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>选择心电报告</source>
        <translation>Odaberi EKG nalaz</translation>
    </message>
    <message>
        <source>和</source>
        <translation>Usporedi s </translation>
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
        <source>对比</source>
        <translation> …</translation>
    </message>
    <message>
        <source>筛选条件过长，最多 %1 个字符！</source>
        <translation>Filtar je predug: najviše %1 znakova!</translation>
    </message>
    <message>
        <source>查询心电报告失败！</source>
        <translation>Upit EKG nalaza nije uspio!</translation>
    </message>
</context>
<context>
    <name>EcgFileQuery</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Soba</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Spol</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Dob</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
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
        <source>病人来源</source>
        <translation>Vrsta pacijenta</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Uputni odjel</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Opisao</translation>
    </message>
    <message>
        <source>诊断结论</source>
        <translation>Zaključak</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Odaberite</translation>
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
        <source>常规心电</source>
        <translation>EKG u mirovanju</translation>
    </message>
    <message>
        <source>保存筛选条件失败！</source>
        <translation>Spremanje filtra nije uspjelo!</translation>
    </message>
    <message>
        <source>您确定重置筛选条件？</source>
        <translation>Želite li doista poništiti filtar?</translation>
    </message>
</context>
<context>
    <name>EcgMgr</name>
    <message>
        <source>EcgMgr</source>
        <translation>Upravljanje nalazima</translation>
    </message>
    <message>
        <source>检索时间：</source>
        <translation>Vrijeme snimanja:</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Više</translation>
    </message>
    <message>
        <source>检索</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>常用检索结果</source>
        <translation>Česti filtri</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Registrirano</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Snimljeno</translation>
    </message>
    <message>
        <source>已诊断</source>
        <translation>Opisano</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>Provjereno</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Uvezi</translation>
    </message>
    <message>
        <source>输入PID或姓名检索</source>
        <translation>Unesite PID ili ime za pretragu</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Odaberite</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Danas</translation>
    </message>
    <message>
        <source>三天</source>
        <translation>3 dana</translation>
    </message>
    <message>
        <source>一周</source>
        <translation>Tjedan</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Prilagođeno</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Nalazi</translation>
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
        <translation>” </translation>
    </message>
    <message>
        <source>检查时间设置异常！</source>
        <translation>Raspon vremena snimanja nije valjan!</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Od: </translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Do: </translation>
    </message>
    <message>
        <source>正在检索心电报告，请等待……</source>
        <translation>Pretraživanje EKG nalaza, pričekajte…</translation>
    </message>
    <message>
        <source>更多筛选</source>
        <translation>Više filtara</translation>
    </message>
    <message>
        <source>您确定手动导入心电图报告？</source>
        <translation>Želite li doista ručno uvesti EKG nalaze?</translation>
    </message>
    <message>
        <source>心电报告超过 1000 份时，比较耗时。</source>
        <translation>Uz više od 1000 EKG nalaza to potraje.</translation>
    </message>
    <message>
        <source>正在手动导入心电图报告，请等待……</source>
        <translation>Uvoz EKG nalaza, pričekajte…</translation>
    </message>
    <message>
        <source>正在刷新心电报告列表，请等待……</source>
        <translation>Osvježavanje popisa EKG nalaza, pričekajte…</translation>
    </message>
    <message>
        <source>异常心电文件</source>
        <translation>Nečitljive EKG datoteke</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>文件个数</source>
        <translation>Broj datoteka</translation>
    </message>
    <message>
        <source>……</source>
        <translation>…</translation>
    </message>
    <message>
        <source>您选择的心电报告已手动删除！</source>
        <translation>Datoteka odabranog EKG nalaza je izbrisana!</translation>
    </message>
    <message>
        <source>请选择要打印预览的心电报告</source>
        <translation>Odaberite EKG nalaz za pretpregled ispisa</translation>
    </message>
    <message>
        <source>打印预览</source>
        <comment>operation log</comment>
        <translation>pretpregled ispisa</translation>
    </message>
    <message>
        <source>请选择要打印的心电报告</source>
        <translation>Odaberite EKG nalaz za ispis</translation>
    </message>
    <message>
        <source>打印</source>
        <comment>operation log</comment>
        <translation>ispis</translation>
    </message>
    <message>
        <source>请选择要导出的心电报告</source>
        <translation>Odaberite EKG nalaz za izvoz</translation>
    </message>
    <message>
        <source>导出</source>
        <comment>operation log</comment>
        <translation>izvoz</translation>
    </message>
    <message>
        <source>请选择要浏览的心电报告</source>
        <translation>Odaberite EKG nalaz za pregled</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>pretpregled</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>EKG nalaz </translation>
    </message>
    <message>
        <source>请选择删除的心电报告！</source>
        <translation>Odaberite EKG nalaz za brisanje!</translation>
    </message>
    <message>
        <source>已审核，不允许删除！</source>
        <translation>– nalaz je provjeren i ne može se izbrisati!</translation>
    </message>
    <message>
        <source>已诊断，不允许删除！</source>
        <translation>– nalaz je opisan i ne može se izbrisati!</translation>
    </message>
    <message>
        <source>您确定删除心电报告？</source>
        <translation>Želite li doista izbrisati EKG nalaz?</translation>
    </message>
    <message>
        <source>心电报告删除失败！</source>
        <translation>Brisanje EKG nalaza nije uspjelo!</translation>
    </message>
    <message>
        <source>删除</source>
        <comment>operation log</comment>
        <translation>brisanje</translation>
    </message>
    <message>
        <source>检查</source>
        <comment>operation log</comment>
        <translation>pretraga</translation>
    </message>
    <message>
        <source>患者信息修改</source>
        <translation>izmjena podataka o pacijentu</translation>
    </message>
    <message>
        <source>您确定删除患者信息？</source>
        <translation>Želite li doista izbrisati pacijenta?</translation>
    </message>
    <message>
        <source>患者信息删除失败！</source>
        <translation>Brisanje pacijenta nije uspjelo!</translation>
    </message>
    <message>
        <source>患者信息删除</source>
        <translation>brisanje podataka o pacijentu</translation>
    </message>
    <message>
        <source>与</source>
        <translation>i </translation>
    </message>
    <message>
        <source>波形对比</source>
        <translation>usporedba krivulja</translation>
    </message>
    <message>
        <source>选择导入心电报告的目录</source>
        <translation>Odaberite mapu s EKG nalazima za uvoz</translation>
    </message>
    <message>
        <source>手动导入心电图报告失败！</source>
        <translation>Uvoz EKG nalaza nije uspio!</translation>
    </message>
    <message>
        <source>手动导入心电图报告完成！</source>
        <translation>Uvoz EKG nalaza je završen!</translation>
    </message>
    <message>
        <source>新增：%1 份</source>
        <translation>Dodano: %1</translation>
    </message>
    <message>
        <source>跳过（已在列表中）：%1 份</source>
        <translation>Preskočeno (već na popisu): %1</translation>
    </message>
    <message>
        <source>拒绝（无法读取）：%1 份</source>
        <translation>Odbijeno (nečitljivo): %1</translation>
    </message>
    <message>
        <source>手动检索心电报告</source>
        <translation>Ručno pretraživanje EKG nalaza</translation>
    </message>
    <message>
        <source>手动导入心电图报告</source>
        <translation>Ručni uvoz EKG nalaza</translation>
    </message>
</context>
</TS>
