<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>EcgStatementTexts</name>
    <message>
        <source>未知诊断编码 %1（诊断词典中无此条目）</source>
        <translation>Código de diagnóstico desconocido %1 (no está en el diccionario de diagnósticos)</translation>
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
        <translation>¡No se pudo crear el registro de ECG!</translation>
    </message>
    <message>
        <source>ECG文件存储终止！</source>
        <translation>¡Almacenamiento del registro de ECG interrumpido!</translation>
    </message>
    <message>
        <source>心电文件存储失败！</source>
        <translation>¡No se pudo guardar el registro de ECG!</translation>
    </message>
    <message>
        <source>心电文件移入存储目录失败！</source>
        <translation>¡No se pudo mover el registro de ECG a su carpeta!</translation>
    </message>
    <message>
        <source>ECG文件存储完成！</source>
        <translation>¡Registro de ECG guardado!</translation>
    </message>
</context>
<context>
    <name>EcgStdSample</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Tiempo de adquisición</translation>
    </message>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 s)</translation>
    </message>
    <message>
        <source>预采集</source>
        <translation>Preadquisición</translation>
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
        <translation>¡No se pudo conectar con el dispositivo Orvo!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常！</source>
        <translation>¡Datos de ECG del dispositivo Orvo defectuosos!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常，常见原因: </source>
        <translation>Datos de ECG del dispositivo Orvo defectuosos. Causas frecuentes: </translation>
    </message>
    <message>
        <source>Orvo设备发送心电数据服务异常</source>
        <translation>El servicio de datos de ECG del dispositivo Orvo no funciona</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Fallo de red</translation>
    </message>
    <message>
        <source>连接采集盒失败！</source>
        <translation>¡No se pudo conectar con la caja de adquisición!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常！</source>
        <translation>¡Datos defectuosos de la caja de adquisición!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常，常见原因: </source>
        <translation>Datos defectuosos de la caja de adquisición. Causas frecuentes: </translation>
    </message>
    <message>
        <source>采集盒工作异常</source>
        <translation>La caja de adquisición no funciona correctamente</translation>
    </message>
    <message>
        <source>通信异常</source>
        <translation>Fallo de comunicación</translation>
    </message>
    <message>
        <source>连接ZEL系列设备失败！</source>
        <translation>¡No se pudo conectar con el dispositivo de la serie ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常！</source>
        <translation>¡Datos defectuosos del dispositivo de la serie ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常，常见原因: </source>
        <translation>Datos defectuosos del dispositivo de la serie ZEL. Causas frecuentes: </translation>
    </message>
    <message>
        <source>ZEL系列设备工作异常</source>
        <translation>El dispositivo de la serie ZEL no funciona correctamente</translation>
    </message>
    <message>
        <source>连接WIFI采集盒失败！</source>
        <translation>¡No se pudo conectar con la caja de adquisición Wi-Fi!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常！</source>
        <translation>¡Datos defectuosos de la caja de adquisición Wi-Fi!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常，常见原因: </source>
        <translation>Datos defectuosos de la caja de adquisición Wi-Fi. Causas frecuentes: </translation>
    </message>
    <message>
        <source>WIFI采集盒工作异常</source>
        <translation>La caja de adquisición Wi-Fi no funciona correctamente</translation>
    </message>
    <message>
        <source>连接ZEL采集盒失败！</source>
        <translation>¡No se pudo conectar con la caja de adquisición ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常！</source>
        <translation>¡Datos defectuosos de la caja de adquisición ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常，常见原因: </source>
        <translation>Datos defectuosos de la caja de adquisición ZEL. Causas frecuentes: </translation>
    </message>
    <message>
        <source>ZEL采集盒工作异常</source>
        <translation>La caja de adquisición ZEL no funciona correctamente</translation>
    </message>
    <message>
        <source>连接蓝牙采集盒失败！</source>
        <translation>¡No se pudo conectar con la caja de adquisición Bluetooth!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常！</source>
        <translation>¡Datos defectuosos de la caja de adquisición Bluetooth!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常，常见原因: </source>
        <translation>Datos defectuosos de la caja de adquisición Bluetooth. Causas frecuentes: </translation>
    </message>
    <message>
        <source>蓝牙采集盒工作异常</source>
        <translation>La caja de adquisición Bluetooth no funciona correctamente</translation>
    </message>
    <message>
        <source>未选择采集设备！</source>
        <translation>¡No se ha elegido ningún dispositivo de adquisición!</translation>
    </message>
    <message>
        <source>本机端口%1已被其他程序占用，设备无法启动。</source>
        <translation>El puerto local %1 está en uso por otro programa: el dispositivo no puede iniciarse.</translation>
    </message>
    <message>
        <source>采集界面设置保存失败！</source>
        <translation>¡No se pudo guardar la configuración de la pantalla de adquisición!</translation>
    </message>
    <message>
        <source>ZEL系列心电图机预采样完成</source>
        <translation>Preadquisición del electrocardiógrafo de la serie ZEL finalizada</translation>
    </message>
    <message>
        <source>WIFI采集盒连接完成</source>
        <translation>Caja de adquisición Wi-Fi conectada</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>导联线不在位或脱落</source>
        <translation>Cables de derivación no conectados o desprendidos</translation>
    </message>
    <message>
        <source>开始采集心电图数据</source>
        <translation>Inicio de la adquisición de datos de ECG</translation>
    </message>
    <message>
        <source>停止采集心电图数据</source>
        <translation>Adquisición de datos de ECG detenida</translation>
    </message>
    <message>
        <source>采集心电图数据完成</source>
        <translation>Adquisición de datos de ECG finalizada</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Baudios</translation>
    </message>
    <message>
        <source>数据位</source>
        <translation>Bits de datos</translation>
    </message>
    <message>
        <source>停止位</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <source>校验位</source>
        <translation>Paridad</translation>
    </message>
    <message>
        <source>主机</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>获取存储介质容量失败！</source>
        <translation>¡No se pudo leer la capacidad del medio de almacenamiento!</translation>
    </message>
    <message>
        <source>存储数据媒介达</source>
        <translation>Medio de almacenamiento usado:</translation>
    </message>
    <message>
        <source>存储数据媒介达 %1，  请删除或者转移数据！</source>
        <translation>Medio de almacenamiento usado: %1. ¡Elimine o mueva datos!</translation>
    </message>
    <message>
        <source>输入信号过大！</source>
        <translation>¡Señal de entrada demasiado alta!</translation>
    </message>
    <message>
        <source>修改采集界面纸速</source>
        <translation>Velocidad de la pantalla de adquisición cambiada</translation>
    </message>
    <message>
        <source>修改采集界面增益</source>
        <translation>Ganancia de la pantalla de adquisición cambiada</translation>
    </message>
    <message>
        <source>修改采集界面布局</source>
        <translation>Disposición de la pantalla de adquisición cambiada</translation>
    </message>
    <message>
        <source>肢导：</source>
        <translation>Miembros: </translation>
    </message>
    <message>
        <source>胸导：</source>
        <translation>Precordiales: </translation>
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
        <translation>Estabilizando los filtros…</translation>
    </message>
    <message>
        <source>心动正常</source>
        <translation>Frecuencia normal</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>常规心电采集</source>
        <translation>Adquisición de ECG en reposo</translation>
    </message>
    <message>
        <source>】</source>
        <translation>] </translation>
    </message>
    <message>
        <source>修改滤波设置</source>
        <translation>Ajuste de filtros modificado</translation>
    </message>
    <message>
        <source>导联提示</source>
        <translation>Colocación de electrodos</translation>
    </message>
    <message>
        <source>查看导联提示</source>
        <translation>Colocación de electrodos consultada</translation>
    </message>
    <message>
        <source>保存心电图数据</source>
        <translation>Guardar los datos de ECG</translation>
    </message>
    <message>
        <source>设备未连接，正在尝试重新连接……</source>
        <translation>Dispositivo no conectado, intentando reconectar…</translation>
    </message>
    <message>
        <source>设备恢复后本页会自动重新连接。</source>
        <translation>La página se reconecta sola cuando vuelve el dispositivo.</translation>
    </message>
    <message>
        <source>若设备的串口或地址已改变，请在“系统设置”的“采集”页重新选择。</source>
        <translation>Si el puerto serie o la dirección del dispositivo ha cambiado, vuelva a elegirlo en la página «Adquisición» de la configuración del sistema.</translation>
    </message>
    <message>
        <source>连接WIFI采集盒</source>
        <translation>Conexión de la caja de adquisición Wi-Fi</translation>
    </message>
    <message>
        <source>采集设备未连接，无法开始采集！</source>
        <translation>¡El dispositivo de adquisición no está conectado: la adquisición no puede comenzar!</translation>
    </message>
    <message>
        <source>采集设备连接中断，本次采集的数据已丢弃！</source>
        <translation>¡Se perdió la conexión con el dispositivo de adquisición: esta adquisición se ha descartado!</translation>
    </message>
    <message>
        <source>采集心电图数据</source>
        <translation>Adquisición de datos de ECG</translation>
    </message>
    <message>
        <source>WIFI采集盒未连接，请按“连接”。</source>
        <translation>La caja de adquisición Wi-Fi no está conectada: pulse «Conectar».</translation>
    </message>
    <message>
        <source>连接%1</source>
        <translation>Conexión de %1</translation>
    </message>
    <message>
        <source>接收%1心电数据</source>
        <translation>Recepción de datos de ECG de %1</translation>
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
