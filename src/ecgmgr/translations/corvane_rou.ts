<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>EcgFileThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Se interoghează datele, vă rugăm așteptați…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>Interogarea s-a încheiat!</translation>
    </message>
    <message>
        <source>正在检索数据信息，请等待……</source>
        <translation>Se caută datele, vă rugăm așteptați…</translation>
    </message>
    <message>
        <source>检索数据信息完成！</source>
        <translation>Căutarea datelor s-a încheiat!</translation>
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
        <translation>Stare</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>ID pacient</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Vârstă</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Categorie examinare</translation>
    </message>
    <message>
        <source>检查项目</source>
        <comment>file list column: lead set</comment>
        <translation>Derivații</translation>
    </message>
    <message>
        <source>检查医生</source>
        <translation>Examinat de</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Data examinării</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Interpretat de</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Ora interpretării</translation>
    </message>
    <message>
        <source>病区</source>
        <translation>Compartiment</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Salon</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Nr. pat</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Data nașterii</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Proveniență</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>Nr. trimitere</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Secție trimit.</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>Medic trimițător</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>Data trimiterii</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Înregistrat</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Examinat</translation>
    </message>
    <message>
        <source>已诊断</source>
        <translation>Interpretat</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>Validat</translation>
    </message>
    <message>
        <source>导</source>
        <translation> deriv.</translation>
    </message>
    <message>
        <source>心电报告对比</source>
        <translation>Compară rapoarte ECG</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Previzualizare tipărire</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Tipărește</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Interpretează</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Examinează</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>选择心电报告</source>
        <translation>Selectați raportul ECG</translation>
    </message>
    <message>
        <source>和</source>
        <translation>Compară cu </translation>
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
        <translation>Filtrul este prea lung: cel mult %1 caractere!</translation>
    </message>
    <message>
        <source>查询心电报告失败！</source>
        <translation>Interogarea rapoartelor ECG a eșuat!</translation>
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
        <translation>Salon</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Vârstă</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>检查项目</source>
        <translation>Examinare</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Categorie examinare</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Proveniență</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Secție trimit.</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Interpretat de</translation>
    </message>
    <message>
        <source>诊断结论</source>
        <translation>Concluzie</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Resetează</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Selectați</translation>
    </message>
    <message>
        <source>12导</source>
        <translation>12 deriv.</translation>
    </message>
    <message>
        <source>15导</source>
        <translation>15 deriv.</translation>
    </message>
    <message>
        <source>18导</source>
        <translation>18 deriv.</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>ECG de repaus</translation>
    </message>
    <message>
        <source>保存筛选条件失败！</source>
        <translation>Salvarea filtrului a eșuat!</translation>
    </message>
    <message>
        <source>您确定重置筛选条件？</source>
        <translation>Sigur doriți să resetați filtrul?</translation>
    </message>
