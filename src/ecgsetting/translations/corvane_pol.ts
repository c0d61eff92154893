<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>BaseExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>机构名称</source>
        <translation>Placówka</translation>
    </message>
    <message>
        <source>文件命名</source>
        <translation>Nazwy plików</translation>
    </message>
    <message>
        <source>纸张方向</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>Pozioma</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>Pionowa</translation>
    </message>
    <message>
        <source>纸张大小</source>
        <translation>Rozmiar papieru</translation>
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
        <translation>Tryb eksportu</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Ręczny</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>缩放比例</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>心电工作站基础导出配置未设置</source>
        <translation>Nie skonfigurowano podstawowych ustawień eksportu stacji roboczej</translation>
    </message>
    <message>
        <source>仅对图片有效</source>
        <translation>Tylko obrazy</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Czas</translation>
    </message>
</context>
<context>
    <name>ExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Podstawowe</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>EKG spoczynkowe</translation>
    </message>
    <message>
        <source>向量心电</source>
        <translation>EKG wektorowe</translation>
    </message>
    <message>
        <source>时间向量</source>
        <translation>Wektor czasowy</translation>
    </message>
    <message>
        <source>心室晚电位</source>
        <translation>Późne potencjały</translation>
    </message>
    <message>
        <source>频谱心电</source>
        <translation>EKG spektralne</translation>
    </message>
    <message>
        <source>QT离散度</source>
        <translation>Dyspersja QT</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>HRV</translation>
    </message>
</context>
<context>
    <name>SampleSetting</name>
    <message>
        <source>心电工作站采集配置未设置</source>
        <translation>Nie skonfigurowano ustawień zapisu EKG stacji roboczej</translation>
    </message>
</context>
<context>
    <name>StdEcgExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>导出目录</source>
        <translation>Folder eksportu</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>文件格式</source>
        <translation>Formaty plików</translation>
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
        <translation>PNG-przebieg</translation>
    </message>
    <message>
        <source>JPG-波形</source>
        <translation>JPG-przebieg</translation>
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
        <translation>XML-bez przebiegu</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>关闭</source>
        <comment>setting off</comment>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>纸速</source>
        <translation>Przesuw papieru</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Wzmocnienie</translation>
    </message>
    <message>
        <source>12 导联布局</source>
        <translation>Układ 12 odpr.</translation>
    </message>
    <message>
        <source>18 导联布局</source>
        <translation>Układ 18 odpr.</translation>
    </message>
    <message>
        <source>15 导联布局</source>
        <translation>Układ 15 odpr.</translation>
    </message>
    <message>
        <source>6 导联布局</source>
        <translation>Układ 6 odpr.</translation>
    </message>
    <message>
        <source>心电工作站常规心电导出配置未设置</source>
        <translation>Nie skonfigurowano ustawień eksportu EKG spoczynkowego stacji roboczej</translation>
    </message>
    <message>
        <source>选择常规心电导出目录</source>
        <translation>Wybierz folder eksportu EKG spoczynkowego</translation>
    </message>
</context>
<context>
    <name>StdEcgSetting</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>12 导联</source>
        <translation>12 odpr.</translation>
    </message>
    <message>
        <source>18 导联</source>
        <translation>18 odpr.</translation>
    </message>
    <message>
        <source>15 导联</source>
        <translation>15 odpr.</translation>
    </message>
    <message>
        <source>6 导联</source>
        <translation>6 odpr.</translation>
    </message>
    <message>
        <source>采样时间</source>
        <translation>Czas zapisu</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>节律分析</source>
        <translation>Analiza rytmu</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation>min</translation>
    </message>
    <message>
        <source>自动诊断</source>
        <translation>Automatyczny opis</translation>
    </message>
    <message>
        <source>起搏开关</source>
        <translation>Wykrywanie stymulatora</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>Kod Minnesota</translation>
    </message>
    <message>
        <source>导联体系</source>
        <translation>Układ odprowadzeń</translation>
    </message>
    <message>
        <source>单节律</source>
        <translation>Jedno odpr. rytmu</translation>
    </message>
    <message>
        <source>三节律</source>
        <translation>Trzy odpr. rytmu</translation>
    </message>
    <message>
        <source>导联标签</source>
        <translation>Etykiety odpr.</translation>
    </message>
    <message>
        <source>心电工作站常规心电配置未设置</source>
        <translation>Nie skonfigurowano ustawień EKG spoczynkowego stacji roboczej</translation>
    </message>
    <message>
        <source>关</source>
        <comment>switch</comment>
        <translation>WYŁ</translation>
    </message>
    <message>
        <source>开</source>
        <comment>switch</comment>
        <translation>WŁ</translation>
    </message>
