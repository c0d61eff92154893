<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>Corvane</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>心电报告对比</source>
        <translation>Compară rapoarte ECG</translation>
    </message>
    <message>
        <source>新增患者信息失败！</source>
        <translation>Adăugarea datelor pacientului a eșuat!</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>患者信息</source>
        <translation>Date pacient </translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Date utilizator</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Actualizare</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Setări sistem</translation>
    </message>
    <message>
        <source>您确定注销？</source>
        <translation>Sigur doriți să vă deconectați?</translation>
    </message>
    <message>
        <source>【注销】Meridel Veltrin</source>
        <translation>[Deconectare] Meridel Veltrin</translation>
    </message>
    <message>
        <source>您确定退出？</source>
        <translation>Sigur doriți să ieșiți?</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Ieșire] Meridel Veltrin</translation>
    </message>
    <message>
        <source>请选择要做心电图的患者信息！</source>
        <translation>Selectați pacientul pentru examinarea ECG!</translation>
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
        <translation>Validare raport</translation>
    </message>
    <message>
        <source>报告诊断</source>
        <translation>Interpretare raport</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>Raport ECG </translation>
    </message>
    <message>
        <source>审核</source>
        <comment>operation log</comment>
        <translation> validare</translation>
    </message>
    <message>
        <source>诊断</source>
        <comment>operation log</comment>
        <translation> interpretare</translation>
    </message>
    <message>
        <source>心电报告重新分析完成！</source>
        <translation>Reanaliza raportului ECG s-a încheiat!</translation>
    </message>
    <message>
        <source>心电报告重新分析失败！</source>
        <translation>Reanaliza raportului ECG a eșuat!</translation>
    </message>
    <message>
        <source>报告重新分析</source>
        <translation>Reanaliză raport</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Tipărirea a eșuat, verificați imprimanta!</translation>
    </message>
    <message>
        <source>心电报告导出失败，可能原因：</source>
        <translation>Exportul raportului ECG a eșuat. Cauze posibile:</translation>
    </message>
    <message>
        <source>1、心电报告格式异常；</source>
        <translation>1. formatul raportului ECG este invalid;</translation>
    </message>
    <message>
        <source>2、心电报告不是常规心电；</source>
        <translation>2. raportul nu este un ECG de repaus;</translation>
    </message>
    <message>
        <source>快速心电图</source>
        <translation>ECG rapid</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>ID pacient </translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Rapoarte</translation>
    </message>
    <message>
        <source>心电检查</source>
        <translation> Examinare ECG</translation>
    </message>
    <message>
        <source>心电采集</source>
        <translation>Achiziție ECG</translation>
    </message>
    <message>
        <source>设备类型异常！</source>
        <translation>Tip de dispozitiv invalid!</translation>
    </message>
    <message>
        <source>新增急诊患者信息失败！</source>
        <translation>Adăugarea pacientului de urgență a eșuat!</translation>
    </message>
    <message>
        <source>新增心电报告失败！</source>
        <translation>Adăugarea raportului ECG a eșuat!</translation>
    </message>
    <message>
        <source>心电报告已修改，是否保存？</source>
        <translation>Raportul ECG a fost modificat. Îl salvați?</translation>
    </message>
    <message>
        <source>重新分析</source>
        <translation> reanaliză</translation>
    </message>
    <message>
        <source>“%1”患者已做检查！</source>
        <translation>Pacientul „%1” a fost deja examinat!</translation>
    </message>
    <message>
        <source>病人号“%1”已做过检查！</source>
        <translation>Pacientul cu ID-ul „%1” a fost deja examinat!</translation>
    </message>
    <message>
        <source>【更新】用户信息完成！</source>
        <translation>[Actualizare] Datele utilizatorului au fost salvate!</translation>
    </message>
    <message>
        <source>【更新】用户信息失败！</source>
        <translation>[Actualizare] Datele utilizatorului nu au putut fi salvate!</translation>
    </message>
    <message>
        <source>“%1”患者未做检查！</source>
        <translation>Pacientul „%1” nu a fost încă examinat!</translation>
    </message>
    <message>
        <source>心电报告审核完成！</source>
        <translation>Validarea raportului ECG a fost finalizată!</translation>
    </message>
    <message>
        <source>心电报告审核失败！</source>
        <translation>Validarea raportului ECG nu a putut fi salvată!</translation>
    </message>
    <message>
        <source>心电报告诊断完成！</source>
        <translation>Interpretarea raportului ECG a fost finalizată!</translation>
    </message>
    <message>
        <source>心电报告诊断失败！</source>
        <translation>Interpretarea raportului ECG nu a putut fi salvată!</translation>
    </message>
    <message>
        <source>快速心电图“%1”已保存到报告列表。</source>
        <translation>ECG-ul rapid "%1" a fost salvat în lista de rapoarte.</translation>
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
        <translation>ECG rapid</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>ECG de repaus</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Rapoarte</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Previzualizare raport</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Utilizator</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Deconectare</translation>
    </message>
    <message>
        <source>Ctrl+Alt+L</source>
        <translation>Ctrl+Alt+L</translation>
    </message>
    <message>
        <source>报告对比</source>
        <translation>Comparare rapoarte</translation>
    </message>
</context>
</TS>
