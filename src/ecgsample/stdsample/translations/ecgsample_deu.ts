<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>EcgStatementTexts</name>
    <message>
        <source>未知诊断编码 %1（诊断词典中无此条目）</source>
        <translation>Unbekannter Befundcode %1 (nicht im Befundtextkatalog)</translation>
    </message>
    <message>
        <source>正常心电图</source>
        <translation>Normales EKG</translation>
    </message>
    <message>
        <source>窦性心律</source>
        <translation>Sinusrhythmus</translation>
    </message>
</context>
<context>
    <name>EcgStdFile</name>
    <message>
        <source>心电文件创建失败！</source>
        <translation>Die EKG-Aufzeichnung konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>ECG文件存储终止！</source>
        <translation>Speichern der EKG-Aufzeichnung abgebrochen!</translation>
    </message>
    <message>
        <source>心电文件存储失败！</source>
        <translation>Die EKG-Aufzeichnung konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>心电文件移入存储目录失败！</source>
        <translation>Die EKG-Aufzeichnung konnte nicht in ihren Ordner verschoben werden!</translation>
    </message>
    <message>
        <source>ECG文件存储完成！</source>
        <translation>EKG-Aufzeichnung gespeichert!</translation>
    </message>
</context>
<context>
    <name>EcgStdSample</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Aufnahmezeit</translation>
    </message>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 s)</translation>
    </message>
    <message>
        <source>预采集</source>
        <translation>Voraufnahme</translation>
    </message>
    <message>
        <source>采集</source>
        <comment>start recording button</comment>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>滤波</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>连接Orvo设备失败！</source>
        <translation>Verbindung zum Orvo-Gerät fehlgeschlagen!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常！</source>
        <translation>EKG-Daten vom Orvo-Gerät sind fehlerhaft!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常，常见原因: </source>
        <translation>EKG-Daten vom Orvo-Gerät sind fehlerhaft. Häufige Ursachen: </translation>
    </message>
    <message>
        <source>Orvo设备发送心电数据服务异常</source>
        <translation>Der EKG-Datendienst des Orvo-Geräts arbeitet nicht</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>连接采集盒失败！</source>
        <translation>Verbindung zur Aufnahmebox fehlgeschlagen!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常！</source>
        <translation>Daten von der Aufnahmebox sind fehlerhaft!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常，常见原因: </source>
        <translation>Daten von der Aufnahmebox sind fehlerhaft. Häufige Ursachen: </translation>
    </message>
    <message>
        <source>采集盒工作异常</source>
        <translation>Die Aufnahmebox arbeitet nicht ordnungsgemäß</translation>
    </message>
    <message>
        <source>通信异常</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>连接ZEL系列设备失败！</source>
        <translation>Verbindung zum Gerät der ZEL-Serie fehlgeschlagen!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常！</source>
        <translation>Daten vom Gerät der ZEL-Serie sind fehlerhaft!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常，常见原因: </source>
        <translation>Daten vom Gerät der ZEL-Serie sind fehlerhaft. Häufige Ursachen: </translation>
    </message>
    <message>
        <source>ZEL系列设备工作异常</source>
        <translation>Das Gerät der ZEL-Serie arbeitet nicht ordnungsgemäß</translation>
    </message>
    <message>
        <source>连接WIFI采集盒失败！</source>
        <translation>Verbindung zur WLAN-Aufnahmebox fehlgeschlagen!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常！</source>
        <translation>Daten von der WLAN-Aufnahmebox sind fehlerhaft!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常，常见原因: </source>
        <translation>Daten von der WLAN-Aufnahmebox sind fehlerhaft. Häufige Ursachen: </translation>
    </message>
    <message>
        <source>WIFI采集盒工作异常</source>
        <translation>Die WLAN-Aufnahmebox arbeitet nicht ordnungsgemäß</translation>
    </message>
    <message>
        <source>连接ZEL采集盒失败！</source>
        <translation>Verbindung zur ZEL-Aufnahmebox fehlgeschlagen!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常！</source>
        <translation>Daten von der ZEL-Aufnahmebox sind fehlerhaft!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常，常见原因: </source>
        <translation>Daten von der ZEL-Aufnahmebox sind fehlerhaft. Häufige Ursachen: </translation>
    </message>
    <message>
        <source>ZEL采集盒工作异常</source>
        <translation>Die ZEL-Aufnahmebox arbeitet nicht ordnungsgemäß</translation>
    </message>
    <message>
        <source>连接蓝牙采集盒失败！</source>
        <translation>Verbindung zur Bluetooth-Aufnahmebox fehlgeschlagen!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常！</source>
        <translation>Daten von der Bluetooth-Aufnahmebox sind fehlerhaft!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常，常见原因: </source>
        <translation>Daten von der Bluetooth-Aufnahmebox sind fehlerhaft. Häufige Ursachen: </translation>
    </message>
    <message>
        <source>蓝牙采集盒工作异常</source>
        <translation>Die Bluetooth-Aufnahmebox arbeitet nicht ordnungsgemäß</translation>
    </message>
    <message>
        <source>未选择采集设备！</source>
        <translation>Kein Aufnahmegerät ausgewählt!</translation>
    </message>
    <message>
        <source>本机端口%1已被其他程序占用，设备无法启动。</source>
        <translation>Der lokale Port %1 wird von einem anderen Programm belegt: Das Gerät kann nicht starten.</translation>
    </message>
    <message>
        <source>采集界面设置保存失败！</source>
        <translation>Die Einstellungen der Aufnahmeseite konnten nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>ZEL系列心电图机预采样完成</source>
        <translation>Voraufnahme des EKG-Geräts der ZEL-Serie abgeschlossen</translation>
    </message>
    <message>
        <source>WIFI采集盒连接完成</source>
        <translation>WLAN-Aufnahmebox verbunden</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>导联线不在位或脱落</source>
        <translation>Ableitungskabel nicht angeschlossen oder abgefallen</translation>
    </message>
    <message>
        <source>开始采集心电图数据</source>
        <translation>EKG-Aufnahme gestartet</translation>
    </message>
    <message>
        <source>停止采集心电图数据</source>
        <translation>EKG-Aufnahme gestoppt</translation>
    </message>
    <message>
        <source>采集心电图数据完成</source>
        <translation>EKG-Aufnahme abgeschlossen</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>数据位</source>
        <translation>Datenbits</translation>
    </message>
    <message>
        <source>停止位</source>
        <translation>Stoppbits</translation>
    </message>
    <message>
        <source>校验位</source>
        <translation>Parität</translation>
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
        <translation>Die Kapazität des Speichermediums konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>存储数据媒介达</source>
        <translation>Speichermedium belegt:</translation>
    </message>
    <message>
        <source>存储数据媒介达 %1，  请删除或者转移数据！</source>
        <translation>Speichermedium belegt: %1. Bitte Daten löschen oder verschieben!</translation>
    </message>
    <message>
        <source>输入信号过大！</source>
        <translation>Eingangssignal zu groß!</translation>
    </message>
    <message>
        <source>修改采集界面纸速</source>
        <translation>Papiervorschub der Aufnahmeseite geändert</translation>
    </message>
    <message>
        <source>修改采集界面增益</source>
        <translation>Verstärkung der Aufnahmeseite geändert</translation>
    </message>
    <message>
        <source>修改采集界面布局</source>
        <translation>Layout der Aufnahmeseite geändert</translation>
    </message>
    <message>
        <source>肢导：</source>
        <translation>Extremitäten: </translation>
    </message>
    <message>
        <source>胸导：</source>
        <translation>Brustwand: </translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>心动过缓</source>
        <translation>Bradykardie</translation>
    </message>
    <message>
        <source>心动过速</source>
        <translation>Tachykardie</translation>
    </message>
    <message>
        <source>滤波稳定中…</source>
        <translation>Filter schwingen ein…</translation>
    </message>
    <message>
        <source>心动正常</source>
        <translation>Normofrequent</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>常规心电采集</source>
        <translation>Ruhe-EKG-Aufnahme</translation>
    </message>
    <message>
        <source>】</source>
        <translation>] </translation>
    </message>
    <message>
        <source>修改滤波设置</source>
        <translation>Filtereinstellungen geändert</translation>
    </message>
    <message>
        <source>导联提示</source>
        <translation>Elektrodenlage</translation>
    </message>
    <message>
        <source>查看导联提示</source>
        <translation>Elektrodenlage angezeigt</translation>
    </message>
    <message>
        <source>保存心电图数据</source>
        <translation>EKG-Daten speichern</translation>
    </message>
    <message>
        <source>设备未连接，正在尝试重新连接……</source>
        <translation>Gerät nicht verbunden, neue Verbindung wird versucht…</translation>
    </message>
    <message>
        <source>设备恢复后本页会自动重新连接。</source>
        <translation>Die Seite verbindet sich selbst neu, sobald das Gerät wieder bereit ist.</translation>
    </message>
    <message>
        <source>若设备的串口或地址已改变，请在“系统设置”的“采集”页重新选择。</source>
        <translation>Falls sich die serielle Schnittstelle oder Adresse des Geräts geändert hat, wählen Sie sie auf der Seite „Aufnahme“ der Systemeinstellungen neu aus.</translation>
    </message>
    <message>
        <source>连接WIFI采集盒</source>
        <translation>Verbindung mit der WLAN-Aufnahmebox</translation>
    </message>
    <message>
        <source>采集设备未连接，无法开始采集！</source>
        <translation>Das Aufnahmegerät ist nicht verbunden: Die Aufnahme kann nicht beginnen!</translation>
    </message>
    <message>
        <source>采集设备连接中断，本次采集的数据已丢弃！</source>
        <translation>Die Verbindung zum Aufnahmegerät ist abgebrochen: Diese Aufnahme wurde verworfen!</translation>
    </message>
    <message>
        <source>采集心电图数据</source>
        <translation>EKG-Aufnahme</translation>
    </message>
    <message>
        <source>WIFI采集盒未连接，请按“连接”。</source>
        <translation>Die WLAN-Aufnahmebox ist nicht verbunden: Drücken Sie „Verbinden“.</translation>
    </message>
    <message>
        <source>连接%1</source>
        <translation>Verbindung mit %1</translation>
    </message>
    <message>
        <source>接收%1心电数据</source>
        <translation>EKG-Datenempfang von %1</translation>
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
