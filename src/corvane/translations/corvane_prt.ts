<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>Corvane</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>心电报告对比</source>
        <translation>Comparar laudos de ECG</translation>
    </message>
    <message>
        <source>新增患者信息失败！</source>
        <translation>Falha ao adicionar as informações do paciente!</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>患者信息</source>
        <translation>Informações do paciente </translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Informações do usuário</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Configurações do sistema</translation>
    </message>
    <message>
        <source>您确定注销？</source>
        <translation>Tem certeza de que deseja sair da sessão?</translation>
    </message>
    <message>
        <source>【注销】Meridel Veltrin</source>
        <translation>[Sair da sessão] Meridel Veltrin</translation>
    </message>
    <message>
        <source>您确定退出？</source>
        <translation>Tem certeza de que deseja fechar o programa?</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Fechar] Meridel Veltrin</translation>
    </message>
    <message>
        <source>请选择要做心电图的患者信息！</source>
        <translation>Selecione o paciente a ser examinado!</translation>
    </message>
    <message>
        <source>“</source>
        <translation>“</translation>
    </message>
    <message>
        <source>”</source>
        <translation>”</translation>
    </message>
    <message>
        <source>报告审核</source>
        <translation>Validação do laudo</translation>
    </message>
    <message>
        <source>报告诊断</source>
        <translation>Emissão do laudo</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>Laudo de ECG </translation>
    </message>
    <message>
        <source>审核</source>
        <comment>operation log</comment>
        <translation> validação</translation>
    </message>
    <message>
        <source>诊断</source>
        <comment>operation log</comment>
        <translation> diagnóstico</translation>
    </message>
    <message>
        <source>心电报告重新分析完成！</source>
        <translation>Reanálise do laudo de ECG concluída!</translation>
    </message>
    <message>
        <source>心电报告重新分析失败！</source>
        <translation>Falha na reanálise do laudo de ECG!</translation>
    </message>
    <message>
        <source>报告重新分析</source>
        <translation>Reanálise do laudo</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Falha na impressão, verifique a impressora!</translation>
    </message>
    <message>
        <source>心电报告导出失败，可能原因：</source>
        <translation>Falha ao exportar o laudo de ECG. Causas possíveis:</translation>
    </message>
    <message>
        <source>1、心电报告格式异常；</source>
        <translation>1. O formato do laudo de ECG é inválido;</translation>
    </message>
    <message>
        <source>2、心电报告不是常规心电；</source>
        <translation>2. O laudo de ECG não é um ECG de repouso;</translation>
    </message>
    <message>
        <source>快速心电图</source>
        <translation>ECG rápido</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>ID do paciente </translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Laudos</translation>
    </message>
    <message>
        <source>心电检查</source>
        <translation> Exame de ECG</translation>
    </message>
    <message>
        <source>心电采集</source>
        <translation>Aquisição de ECG</translation>
    </message>
    <message>
        <source>设备类型异常！</source>
        <translation>Tipo de dispositivo inválido!</translation>
    </message>
    <message>
        <source>新增急诊患者信息失败！</source>
        <translation>Não foi possível adicionar o paciente de emergência!</translation>
    </message>
    <message>
        <source>新增心电报告失败！</source>
        <translation>Não foi possível adicionar o laudo de ECG!</translation>
    </message>
    <message>
        <source>心电报告已修改，是否保存？</source>
        <translation>O laudo de ECG foi alterado. Deseja salvá-lo?</translation>
    </message>
    <message>
        <source>重新分析</source>
        <translation> reanálise</translation>
    </message>
    <message>
        <source>“%1”患者已做检查！</source>
        <translation>O paciente “%1” já foi examinado!</translation>
    </message>
    <message>
        <source>病人号“%1”已做过检查！</source>
        <translation>O paciente com ID “%1” já foi examinado!</translation>
    </message>
    <message>
        <source>【更新】用户信息完成！</source>
        <translation>[Atualização] Informações do usuário salvas!</translation>
    </message>
    <message>
        <source>【更新】用户信息失败！</source>
        <translation>[Atualização] Falha ao salvar as informações do usuário!</translation>
    </message>
    <message>
        <source>“%1”患者未做检查！</source>
        <translation>O paciente “%1” ainda não foi examinado!</translation>
    </message>
    <message>
        <source>心电报告审核完成！</source>
        <translation>Validação do laudo de ECG concluída!</translation>
    </message>
    <message>
        <source>心电报告审核失败！</source>
        <translation>Falha na validação do laudo de ECG!</translation>
    </message>
    <message>
        <source>心电报告诊断完成！</source>
        <translation>Emissão do laudo de ECG concluída!</translation>
    </message>
    <message>
        <source>心电报告诊断失败！</source>
        <translation>Falha na emissão do laudo de ECG!</translation>
    </message>
    <message>
        <source>快速心电图“%1”已保存到报告列表。</source>
        <translation>O ECG rápido "%1" foi guardado na lista de relatórios.</translation>
    </message>
</context>
<context>
    <name>EcgToolBar</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>快速心电图</source>
        <translation>ECG rápido</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>ECG de repouso</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Cadastro</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Laudos</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Visualizar laudo</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Ctrl+Alt+L</source>
        <translation>Ctrl+Alt+L</translation>
    </message>
    <message>
        <source>报告对比</source>
        <translation>Comparação de laudos</translation>
    </message>
</context>
</TS>
