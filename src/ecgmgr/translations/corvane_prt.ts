<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>EcgFileThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Consultando os dados, aguarde…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>Consulta concluída!</translation>
    </message>
    <message>
        <source>正在检索数据信息，请等待……</source>
        <translation>Pesquisando dados, aguarde…</translation>
    </message>
    <message>
        <source>检索数据信息完成！</source>
        <translation>Pesquisa de dados concluída!</translation>
    </message>
</context>
<context>
    <name>EcgFileList</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>ID do paciente</translation>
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
        <source>年龄</source>
        <translation>Idade</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Categoria do exame</translation>
    </message>
    <message>
        <source>检查项目</source>
        <comment>file list column: lead set</comment>
        <translation>Deriv.</translation>
    </message>
    <message>
        <source>检查医生</source>
        <translation>Examinado por</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Data do exame</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Laudado por</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Data do laudo</translation>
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
        <source>出生日期</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Procedência</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>Nº da solicitação</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Setor solicitante</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>Médico solicitante</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>Solicitado em</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Cadastrado</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Examinado</translation>
    </message>
    <message>
        <source>已诊断</source>
        <translation>Laudado</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>Validado</translation>
    </message>
    <message>
        <source>导</source>
        <translation> deriv.</translation>
    </message>
    <message>
        <source>心电报告对比</source>
        <translation>Comparar laudos de ECG</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Visualizar impressão</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Laudar</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>选择心电报告</source>
        <translation>Selecionar laudo de ECG</translation>
    </message>
    <message>
        <source>和</source>
        <translation>Comparar com </translation>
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
        <source>对比</source>
        <translation> …</translation>
    </message>
    <message>
        <source>筛选条件过长，最多 %1 个字符！</source>
        <translation>O filtro é longo demais: no máximo %1 caracteres!</translation>
    </message>
    <message>
        <source>查询心电报告失败！</source>
        <translation>Falha ao consultar os laudos de ECG!</translation>
    </message>
</context>
<context>
    <name>EcgFileQuery</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Idade</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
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
        <source>病人来源</source>
        <translation>Procedência</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Setor solicitante</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Laudado por</translation>
    </message>
    <message>
        <source>诊断结论</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Selecione</translation>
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
        <translation>ECG de repouso</translation>
    </message>
    <message>
        <source>保存筛选条件失败！</source>
        <translation>Falha ao salvar o filtro!</translation>
    </message>
    <message>
        <source>您确定重置筛选条件？</source>
        <translation>Deseja realmente redefinir o filtro?</translation>
    </message>
