<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>版权所有 © Meridel 医疗科技  保留所有权利</source>
        <translation>© Meridel Medical Technology. Всички права запазени.</translation>
    </message>
    <message>
        <source>Meridel Veltrin 静息心电工作站</source>
        <translation>Meridel Veltrin — работна станция за ЕКГ в покой</translation>
    </message>
    <message>
        <source>产品名称：Meridel Veltrin 静息心电工作站
生产厂家：Meridel 医疗科技
本软件供具备资质的医务人员使用，诊断结论须经医师确认。</source>
        <translation>Продукт: Meridel Veltrin — работна станция за ЕКГ в покой
Производител: Meridel Medical Technology
Софтуерът е предназначен за квалифициран медицински персонал; всяко диагностично заключение трябва да бъде потвърдено от лекар.</translation>
    </message>
</context>
<context>
    <name>UxMainWidget</name>
    <message>
        <source>最小化</source>
        <translation>Минимизирай</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Максимизирай</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Възстанови</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Затвори</translation>
    </message>
</context>
<context>
    <name>UxEditWidget</name>
    <message>
        <source>删除</source>
        <translation>Изтрий</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>】</source>
        <translation>]</translation>
    </message>
    <message>
        <source>已存在！</source>
        <translation>вече съществува!</translation>
    </message>
    <message>
        <source>不能为空！</source>
        <translation> не може да е празно!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>Наистина ли искате да изтриете</translation>
    </message>
    <message>
        <source>】 ？</source>
        <translation>]?</translation>
    </message>
</context>
<context>
    <name>UxPageWidget</name>
    <message>
        <source>首页</source>
        <translation>Първа</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Предишна</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Следваща</translation>
    </message>
    <message>
        <source>尾页</source>
        <translation>Последна</translation>
    </message>
    <message>
        <source>每页显示</source>
        <translation>Покажи</translation>
    </message>
    <message>
        <source>条</source>
        <translation>реда</translation>
    </message>
    <message>
        <source>共</source>
        <translation>Общо</translation>
    </message>
    <message>
        <source>总页数</source>
        <translation>Брой страници</translation>
    </message>
</context>
<context>
    <name>UxPrintPreviewDialog</name>
    <message>
        <source>打印预览</source>
        <translation>Преглед за печат</translation>
    </message>
</context>
<context>
    <name>UxPrivate::UxCentralWidget</name>
    <message>
        <source>最大化</source>
        <translation>Максимизирай</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Възстанови</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Намали</translation>
    </message>
    <message>
        <source>缩小当前视图</source>
        <translation>Намаляване на текущия изглед</translation>
    </message>
    <message>
        <source>显示比例</source>
        <translation>Мащаб</translation>
    </message>
    <message>
        <source>选择当前文档的显示比例</source>
        <translation>Изберете мащаба</translation>
    </message>
    <message>
        <source>大小。</source>
        <translation>на текущия документ.</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Увеличи</translation>
    </message>
    <message>
        <source>放大当前视图</source>
        <translation>Увеличаване на текущия изглед</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Печат</translation>
    </message>
    <message>
        <source>可对打印做详细设置，</source>
        <translation>Подробни настройки за печат,</translation>
    </message>
    <message>
        <source>如选择打印机、打印页数、</source>
        <translation>например принтер, страници,</translation>
    </message>
    <message>
        <source>打印份数或者打印等。</source>
        <translation>брой копия и други.</translation>
    </message>
    <message>
        <source>直接打印</source>
        <translation>Директен печат</translation>
    </message>
    <message>
        <source>直接打印，</source>
        <translation>Директен печат,</translation>
    </message>
    <message>
        <source>跳过打印机、打印页数、</source>
        <translation>без избор на принтер, страници,</translation>
    </message>
    <message>
        <source>打印份数等配置。</source>
        <translation>брой копия и други настройки.</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>Експорт в PDF</translation>
    </message>
</context>
<context>
    <name>UxEcgVocabulary</name>
    <message>
        <source>男</source>
        <translation>Мъж</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Жена</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>г.</translation>
    </message>
    <message>
        <source>月</source>
        <translation>мес.</translation>
    </message>
    <message>
        <source>天</source>
        <translation>дни</translation>
    </message>
    <message>
        <source>mm/s</source>
        <translation>мм/с</translation>
    </message>
    <message>
        <source>mm/mV</source>
        <translation>мм/мВ</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Стандартна</translation>
    </message>
    <message>
        <source>后壁</source>
        <translation>Задни</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Десни гръдни</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Десни гръдни и задни</translation>
    </message>
    <message>
        <source>上一肋间</source>
        <translation>Едно междуребрие по-горе</translation>
    </message>
    <message>
        <source>下一肋间</source>
        <translation>Едно междуребрие по-долу</translation>
    </message>
    <message>
        <source>FRANK</source>
        <translation>Frank</translation>
    </message>
    <message>
        <source>CABRERA</source>
        <translation>Cabrera</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Потребителски</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>ЕКГ в покой</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>ЕКГ в покой</translation>
    </message>
    <message>
        <source>标准心电</source>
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
        <source>频谱</source>
        <translation>Спектър</translation>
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
        <source>节律分析</source>
        <translation>Анализ на ритъма</translation>
    </message>
    <message numerus="yes">
        <source>%n 岁</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n година</numerusform>
            <numerusform>%n години</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个月</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n месец</numerusform>
            <numerusform>%n месеца</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 天</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n ден</numerusform>
            <numerusform>%n дни</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UxSingleInstance</name>
    <message>
        <source>Meridel软件未在此运行，但启动锁的位置上有文件夹“%1”，无法取得启动锁。请删除该文件夹后再启动。</source>
        <translation>Meridel не работи тук, но на мястото на заключването при стартиране има папка „%1“, затова заключването не може да бъде взето. Изтрийте папката и стартирайте отново.</translation>
    </message>
    <message>
        <source>Meridel软件无法启动：程序目录“%1”不可写入。请让当前用户可写入该目录后再启动。</source>
        <translation>Meridel не може да стартира: в програмната директория „%1“ не може да се записва. Разрешете запис за текущия потребител и стартирайте отново.</translation>
    </message>
    <message>
        <source>Meridel软件未在此运行，但启动锁文件“%1”属于另一个用户，无法取得。请删除该文件后再启动。</source>
        <translation>Софтуерът Meridel не работи тук, но файлът за заключване при стартиране „%1“ принадлежи на друг потребител и не може да бъде зает. Изтрийте този файл и стартирайте отново.</translation>
    </message>
</context>
</TS>
