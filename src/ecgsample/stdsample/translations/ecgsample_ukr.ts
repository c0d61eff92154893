<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>EcgStatementTexts</name>
    <message>
        <source>未知诊断编码 %1（诊断词典中无此条目）</source>
        <translation>Невідомий код висновку %1 (немає в словнику висновків)</translation>
    </message>
    <message>
        <source>正常心电图</source>
        <translation>Нормальна ЕКГ</translation>
    </message>
    <message>
        <source>窦性心律</source>
        <translation>Синусовий ритм</translation>
    </message>
</context>
<context>
    <name>EcgStdFile</name>
    <message>
        <source>心电文件创建失败！</source>
        <translation>Не вдалося створити запис ЕКГ!</translation>
    </message>
    <message>
        <source>ECG文件存储终止！</source>
        <translation>Запис ЕКГ перервано!</translation>
    </message>
    <message>
        <source>心电文件存储失败！</source>
        <translation>Не вдалося зберегти запис ЕКГ!</translation>
    </message>
    <message>
        <source>心电文件移入存储目录失败！</source>
        <translation>Не вдалося перемістити запис ЕКГ до його папки!</translation>
    </message>
    <message>
        <source>ECG文件存储完成！</source>
        <translation>Запис ЕКГ збережено!</translation>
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
        <translation>Час запису</translation>
    </message>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 с)</translation>
    </message>
    <message>
        <source>预采集</source>
        <translation>Передзапис</translation>
    </message>
    <message>
        <source>采集</source>
        <comment>start recording button</comment>
        <translation>Запис</translation>
    </message>
    <message>
        <source>滤波</source>
        <translation>Фільтри</translation>
    </message>
    <message>
        <source>连接Orvo设备失败！</source>
        <translation>Не вдалося підключитися до пристрою Orvo!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常！</source>
        <translation>Помилка даних ЕКГ від пристрою Orvo!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常，常见原因: </source>
        <translation>Помилка даних ЕКГ від пристрою Orvo. Часті причини: </translation>
    </message>
    <message>
        <source>Orvo设备发送心电数据服务异常</source>
        <translation>Служба передавання даних ЕКГ пристрою Orvo не працює</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Помилка мережі</translation>
    </message>
    <message>
        <source>连接采集盒失败！</source>
        <translation>Не вдалося підключитися до блока збору даних!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常！</source>
        <translation>Помилка даних від блока збору даних!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常，常见原因: </source>
        <translation>Помилка даних від блока збору даних. Часті причини: </translation>
    </message>
    <message>
        <source>采集盒工作异常</source>
        <translation>Блок збору даних працює неправильно</translation>
    </message>
    <message>
        <source>通信异常</source>
        <translation>Помилка зв’язку</translation>
    </message>
    <message>
        <source>连接ZEL系列设备失败！</source>
        <translation>Не вдалося підключитися до пристрою серії ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常！</source>
        <translation>Помилка даних від пристрою серії ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常，常见原因: </source>
        <translation>Помилка даних від пристрою серії ZEL. Часті причини: </translation>
    </message>
    <message>
        <source>ZEL系列设备工作异常</source>
        <translation>Пристрій серії ZEL працює неправильно</translation>
    </message>
    <message>
        <source>连接WIFI采集盒失败！</source>
        <translation>Не вдалося підключитися до блока збору даних Wi-Fi!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常！</source>
        <translation>Помилка даних від блока збору даних Wi-Fi!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常，常见原因: </source>
        <translation>Помилка даних від блока збору даних Wi-Fi. Часті причини: </translation>
    </message>
    <message>
        <source>WIFI采集盒工作异常</source>
        <translation>Блок збору даних Wi-Fi працює неправильно</translation>
    </message>
    <message>
        <source>连接ZEL采集盒失败！</source>
        <translation>Не вдалося підключитися до блока збору даних ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常！</source>
        <translation>Помилка даних від блока збору даних ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常，常见原因: </source>
        <translation>Помилка даних від блока збору даних ZEL. Часті причини: </translation>
    </message>
    <message>
        <source>ZEL采集盒工作异常</source>
        <translation>Блок збору даних ZEL працює неправильно</translation>
    </message>
    <message>
        <source>连接蓝牙采集盒失败！</source>
        <translation>Не вдалося підключитися до блока збору даних Bluetooth!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常！</source>
        <translation>Помилка даних від блока збору даних Bluetooth!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常，常见原因: </source>
        <translation>Помилка даних від блока збору даних Bluetooth. Часті причини: </translation>
    </message>
    <message>
        <source>蓝牙采集盒工作异常</source>
        <translation>Блок збору даних Bluetooth працює неправильно</translation>
    </message>
    <message>
        <source>未选择采集设备！</source>
        <translation>Пристрій збору даних не вибрано!</translation>
    </message>
    <message>
        <source>本机端口%1已被其他程序占用，设备无法启动。</source>
        <translation>Локальний порт %1 зайнятий іншою програмою: пристрій не може запуститися.</translation>
    </message>
    <message>
        <source>采集界面设置保存失败！</source>
        <translation>Не вдалося зберегти налаштування екрана запису!</translation>
    </message>
    <message>
        <source>ZEL系列心电图机预采样完成</source>
        <translation>Передзапис електрокардіографа серії ZEL завершено</translation>
    </message>
    <message>
        <source>WIFI采集盒连接完成</source>
        <translation>Блок збору даних Wi-Fi підключено</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>导联线不在位或脱落</source>
        <translation>Електроди не накладено або від’єдналися</translation>
    </message>
    <message>
        <source>开始采集心电图数据</source>
        <translation>Розпочато запис ЕКГ</translation>
    </message>
    <message>
        <source>停止采集心电图数据</source>
        <translation>Запис ЕКГ зупинено</translation>
    </message>
    <message>
        <source>采集心电图数据完成</source>
        <translation>Запис ЕКГ завершено</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Підключення</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Швидкість (бод)</translation>
    </message>
    <message>
        <source>数据位</source>
        <translation>Біти даних</translation>
    </message>
    <message>
        <source>停止位</source>
        <translation>Стоп-біти</translation>
    </message>
    <message>
        <source>校验位</source>
        <translation>Парність</translation>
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
        <translation>Не вдалося визначити ємність носія даних!</translation>
    </message>
    <message>
        <source>存储数据媒介达</source>
        <translation>Носій даних заповнено на</translation>
    </message>
    <message>
        <source>存储数据媒介达 %1，  请删除或者转移数据！</source>
        <translation>Носій даних заповнено на %1, видаліть або перенесіть дані!</translation>
    </message>
    <message>
        <source>输入信号过大！</source>
        <translation>Завеликий вхідний сигнал!</translation>
    </message>
    <message>
        <source>修改采集界面纸速</source>
        <translation>Змінено швидкість на екрані запису</translation>
    </message>
    <message>
        <source>修改采集界面增益</source>
        <translation>Змінено підсилення на екрані запису</translation>
    </message>
    <message>
        <source>修改采集界面布局</source>
        <translation>Змінено розкладку екрана запису</translation>
    </message>
    <message>
        <source>肢导：</source>
        <translation>Кінцівки: </translation>
    </message>
    <message>
        <source>胸导：</source>
        <translation>Грудні: </translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Підключити</translation>
    </message>
    <message>
        <source>心动过缓</source>
        <translation>Брадикардія</translation>
    </message>
    <message>
        <source>心动过速</source>
        <translation>Тахікардія</translation>
    </message>
    <message>
        <source>滤波稳定中…</source>
        <translation>Фільтри стабілізуються…</translation>
    </message>
    <message>
        <source>心动正常</source>
        <translation>Нормальна ЧСС</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>常规心电采集</source>
        <translation>Запис ЕКГ спокою</translation>
    </message>
    <message>
        <source>】</source>
        <translation>] </translation>
    </message>
    <message>
        <source>修改滤波设置</source>
        <translation>Змінено налаштування фільтрів</translation>
    </message>
    <message>
        <source>导联提示</source>
        <translation>Схема електродів</translation>
    </message>
    <message>
        <source>查看导联提示</source>
        <translation>Переглянуто схему електродів</translation>
    </message>
    <message>
        <source>保存心电图数据</source>
        <translation>Зберегти дані ЕКГ</translation>
    </message>
    <message>
        <source>设备未连接，正在尝试重新连接……</source>
        <translation>Пристрій не підключено, повторне підключення…</translation>
    </message>
    <message>
        <source>设备恢复后本页会自动重新连接。</source>
        <translation>Сторінка підключиться сама, коли пристрій знову буде доступний.</translation>
    </message>
    <message>
        <source>若设备的串口或地址已改变，请在“系统设置”的“采集”页重新选择。</source>
        <translation>Якщо COM-порт або адреса пристрою змінилися, виберіть їх знову на сторінці «Запис» у налаштуваннях системи.</translation>
    </message>
    <message>
        <source>连接WIFI采集盒</source>
        <translation>Підключення блока збору даних Wi-Fi</translation>
    </message>
    <message>
        <source>采集设备未连接，无法开始采集！</source>
        <translation>Пристрій збору даних не підключено: запис не можна розпочати!</translation>
    </message>
    <message>
        <source>采集设备连接中断，本次采集的数据已丢弃！</source>
        <translation>Зв'язок із пристроєм збору даних втрачено: цей запис відкинуто!</translation>
    </message>
    <message>
        <source>采集心电图数据</source>
        <translation>Запис ЕКГ</translation>
    </message>
    <message>
        <source>WIFI采集盒未连接，请按“连接”。</source>
        <translation>Блок збору даних Wi-Fi не підключено: натисніть «Підключити».</translation>
    </message>
    <message>
        <source>连接%1</source>
        <translation>Підключення %1</translation>
    </message>
    <message>
        <source>接收%1心电数据</source>
        <translation>Прийом даних ЕКГ від %1</translation>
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