</context>
<context>
    <name>EcgMgr</name>
    <message>
        <source>EcgMgr</source>
        <translation>Gestionare rapoarte</translation>
    </message>
    <message>
        <source>检索时间：</source>
        <translation>Data examinării:</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Mai mult</translation>
    </message>
    <message>
        <source>检索</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>常用检索结果</source>
        <translation>Filtre frecvente</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Înregistrat</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Examinat</translation>
    </message>
    <message>
        <source>已诊断</source>
        <translation>Interpretat</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>Validat</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importă</translation>
    </message>
    <message>
        <source>输入PID或姓名检索</source>
        <translation>PID sau nume de căutat</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Selectați</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Azi</translation>
    </message>
    <message>
        <source>三天</source>
        <translation>3 zile</translation>
    </message>
    <message>
        <source>一周</source>
        <translation>O săptămână</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizat</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Rapoarte</translation>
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
        <translation>Intervalul datei examinării este invalid!</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>De la: </translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Până la: </translation>
    </message>
    <message>
        <source>正在检索心电报告，请等待……</source>
        <translation>Se caută rapoarte ECG, vă rugăm așteptați…</translation>
    </message>
    <message>
        <source>更多筛选</source>
        <translation>Mai multe filtre</translation>
    </message>
    <message>
        <source>您确定手动导入心电图报告？</source>
        <translation>Sigur doriți să importați manual rapoarte ECG?</translation>
    </message>
    <message>
        <source>心电报告超过 1000 份时，比较耗时。</source>
        <translation>Peste 1000 de rapoarte ECG, durează mai mult.</translation>
    </message>
    <message>
        <source>正在手动导入心电图报告，请等待……</source>
        <translation>Se importă rapoarte ECG, vă rugăm așteptați…</translation>
    </message>
    <message>
        <source>正在刷新心电报告列表，请等待……</source>
        <translation>Se reîmprospătează lista de rapoarte ECG, vă rugăm așteptați…</translation>
    </message>
    <message>
        <source>异常心电文件</source>
        <translation>Fișiere ECG ilizibile</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>文件个数</source>
        <translation>Număr de fișiere</translation>
    </message>
    <message>
        <source>……</source>
        <translation>…</translation>
    </message>
    <message>
        <source>您选择的心电报告已手动删除！</source>
        <translation>Fișierul raportului ECG selectat a fost șters!</translation>
    </message>
    <message>
        <source>请选择要打印预览的心电报告</source>
        <translation>Selectați raportul ECG pentru previzualizarea tipăririi</translation>
    </message>
    <message>
        <source>打印预览</source>
        <comment>operation log</comment>
        <translation>previzualizare tipărire</translation>
    </message>
    <message>
        <source>请选择要打印的心电报告</source>
        <translation>Selectați raportul ECG de tipărit</translation>
    </message>
    <message>
        <source>打印</source>
        <comment>operation log</comment>
        <translation>tipărire</translation>
    </message>
    <message>
        <source>请选择要导出的心电报告</source>
        <translation>Selectați raportul ECG de exportat</translation>
    </message>
    <message>
        <source>导出</source>
        <comment>operation log</comment>
        <translation>export</translation>
    </message>
    <message>
        <source>请选择要浏览的心电报告</source>
        <translation>Selectați raportul ECG de vizualizat</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>previzualizare</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>Raport ECG </translation>
    </message>
    <message>
        <source>请选择删除的心电报告！</source>
        <translation>Selectați raportul ECG de șters!</translation>
    </message>
    <message>
        <source>已审核，不允许删除！</source>
        <translation>– raportul a fost validat și nu poate fi șters!</translation>
    </message>
    <message>
        <source>已诊断，不允许删除！</source>
        <translation>– raportul a fost interpretat și nu poate fi șters!</translation>
    </message>
    <message>
        <source>您确定删除心电报告？</source>
        <translation>Sigur doriți să ștergeți raportul ECG?</translation>
    </message>
    <message>
        <source>心电报告删除失败！</source>
        <translation>Ștergerea raportului ECG a eșuat!</translation>
    </message>
    <message>
        <source>删除</source>
        <comment>operation log</comment>
        <translation>ștergere</translation>
    </message>
    <message>
        <source>检查</source>
        <comment>operation log</comment>
        <translation>examinare</translation>
    </message>
    <message>
        <source>患者信息修改</source>
        <translation>modificare date pacient</translation>
    </message>
    <message>
        <source>您确定删除患者信息？</source>
        <translation>Sigur doriți să ștergeți pacientul?</translation>
    </message>
    <message>
        <source>患者信息删除失败！</source>
        <translation>Ștergerea pacientului a eșuat!</translation>
    </message>
    <message>
        <source>患者信息删除</source>
        <translation>ștergere date pacient</translation>
    </message>
    <message>
        <source>与</source>
        <translation>și </translation>
    </message>
    <message>
        <source>波形对比</source>
        <translation>comparare trasee</translation>
    </message>
    <message>
        <source>选择导入心电报告的目录</source>
        <translation>Alegeți dosarul cu rapoarte ECG de importat</translation>
    </message>
    <message>
        <source>手动导入心电图报告失败！</source>
        <translation>Importul rapoartelor ECG a eșuat!</translation>
    </message>
    <message>
        <source>手动导入心电图报告完成！</source>
        <translation>Importul rapoartelor ECG s-a încheiat!</translation>
    </message>
    <message>
        <source>新增：%1 份</source>
        <translation>Adăugate: %1</translation>
    </message>
    <message>
        <source>跳过（已在列表中）：%1 份</source>
        <translation>Omise (deja în listă): %1</translation>
    </message>
    <message>
        <source>拒绝（无法读取）：%1 份</source>
        <translation>Refuzate (ilizibile): %1</translation>
    </message>
    <message>
        <source>手动检索心电报告</source>
        <translation>Căutare manuală a rapoartelor ECG</translation>
    </message>
    <message>
        <source>手动导入心电图报告</source>
        <translation>Import manual de rapoarte ECG</translation>
    </message>
</context>
</TS>