</context>
<context>
    <name>EcgMgr</name>
    <message>
        <source>EcgMgr</source>
        <translation>Gerenciamento de laudos</translation>
    </message>
    <message>
        <source>检索时间：</source>
        <translation>Data do exame:</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>检索</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>常用检索结果</source>
        <translation>Filtros frequentes</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Cadastrado</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Examinado</translation>
    </message>
    <message>
        <source>已诊断</source>
        <translation>Laudado</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>Validado</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>输入PID或姓名检索</source>
        <translation>Digite um PID ou nome para pesquisar</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Selecione</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>三天</source>
        <translation>Três dias</translation>
    </message>
    <message>
        <source>一周</source>
        <translation>Uma semana</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Laudos</translation>
    </message>
    <message>
        <source>】</source>
        <translation>] </translation>
    </message>
    <message>
        <source>“</source>
        <translation>“</translation>
    </message>
    <message>
        <source>”</source>
        <translation>” </translation>
    </message>
    <message>
        <source>检查时间设置异常！</source>
        <translation>O intervalo de datas do exame é inválido!</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Início: </translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Fim: </translation>
    </message>
    <message>
        <source>正在检索心电报告，请等待……</source>
        <translation>Pesquisando laudos de ECG, aguarde…</translation>
    </message>
    <message>
        <source>更多筛选</source>
        <translation>Mais filtros</translation>
    </message>
    <message>
        <source>您确定手动导入心电图报告？</source>
        <translation>Deseja realmente importar os laudos de ECG manualmente?</translation>
    </message>
    <message>
        <source>心电报告超过 1000 份时，比较耗时。</source>
        <translation>Com mais de 1000 laudos de ECG, isto pode demorar.</translation>
    </message>
    <message>
        <source>正在手动导入心电图报告，请等待……</source>
        <translation>Importando laudos de ECG, aguarde…</translation>
    </message>
    <message>
        <source>正在刷新心电报告列表，请等待……</source>
        <translation>Atualizando a lista de laudos de ECG, aguarde…</translation>
    </message>
    <message>
        <source>异常心电文件</source>
        <translation>Arquivos de ECG ilegíveis</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>文件个数</source>
        <translation>Número de arquivos</translation>
    </message>
    <message>
        <source>……</source>
        <translation>…</translation>
    </message>
    <message>
        <source>您选择的心电报告已手动删除！</source>
        <translation>O arquivo do laudo de ECG selecionado foi excluído!</translation>
    </message>
    <message>
        <source>请选择要打印预览的心电报告</source>
        <translation>Selecione o laudo de ECG para visualizar a impressão</translation>
    </message>
    <message>
        <source>打印预览</source>
        <comment>operation log</comment>
        <translation>visualização de impressão</translation>
    </message>
    <message>
        <source>请选择要打印的心电报告</source>
        <translation>Selecione o laudo de ECG a imprimir</translation>
    </message>
    <message>
        <source>打印</source>
        <comment>operation log</comment>
        <translation>impressão</translation>
    </message>
    <message>
        <source>请选择要导出的心电报告</source>
        <translation>Selecione o laudo de ECG a exportar</translation>
    </message>
    <message>
        <source>导出</source>
        <comment>operation log</comment>
        <translation>exportação</translation>
    </message>
    <message>
        <source>请选择要浏览的心电报告</source>
        <translation>Selecione o laudo de ECG a visualizar</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>visualização</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>Laudo de ECG </translation>
    </message>
    <message>
        <source>请选择删除的心电报告！</source>
        <translation>Selecione o laudo de ECG a excluir!</translation>
    </message>
    <message>
        <source>已审核，不允许删除！</source>
        <translation>já foi validado e não pode ser excluído!</translation>
    </message>
    <message>
        <source>已诊断，不允许删除！</source>
        <translation>já foi laudado e não pode ser excluído!</translation>
    </message>
    <message>
        <source>您确定删除心电报告？</source>
        <translation>Deseja realmente excluir o laudo de ECG?</translation>
    </message>
    <message>
        <source>心电报告删除失败！</source>
        <translation>Falha ao excluir o laudo de ECG!</translation>
    </message>
    <message>
        <source>删除</source>
        <comment>operation log</comment>
        <translation>exclusão</translation>
    </message>
    <message>
        <source>检查</source>
        <comment>operation log</comment>
        <translation>exame</translation>
    </message>
    <message>
        <source>患者信息修改</source>
        <translation>edição dos dados do paciente</translation>
    </message>
    <message>
        <source>您确定删除患者信息？</source>
        <translation>Deseja realmente excluir o paciente?</translation>
    </message>
    <message>
        <source>患者信息删除失败！</source>
        <translation>Falha ao excluir o paciente!</translation>
    </message>
    <message>
        <source>患者信息删除</source>
        <translation>exclusão dos dados do paciente</translation>
    </message>
    <message>
        <source>与</source>
        <translation>e </translation>
    </message>
    <message>
        <source>波形对比</source>
        <translation>comparação de traçados</translation>
    </message>
    <message>
        <source>选择导入心电报告的目录</source>
        <translation>Escolha a pasta dos laudos de ECG a importar</translation>
    </message>
    <message>
        <source>手动导入心电图报告失败！</source>
        <translation>Falha ao importar os laudos de ECG!</translation>
    </message>
    <message>
        <source>手动导入心电图报告完成！</source>
        <translation>Importação dos laudos de ECG concluída!</translation>
    </message>
    <message>
        <source>新增：%1 份</source>
        <translation>Adicionados: %1</translation>
    </message>
    <message>
        <source>跳过（已在列表中）：%1 份</source>
        <translation>Ignorados (já na lista): %1</translation>
    </message>
    <message>
        <source>拒绝（无法读取）：%1 份</source>
        <translation>Recusados (ilegíveis): %1</translation>
    </message>
    <message>
        <source>手动检索心电报告</source>
        <translation>Pesquisa manual de laudos de ECG</translation>
    </message>
    <message>
        <source>手动导入心电图报告</source>
        <translation>Importação manual de laudos de ECG</translation>
    </message>
</context>
</TS>
