<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>BaseExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>机构名称</source>
        <translation>Институция</translation>
    </message>
    <message>
        <source>文件命名</source>
        <translation>Име на файл</translation>
    </message>
    <message>
        <source>纸张方向</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>Хоризонтална</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>Вертикална</translation>
    </message>
    <message>
        <source>纸张大小</source>
        <translation>Размер на хартията</translation>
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
        <translation>Режим на експорт</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Ръчен</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>缩放比例</source>
        <translation>Мащаб</translation>
    </message>
    <message>
        <source>心电工作站基础导出配置未设置</source>
        <translation>Основните настройки за експорт на работната станция не са зададени</translation>
    </message>
    <message>
        <source>仅对图片有效</source>
        <translation>Само изображения</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Време</translation>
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
        <translation>Основни</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>ЕКГ в покой</translation>
    </message>
    <message>
        <source>向量心电</source>
        <translation>ВКГ</translation>
    </message>
    <message>
        <source>时间向量</source>
        <translation>Времеви вектор</translation>
    </message>
    <message>
        <source>心室晚电位</source>
        <translation>ККП</translation>
    </message>
    <message>
        <source>频谱心电</source>
        <translation>Спектрална ЕКГ</translation>
    </message>
    <message>
        <source>QT离散度</source>
        <translation>QT дисперсия</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>ВСЧ</translation>
    </message>
</context>
<context>
    <name>SampleSetting</name>
    <message>
        <source>心电工作站采集配置未设置</source>
        <translation>Настройките за запис на ЕКГ на работната станция не са зададени</translation>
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
        <translation>Папка за експорт</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>文件格式</source>
        <translation>Файлови формати</translation>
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
        <translation>PNG-криви</translation>
    </message>
    <message>
        <source>JPG-波形</source>
        <translation>JPG-криви</translation>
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
        <translation>XML без криви</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Решетка</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>关闭</source>
        <comment>setting off</comment>
        <translation>Изкл.</translation>
    </message>
    <message>
        <source>纸速</source>
        <translation>Скорост</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Усилване</translation>
    </message>
    <message>
        <source>12 导联布局</source>
        <translation>Подредба 12 отв.</translation>
    </message>
    <message>
        <source>18 导联布局</source>
        <translation>Подредба 18 отв.</translation>
    </message>
    <message>
        <source>15 导联布局</source>
        <translation>Подредба 15 отв.</translation>
    </message>
    <message>
        <source>6 导联布局</source>
        <translation>Подредба 6 отв.</translation>
    </message>
    <message>
        <source>心电工作站常规心电导出配置未设置</source>
        <translation>Настройките за експорт на ЕКГ в покой не са зададени</translation>
    </message>
    <message>
        <source>选择常规心电导出目录</source>
        <translation>Изберете папката за експорт на ЕКГ в покой</translation>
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
        <translation>Общи</translation>
    </message>
    <message>
        <source>12 导联</source>
        <translation>12 отвеждания</translation>
    </message>
    <message>
        <source>18 导联</source>
        <translation>18 отвеждания</translation>
    </message>
    <message>
        <source>15 导联</source>
        <translation>15 отвеждания</translation>
    </message>
    <message>
        <source>6 导联</source>
        <translation>6 отвеждания</translation>
    </message>
    <message>
        <source>采样时间</source>
        <translation>Продължителност</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>с</translation>
    </message>
    <message>
        <source>节律分析</source>
        <translation>Анализ на ритъма</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>自动诊断</source>
        <translation>Автоматично заключение</translation>
    </message>
    <message>
        <source>起搏开关</source>
        <translation>Детекция на ЕКС</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>Минесотски код</translation>
    </message>
    <message>
        <source>导联体系</source>
        <translation>Система отвеждания</translation>
    </message>
    <message>
        <source>单节律</source>
        <translation>Едно ритъмно отв.</translation>
    </message>
    <message>
        <source>三节律</source>
        <translation>Три ритъмни отв.</translation>
    </message>
    <message>
        <source>导联标签</source>
        <translation>Етикети на отв.</translation>
    </message>
    <message>
        <source>心电工作站常规心电配置未设置</source>
        <translation>Настройките за ЕКГ в покой не са зададени</translation>
    </message>
    <message>
        <source>关</source>
        <comment>switch</comment>
        <translation>ИЗКЛ</translation>
    </message>
    <message>
        <source>开</source>
        <comment>switch</comment>
        <translation>ВКЛ</translation>
    </message>
