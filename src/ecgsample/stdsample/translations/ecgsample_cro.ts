<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="zh_CN">
<context>
    <name>EcgStatementTexts</name>
    <message>
        <source>未知诊断编码 %1（诊断词典中无此条目）</source>
        <translation>Nepoznata šifra dijagnoze %1 (nije u rječniku dijagnoza)</translation>
    </message>
    <message>
        <source>正常心电图</source>
        <translation>Normalan EKG</translation>
    </message>
    <message>
        <source>窦性心律</source>
        <translation>Sinusni ritam</translation>
    </message>
</context>
<context>
    <name>EcgStdFile</name>
    <message>
        <source>心电文件创建失败！</source>
        <translation>EKG zapis nije moguće stvoriti!</translation>
    </message>
    <message>
        <source>ECG文件存储终止！</source>
        <translation>Snimanje EKG-a je prekinuto!</translation>
    </message>
    <message>
        <source>心电文件存储失败！</source>
        <translation>EKG zapis nije moguće spremiti!</translation>
    </message>
    <message>
        <source>心电文件移入存储目录失败！</source>
        <translation>EKG zapis nije moguće premjestiti u njegovu mapu!</translation>
    </message>
    <message>
        <source>ECG文件存储完成！</source>
        <translation>EKG zapis je spremljen!</translation>
    </message>
