<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>EcgRegistration</name>
    <message>
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Dati di base</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>其他信息</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>ID paziente</translation>
    </message>
    <message>
        <source>提取</source>
        <translation>Recupera</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <source>检查项目</source>
        <translation>Esame</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Età</translation>
    </message>
    <message>
        <source>身高cm</source>
        <translation>Altezza cm</translation>
    </message>
    <message>
        <source>体重kg</source>
        <translation>Peso kg</translation>
    </message>
    <message>
        <source>血压mmHg</source>
        <translation>PA mmHg</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>门诊/住院号</source>
        <translation>N. ambulatoriale/ricovero</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>N. richiesta</translation>
    </message>
    <message>
        <source>检查科室</source>
        <translation>Reparto esecutore</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>检查房间</source>
        <translation>Sala esami</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Provenienza</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>Data richiesta</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>Medico richiedente</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Reparto richiedente</translation>
    </message>
    <message>
        <source>病区</source>
        <translation>Settore</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Stanza</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Letto</translation>
    </message>
    <message>
        <source>种族</source>
        <translation>Etnia</translation>
    </message>
    <message>
        <source>用药</source>
        <translation>Farmaci</translation>
    </message>
    <message>
        <source>先前诊断</source>
        <translation>Diagnosi precedente</translation>
    </message>
    <message>
        <source>检查目的</source>
        <translation>Quesito clinico</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Diagnosi clinica</translation>
    </message>
    <message>
        <source>登记后</source>
        <translation>Dopo l'accettazione</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Accettazione</translation>
    </message>
    <message>
        <source>登记</source>
        <comment>register button</comment>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>修改</source>
        <comment>save button of the edit form</comment>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>没有用药</source>
        <translation>Nessun farmaco</translation>
    </message>
    <message>
        <source>未知药物</source>
        <translation>Farmaco sconosciuto</translation>
    </message>
    <message>
        <source>洋地黄</source>
        <translation>Digitale</translation>
    </message>
    <message>
        <source>利尿剂</source>
        <translation>Diuretici</translation>
    </message>
    <message>
        <source>β-受体阻滞药</source>
        <translation>Betabloccanti</translation>
    </message>
    <message>
        <source>奎尼丁</source>
        <translation>Chinidina</translation>
    </message>
    <message>
        <source>普鲁卡因胺</source>
        <translation>Procainamide</translation>
    </message>
    <message>
        <source>胺碘达隆</source>
        <translation>Amiodarone</translation>
    </message>
    <message>
        <source>达舒平</source>
        <translation>Disopiramide</translation>
    </message>
    <message>
        <source>利多卡因</source>
        <translation>Lidocaina</translation>
    </message>
    <message>
        <source>其他抗心律失常药</source>
        <translation>Altri antiaritmici</translation>
    </message>
    <message>
        <source>作用于精神的药物</source>
        <translation>Psicofarmaci</translation>
    </message>
    <message>
        <source>类固醇</source>
        <translation>Steroidi</translation>
    </message>
    <message>
        <source>其他药</source>
        <translation>Altri farmaci</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>心肌梗死</source>
        <translation>Infarto miocardico</translation>
    </message>
    <message>
        <source>心肌缺血</source>
        <translation>Ischemia miocardica</translation>
    </message>
    <message>
        <source>高血压</source>
        <translation>Ipertensione</translation>
    </message>
    <message>
        <source>先天性心脏病</source>
        <translation>Cardiopatia congenita</translation>
    </message>
    <message>
        <source>心脏瓣膜病</source>
        <translation>Valvulopatia</translation>
    </message>
    <message>
        <source>心包炎</source>
        <translation>Pericardite</translation>
    </message>
    <message>
        <source>呼吸道疾病</source>
        <translation>Malattia respiratoria</translation>
    </message>
    <message>
        <source>内分泌病</source>
        <translation>Malattia endocrina</translation>
    </message>
    <message>
        <source>植入起搏器</source>
        <translation>Portatore di pacemaker</translation>
    </message>
    <message>
        <source>肺栓塞</source>
        <translation>Embolia polmonare</translation>
    </message>
    <message>
        <source>术后改变</source>
        <translation>Alterazioni post-operatorie</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>心肌病</source>
        <translation>Cardiomiopatia</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Sconosciuto</translation>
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
        <translation>ECG a riposo</translation>
    </message>
    <message>
        <source>白人</source>
        <translation>Caucasica</translation>
    </message>
    <message>
        <source>非洲</source>
        <translation>Africana</translation>
    </message>
    <message>
        <source>东方</source>
        <translation>Asiatica</translation>
    </message>
    <message>
        <source>回到登记界面</source>
        <translation>Torna all'accettazione</translation>
    </message>
    <message>
        <source>回到报告管理界面</source>
        <translation>Vai alla gestione referti</translation>
    </message>
    <message>
        <source>回到采集界面</source>
        <translation>Vai all'acquisizione</translation>
    </message>
    <message>
        <source>请输入检查科室</source>
        <translation>Inserire il reparto esecutore</translation>
    </message>
    <message>
        <source>请输入检查房间</source>
        <translation>Inserire la sala esami</translation>
    </message>
    <message>
        <source>请输入病人来源</source>
        <translation>Inserire la provenienza</translation>
    </message>
    <message>
        <source>请输入申请医生</source>
        <translation>Inserire il medico richiedente</translation>
    </message>
    <message>
        <source>请输入申请科室</source>
        <translation>Inserire il reparto richiedente</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>Impossibile salvare l'elenco!</translation>
    </message>
    <message>
        <source>病人号不能为空！</source>
        <translation>L'ID paziente non può essere vuoto!</translation>
    </message>
    <message>
        <source>患者信息修改完成！</source>
        <translation>Dati del paziente aggiornati!</translation>
    </message>
    <message>
        <source>患者信息登记完成！</source>
        <translation>Paziente accettato!</translation>
    </message>
    <message>
        <source>病人号只能由字母和数字组成。</source>
        <translation>L'ID paziente può contenere solo lettere e cifre.</translation>
    </message>
    <message>
        <source>姓名不能含有控制字符。</source>
        <translation>Il nome non può contenere caratteri di controllo.</translation>
    </message>
</context>
</TS>
