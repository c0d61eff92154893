<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>EcgStatementTexts</name>
    <message>
        <source>未知诊断编码 %1（诊断词典中无此条目）</source>
        <translation>Código de diagnóstico desconhecido %1 (não consta no dicionário de diagnósticos)</translation>
    </message>
    <message>
        <source>正常心电图</source>
        <translation>ECG normal</translation>
    </message>
    <message>
        <source>窦性心律</source>
        <translation>Ritmo sinusal</translation>
    </message>
</context>
<context>
    <name>EcgStdFile</name>
    <message>
        <source>心电文件创建失败！</source>
        <translation>Não foi possível criar o registro de ECG!</translation>
    </message>
    <message>
        <source>ECG文件存储终止！</source>
        <translation>Gravação do registro de ECG interrompida!</translation>
    </message>
    <message>
        <source>心电文件存储失败！</source>
        <translation>Não foi possível salvar o registro de ECG!</translation>
    </message>
    <message>
        <source>心电文件移入存储目录失败！</source>
        <translation>Não foi possível mover o registro de ECG para sua pasta!</translation>
    </message>
    <message>
        <source>ECG文件存储完成！</source>
        <translation>Registro de ECG salvo!</translation>
    </message>
</context>
<context>
    <name>EcgStdSample</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Tempo de aquisição</translation>
    </message>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 s)</translation>
    </message>
    <message>
        <source>预采集</source>
        <translation>Pré-aquisição</translation>
    </message>
    <message>
        <source>采集</source>
        <comment>start recording button</comment>
        <translation>Adquirir</translation>
    </message>
    <message>
        <source>滤波</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>连接Orvo设备失败！</source>
        <translation>Não foi possível conectar ao dispositivo Orvo!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常！</source>
        <translation>Dados de ECG do dispositivo Orvo com defeito!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常，常见原因: </source>
        <translation>Dados de ECG do dispositivo Orvo com defeito. Causas comuns: </translation>
    </message>
    <message>
        <source>Orvo设备发送心电数据服务异常</source>
        <translation>O serviço de dados de ECG do dispositivo Orvo não está funcionando</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Falha de rede</translation>
    </message>
    <message>
        <source>连接采集盒失败！</source>
        <translation>Não foi possível conectar à caixa de aquisição!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常！</source>
        <translation>Dados da caixa de aquisição com defeito!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常，常见原因: </source>
        <translation>Dados da caixa de aquisição com defeito. Causas comuns: </translation>
    </message>
    <message>
        <source>采集盒工作异常</source>
        <translation>A caixa de aquisição não está funcionando corretamente</translation>
    </message>
    <message>
        <source>通信异常</source>
        <translation>Falha de comunicação</translation>
    </message>
    <message>
        <source>连接ZEL系列设备失败！</source>
        <translation>Não foi possível conectar ao dispositivo da série ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常！</source>
        <translation>Dados do dispositivo da série ZEL com defeito!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常，常见原因: </source>
        <translation>Dados do dispositivo da série ZEL com defeito. Causas comuns: </translation>
    </message>
    <message>
        <source>ZEL系列设备工作异常</source>
        <translation>O dispositivo da série ZEL não está funcionando corretamente</translation>
    </message>
    <message>
        <source>连接WIFI采集盒失败！</source>
        <translation>Não foi possível conectar à caixa de aquisição Wi-Fi!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常！</source>
        <translation>Dados da caixa de aquisição Wi-Fi com defeito!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常，常见原因: </source>
        <translation>Dados da caixa de aquisição Wi-Fi com defeito. Causas comuns: </translation>
    </message>
    <message>
        <source>WIFI采集盒工作异常</source>
        <translation>A caixa de aquisição Wi-Fi não está funcionando corretamente</translation>
    </message>
    <message>
        <source>连接ZEL采集盒失败！</source>
        <translation>Não foi possível conectar à caixa de aquisição ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常！</source>
        <translation>Dados da caixa de aquisição ZEL com defeito!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常，常见原因: </source>
        <translation>Dados da caixa de aquisição ZEL com defeito. Causas comuns: </translation>
    </message>
    <message>
        <source>ZEL采集盒工作异常</source>
        <translation>A caixa de aquisição ZEL não está funcionando corretamente</translation>
    </message>
    <message>
        <source>连接蓝牙采集盒失败！</source>
        <translation>Não foi possível conectar à caixa de aquisição Bluetooth!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常！</source>
        <translation>Dados da caixa de aquisição Bluetooth com defeito!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常，常见原因: </source>
        <translation>Dados da caixa de aquisição Bluetooth com defeito. Causas comuns: </translation>
    </message>
    <message>
        <source>蓝牙采集盒工作异常</source>
        <translation>A caixa de aquisição Bluetooth não está funcionando corretamente</translation>
    </message>
    <message>
        <source>未选择采集设备！</source>
        <translation>Nenhum dispositivo de aquisição escolhido!</translation>
    </message>
    <message>
        <source>本机端口%1已被其他程序占用，设备无法启动。</source>
        <translation>A porta local %1 está em uso por outro programa: o dispositivo não pode iniciar.</translation>
    </message>
    <message>
        <source>采集界面设置保存失败！</source>
        <translation>Não foi possível salvar as configurações da tela de aquisição!</translation>
    </message>
    <message>
        <source>ZEL系列心电图机预采样完成</source>
        <translation>Pré-aquisição do eletrocardiógrafo da série ZEL concluída</translation>
    </message>
    <message>
        <source>WIFI采集盒连接完成</source>
        <translation>Caixa de aquisição Wi-Fi conectada</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>导联线不在位或脱落</source>
        <translation>Cabos de derivação não conectados ou soltos</translation>
    </message>
    <message>
        <source>开始采集心电图数据</source>
        <translation>Início da aquisição dos dados de ECG</translation>
    </message>
    <message>
        <source>停止采集心电图数据</source>
        <translation>Aquisição dos dados de ECG interrompida</translation>
    </message>
    <message>
        <source>采集心电图数据完成</source>
        <translation>Aquisição dos dados de ECG concluída</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Taxa de baud</translation>
    </message>
    <message>
        <source>数据位</source>
        <translation>Bits de dados</translation>
    </message>
    <message>
        <source>停止位</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <source>校验位</source>
        <translation>Paridade</translation>
    </message>
    <message>
        <source>主机</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>获取存储介质容量失败！</source>
        <translation>Não foi possível ler a capacidade da mídia de armazenamento!</translation>
    </message>
    <message>
        <source>存储数据媒介达</source>
        <translation>Mídia de armazenamento usada:</translation>
    </message>
    <message>
        <source>存储数据媒介达 %1，  请删除或者转移数据！</source>
        <translation>Mídia de armazenamento usada: %1. Exclua ou mova dados!</translation>
    </message>
    <message>
        <source>输入信号过大！</source>
        <translation>Sinal de entrada alto demais!</translation>
    </message>
    <message>
        <source>修改采集界面纸速</source>
        <translation>Velocidade da tela de aquisição alterada</translation>
    </message>
    <message>
        <source>修改采集界面增益</source>
        <translation>Ganho da tela de aquisição alterado</translation>
    </message>
    <message>
        <source>修改采集界面布局</source>
        <translation>Layout da tela de aquisição alterado</translation>
    </message>
    <message>
        <source>肢导：</source>
        <translation>Periféricas: </translation>
    </message>
    <message>
        <source>胸导：</source>
        <translation>Precordiais: </translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>心动过缓</source>
        <translation>Bradicardia</translation>
    </message>
    <message>
        <source>心动过速</source>
        <translation>Taquicardia</translation>
    </message>
    <message>
        <source>滤波稳定中…</source>
        <translation>Estabilizando os filtros…</translation>
    </message>
    <message>
        <source>心动正常</source>
        <translation>Frequência normal</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>常规心电采集</source>
        <translation>Aquisição de ECG de repouso</translation>
    </message>
    <message>
        <source>】</source>
        <translation>] </translation>
    </message>
    <message>
        <source>修改滤波设置</source>
        <translation>Ajuste dos filtros alterado</translation>
    </message>
    <message>
        <source>导联提示</source>
        <translation>Posição dos eletrodos</translation>
    </message>
    <message>
        <source>查看导联提示</source>
        <translation>Posicionamento dos eletrodos consultado</translation>
    </message>
    <message>
        <source>保存心电图数据</source>
        <translation>Salvar os dados de ECG</translation>
    </message>
    <message>
        <source>设备未连接，正在尝试重新连接……</source>
        <translation>Dispositivo não conectado, tentando reconectar…</translation>
    </message>
    <message>
        <source>设备恢复后本页会自动重新连接。</source>
        <translation>A página reconecta sozinha quando o dispositivo voltar.</translation>
    </message>
    <message>
        <source>若设备的串口或地址已改变，请在“系统设置”的“采集”页重新选择。</source>
        <translation>Se a porta serial ou o endereço do dispositivo mudou, escolha-o novamente na página “Aquisição” das configurações do sistema.</translation>
    </message>
    <message>
        <source>连接WIFI采集盒</source>
        <translation>Conexão da caixa de aquisição Wi-Fi</translation>
    </message>
    <message>
        <source>采集设备未连接，无法开始采集！</source>
        <translation>O dispositivo de aquisição não está conectado: a aquisição não pode começar!</translation>
    </message>
    <message>
        <source>采集设备连接中断，本次采集的数据已丢弃！</source>
        <translation>A conexão com o dispositivo de aquisição foi perdida: esta aquisição foi descartada!</translation>
    </message>
    <message>
        <source>采集心电图数据</source>
        <translation>Aquisição dos dados de ECG</translation>
    </message>
    <message>
        <source>WIFI采集盒未连接，请按“连接”。</source>
        <translation>A caixa de aquisição Wi-Fi não está conectada: pressione “Conectar”.</translation>
    </message>
    <message>
        <source>连接%1</source>
        <translation>Conexão de %1</translation>
    </message>
    <message>
        <source>接收%1心电数据</source>
        <translation>Receção de dados de ECG de %1</translation>
    </message>
</context>
<context>
    <name>EcgStdSampleWidget</name>
    <message>
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
</context>
</TS>