</context>
<context>
    <name>EcgSetting</name>
    <message>
        <source>系统设置</source>
        <translation>Ustawienia systemu</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>采集</source>
        <translation>Zapis EKG</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>EKG spoczynkowe</translation>
    </message>
    <message>
        <source>向量心电</source>
        <translation>EKG wektorowe</translation>
    </message>
    <message>
        <source>时间向量</source>
        <translation>Wektor czasowy</translation>
    </message>
    <message>
        <source>心室晚电位</source>
        <translation>Późne potencjały</translation>
    </message>
    <message>
        <source>频谱心电</source>
        <translation>EKG spektralne</translation>
    </message>
    <message>
        <source>QT离散度</source>
        <translation>Dyspersja QT</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>HRV</translation>
    </message>
    <message>
        <source>预览/导出</source>
        <translation>Podgląd/Eksport</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>心电工作站未设置！</source>
        <translation>Nie skonfigurowano stacji roboczej EKG!</translation>
    </message>
    <message>
        <source>采集设置保存失败！</source>
        <translation>Nie można zapisać ustawień zapisu EKG!</translation>
    </message>
    <message>
        <source>常规心电设置保存失败！</source>
        <translation>Nie można zapisać ustawień EKG spoczynkowego!</translation>
    </message>
    <message>
        <source>预览/导出设置保存失败！</source>
        <translation>Nie można zapisać ustawień podglądu/eksportu!</translation>
    </message>
</context>
<context>
    <name>SampleSetting</name>
    <message>
        <source>Orvo设备管理</source>
        <translation>Urządzenia Orvo</translation>
    </message>
    <message>
        <source>WIFI采集盒连接配置</source>
        <translation>Parowanie modułu Wi-Fi</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>Raport EKG</translation>
    </message>
    <message>
        <source>保存路径</source>
        <translation>Ścieżka zapisu</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>心电采集</source>
        <translation>Zapis EKG</translation>
    </message>
    <message>
        <source>设备类型</source>
        <translation>Typ urządzenia</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Połączenie</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>获取</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>串口号</source>
        <translation>Port szeregowy</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>设备版本信息</source>
        <translation>Wersja urządzenia</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Orvo系列</source>
        <translation>Seria Orvo</translation>
    </message>
    <message>
        <source>采集盒</source>
        <translation>Moduł akwizycji</translation>
    </message>
    <message>
        <source>ZEL系列</source>
        <translation>Seria ZEL</translation>
    </message>
    <message>
        <source>WIFI采集盒</source>
        <translation>Moduł akwizycji Wi-Fi</translation>
    </message>
    <message>
        <source>ZEL采集盒</source>
        <translation>Moduł akwizycji ZEL</translation>
    </message>
    <message>
        <source>蓝牙采集盒</source>
        <translation>Moduł akwizycji Bluetooth</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Szeregowe</translation>
    </message>
    <message>
        <source>选择心电保存目录</source>
        <translation>Wybierz folder zapisu EKG</translation>
    </message>
    <message>
        <source>正在获取蓝牙采集盒软件版本，请等待……</source>
        <translation>Odczyt wersji oprogramowania modułu Bluetooth, proszę czekać…</translation>
    </message>
    <message>
        <source>连接失败，请检查适配器连接串口！</source>
        <translation>Połączenie nieudane, sprawdź port szeregowy adaptera!</translation>
    </message>
    <message>
        <source>读取设备版本号超时！</source>
        <translation>Przekroczono czas odczytu wersji urządzenia!</translation>
    </message>
    <message>
        <source>未填写串口号，采集设置未保存！</source>
        <translation>Nie podano portu szeregowego; ustawienia zapisu EKG nie zostały zachowane!</translation>
    </message>
    <message>
        <source>串口“%1”无法打开（%2），采集设置未保存！</source>
        <translation>Nie można otworzyć portu szeregowego „%1” (%2); ustawienia zapisu EKG nie zostały zachowane!</translation>
    </message>
</context>
<context>
    <name>AboutSetting</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>Przegląd</translation>
    </message>
    <message>
        <source>演示数据：</source>
        <translation>Dane demonstracyjne:</translation>
    </message>
    <message>
        <source>发布版本： </source>
        <translation>Wydanie: </translation>
    </message>
    <message>
        <source>完整版本： </source>
        <translation>Pełna wersja: </translation>
    </message>
    <message>
        <source>发布时间： </source>
        <translation>Data wydania: </translation>
    </message>
</context>
<context>
    <name>VcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Ogólne</translation>
    </message>
</context>
<context>
    <name>TvcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Ogólne</translation>
    </message>
</context>
<context>
    <name>VlpSetting</name>
    <message>
        <source>常规</source>
        <translation>Ogólne</translation>
    </message>
</context>
<context>
    <name>FcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Ogólne</translation>
    </message>
</context>
<context>
    <name>QtdSetting</name>
    <message>
        <source>常规</source>
        <translation>Ogólne</translation>
    </message>
</context>
<context>
    <name>HrvSetting</name>
    <message>
        <source>常规</source>
        <translation>Ogólne</translation>
    </message>
</context>
</TS>
