<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>EcgRegistration</name>
    <message>
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>De bază</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Detalii</translation>
    </message>
    <message>
        <source>其他信息</source>
        <translation>Altele</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>ID pacient</translation>
    </message>
    <message>
        <source>提取</source>
        <translation>Preia</translation>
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
        <source>检查项目</source>
        <translation>Examinare</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Categorie examinare</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Data nașterii</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Vârstă</translation>
    </message>
    <message>
        <source>身高cm</source>
        <translation>Înălțime cm</translation>
    </message>
    <message>
        <source>体重kg</source>
        <translation>Greutate kg</translation>
    </message>
    <message>
        <source>血压mmHg</source>
        <translation>TA mmHg</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>门诊/住院号</source>
        <translation>Nr. ambulator/spitalizare</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>Nr. trimitere</translation>
    </message>
    <message>
        <source>检查科室</source>
        <translation>Secție examinare</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>检查房间</source>
        <translation>Cabinet</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Proveniență</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>Data trimiterii</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>Medic trimițător</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Secție trimit.</translation>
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
        <source>种族</source>
        <translation>Rasă</translation>
    </message>
    <message>
        <source>用药</source>
        <translation>Medicație</translation>
    </message>
    <message>
        <source>先前诊断</source>
        <translation>Diagnostic anterior</translation>
    </message>
    <message>
        <source>检查目的</source>
        <translation>Scop</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Diagnostic clinic</translation>
    </message>
    <message>
        <source>登记后</source>
        <translation>După înregistrare</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Resetează</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>登记</source>
        <comment>register button</comment>
        <translation>Înscrie</translation>
    </message>
    <message>
        <source>修改</source>
        <comment>save button of the edit form</comment>
        <translation>Salvează modificări</translation>
    </message>
    <message>
        <source>没有用药</source>
        <translation>Fără medicație</translation>
    </message>
    <message>
        <source>未知药物</source>
        <translation>Medicament necunoscut</translation>
    </message>
    <message>
        <source>洋地黄</source>
        <translation>Digitalice</translation>
    </message>
    <message>
        <source>利尿剂</source>
        <translation>Diuretice</translation>
    </message>
    <message>
        <source>β-受体阻滞药</source>
        <translation>Betablocante</translation>
    </message>
    <message>
        <source>奎尼丁</source>
        <translation>Chinidină</translation>
    </message>
    <message>
        <source>普鲁卡因胺</source>
        <translation>Procainamidă</translation>
    </message>
    <message>
        <source>胺碘达隆</source>
        <translation>Amiodaronă</translation>
    </message>
    <message>
        <source>达舒平</source>
        <translation>Disopiramidă</translation>
    </message>
    <message>
        <source>利多卡因</source>
        <translation>Lidocaină</translation>
    </message>
    <message>
        <source>其他抗心律失常药</source>
        <translation>Alte antiaritmice</translation>
    </message>
    <message>
        <source>作用于精神的药物</source>
        <translation>Psihotrope</translation>
    </message>
    <message>
        <source>类固醇</source>
        <translation>Steroizi</translation>
    </message>
    <message>
        <source>其他药</source>
        <translation>Alte medicamente</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>心肌梗死</source>
        <translation>Infarct miocardic</translation>
    </message>
    <message>
        <source>心肌缺血</source>
        <translation>Ischemie miocardică</translation>
    </message>
    <message>
        <source>高血压</source>
        <translation>Hipertensiune arterială</translation>
    </message>
    <message>
        <source>先天性心脏病</source>
        <translation>Boală cardiacă congenitală</translation>
    </message>
    <message>
        <source>心脏瓣膜病</source>
        <translation>Valvulopatie</translation>
    </message>
    <message>
        <source>心包炎</source>
        <translation>Pericardită</translation>
    </message>
    <message>
        <source>呼吸道疾病</source>
        <translation>Boală respiratorie</translation>
    </message>
    <message>
        <source>内分泌病</source>
        <translation>Boală endocrină</translation>
    </message>
    <message>
        <source>植入起搏器</source>
        <translation>Pacemaker implantat</translation>
    </message>
    <message>
        <source>肺栓塞</source>
        <translation>Embolie pulmonară</translation>
    </message>
    <message>
        <source>术后改变</source>
        <translation>Modificări postoperatorii</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Altele</translation>
    </message>
    <message>
        <source>心肌病</source>
        <translation>Cardiomiopatie</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Necunoscut</translation>
    </message>
    <message>
        <source>6导</source>
        <translation>6 deriv.</translation>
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
        <source>标准心电</source>
        <translation>ECG de repaus</translation>
    </message>
    <message>
        <source>白人</source>
        <translation>Caucaziană</translation>
    </message>
    <message>
        <source>非洲</source>
        <translation>Africană</translation>
    </message>
    <message>
        <source>东方</source>
        <translation>Asiatică</translation>
    </message>
    <message>
        <source>回到登记界面</source>
        <translation>Înapoi la înregistrare</translation>
    </message>
    <message>
        <source>回到报告管理界面</source>
        <translation>Mergi la gestionarea rapoartelor</translation>
    </message>
    <message>
        <source>回到采集界面</source>
        <translation>Mergi la achiziție</translation>
    </message>
    <message>
        <source>请输入检查科室</source>
        <translation>Introduceți o secție de examinare</translation>
    </message>
    <message>
        <source>请输入检查房间</source>
        <translation>Introduceți un cabinet</translation>
    </message>
    <message>
        <source>请输入病人来源</source>
        <translation>Introduceți proveniența pacientului</translation>
    </message>
    <message>
        <source>请输入申请医生</source>
        <translation>Introduceți medicul trimițător</translation>
    </message>
    <message>
        <source>请输入申请科室</source>
        <translation>Introduceți secția trimițătoare</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>Salvarea listei a eșuat!</translation>
    </message>
    <message>
        <source>病人号不能为空！</source>
        <translation>ID-ul pacientului nu poate fi gol!</translation>
    </message>
    <message>
        <source>患者信息修改完成！</source>
        <translation>Datele pacientului au fost actualizate!</translation>
    </message>
    <message>
        <source>患者信息登记完成！</source>
        <translation>Pacientul a fost înregistrat!</translation>
    </message>
    <message>
        <source>病人号只能由字母和数字组成。</source>
        <translation>ID-ul pacientului poate conține doar litere și cifre.</translation>
    </message>
    <message>
        <source>姓名不能含有控制字符。</source>
        <translation>Numele nu poate conține caractere de control.</translation>
    </message>
</context>
</TS>
