<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>版权所有 © Meridel 医疗科技  保留所有权利</source>
        <translation>© Meridel Medical Technology. Все права защищены.</translation>
    </message>
    <message>
        <source>Meridel Veltrin 静息心电工作站</source>
        <translation>Meridel Veltrin — рабочая станция ЭКГ покоя</translation>
    </message>
    <message>
        <source>产品名称：Meridel Veltrin 静息心电工作站
生产厂家：Meridel 医疗科技
本软件供具备资质的医务人员使用，诊断结论须经医师确认。</source>
        <translation>Продукт: Meridel Veltrin — рабочая станция ЭКГ покоя
Производитель: Meridel Medical Technology
Программа предназначена для квалифицированного медицинского персонала; каждое диагностическое заключение должно быть подтверждено врачом.</translation>
    </message>
</context>
<context>
    <name>UxMainWidget</name>
    <message>
        <source>最小化</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>UxEditWidget</name>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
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
        <translation>уже существует!</translation>
    </message>
    <message>
        <source>不能为空！</source>
        <translation> не может быть пустым!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>Удалить</translation>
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
        <translation>Первая</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Предыдущая</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Следующая</translation>
    </message>
    <message>
        <source>尾页</source>
        <translation>Последняя</translation>
    </message>
    <message>
        <source>每页显示</source>
        <translation>Показывать</translation>
    </message>
    <message>
        <source>条</source>
        <translation>строк</translation>
    </message>
    <message>
        <source>共</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>总页数</source>
        <translation>Число страниц</translation>
    </message>
</context>
<context>
    <name>UxPrintPreviewDialog</name>
    <message>
        <source>打印预览</source>
        <translation>Предпросмотр печати</translation>
    </message>
</context>
<context>
    <name>UxPrivate::UxCentralWidget</name>
    <message>
        <source>最大化</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>缩小当前视图</source>
        <translation>Уменьшить текущий вид</translation>
    </message>
    <message>
        <source>显示比例</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>选择当前文档的显示比例</source>
        <translation>Выберите масштаб</translation>
    </message>
    <message>
        <source>大小。</source>
        <translation>текущего документа.</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>放大当前视图</source>
        <translation>Увеличить текущий вид</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>可对打印做详细设置，</source>
        <translation>Подробная настройка печати,</translation>
    </message>
    <message>
        <source>如选择打印机、打印页数、</source>
        <translation>например принтер, страницы,</translation>
    </message>
    <message>
        <source>打印份数或者打印等。</source>
        <translation>число копий и другое.</translation>
    </message>
    <message>
        <source>直接打印</source>
        <translation>Быстрая печать</translation>
    </message>
    <message>
        <source>直接打印，</source>
        <translation>Печать сразу,</translation>
    </message>
    <message>
        <source>跳过打印机、打印页数、</source>
        <translation>без выбора принтера, страниц,</translation>
    </message>
    <message>
        <source>打印份数等配置。</source>
        <translation>числа копий и других настроек.</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
</context>
<context>
    <name>UxEcgVocabulary</name>
    <message>
        <source>男</source>
        <translation>Муж.</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Жен.</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>лет</translation>
    </message>
    <message>
        <source>月</source>
        <translation>мес.</translation>
    </message>
    <message>
        <source>天</source>
        <translation>дн.</translation>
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
        <translation>Стандартная</translation>
    </message>
    <message>
        <source>后壁</source>
        <translation>Задние</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Правые грудные</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Правые грудные и задние</translation>
    </message>
    <message>
        <source>上一肋间</source>
        <translation>На межреберье выше</translation>
    </message>
    <message>
        <source>下一肋间</source>
        <translation>На межреберье ниже</translation>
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
        <translation>Пользовательские</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>ЭКГ покоя</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>ЭКГ покоя</translation>
    </message>
    <message>
        <source>标准心电</source>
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
        <source>频谱</source>
        <translation>Спектр</translation>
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
        <source>节律分析</source>
        <translation>Анализ ритма</translation>
    </message>
    <message numerus="yes">
        <source>%n 岁</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n год</numerusform>
            <numerusform>%n года</numerusform>
            <numerusform>%n лет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个月</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n месяц</numerusform>
            <numerusform>%n месяца</numerusform>
            <numerusform>%n месяцев</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 天</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UxSingleInstance</name>
    <message>
        <source>Meridel软件未在此运行，但启动锁的位置上有文件夹“%1”，无法取得启动锁。请删除该文件夹后再启动。</source>
        <translation>Программа Meridel здесь не запущена, но на месте её блокировки запуска находится папка «%1», поэтому блокировку получить нельзя. Удалите эту папку и запустите снова.</translation>
    </message>
    <message>
        <source>Meridel软件无法启动：程序目录“%1”不可写入。请让当前用户可写入该目录后再启动。</source>
        <translation>Программу Meridel невозможно запустить: в каталог программы «%1» нельзя записывать. Разрешите текущему пользователю запись в него и запустите снова.</translation>
    </message>
    <message>
        <source>Meridel软件未在此运行，但启动锁文件“%1”属于另一个用户，无法取得。请删除该文件后再启动。</source>
        <translation>Программа Meridel здесь не запущена, но файл блокировки запуска «%1» принадлежит другому пользователю, и его нельзя занять. Удалите этот файл и запустите программу снова.</translation>
    </message>
</context>
</TS>
