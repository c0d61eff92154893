<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>EcgStatementTexts</name>
    <message>
        <source>未知诊断编码 %1（诊断词典中无此条目）</source>
        <translation>Неизвестен код на заключение %1 (липсва в речника на заключенията)</translation>
    </message>
    <message>
        <source>正常心电图</source>
        <translation>Нормална ЕКГ</translation>
    </message>
    <message>
        <source>窦性心律</source>
        <translation>Синусов ритъм</translation>
    </message>
</context>
<context>
    <name>EcgStdFile</name>
    <message>
        <source>心电文件创建失败！</source>
        <translation>ЕКГ записът не можа да бъде създаден!</translation>
    </message>
    <message>
        <source>ECG文件存储终止！</source>
        <translation>Записът на ЕКГ е прекъснат!</translation>
    </message>
    <message>
        <source>心电文件存储失败！</source>
        <translation>ЕКГ записът не можа да бъде запазен!</translation>
    </message>
    <message>
        <source>心电文件移入存储目录失败！</source>
        <translation>ЕКГ записът не можа да бъде преместен в папката си!</translation>
    </message>
    <message>
        <source>ECG文件存储完成！</source>
        <translation>ЕКГ записът е запазен!</translation>
    </message>
</context>
<context>
    <name>EcgStdSample</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Време на запис</translation>
    </message>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 с)</translation>
    </message>
    <message>
        <source>预采集</source>
        <translation>Предзапис</translation>
    </message>
    <message>
        <source>采集</source>
        <comment>start recording button</comment>
        <translation>Запис</translation>
    </message>
    <message>
        <source>滤波</source>
        <translation>Филтри</translation>
    </message>
    <message>
        <source>连接Orvo设备失败！</source>
        <translation>Неуспешно свързване с устройството Orvo!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常！</source>
        <translation>Грешни ЕКГ данни от устройството Orvo!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常，常见原因: </source>
        <translation>Грешни ЕКГ данни от устройството Orvo. Чести причини: </translation>
    </message>
    <message>
        <source>Orvo设备发送心电数据服务异常</source>
        <translation>Услугата за ЕКГ данни на устройството Orvo не работи</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Мрежова грешка</translation>
    </message>
    <message>
        <source>连接采集盒失败！</source>
        <translation>Неуспешно свързване с модула за запис!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常！</source>
        <translation>Грешни данни от модула за запис!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常，常见原因: </source>
        <translation>Грешни данни от модула за запис. Чести причини: </translation>
    </message>
    <message>
        <source>采集盒工作异常</source>
        <translation>Модулът за запис не работи правилно</translation>
    </message>
    <message>
        <source>通信异常</source>
        <translation>Комуникационна грешка</translation>
    </message>
    <message>
        <source>连接ZEL系列设备失败！</source>
        <translation>Неуспешно свързване с устройството от серия ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常！</source>
        <translation>Грешни данни от устройството от серия ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常，常见原因: </source>
        <translation>Грешни данни от устройството от серия ZEL. Чести причини: </translation>
    </message>
    <message>
        <source>ZEL系列设备工作异常</source>
        <translation>Устройството от серия ZEL не работи правилно</translation>
    </message>
    <message>
        <source>连接WIFI采集盒失败！</source>
        <translation>Неуспешно свързване с Wi-Fi модула за запис!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常！</source>
        <translation>Грешни данни от Wi-Fi модула за запис!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常，常见原因: </source>
        <translation>Грешни данни от Wi-Fi модула за запис. Чести причини: </translation>
    </message>
    <message>
        <source>WIFI采集盒工作异常</source>
        <translation>Wi-Fi модулът за запис не работи правилно</translation>
    </message>
    <message>
        <source>连接ZEL采集盒失败！</source>
        <translation>Неуспешно свързване с модула за запис ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常！</source>
        <translation>Грешни данни от модула за запис ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常，常见原因: </source>
        <translation>Грешни данни от модула за запис ZEL. Чести причини: </translation>
    </message>
    <message>
        <source>ZEL采集盒工作异常</source>
        <translation>Модулът за запис ZEL не работи правилно</translation>
    </message>
    <message>
        <source>连接蓝牙采集盒失败！</source>
        <translation>Неуспешно свързване с Bluetooth модула за запис!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常！</source>
        <translation>Грешни данни от Bluetooth модула за запис!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常，常见原因: </source>
        <translation>Грешни данни от Bluetooth модула за запис. Чести причини: </translation>
    </message>
    <message>
        <source>蓝牙采集盒工作异常</source>
        <translation>Bluetooth модулът за запис не работи правилно</translation>
    </message>
    <message>
        <source>未选择采集设备！</source>
        <translation>Не е избрано устройство за запис!</translation>
    </message>
    <message>
        <source>本机端口%1已被其他程序占用，设备无法启动。</source>
        <translation>Локалният порт %1 е зает от друга програма: устройството не може да започне работа.</translation>
    </message>
    <message>
        <source>采集界面设置保存失败！</source>
        <translation>Настройките на екрана за запис не можаха да бъдат запазени!</translation>
    </message>
    <message>
        <source>ZEL系列心电图机预采样完成</source>
        <translation>Предзаписът на електрокардиографа от серия ZEL завърши</translation>
    </message>
    <message>
        <source>WIFI采集盒连接完成</source>
        <translation>Wi-Fi модулът за запис е свързан</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>导联线不在位或脱落</source>
        <translation>Електродите не са поставени или са се откачили</translation>
    </message>
    <message>
        <source>开始采集心电图数据</source>
        <translation>Започна запис на ЕКГ</translation>
    </message>
    <message>
        <source>停止采集心电图数据</source>
        <translation>Записът на ЕКГ е спрян</translation>
    </message>
    <message>
        <source>采集心电图数据完成</source>
        <translation>Записът на ЕКГ завърши</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Връзка</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Скорост (бод)</translation>
    </message>
    <message>
        <source>数据位</source>
        <translation>Битове данни</translation>
    </message>
    <message>
        <source>停止位</source>
        <translation>Стоп битове</translation>
    </message>
    <message>
        <source>校验位</source>
        <translation>Четност</translation>
    </message>
    <message>
        <source>主机</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>获取存储介质容量失败！</source>
        <translation>Капацитетът на носителя на данни не можа да бъде прочетен!</translation>
    </message>
    <message>
        <source>存储数据媒介达</source>
        <translation>Носителят на данни е запълнен на</translation>
    </message>
    <message>
        <source>存储数据媒介达 %1，  请删除或者转移数据！</source>
        <translation>Носителят на данни е запълнен на %1, изтрийте или преместете данни!</translation>
    </message>
    <message>
        <source>输入信号过大！</source>
        <translation>Твърде голям входен сигнал!</translation>
    </message>
    <message>
        <source>修改采集界面纸速</source>
        <translation>Променена скорост на екрана за запис</translation>
    </message>
    <message>
        <source>修改采集界面增益</source>
        <translation>Променено усилване на екрана за запис</translation>
    </message>
    <message>
        <source>修改采集界面布局</source>
        <translation>Променено разположение на екрана за запис</translation>
    </message>
    <message>
        <source>肢导：</source>
        <translation>Крайникови: </translation>
    </message>
    <message>
        <source>胸导：</source>
        <translation>Гръдни: </translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Увеличи</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Свържи</translation>
    </message>
    <message>
        <source>心动过缓</source>
        <translation>Брадикардия</translation>
    </message>
    <message>
        <source>心动过速</source>
        <translation>Тахикардия</translation>
    </message>
    <message>
        <source>滤波稳定中…</source>
        <translation>Стабилизиране на филтрите…</translation>
    </message>
    <message>
        <source>心动正常</source>
        <translation>Нормална СЧ</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>常规心电采集</source>
        <translation>Запис на ЕКГ в покой</translation>
    </message>
    <message>
        <source>】</source>
        <translation>] </translation>
    </message>
    <message>
        <source>修改滤波设置</source>
        <translation>Променени настройки на филтрите</translation>
    </message>
    <message>
        <source>导联提示</source>
        <translation>Електроди</translation>
    </message>
    <message>
        <source>查看导联提示</source>
        <translation>Прегледана схема на електродите</translation>
    </message>
    <message>
        <source>保存心电图数据</source>
        <translation>Запази ЕКГ данните</translation>
    </message>
    <message>
        <source>设备未连接，正在尝试重新连接……</source>
        <translation>Устройството не е свързано, опит за повторно свързване…</translation>
    </message>
    <message>
        <source>设备恢复后本页会自动重新连接。</source>
        <translation>Страницата ще се свърже сама, когато устройството е отново налично.</translation>
    </message>
    <message>
        <source>若设备的串口或地址已改变，请在“系统设置”的“采集”页重新选择。</source>
        <translation>Ако COM портът или адресът на устройството са се променили, изберете ги отново на страница „Запис“ в системните настройки.</translation>
    </message>
    <message>
        <source>连接WIFI采集盒</source>
        <translation>Свързване с Wi-Fi модула за запис</translation>
    </message>
    <message>
        <source>采集设备未连接，无法开始采集！</source>
        <translation>Устройството за запис не е свързано: записът не може да започне!</translation>
    </message>
    <message>
        <source>采集设备连接中断，本次采集的数据已丢弃！</source>
        <translation>Връзката с устройството за запис е прекъсната: този запис е отхвърлен!</translation>
    </message>
    <message>
        <source>采集心电图数据</source>
        <translation>Запис на ЕКГ</translation>
    </message>
    <message>
        <source>WIFI采集盒未连接，请按“连接”。</source>
        <translation>Wi-Fi модулът за запис не е свързан: натиснете „Свържи“.</translation>
    </message>
    <message>
        <source>连接%1</source>
        <translation>Свързване с %1</translation>
    </message>
    <message>
        <source>接收%1心电数据</source>
        <translation>Приемане на ЕКГ данни от %1</translation>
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