</context>
<context>
    <name>EcgStdSample</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Vrijeme snimanja</translation>
    </message>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 s)</translation>
    </message>
    <message>
        <source>预采集</source>
        <translation>Predsnimanje</translation>
    </message>
    <message>
        <source>采集</source>
        <comment>start recording button</comment>
        <translation>Snimi</translation>
    </message>
    <message>
        <source>滤波</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>连接Orvo设备失败！</source>
        <translation>Povezivanje s Orvo uređajem nije uspjelo!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常！</source>
        <translation>EKG podaci s Orvo uređaja su neispravni!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常，常见原因: </source>
        <translation>EKG podaci s Orvo uređaja su neispravni. Česti uzroci: </translation>
    </message>
    <message>
        <source>Orvo设备发送心电数据服务异常</source>
        <translation>Usluga slanja EKG podataka na Orvo uređaju ne radi</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Mrežna pogreška</translation>
    </message>
    <message>
        <source>连接采集盒失败！</source>
        <translation>Povezivanje s modulom za snimanje nije uspjelo!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常！</source>
        <translation>Podaci s modula za snimanje su neispravni!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常，常见原因: </source>
        <translation>Podaci s modula za snimanje su neispravni. Česti uzroci: </translation>
    </message>
    <message>
        <source>采集盒工作异常</source>
        <translation>Modul za snimanje ne radi ispravno</translation>
    </message>
    <message>
        <source>通信异常</source>
        <translation>Pogreška komunikacije</translation>
    </message>
    <message>
        <source>连接ZEL系列设备失败！</source>
        <translation>Povezivanje s uređajem serije ZEL nije uspjelo!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常！</source>
        <translation>Podaci s uređaja serije ZEL su neispravni!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常，常见原因: </source>
        <translation>Podaci s uređaja serije ZEL su neispravni. Česti uzroci: </translation>
    </message>
    <message>
        <source>ZEL系列设备工作异常</source>
        <translation>Uređaj serije ZEL ne radi ispravno</translation>
    </message>
    <message>
        <source>连接WIFI采集盒失败！</source>
        <translation>Povezivanje s Wi-Fi modulom za snimanje nije uspjelo!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常！</source>
        <translation>Podaci s Wi-Fi modula za snimanje su neispravni!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常，常见原因: </source>
        <translation>Podaci s Wi-Fi modula za snimanje su neispravni. Česti uzroci: </translation>
    </message>
    <message>
        <source>WIFI采集盒工作异常</source>
        <translation>Wi-Fi modul za snimanje ne radi ispravno</translation>
    </message>
    <message>
        <source>连接ZEL采集盒失败！</source>
        <translation>Povezivanje sa ZEL modulom za snimanje nije uspjelo!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常！</source>
        <translation>Podaci sa ZEL modula za snimanje su neispravni!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常，常见原因: </source>
        <translation>Podaci sa ZEL modula za snimanje su neispravni. Česti uzroci: </translation>
    </message>
    <message>
        <source>ZEL采集盒工作异常</source>
        <translation>ZEL modul za snimanje ne radi ispravno</translation>
    </message>
    <message>
        <source>连接蓝牙采集盒失败！</source>
        <translation>Povezivanje s Bluetooth modulom za snimanje nije uspjelo!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常！</source>
        <translation>Podaci s Bluetooth modula za snimanje su neispravni!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常，常见原因: </source>
        <translation>Podaci s Bluetooth modula za snimanje su neispravni. Česti uzroci: </translation>
    </message>
    <message>
        <source>蓝牙采集盒工作异常</source>
        <translation>Bluetooth modul za snimanje ne radi ispravno</translation>
    </message>
    <message>
        <source>未选择采集设备！</source>
        <translation>Uređaj za snimanje nije odabran!</translation>
    </message>
    <message>
        <source>本机端口%1已被其他程序占用，设备无法启动。</source>
        <translation>Lokalni port %1 zauzima drugi program: uređaj se ne može pokrenuti.</translation>
    </message>
    <message>
        <source>采集界面设置保存失败！</source>
        <translation>Postavke zaslona snimanja nije moguće spremiti!</translation>
    </message>
    <message>
        <source>ZEL系列心电图机预采样完成</source>
        <translation>Predsnimanje elektrokardiografom serije ZEL je završeno</translation>
    </message>
    <message>
        <source>WIFI采集盒连接完成</source>
        <translation>Wi-Fi modul za snimanje je povezan</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>导联线不在位或脱落</source>
        <translation>Kabeli odvoda nisu priključeni ili su se odspojili</translation>
    </message>
    <message>
        <source>开始采集心电图数据</source>
        <translation>Započeto snimanje EKG-a</translation>
    </message>
    <message>
        <source>停止采集心电图数据</source>
        <translation>Zaustavljeno snimanje EKG-a</translation>
    </message>
    <message>
        <source>采集心电图数据完成</source>
        <translation>Završeno snimanje EKG-a</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Veza</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Brzina (baud)</translation>
    </message>
    <message>
        <source>数据位</source>
        <translation>Podatkovni bitovi</translation>
    </message>
    <message>
        <source>停止位</source>
        <translation>Stop bitovi</translation>
    </message>
    <message>
        <source>校验位</source>
        <translation>Paritet</translation>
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
        <translation>Kapacitet medija za pohranu nije moguće pročitati!</translation>
    </message>
    <message>
        <source>存储数据媒介达</source>
        <translation>Zauzeće medija za pohranu:</translation>
    </message>
    <message>
        <source>存储数据媒介达 %1，  请删除或者转移数据！</source>
        <translation>Zauzeće medija za pohranu: %1. Izbrišite ili premjestite podatke!</translation>
    </message>
    <message>
        <source>输入信号过大！</source>
        <translation>Ulazni signal je prevelik!</translation>
    </message>
    <message>
        <source>修改采集界面纸速</source>
        <translation>Promijenjena brzina papira na zaslonu snimanja</translation>
    </message>
    <message>
        <source>修改采集界面增益</source>
        <translation>Promijenjeno pojačanje na zaslonu snimanja</translation>
    </message>
    <message>
        <source>修改采集界面布局</source>
        <translation>Promijenjen raspored zaslona snimanja</translation>
    </message>
    <message>
        <source>肢导：</source>
        <translation>Odv. ekstremiteta: </translation>
    </message>
    <message>
        <source>胸导：</source>
        <translation>Prekord. odvodi: </translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Uvećaj</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Poveži</translation>
    </message>
    <message>
        <source>心动过缓</source>
        <translation>Bradikardija</translation>
    </message>
    <message>
        <source>心动过速</source>
        <translation>Tahikardija</translation>
    </message>
    <message>
        <source>滤波稳定中…</source>
        <translation>Stabilizacija filtara…</translation>
    </message>
    <message>
        <source>心动正常</source>
        <translation>Normalna SF</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>常规心电采集</source>
        <translation>Snimanje EKG-a u mirovanju</translation>
    </message>
    <message>
        <source>】</source>
        <translation>] </translation>
    </message>
    <message>
        <source>修改滤波设置</source>
        <translation>Promijenjene postavke filtara</translation>
    </message>
    <message>
        <source>导联提示</source>
        <translation>Položaj elektroda</translation>
    </message>
    <message>
        <source>查看导联提示</source>
        <translation>Prikazan položaj elektroda</translation>
    </message>
    <message>
        <source>保存心电图数据</source>
        <translation>Spremi EKG podatke</translation>
    </message>
    <message>
        <source>设备未连接，正在尝试重新连接……</source>
        <translation>Uređaj nije povezan, ponovno povezivanje…</translation>
    </message>
    <message>
        <source>设备恢复后本页会自动重新连接。</source>
        <translation>Stranica će se sama ponovno povezati kada uređaj bude dostupan.</translation>
    </message>
    <message>
        <source>若设备的串口或地址已改变，请在“系统设置”的“采集”页重新选择。</source>
        <translation>Ako su se serijski port ili adresa uređaja promijenili, ponovno ih odaberite na stranici „Snimanje” u postavkama sustava.</translation>
    </message>
    <message>
        <source>连接WIFI采集盒</source>
        <translation>Povezivanje Wi-Fi modula za snimanje</translation>
    </message>
    <message>
        <source>采集设备未连接，无法开始采集！</source>
        <translation>Uređaj za snimanje nije povezan: snimanje ne može započeti!</translation>
    </message>
    <message>
        <source>采集设备连接中断，本次采集的数据已丢弃！</source>
        <translation>Veza s uređajem za snimanje je prekinuta: ovo snimanje je odbačeno!</translation>
    </message>
    <message>
        <source>采集心电图数据</source>
        <translation>Snimanje EKG-a</translation>
    </message>
    <message>
        <source>WIFI采集盒未连接，请按“连接”。</source>
        <translation>Wi-Fi modul za snimanje nije povezan: pritisnite „Poveži”.</translation>
    </message>
    <message>
        <source>连接%1</source>
        <translation>Povezivanje s %1</translation>
    </message>
    <message>
        <source>接收%1心电数据</source>
        <translation>Primanje EKG podataka od %1</translation>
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
