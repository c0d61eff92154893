<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>版权所有 © Meridel 医疗科技  保留所有权利</source>
        <translation>Copyright © Meridel Medical Technology. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Meridel Veltrin 静息心电工作站</source>
        <translation>Meridel Veltrin, estação de trabalho de ECG de repouso</translation>
    </message>
    <message>
        <source>产品名称：Meridel Veltrin 静息心电工作站
生产厂家：Meridel 医疗科技
本软件供具备资质的医务人员使用，诊断结论须经医师确认。</source>
        <translation>Produto: Meridel Veltrin, estação de trabalho de ECG de repouso
Fabricante: Meridel Medical Technology
Este software destina-se a profissionais de saúde qualificados; toda conclusão diagnóstica deve ser confirmada por um médico.</translation>
    </message>
</context>
<context>
    <name>UxMainWidget</name>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>UxEditWidget</name>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>】</source>
        <translation>]</translation>
    </message>
    <message>
        <source>已存在！</source>
        <translation>já existe!</translation>
    </message>
    <message>
        <source>不能为空！</source>
        <translation> não pode ficar vazio!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>Tem certeza de que deseja excluir</translation>
    </message>
    <message>
        <source>】 ？</source>
        <translation>]?</translation>
    </message>
</context>
<context>
    <name>UxPageWidget</name>
    <message>
        <source>首页</source>
        <translation>Primeira página</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>尾页</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>每页显示</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>条</source>
        <translation>linhas</translation>
    </message>
    <message>
        <source>共</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>总页数</source>
        <translation>Número de páginas</translation>
    </message>
</context>
<context>
    <name>UxPrintPreviewDialog</name>
    <message>
        <source>打印预览</source>
        <translation>Visualizar impressão</translation>
    </message>
</context>
<context>
    <name>UxPrivate::UxCentralWidget</name>
    <message>
        <source>最大化</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>缩小当前视图</source>
        <translation>Reduzir a visualização atual</translation>
    </message>
    <message>
        <source>显示比例</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>选择当前文档的显示比例</source>
        <translation>Escolha o fator de zoom</translation>
    </message>
    <message>
        <source>大小。</source>
        <translation>do documento atual.</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>放大当前视图</source>
        <translation>Ampliar a visualização atual</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>可对打印做详细设置，</source>
        <translation>Configure a impressão em detalhes,</translation>
    </message>
    <message>
        <source>如选择打印机、打印页数、</source>
        <translation>como a impressora, as páginas,</translation>
    </message>
    <message>
        <source>打印份数或者打印等。</source>
        <translation>o número de cópias e mais.</translation>
    </message>
    <message>
        <source>直接打印</source>
        <translation>Impressão direta</translation>
    </message>
    <message>
        <source>直接打印，</source>
        <translation>Imprimir diretamente,</translation>
    </message>
    <message>
        <source>跳过打印机、打印页数、</source>
        <translation>sem configurar a impressora, as páginas,</translation>
    </message>
    <message>
        <source>打印份数等配置。</source>
        <translation>as cópias e outras opções.</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>Exportar para PDF</translation>
    </message>
</context>
<context>
    <name>UxEcgVocabulary</name>
    <message>
        <source>男</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Feminino</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>anos</translation>
    </message>
    <message>
        <source>月</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>天</source>
        <translation>dias</translation>
    </message>
    <message>
        <source>mm/s</source>
        <translation>mm/s</translation>
    </message>
    <message>
        <source>mm/mV</source>
        <translation>mm/mV</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>后壁</source>
        <translation>Posteriores</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Precordiais dir.</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Precord. dir. e post.</translation>
    </message>
    <message>
        <source>上一肋间</source>
        <translation>Um espaço intercostal acima</translation>
    </message>
    <message>
        <source>下一肋间</source>
        <translation>Um espaço intercostal abaixo</translation>
    </message>
    <message>
        <source>FRANK</source>
        <translation>Frank</translation>
    </message>
    <message>
        <source>CABRERA</source>
        <translation>Cabrera</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>ECG de repouso</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>ECG de repouso</translation>
    </message>
    <message>
        <source>标准心电</source>
        <translation>ECG de repouso</translation>
    </message>
    <message>
        <source>向量心电</source>
        <translation>ECG vetorial</translation>
    </message>
    <message>
        <source>时间向量</source>
        <translation>Vetor temporal</translation>
    </message>
    <message>
        <source>心室晚电位</source>
        <translation>Potenciais tardios</translation>
    </message>
    <message>
        <source>频谱心电</source>
        <translation>ECG espectral</translation>
    </message>
    <message>
        <source>频谱</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>QT离散度</source>
        <translation>Dispersão do QT</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>VFC</translation>
    </message>
    <message>
        <source>节律分析</source>
        <translation>Análise do ritmo</translation>
    </message>
    <message numerus="yes">
        <source>%n 岁</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n ano</numerusform>
            <numerusform>%n anos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个月</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n mês</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 天</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UxSingleInstance</name>
    <message>
        <source>Meridel软件未在此运行，但启动锁的位置上有文件夹“%1”，无法取得启动锁。请删除该文件夹后再启动。</source>
        <translation>O Meridel não está em execução aqui, mas existe uma pasta “%1” no lugar do seu bloqueio de arranque, pelo que o bloqueio não pode ser obtido. Elimine essa pasta e inicie novamente.</translation>
    </message>
    <message>
        <source>Meridel软件无法启动：程序目录“%1”不可写入。请让当前用户可写入该目录后再启动。</source>
        <translation>O Meridel não pode iniciar: não é possível escrever no diretório do programa “%1”. Torne-o gravável para o utilizador atual e inicie novamente.</translation>
    </message>
    <message>
        <source>Meridel软件未在此运行，但启动锁文件“%1”属于另一个用户，无法取得。请删除该文件后再启动。</source>
        <translation>O software Meridel não está em execução aqui, mas o ficheiro de bloqueio de arranque “%1” pertence a outro utilizador e não pode ser obtido. Elimine esse ficheiro e inicie novamente.</translation>
    </message>
</context>
</TS>