</context>
<context>
    <name>EcgSetting</name>
    <message>
        <source>系统设置</source>
        <translation>Системни настройки</translation>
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
        <translation>ЕКГ в покой</translation>
    </message>
    <message>
        <source>向量心电</source>
        <translation>ВКГ</translation>
    </message>
    <message>
        <source>时间向量</source>
        <translation>Времеви вектор</translation>
    </message>
    <message>
        <source>心室晚电位</source>
        <translation>ККП</translation>
    </message>
    <message>
        <source>频谱心电</source>
        <translation>Спектрална ЕКГ</translation>
    </message>
    <message>
        <source>QT离散度</source>
        <translation>QT дисперсия</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>ВСЧ</translation>
    </message>
    <message>
        <source>预览/导出</source>
        <translation>Преглед/експорт</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Относно</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Приложи</translation>
    </message>
    <message>
        <source>心电工作站未设置！</source>
        <translation>Работната станция за ЕКГ не е настроена!</translation>
    </message>
    <message>
        <source>采集设置保存失败！</source>
        <translation>Настройките за запис не можаха да бъдат запазени!</translation>
    </message>
    <message>
        <source>常规心电设置保存失败！</source>
        <translation>Настройките за ЕКГ в покой не можаха да бъдат запазени!</translation>
    </message>
    <message>
        <source>预览/导出设置保存失败！</source>
        <translation>Настройките за преглед/експорт не можаха да бъдат запазени!</translation>
    </message>
</context>
<context>
    <name>SampleSetting</name>
    <message>
        <source>Orvo设备管理</source>
        <translation>Устройства Orvo</translation>
    </message>
    <message>
        <source>WIFI采集盒连接配置</source>
        <translation>Сдвояване на Wi-Fi модул</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>ЕКГ отчет</translation>
    </message>
    <message>
        <source>保存路径</source>
        <translation>Път за запазване</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>心电采集</source>
        <translation>Запис на ЕКГ</translation>
    </message>
    <message>
        <source>设备类型</source>
        <translation>Тип устройство</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Връзка</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP адрес</translation>
    </message>
    <message>
        <source>获取</source>
        <translation>Вземи</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>串口号</source>
        <translation>COM порт</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Скорост (бод)</translation>
    </message>
    <message>
        <source>设备版本信息</source>
        <translation>Версия на устройството</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Orvo系列</source>
        <translation>Серия Orvo</translation>
    </message>
    <message>
        <source>采集盒</source>
        <translation>Модул за запис</translation>
    </message>
    <message>
        <source>ZEL系列</source>
        <translation>Серия ZEL</translation>
    </message>
    <message>
        <source>WIFI采集盒</source>
        <translation>Wi-Fi модул за запис</translation>
    </message>
    <message>
        <source>ZEL采集盒</source>
        <translation>Модул за запис ZEL</translation>
    </message>
    <message>
        <source>蓝牙采集盒</source>
        <translation>Bluetooth модул за запис</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>COM порт</translation>
    </message>
    <message>
        <source>选择心电保存目录</source>
        <translation>Изберете папката за запазване на ЕКГ</translation>
    </message>
    <message>
        <source>正在获取蓝牙采集盒软件版本，请等待……</source>
        <translation>Четене на версията на софтуера на Bluetooth модула, моля, изчакайте…</translation>
    </message>
    <message>
        <source>连接失败，请检查适配器连接串口！</source>
        <translation>Неуспешно свързване, проверете COM порта на адаптера!</translation>
    </message>
    <message>
        <source>读取设备版本号超时！</source>
        <translation>Времето за четене на версията на устройството изтече!</translation>
    </message>
    <message>
        <source>未填写串口号，采集设置未保存！</source>
        <translation>Не е зададен COM порт; настройките за запис не са запазени!</translation>
    </message>
    <message>
        <source>串口“%1”无法打开（%2），采集设置未保存！</source>
        <translation>COM портът „%1“ не може да бъде отворен (%2); настройките за запис не са запазени!</translation>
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
        <translation>Общ преглед</translation>
    </message>
    <message>
        <source>演示数据：</source>
        <translation>Демонстрационни данни:</translation>
    </message>
    <message>
        <source>发布版本： </source>
        <translation>Издание: </translation>
    </message>
    <message>
        <source>完整版本： </source>
        <translation>Пълна версия: </translation>
    </message>
    <message>
        <source>发布时间： </source>
        <translation>Дата на издаване: </translation>
    </message>
</context>
<context>
    <name>VcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Общи</translation>
    </message>
</context>
<context>
    <name>TvcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Общи</translation>
    </message>
</context>
<context>
    <name>VlpSetting</name>
    <message>
        <source>常规</source>
        <translation>Общи</translation>
    </message>
</context>
<context>
    <name>FcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Общи</translation>
    </message>
</context>
<context>
    <name>QtdSetting</name>
    <message>
        <source>常规</source>
        <translation>Общи</translation>
    </message>
</context>
<context>
    <name>HrvSetting</name>
    <message>
        <source>常规</source>
        <translation>Общи</translation>
    </message>
</context>
</TS>
