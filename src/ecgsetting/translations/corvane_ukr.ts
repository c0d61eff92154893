<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>BaseExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>机构名称</source>
        <translation>Заклад</translation>
    </message>
    <message>
        <source>文件命名</source>
        <translation>Ім’я файлу</translation>
    </message>
    <message>
        <source>纸张方向</source>
        <translation>Орієнтація</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>Альбомна</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>Книжкова</translation>
    </message>
    <message>
        <source>纸张大小</source>
        <translation>Розмір паперу</translation>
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
        <translation>Режим експорту</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Вручну</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>缩放比例</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>心电工作站基础导出配置未设置</source>
        <translation>Базові налаштування експорту робочої станції не задано</translation>
    </message>
    <message>
        <source>仅对图片有效</source>
        <translation>Лише зображення</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Час</translation>
    </message>
</context>
<context>
    <name>ExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Основні</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>ЕКГ спокою</translation>
    </message>
    <message>
        <source>向量心电</source>
        <translation>ВКГ</translation>
    </message>
    <message>
        <source>时间向量</source>
        <translation>Часовий вектор</translation>
    </message>
    <message>
        <source>心室晚电位</source>
        <translation>ППШ</translation>
    </message>
    <message>
        <source>频谱心电</source>
        <translation>Спектральна ЕКГ</translation>
    </message>
    <message>
        <source>QT离散度</source>
        <translation>Дисперсія QT</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>ВСР</translation>
    </message>
</context>
<context>
    <name>SampleSetting</name>
    <message>
        <source>心电工作站采集配置未设置</source>
        <translation>Налаштування запису ЕКГ на робочій станції не задано</translation>
    </message>
</context>
<context>
    <name>StdEcgExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>导出目录</source>
        <translation>Папка експорту</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>文件格式</source>
        <translation>Формати файлів</translation>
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
        <translation>PNG-криві</translation>
    </message>
    <message>
        <source>JPG-波形</source>
        <translation>JPG-криві</translation>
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
        <translation>XML без кривих</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Сітка</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Увімк.</translation>
    </message>
    <message>
        <source>关闭</source>
        <comment>setting off</comment>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>纸速</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Підсилення</translation>
    </message>
    <message>
        <source>12 导联布局</source>
        <translation>Розкладка 12 відв.</translation>
    </message>
    <message>
        <source>18 导联布局</source>
        <translation>Розкладка 18 відв.</translation>
    </message>
    <message>
        <source>15 导联布局</source>
        <translation>Розкладка 15 відв.</translation>
    </message>
    <message>
        <source>6 导联布局</source>
        <translation>Розкладка 6 відв.</translation>
    </message>
    <message>
        <source>心电工作站常规心电导出配置未设置</source>
        <translation>Налаштування експорту ЕКГ спокою не задано</translation>
    </message>
    <message>
        <source>选择常规心电导出目录</source>
        <translation>Виберіть папку експорту ЕКГ спокою</translation>
    </message>
</context>
<context>
    <name>StdEcgSetting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>12 导联</source>
        <translation>12 відведень</translation>
    </message>
    <message>
        <source>18 导联</source>
        <translation>18 відведень</translation>
    </message>
    <message>
        <source>15 导联</source>
        <translation>15 відведень</translation>
    </message>
    <message>
        <source>6 导联</source>
        <translation>6 відведень</translation>
    </message>
    <message>
        <source>采样时间</source>
        <translation>Тривалість запису</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>с</translation>
    </message>
    <message>
        <source>节律分析</source>
        <translation>Аналіз ритму</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation>хв</translation>
    </message>
    <message>
        <source>自动诊断</source>
        <translation>Автоматичний висновок</translation>
    </message>
    <message>
        <source>起搏开关</source>
        <translation>Детекція ЕКС</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>Міннесотський код</translation>
    </message>
    <message>
        <source>导联体系</source>
        <translation>Система відведень</translation>
    </message>
    <message>
        <source>单节律</source>
        <translation>Одне ритм. відведення</translation>
    </message>
    <message>
        <source>三节律</source>
        <translation>Три ритм. відведення</translation>
    </message>
    <message>
        <source>导联标签</source>
        <translation>Підписи відведень</translation>
    </message>
    <message>
        <source>心电工作站常规心电配置未设置</source>
        <translation>Налаштування ЕКГ спокою не задано</translation>
    </message>
    <message>
        <source>关</source>
        <comment>switch</comment>
        <translation>ВИМК</translation>
    </message>
    <message>
        <source>开</source>
        <comment>switch</comment>
        <translation>УВІМК</translation>
    </message>
