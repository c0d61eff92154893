<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>EcgStatementTexts</name>
    <message>
        <source>未知诊断编码 %1（诊断词典中无此条目）</source>
        <translation>Неизвестный код заключения %1 (нет в словаре заключений)</translation>
    </message>
    <message>
        <source>正常心电图</source>
        <translation>Нормальная ЭКГ</translation>
    </message>
    <message>
        <source>窦性心律</source>
        <translation>Синусовый ритм</translation>
    </message>
</context>
<context>
    <name>EcgStdFile</name>
    <message>
        <source>心电文件创建失败！</source>
        <translation>Не удалось создать запись ЭКГ!</translation>
    </message>
    <message>
        <source>ECG文件存储终止！</source>
        <translation>Запись ЭКГ прервана!</translation>
    </message>
    <message>
        <source>心电文件存储失败！</source>
        <translation>Не удалось сохранить запись ЭКГ!</translation>
    </message>
    <message>
        <source>心电文件移入存储目录失败！</source>
        <translation>Не удалось переместить запись ЭКГ в её папку!</translation>
    </message>
    <message>
        <source>ECG文件存储完成！</source>
        <translation>Запись ЭКГ сохранена!</translation>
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
        <translation>Время записи</translation>
    </message>
    <message>
        <source>(%1 s)</source>
        <translation>(%1 с)</translation>
    </message>
    <message>
        <source>预采集</source>
        <translation>Предзапись</translation>
    </message>
    <message>
        <source>采集</source>
        <comment>start recording button</comment>
        <translation>Запись</translation>
    </message>
    <message>
        <source>滤波</source>
        <translation>Фильтры</translation>
    </message>
    <message>
        <source>连接Orvo设备失败！</source>
        <translation>Не удалось подключиться к устройству Orvo!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常！</source>
        <translation>Ошибка данных ЭКГ от устройства Orvo!</translation>
    </message>
    <message>
        <source>接收Orvo设备心电数据异常，常见原因: </source>
        <translation>Ошибка данных ЭКГ от устройства Orvo. Частые причины: </translation>
    </message>
    <message>
        <source>Orvo设备发送心电数据服务异常</source>
        <translation>Служба передачи данных ЭКГ устройства Orvo не работает</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Ошибка сети</translation>
    </message>
    <message>
        <source>连接采集盒失败！</source>
        <translation>Не удалось подключиться к блоку сбора данных!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常！</source>
        <translation>Ошибка данных от блока сбора данных!</translation>
    </message>
    <message>
        <source>接收采集盒数据异常，常见原因: </source>
        <translation>Ошибка данных от блока сбора данных. Частые причины: </translation>
    </message>
    <message>
        <source>采集盒工作异常</source>
        <translation>Блок сбора данных работает неправильно</translation>
    </message>
    <message>
        <source>通信异常</source>
        <translation>Ошибка связи</translation>
    </message>
    <message>
        <source>连接ZEL系列设备失败！</source>
        <translation>Не удалось подключиться к устройству серии ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常！</source>
        <translation>Ошибка данных от устройства серии ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL系列设备数据异常，常见原因: </source>
        <translation>Ошибка данных от устройства серии ZEL. Частые причины: </translation>
    </message>
    <message>
        <source>ZEL系列设备工作异常</source>
        <translation>Устройство серии ZEL работает неправильно</translation>
    </message>
    <message>
        <source>连接WIFI采集盒失败！</source>
        <translation>Не удалось подключиться к блоку сбора данных Wi-Fi!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常！</source>
        <translation>Ошибка данных от блока сбора данных Wi-Fi!</translation>
    </message>
    <message>
        <source>接收WIFI采集盒数据异常，常见原因: </source>
        <translation>Ошибка данных от блока сбора данных Wi-Fi. Частые причины: </translation>
    </message>
    <message>
        <source>WIFI采集盒工作异常</source>
        <translation>Блок сбора данных Wi-Fi работает неправильно</translation>
    </message>
    <message>
        <source>连接ZEL采集盒失败！</source>
        <translation>Не удалось подключиться к блоку сбора данных ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常！</source>
        <translation>Ошибка данных от блока сбора данных ZEL!</translation>
    </message>
    <message>
        <source>接收ZEL采集盒数据异常，常见原因: </source>
        <translation>Ошибка данных от блока сбора данных ZEL. Частые причины: </translation>
    </message>
    <message>
        <source>ZEL采集盒工作异常</source>
        <translation>Блок сбора данных ZEL работает неправильно</translation>
    </message>
    <message>
        <source>连接蓝牙采集盒失败！</source>
        <translation>Не удалось подключиться к блоку сбора данных Bluetooth!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常！</source>
        <translation>Ошибка данных от блока сбора данных Bluetooth!</translation>
    </message>
    <message>
        <source>接收蓝牙采集盒数据异常，常见原因: </source>
        <translation>Ошибка данных от блока сбора данных Bluetooth. Частые причины: </translation>
    </message>
    <message>
        <source>蓝牙采集盒工作异常</source>
        <translation>Блок сбора данных Bluetooth работает неправильно</translation>
    </message>
    <message>
        <source>未选择采集设备！</source>
        <translation>Устройство сбора данных не выбрано!</translation>
    </message>
    <message>
        <source>本机端口%1已被其他程序占用，设备无法启动。</source>
        <translation>Локальный порт %1 занят другой программой: устройство не может запуститься.</translation>
    </message>
    <message>
        <source>采集界面设置保存失败！</source>
        <translation>Не удалось сохранить настройки экрана записи!</translation>
    </message>
    <message>
        <source>ZEL系列心电图机预采样完成</source>
        <translation>Предзапись электрокардиографа серии ZEL завершена</translation>
    </message>
    <message>
        <source>WIFI采集盒连接完成</source>
        <translation>Блок сбора данных Wi-Fi подключён</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>导联线不在位或脱落</source>
        <translation>Электроды не наложены или отсоединились</translation>
    </message>
    <message>
        <source>开始采集心电图数据</source>
        <translation>Начата запись ЭКГ</translation>
    </message>
    <message>
        <source>停止采集心电图数据</source>
        <translation>Запись ЭКГ остановлена</translation>
    </message>
    <message>
        <source>采集心电图数据完成</source>
        <translation>Запись ЭКГ завершена</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Скорость (бод)</translation>
    </message>
    <message>
        <source>数据位</source>
        <translation>Биты данных</translation>
    </message>
    <message>
        <source>停止位</source>
        <translation>Стоп-биты</translation>
    </message>
    <message>
        <source>校验位</source>
        <translation>Чётность</translation>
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
        <translation>Не удалось определить ёмкость носителя данных!</translation>
    </message>
    <message>
        <source>存储数据媒介达</source>
        <translation>Носитель данных заполнен на</translation>
    </message>
    <message>
        <source>存储数据媒介达 %1，  请删除或者转移数据！</source>
        <translation>Носитель данных заполнен на %1, удалите или перенесите данные!</translation>
    </message>
    <message>
        <source>输入信号过大！</source>
        <translation>Слишком большой входной сигнал!</translation>
    </message>
    <message>
        <source>修改采集界面纸速</source>
        <translation>Изменена скорость на экране записи</translation>
    </message>
    <message>
        <source>修改采集界面增益</source>
        <translation>Изменено усиление на экране записи</translation>
    </message>
    <message>
        <source>修改采集界面布局</source>
        <translation>Изменена раскладка экрана записи</translation>
    </message>
    <message>
        <source>肢导：</source>
        <translation>Конечности: </translation>
    </message>
    <message>
        <source>胸导：</source>
        <translation>Грудные: </translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Подключить</translation>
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
        <translation>Фильтры стабилизируются…</translation>
    </message>
    <message>
        <source>心动正常</source>
        <translation>Нормальная ЧСС</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>常规心电采集</source>
        <translation>Запись ЭКГ покоя</translation>
    </message>
    <message>
        <source>】</source>
        <translation>] </translation>
    </message>
    <message>
        <source>修改滤波设置</source>
        <translation>Изменены настройки фильтров</translation>
    </message>
    <message>
        <source>导联提示</source>
        <translation>Схема электродов</translation>
    </message>
    <message>
        <source>查看导联提示</source>
        <translation>Просмотрена схема электродов</translation>
    </message>
    <message>
        <source>保存心电图数据</source>
        <translation>Сохранить данные ЭКГ</translation>
    </message>
    <message>
        <source>设备未连接，正在尝试重新连接……</source>
        <translation>Устройство не подключено, повторное подключение…</translation>
    </message>
    <message>
        <source>设备恢复后本页会自动重新连接。</source>
        <translation>Страница подключится сама, когда устройство снова будет доступно.</translation>
    </message>
    <message>
        <source>若设备的串口或地址已改变，请在“系统设置”的“采集”页重新选择。</source>
        <translation>Если COM-порт или адрес устройства изменился, выберите его заново на странице «Запись» в настройках системы.</translation>
    </message>
    <message>
        <source>连接WIFI采集盒</source>
        <translation>Подключение блока сбора данных Wi-Fi</translation>
    </message>
    <message>
        <source>采集设备未连接，无法开始采集！</source>
        <translation>Устройство сбора данных не подключено: запись не может начаться!</translation>
    </message>
    <message>
        <source>采集设备连接中断，本次采集的数据已丢弃！</source>
        <translation>Связь с устройством сбора данных потеряна: эта запись отброшена!</translation>
    </message>
    <message>
        <source>采集心电图数据</source>
        <translation>Запись ЭКГ</translation>
    </message>
    <message>
        <source>WIFI采集盒未连接，请按“连接”。</source>
        <translation>Блок сбора данных Wi-Fi не подключён: нажмите «Подключить».</translation>
    </message>
    <message>
        <source>连接%1</source>
        <translation>Подключение %1</translation>
    </message>
    <message>
        <source>接收%1心电数据</source>
        <translation>Приём данных ЭКГ от %1</translation>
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
