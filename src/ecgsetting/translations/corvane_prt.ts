<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>BaseExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>机构名称</source>
        <translation>Instituição</translation>
    </message>
    <message>
        <source>文件命名</source>
        <translation>Nome dos arquivos</translation>
    </message>
    <message>
        <source>纸张方向</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>纸张大小</source>
        <translation>Tamanho do papel</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>导出模式</source>
        <translation>Modo de exportação</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>缩放比例</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>心电工作站基础导出配置未设置</source>
        <translation>As configurações básicas de exportação da estação não foram definidas</translation>
    </message>
    <message>
        <source>仅对图片有效</source>
        <translation>Só imagens</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>ExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>常规心电</source>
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
        <source>QT离散度</source>
        <translation>Dispersão do QT</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>VFC</translation>
    </message>
</context>
<context>
    <name>SampleSetting</name>
    <message>
        <source>心电工作站采集配置未设置</source>
        <translation>As configurações de aquisição da estação não foram definidas</translation>
    </message>
</context>
<context>
    <name>StdEcgExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>导出目录</source>
        <translation>Pasta de exportação</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>文件格式</source>
        <translation>Formatos de arquivo</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>HL7</source>
        <translation>HL7</translation>
    </message>
    <message>
        <source>DICOM</source>
        <translation>DICOM</translation>
    </message>
    <message>
        <source>PNG-波形</source>
        <translation>PNG-traçado</translation>
    </message>
    <message>
        <source>JPG-波形</source>
        <translation>JPG-traçado</translation>
    </message>
    <message>
        <source>INI</source>
        <translation>INI</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>XML-无波形</source>
        <translation>XML-sem traçado</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>关闭</source>
        <comment>setting off</comment>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>纸速</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Ganho</translation>
    </message>
    <message>
        <source>12 导联布局</source>
        <translation>Layout 12 deriv.</translation>
    </message>
    <message>
        <source>18 导联布局</source>
        <translation>Layout 18 deriv.</translation>
    </message>
    <message>
        <source>15 导联布局</source>
        <translation>Layout 15 deriv.</translation>
    </message>
    <message>
        <source>6 导联布局</source>
        <translation>Layout 6 deriv.</translation>
    </message>
    <message>
        <source>心电工作站常规心电导出配置未设置</source>
        <translation>As configurações de exportação do ECG de repouso da estação não foram definidas</translation>
    </message>
    <message>
        <source>选择常规心电导出目录</source>
        <translation>Escolha a pasta de exportação do ECG de repouso</translation>
    </message>
</context>
<context>
    <name>StdEcgSetting</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>12 导联</source>
        <translation>12 deriv.</translation>
    </message>
    <message>
        <source>18 导联</source>
        <translation>18 deriv.</translation>
    </message>
    <message>
        <source>15 导联</source>
        <translation>15 deriv.</translation>
    </message>
    <message>
        <source>6 导联</source>
        <translation>6 deriv.</translation>
    </message>
    <message>
        <source>采样时间</source>
        <translation>Tempo de aquisição</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>节律分析</source>
        <translation>Análise do ritmo</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation>min</translation>
    </message>
    <message>
        <source>自动诊断</source>
        <translation>Diagnóstico automático</translation>
    </message>
    <message>
        <source>起搏开关</source>
        <translation>Detecção de marca-passo</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>Código de Minnesota</translation>
    </message>
    <message>
        <source>导联体系</source>
        <translation>Sistema deriv.</translation>
    </message>
    <message>
        <source>单节律</source>
        <translation>1 deriv. de ritmo</translation>
    </message>
    <message>
        <source>三节律</source>
        <translation>3 deriv. de ritmo</translation>
    </message>
    <message>
        <source>导联标签</source>
        <translation>Rótulos deriv.</translation>
    </message>
    <message>
        <source>心电工作站常规心电配置未设置</source>
        <translation>As configurações do ECG de repouso da estação não foram definidas</translation>
    </message>
    <message>
        <source>关</source>
        <comment>switch</comment>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>开</source>
        <comment>switch</comment>
        <translation>SIM</translation>
    </message>