</context>
<context>
    <name>EcgSetting</name>
    <message>
        <source>系统设置</source>
        <translation>Налаштування системи</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>采集</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>ЕКГ спокою</translation>
    </message>
    <message>
        <source>向量心电</source>
        <translation>ВКГ</translation>
    </message>
    <message>
        <source>时间向量</source>
        <translation>Часовий вектор</translation>
    </message>
    <message>
        <source>心室晚电位</source>
        <translation>ППШ</translation>
    </message>
    <message>
        <source>频谱心电</source>
        <translation>Спектральна ЕКГ</translation>
    </message>
    <message>
        <source>QT离散度</source>
        <translation>Дисперсія QT</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>ВСР</translation>
    </message>
    <message>
        <source>预览/导出</source>
        <translation>Перегляд/експорт</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>心电工作站未设置！</source>
        <translation>Робочу станцію ЕКГ не налаштовано!</translation>
    </message>
    <message>
        <source>采集设置保存失败！</source>
        <translation>Не вдалося зберегти налаштування запису!</translation>
    </message>
    <message>
        <source>常规心电设置保存失败！</source>
        <translation>Не вдалося зберегти налаштування ЕКГ спокою!</translation>
    </message>
    <message>
        <source>预览/导出设置保存失败！</source>
        <translation>Не вдалося зберегти налаштування перегляду/експорту!</translation>
    </message>
</context>
<context>
    <name>SampleSetting</name>
    <message>
        <source>Orvo设备管理</source>
        <translation>Пристрої Orvo</translation>
    </message>
    <message>
        <source>WIFI采集盒连接配置</source>
        <translation>Підключення блока Wi-Fi</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>Звіт ЕКГ</translation>
    </message>
    <message>
        <source>保存路径</source>
        <translation>Шлях збереження</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>心电采集</source>
        <translation>Запис ЕКГ</translation>
    </message>
    <message>
        <source>设备类型</source>
        <translation>Тип пристрою</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Підключення</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP-адреса</translation>
    </message>
    <message>
        <source>获取</source>
        <translation>Отримати</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>串口号</source>
        <translation>COM-порт</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Швидкість (бод)</translation>
    </message>
    <message>
        <source>设备版本信息</source>
        <translation>Версія пристрою</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>Orvo系列</source>
        <translation>Серія Orvo</translation>
    </message>
    <message>
        <source>采集盒</source>
        <translation>Блок збору даних</translation>
    </message>
    <message>
        <source>ZEL系列</source>
        <translation>Серія ZEL</translation>
    </message>
    <message>
        <source>WIFI采集盒</source>
        <translation>Блок збору даних Wi-Fi</translation>
    </message>
    <message>
        <source>ZEL采集盒</source>
        <translation>Блок збору даних ZEL</translation>
    </message>
    <message>
        <source>蓝牙采集盒</source>
        <translation>Блок збору даних Bluetooth</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>COM-порт</translation>
    </message>
    <message>
        <source>选择心电保存目录</source>
        <translation>Виберіть папку збереження ЕКГ</translation>
    </message>
    <message>
        <source>正在获取蓝牙采集盒软件版本，请等待……</source>
        <translation>Читання версії ПЗ блока Bluetooth, зачекайте…</translation>
    </message>
    <message>
        <source>连接失败，请检查适配器连接串口！</source>
        <translation>Помилка підключення, перевірте COM-порт адаптера!</translation>
    </message>
    <message>
        <source>读取设备版本号超时！</source>
        <translation>Минув час очікування версії пристрою!</translation>
    </message>
    <message>
        <source>未填写串口号，采集设置未保存！</source>
        <translation>COM-порт не вказано, налаштування запису не збережено!</translation>
    </message>
    <message>
        <source>串口“%1”无法打开（%2），采集设置未保存！</source>
        <translation>Не вдалося відкрити COM-порт «%1» (%2), налаштування запису не збережено!</translation>
    </message>
</context>
<context>
    <name>AboutSetting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>演示数据：</source>
        <translation>Демонстраційні дані:</translation>
    </message>
    <message>
        <source>发布版本： </source>
        <translation>Випуск: </translation>
    </message>
    <message>
        <source>完整版本： </source>
        <translation>Повна версія: </translation>
    </message>
    <message>
        <source>发布时间： </source>
        <translation>Дата випуску: </translation>
    </message>
</context>
<context>
    <name>VcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Загальні</translation>
    </message>
</context>
<context>
    <name>TvcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Загальні</translation>
    </message>
</context>
<context>
    <name>VlpSetting</name>
    <message>
        <source>常规</source>
        <translation>Загальні</translation>
    </message>
</context>
<context>
    <name>FcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Загальні</translation>
    </message>
</context>
<context>
    <name>QtdSetting</name>
    <message>
        <source>常规</source>
        <translation>Загальні</translation>
    </message>
</context>
<context>
    <name>HrvSetting</name>
    <message>
        <source>常规</source>
        <translation>Загальні</translation>
    </message>
</context>
</TS>
