<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>EcgStatementTexts</name>
    <message>
        <source>未知诊断编码 %1（诊断词典中无此条目）</source>
        <translation>Nieznany kod rozpoznania %1 (brak w słowniku rozpoznań)</translation>
    </message>
    <message>
        <source>正常心电图</source>
        <translation>EKG prawidłowe</translation>
    </message>
    <message>
        <source>窦性心律</source>
        <translation>Rytm zatokowy</translation>
    </message>
</context>
<context>
    <name>EcgStdFile</name>
    <message>
        <source>心电文件创建失败！</source>
        <translation>Nie można utworzyć zapisu EKG!</translation>
    </message>
    <message>
        <source>ECG文件存储终止！</source>
        <translation>Zapis EKG przerwany!</translation>
    </message>
    <message>
        <source>心电文件存储失败！</source>
        <translation>Nie można zachować zapisu EKG!</translation>
    </message>
    <message>
        <source>心电文件移入存储目录失败！</source>
        <translation>Nie można przenieść zapisu EKG do jego folderu!</translation>
    </message>
    <message>
        <source>ECG文件存储完成！</source>
        <translation>Zapis EKG zachowany!</translation>
    </message>
</context>
<context>
    <name>EcgStdSample</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Czas zapisu</translation>
    </message>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 s)</translation>
    </message>
    <message>
        <source>预采集</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>采集</source>
        <comment>start recording button</comment>
        <translation>Zapis</translation>
    </message>
    <message>
        <source>滤波</source>
        <translation>Filtry</translation>
    </message>
    <message>
        <source>连接Orvo设备失败！</source>
        <translation>Nie można połączyć się z urządzeniem Orvo!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常！</source>
        <translation>Błędne dane EKG z urządzenia Orvo!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常，常见原因: </source>
        <translation>Błędne dane EKG z urządzenia Orvo. Częste przyczyny: </translation>
    </message>
    <message>
        <source>Orvo设备发送心电数据服务异常</source>
        <translation>Usługa przesyłania danych EKG urządzenia Orvo nie działa</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Błąd sieci</translation>
    </message>
    <message>
        <source>连接采集盒失败！</source>
        <translation>Nie można połączyć się z modułem akwizycji!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常！</source>
        <translation>Błędne dane z modułu akwizycji!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常，常见原因: </source>
        <translation>Błędne dane z modułu akwizycji. Częste przyczyny: </translation>
    </message>
    <message>
        <source>采集盒工作异常</source>
        <translation>Moduł akwizycji nie działa prawidłowo</translation>
    </message>
    <message>
        <source>通信异常</source>
        <translation>Błąd komunikacji</translation>
    </message>
    <message>
        <source>连接ZEL系列设备失败！</source>
        <translation>Nie można połączyć się z urządzeniem serii ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常！</source>
        <translation>Błędne dane z urządzenia serii ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常，常见原因: </source>
        <translation>Błędne dane z urządzenia serii ZEL. Częste przyczyny: </translation>
    </message>
    <message>
        <source>ZEL系列设备工作异常</source>
        <translation>Urządzenie serii ZEL nie działa prawidłowo</translation>
    </message>
    <message>
        <source>连接WIFI采集盒失败！</source>
        <translation>Nie można połączyć się z modułem akwizycji Wi-Fi!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常！</source>
        <translation>Błędne dane z modułu akwizycji Wi-Fi!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常，常见原因: </source>
        <translation>Błędne dane z modułu akwizycji Wi-Fi. Częste przyczyny: </translation>
    </message>
    <message>
        <source>WIFI采集盒工作异常</source>
        <translation>Moduł akwizycji Wi-Fi nie działa prawidłowo</translation>
    </message>
    <message>
        <source>连接ZEL采集盒失败！</source>
        <translation>Nie można połączyć się z modułem akwizycji ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常！</source>
        <translation>Błędne dane z modułu akwizycji ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常，常见原因: </source>
        <translation>Błędne dane z modułu akwizycji ZEL. Częste przyczyny: </translation>
    </message>
    <message>
        <source>ZEL采集盒工作异常</source>
        <translation>Moduł akwizycji ZEL nie działa prawidłowo</translation>
    </message>
    <message>
        <source>连接蓝牙采集盒失败！</source>
        <translation>Nie można połączyć się z modułem akwizycji Bluetooth!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常！</source>
        <translation>Błędne dane z modułu akwizycji Bluetooth!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常，常见原因: </source>
        <translation>Błędne dane z modułu akwizycji Bluetooth. Częste przyczyny: </translation>
    </message>
    <message>
        <source>蓝牙采集盒工作异常</source>
        <translation>Moduł akwizycji Bluetooth nie działa prawidłowo</translation>
    </message>
    <message>
        <source>未选择采集设备！</source>
        <translation>Nie wybrano urządzenia rejestrującego!</translation>
    </message>
    <message>
        <source>本机端口%1已被其他程序占用，设备无法启动。</source>
        <translation>Lokalny port %1 jest zajęty przez inny program: urządzenie nie może się uruchomić.</translation>
    </message>
    <message>
        <source>采集界面设置保存失败！</source>
        <translation>Nie można zachować ustawień ekranu zapisu EKG!</translation>
    </message>
    <message>
        <source>ZEL系列心电图机预采样完成</source>
        <translation>Podgląd z elektrokardiografu serii ZEL zakończony</translation>
    </message>
    <message>
        <source>WIFI采集盒连接完成</source>
        <translation>Moduł akwizycji Wi-Fi połączony</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>导联线不在位或脱落</source>
        <translation>Przewody odprowadzeń niepodłączone lub odłączone</translation>
    </message>
    <message>
        <source>开始采集心电图数据</source>
        <translation>Rozpoczęto zapis EKG</translation>
    </message>
    <message>
        <source>停止采集心电图数据</source>
        <translation>Zatrzymano zapis EKG</translation>
    </message>
    <message>
        <source>采集心电图数据完成</source>
        <translation>Zakończono zapis EKG</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Połączenie</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>数据位</source>
        <translation>Bity danych</translation>
    </message>
    <message>
        <source>停止位</source>
        <translation>Bity stopu</translation>
    </message>
    <message>
        <source>校验位</source>
        <translation>Parzystość</translation>
    </message>
    <message>
        <source>主机</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>获取存储介质容量失败！</source>
        <translation>Nie można odczytać pojemności nośnika danych!</translation>
    </message>
    <message>
        <source>存储数据媒介达</source>
        <translation>Zajętość nośnika danych:</translation>
    </message>
    <message>
        <source>存储数据媒介达 %1，  请删除或者转移数据！</source>
        <translation>Zajętość nośnika danych: %1. Usuń lub przenieś dane!</translation>
    </message>
    <message>
        <source>输入信号过大！</source>
        <translation>Za duży sygnał wejściowy!</translation>
    </message>
    <message>
        <source>修改采集界面纸速</source>
        <translation>Zmieniono przesuw papieru na ekranie zapisu</translation>
    </message>
    <message>
        <source>修改采集界面增益</source>
        <translation>Zmieniono wzmocnienie na ekranie zapisu</translation>
    </message>
    <message>
        <source>修改采集界面布局</source>
        <translation>Zmieniono układ ekranu zapisu</translation>
    </message>
    <message>
        <source>肢导：</source>
        <translation>Odpr. kończynowe: </translation>
    </message>
    <message>
        <source>胸导：</source>
        <translation>Odpr. przedsercowe: </translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>心动过缓</source>
        <translation>Bradykardia</translation>
    </message>
    <message>
        <source>心动过速</source>
        <translation>Tachykardia</translation>
    </message>
    <message>
        <source>滤波稳定中…</source>
        <translation>Stabilizacja filtrów…</translation>
    </message>
    <message>
        <source>心动正常</source>
        <translation>HR w normie</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>常规心电采集</source>
        <translation>Zapis EKG spoczynkowego</translation>
    </message>
    <message>
        <source>】</source>
        <translation>] </translation>
    </message>
    <message>
        <source>修改滤波设置</source>
        <translation>Zmieniono ustawienia filtrów</translation>
    </message>
    <message>
        <source>导联提示</source>
        <translation>Położenie elektrod</translation>
    </message>
    <message>
        <source>查看导联提示</source>
        <translation>Wyświetlono położenie elektrod</translation>
    </message>
    <message>
        <source>保存心电图数据</source>
        <translation>Zachowaj dane EKG</translation>
    </message>
    <message>
        <source>设备未连接，正在尝试重新连接……</source>
        <translation>Urządzenie niepodłączone, ponowne łączenie…</translation>
    </message>
    <message>
        <source>设备恢复后本页会自动重新连接。</source>
        <translation>Strona połączy się ponownie sama, gdy urządzenie będzie dostępne.</translation>
    </message>
    <message>
        <source>若设备的串口或地址已改变，请在“系统设置”的“采集”页重新选择。</source>
        <translation>Jeśli port szeregowy lub adres urządzenia się zmienił, wybierz go ponownie na stronie „Zapis EKG” w ustawieniach systemu.</translation>
    </message>
    <message>
        <source>连接WIFI采集盒</source>
        <translation>Łączenie z modułem akwizycji Wi-Fi</translation>
    </message>
    <message>
        <source>采集设备未连接，无法开始采集！</source>
        <translation>Urządzenie akwizycji nie jest podłączone: nie można rozpocząć zapisu!</translation>
    </message>
    <message>
        <source>采集设备连接中断，本次采集的数据已丢弃！</source>
        <translation>Utracono połączenie z urządzeniem akwizycji: ten zapis został odrzucony!</translation>
    </message>
    <message>
        <source>采集心电图数据</source>
        <translation>Zapis EKG</translation>
    </message>
    <message>
        <source>WIFI采集盒未连接，请按“连接”。</source>
        <translation>Moduł akwizycji Wi-Fi nie jest połączony: naciśnij „Połącz”.</translation>
    </message>
    <message>
        <source>连接%1</source>
        <translation>Łączenie z %1</translation>
    </message>
    <message>
        <source>接收%1心电数据</source>
        <translation>Odbiór danych EKG z %1</translation>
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
