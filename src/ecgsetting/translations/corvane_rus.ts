<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>BaseExportSetting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>机构名称</source>
        <translation>Учреждение</translation>
    </message>
    <message>
        <source>文件命名</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>纸张方向</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>纸张大小</source>
        <translation>Размер бумаги</translation>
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
        <translation>Режим экспорта</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Вручную</translation>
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
        <translation>Базовые настройки экспорта рабочей станции не заданы</translation>
    </message>
    <message>
        <source>仅对图片有效</source>
        <translation>Только изображения</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Время</translation>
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
        <translation>Основные</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>ЭКГ покоя</translation>
    </message>
    <message>
        <source>向量心电</source>
        <translation>ВКГ</translation>
    </message>
    <message>
        <source>时间向量</source>
        <translation>Временной вектор</translation>
    </message>
    <message>
        <source>心室晚电位</source>
        <translation>ППЖ</translation>
    </message>
    <message>
        <source>频谱心电</source>
        <translation>Спектральная ЭКГ</translation>
    </message>
    <message>
        <source>QT离散度</source>
        <translation>Дисперсия QT</translation>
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
        <translation>Настройки записи ЭКГ на рабочей станции не заданы</translation>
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
        <translation>Папка экспорта</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>文件格式</source>
        <translation>Форматы файлов</translation>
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
        <translation>PNG-кривые</translation>
    </message>
    <message>
        <source>JPG-波形</source>
        <translation>JPG-кривые</translation>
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
        <translation>XML без кривых</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>关闭</source>
        <comment>setting off</comment>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>纸速</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>12 导联布局</source>
        <translation>Раскладка 12 отв.</translation>
    </message>
    <message>
        <source>18 导联布局</source>
        <translation>Раскладка 18 отв.</translation>
    </message>
    <message>
        <source>15 导联布局</source>
        <translation>Раскладка 15 отв.</translation>
    </message>
    <message>
        <source>6 导联布局</source>
        <translation>Раскладка 6 отв.</translation>
    </message>
    <message>
        <source>心电工作站常规心电导出配置未设置</source>
        <translation>Настройки экспорта ЭКГ покоя не заданы</translation>
    </message>
    <message>
        <source>选择常规心电导出目录</source>
        <translation>Выберите папку экспорта ЭКГ покоя</translation>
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
        <translation>Общие</translation>
    </message>
    <message>
        <source>12 导联</source>
        <translation>12 отведений</translation>
    </message>
    <message>
        <source>18 导联</source>
        <translation>18 отведений</translation>
    </message>
    <message>
        <source>15 导联</source>
        <translation>15 отведений</translation>
    </message>
    <message>
        <source>6 导联</source>
        <translation>6 отведений</translation>
    </message>
    <message>
        <source>采样时间</source>
        <translation>Длительность записи</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>с</translation>
    </message>
    <message>
        <source>节律分析</source>
        <translation>Анализ ритма</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>自动诊断</source>
        <translation>Автоматическое заключение</translation>
    </message>
    <message>
        <source>起搏开关</source>
        <translation>Детекция ЭКС</translation>
    </message>
    <message>
        <source>明尼苏达码</source>
        <translation>Миннесотский код</translation>
    </message>
    <message>
        <source>导联体系</source>
        <translation>Система отведений</translation>
    </message>
    <message>
        <source>单节律</source>
        <translation>Одно ритм. отведение</translation>
    </message>
    <message>
        <source>三节律</source>
        <translation>Три ритм. отведения</translation>
    </message>
    <message>
        <source>导联标签</source>
        <translation>Подписи отведений</translation>
    </message>
    <message>
        <source>心电工作站常规心电配置未设置</source>
        <translation>Настройки ЭКГ покоя не заданы</translation>
    </message>
    <message>
        <source>关</source>
        <comment>switch</comment>
        <translation>ВЫКЛ</translation>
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
        <translation>Настройки системы</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>采集</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>ЭКГ покоя</translation>
    </message>
    <message>
        <source>向量心电</source>
        <translation>ВКГ</translation>
    </message>
    <message>
        <source>时间向量</source>
        <translation>Временной вектор</translation>
    </message>
    <message>
        <source>心室晚电位</source>
        <translation>ППЖ</translation>
    </message>
    <message>
        <source>频谱心电</source>
        <translation>Спектральная ЭКГ</translation>
    </message>
    <message>
        <source>QT离散度</source>
        <translation>Дисперсия QT</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>ВСР</translation>
    </message>
    <message>
        <source>预览/导出</source>
        <translation>Просмотр/экспорт</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>心电工作站未设置！</source>
        <translation>Рабочая станция ЭКГ не настроена!</translation>
    </message>
    <message>
        <source>采集设置保存失败！</source>
        <translation>Не удалось сохранить настройки записи!</translation>
    </message>
    <message>
        <source>常规心电设置保存失败！</source>
        <translation>Не удалось сохранить настройки ЭКГ покоя!</translation>
    </message>
    <message>
        <source>预览/导出设置保存失败！</source>
        <translation>Не удалось сохранить настройки просмотра/экспорта!</translation>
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
        <translation>Сопряжение блока Wi-Fi</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>Отчёт ЭКГ</translation>
    </message>
    <message>
        <source>保存路径</source>
        <translation>Путь сохранения</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>心电采集</source>
        <translation>Запись ЭКГ</translation>
    </message>
    <message>
        <source>设备类型</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>获取</source>
        <translation>Получить</translation>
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
        <translation>Скорость (бод)</translation>
    </message>
    <message>
        <source>设备版本信息</source>
        <translation>Версия устройства</translation>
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
        <translation>Блок сбора данных</translation>
    </message>
    <message>
        <source>ZEL系列</source>
        <translation>Серия ZEL</translation>
    </message>
    <message>
        <source>WIFI采集盒</source>
        <translation>Блок сбора данных Wi-Fi</translation>
    </message>
    <message>
        <source>ZEL采集盒</source>
        <translation>Блок сбора данных ZEL</translation>
    </message>
    <message>
        <source>蓝牙采集盒</source>
        <translation>Блок сбора данных Bluetooth</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>COM-порт</translation>
    </message>
    <message>
        <source>选择心电保存目录</source>
        <translation>Выберите папку сохранения ЭКГ</translation>
    </message>
    <message>
        <source>正在获取蓝牙采集盒软件版本，请等待……</source>
        <translation>Чтение версии ПО блока Bluetooth, подождите…</translation>
    </message>
    <message>
        <source>连接失败，请检查适配器连接串口！</source>
        <translation>Ошибка подключения, проверьте COM-порт адаптера!</translation>
    </message>
    <message>
        <source>读取设备版本号超时！</source>
        <translation>Истекло время чтения версии устройства!</translation>
    </message>
    <message>
        <source>未填写串口号，采集设置未保存！</source>
        <translation>COM-порт не указан, настройки записи не сохранены!</translation>
    </message>
    <message>
        <source>串口“%1”无法打开（%2），采集设置未保存！</source>
        <translation>Не удалось открыть COM-порт «%1» (%2), настройки записи не сохранены!</translation>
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
        <translation>Обзор</translation>
    </message>
    <message>
        <source>演示数据：</source>
        <translation>Демонстрационные данные:</translation>
    </message>
    <message>
        <source>发布版本： </source>
        <translation>Выпуск: </translation>
    </message>
    <message>
        <source>完整版本： </source>
        <translation>Полная версия: </translation>
    </message>
    <message>
        <source>发布时间： </source>
        <translation>Дата выпуска: </translation>
    </message>
</context>
<context>
    <name>VcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Общие</translation>
    </message>
</context>
<context>
    <name>TvcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Общие</translation>
    </message>
</context>
<context>
    <name>VlpSetting</name>
    <message>
        <source>常规</source>
        <translation>Общие</translation>
    </message>
</context>
<context>
    <name>FcgSetting</name>
    <message>
        <source>常规</source>
        <translation>Общие</translation>
    </message>
</context>
<context>
    <name>QtdSetting</name>
    <message>
        <source>常规</source>
        <translation>Общие</translation>
    </message>
</context>
<context>
    <name>HrvSetting</name>
    <message>
        <source>常规</source>
        <translation>Общие</translation>
    </message>
</context>
</TS>