</context>
<context>
    <name>EcgSetting</name>
    <message>
        <source>系统设置</source>
        <translation>Configurações do sistema</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>采集</source>
        <translation>Aquisição</translation>
    </message>
    <message>
        <source>常规心电</source>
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
        <source>QT离散度</source>
        <translation>Dispersão do QT</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>VFC</translation>
    </message>
    <message>
        <source>预览/导出</source>
        <translation>Visualizar/Exportar</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>心电工作站未设置！</source>
        <translation>A estação de ECG não está configurada!</translation>
    </message>
    <message>
        <source>采集设置保存失败！</source>
        <translation>Não foi possível salvar as configurações de aquisição!</translation>
    </message>
    <message>
        <source>常规心电设置保存失败！</source>
        <translation>Não foi possível salvar as configurações do ECG de repouso!</translation>
    </message>
    <message>
        <source>预览/导出设置保存失败！</source>
        <translation>Não foi possível salvar as configurações de visualização/exportação!</translation>
    </message>
</context>
<context>
    <name>SampleSetting</name>
    <message>
        <source>Orvo设备管理</source>
        <translation>Dispositivos Orvo</translation>
    </message>
    <message>
        <source>WIFI采集盒连接配置</source>
        <translation>Pareamento da caixa Wi-Fi</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>Laudo de ECG</translation>
    </message>
    <message>
        <source>保存路径</source>
        <translation>Pasta de gravação</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>心电采集</source>
        <translation>Aquisição de ECG</translation>
    </message>
    <message>
        <source>设备类型</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>获取</source>
        <translation>Obter</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>串口号</source>
        <translation>Porta serial</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Taxa de baud</translation>
    </message>
    <message>
        <source>设备版本信息</source>
        <translation>Versão do dispositivo</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Orvo系列</source>
        <translation>Série Orvo</translation>
    </message>
    <message>
        <source>采集盒</source>
        <translation>Caixa de aquisição</translation>
    </message>
    <message>
        <source>ZEL系列</source>
        <translation>Série ZEL</translation>
    </message>
    <message>
        <source>WIFI采集盒</source>
        <translation>Caixa de aquisição Wi-Fi</translation>
    </message>
    <message>
        <source>ZEL采集盒</source>
        <translation>Caixa de aquisição ZEL</translation>
    </message>
    <message>
        <source>蓝牙采集盒</source>
        <translation>Caixa de aquisição Bluetooth</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Porta serial</translation>
    </message>
    <message>
        <source>选择心电保存目录</source>
        <translation>Escolha a pasta onde salvar os ECG</translation>
    </message>
    <message>
        <source>正在获取蓝牙采集盒软件版本，请等待……</source>
        <translation>Lendo a versão de software da caixa Bluetooth, aguarde…</translation>
    </message>
    <message>
        <source>连接失败，请检查适配器连接串口！</source>
        <translation>Falha na conexão, verifique a porta serial do adaptador!</translation>
    </message>
    <message>
        <source>读取设备版本号超时！</source>
        <translation>Tempo esgotado ao ler a versão do dispositivo!</translation>
    </message>
    <message>
        <source>未填写串口号，采集设置未保存！</source>
        <translation>Nenhuma porta serial informada; as configurações de aquisição não foram salvas!</translation>
    </message>
    <message>
        <source>串口“%1”无法打开（%2），采集设置未保存！</source>
        <translation>A porta serial “%1” não pode ser aberta (%2); as configurações de aquisição não foram salvas!</translation>
    </message>
</context>
<context>
    <name>AboutSetting</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>演示数据：</source>
        <translation>Dados de demonstração:</translation>
    </message>
    <message>
        <source>发布版本： </source>
        <translation>Versão lançada: </translation>
    </message>
    <message>
        <source>完整版本： </source>
        <translation>Versão completa: </translation>
    </message>
    <message>
        <source>发布时间： </source>
        <translation>Data de lançamento: </translation>
    </message>
</context>
<context>
    <name>VcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Geral</translation>
    </message>
</context>
<context>
    <name>TvcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Geral</translation>
    </message>
</context>
<context>
    <name>VlpSetting</name>
    <message>
        <source>常规</source>
        <translation>Geral</translation>
    </message>
</context>
<context>
    <name>FcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Geral</translation>
    </message>
</context>
<context>
    <name>QtdSetting</name>
    <message>
        <source>常规</source>
        <translation>Geral</translation>
    </message>
</context>
<context>
    <name>HrvSetting</name>
    <message>
        <source>常规</source>
        <translation>Geral</translation>
    </message>
</context>
</TS>
