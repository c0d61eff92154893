<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>EcgRegistration</name>
    <message>
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>其他信息</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>ID do paciente</translation>
    </message>
    <message>
        <source>提取</source>
        <translation>Obter</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>检查项目</source>
        <translation>Exame</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Categoria do exame</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Idade</translation>
    </message>
    <message>
        <source>身高cm</source>
        <translation>Altura cm</translation>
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
        <translation>Nº ambulatorial/internação</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>Nº da solicitação</translation>
    </message>
    <message>
        <source>检查科室</source>
        <translation>Setor do exame</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>检查房间</source>
        <translation>Sala do exame</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Procedência</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>Solicitado em</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>Médico solicitante</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Setor solicitante</translation>
    </message>
    <message>
        <source>病区</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Nº do leito</translation>
    </message>
    <message>
        <source>种族</source>
        <translation>Etnia</translation>
    </message>
    <message>
        <source>用药</source>
        <translation>Medicação</translation>
    </message>
    <message>
        <source>先前诊断</source>
        <translation>Diagnóstico prévio</translation>
    </message>
    <message>
        <source>检查目的</source>
        <translation>Finalidade</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Diagnóstico clínico</translation>
    </message>
    <message>
        <source>登记后</source>
        <translation>Após cadastrar</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Cadastro</translation>
    </message>
    <message>
        <source>登记</source>
        <comment>register button</comment>
        <translation>Cadastrar</translation>
    </message>
    <message>
        <source>修改</source>
        <comment>save button of the edit form</comment>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>没有用药</source>
        <translation>Sem medicação</translation>
    </message>
    <message>
        <source>未知药物</source>
        <translation>Medicamento desconhecido</translation>
    </message>
    <message>
        <source>洋地黄</source>
        <translation>Digitálicos</translation>
    </message>
    <message>
        <source>利尿剂</source>
        <translation>Diuréticos</translation>
    </message>
    <message>
        <source>β-受体阻滞药</source>
        <translation>Betabloqueadores</translation>
    </message>
    <message>
        <source>奎尼丁</source>
        <translation>Quinidina</translation>
    </message>
    <message>
        <source>普鲁卡因胺</source>
        <translation>Procainamida</translation>
    </message>
    <message>
        <source>胺碘达隆</source>
        <translation>Amiodarona</translation>
    </message>
    <message>
        <source>达舒平</source>
        <translation>Disopiramida</translation>
    </message>
    <message>
        <source>利多卡因</source>
        <translation>Lidocaína</translation>
    </message>
    <message>
        <source>其他抗心律失常药</source>
        <translation>Outros antiarrítmicos</translation>
    </message>
    <message>
        <source>作用于精神的药物</source>
        <translation>Psicofármacos</translation>
    </message>
    <message>
        <source>类固醇</source>
        <translation>Corticoides</translation>
    </message>
    <message>
        <source>其他药</source>
        <translation>Outros medicamentos</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>心肌梗死</source>
        <translation>Infarto do miocárdio</translation>
    </message>
    <message>
        <source>心肌缺血</source>
        <translation>Isquemia miocárdica</translation>
    </message>
    <message>
        <source>高血压</source>
        <translation>Hipertensão</translation>
    </message>
    <message>
        <source>先天性心脏病</source>
        <translation>Cardiopatia congênita</translation>
    </message>
    <message>
        <source>心脏瓣膜病</source>
        <translation>Valvopatia</translation>
    </message>
    <message>
        <source>心包炎</source>
        <translation>Pericardite</translation>
    </message>
    <message>
        <source>呼吸道疾病</source>
        <translation>Doença respiratória</translation>
    </message>
    <message>
        <source>内分泌病</source>
        <translation>Doença endócrina</translation>
    </message>
    <message>
        <source>植入起搏器</source>
        <translation>Portador de marca-passo</translation>
    </message>
    <message>
        <source>肺栓塞</source>
        <translation>Embolia pulmonar</translation>
    </message>
    <message>
        <source>术后改变</source>
        <translation>Alterações pós-operatórias</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>心肌病</source>
        <translation>Cardiomiopatia</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Desconhecido</translation>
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
        <translation>ECG de repouso</translation>
    </message>
    <message>
        <source>白人</source>
        <translation>Caucasiano</translation>
    </message>
    <message>
        <source>非洲</source>
        <translation>Africano</translation>
    </message>
    <message>
        <source>东方</source>
        <translation>Asiático</translation>
    </message>
    <message>
        <source>回到登记界面</source>
        <translation>Voltar ao cadastro</translation>
    </message>
    <message>
        <source>回到报告管理界面</source>
        <translation>Ir para o gerenciamento de laudos</translation>
    </message>
    <message>
        <source>回到采集界面</source>
        <translation>Ir para a aquisição</translation>
    </message>
    <message>
        <source>请输入检查科室</source>
        <translation>Digite um setor do exame</translation>
    </message>
    <message>
        <source>请输入检查房间</source>
        <translation>Digite uma sala do exame</translation>
    </message>
    <message>
        <source>请输入病人来源</source>
        <translation>Digite uma procedência</translation>
    </message>
    <message>
        <source>请输入申请医生</source>
        <translation>Digite um médico solicitante</translation>
    </message>
    <message>
        <source>请输入申请科室</source>
        <translation>Digite um setor solicitante</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>Falha ao salvar a lista!</translation>
    </message>
    <message>
        <source>病人号不能为空！</source>
        <translation>O ID do paciente não pode ficar vazio!</translation>
    </message>
    <message>
        <source>患者信息修改完成！</source>
        <translation>Informações do paciente atualizadas!</translation>
    </message>
    <message>
        <source>患者信息登记完成！</source>
        <translation>Paciente cadastrado!</translation>
    </message>
    <message>
        <source>病人号只能由字母和数字组成。</source>
        <translation>O ID do paciente só pode conter letras e algarismos.</translation>
    </message>
    <message>
        <source>姓名不能含有控制字符。</source>
        <translation>O nome não pode conter caracteres de controlo.</translation>
    </message>
</context>
</TS>
