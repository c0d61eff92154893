<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>版权所有 © Meridel 医疗科技  保留所有权利</source>
        <translation>© Meridel Medical Technology. Усі права захищено.</translation>
    </message>
    <message>
        <source>Meridel Veltrin 静息心电工作站</source>
        <translation>Meridel Veltrin — робоча станція ЕКГ спокою</translation>
    </message>
    <message>
        <source>产品名称：Meridel Veltrin 静息心电工作站
生产厂家：Meridel 医疗科技
本软件供具备资质的医务人员使用，诊断结论须经医师确认。</source>
        <translation>Продукт: Meridel Veltrin — робоча станція ЕКГ спокою
Виробник: Meridel Medical Technology
Програма призначена для кваліфікованого медичного персоналу; кожен діагностичний висновок має підтвердити лікар.</translation>
    </message>
</context>
<context>
    <name>UxMainWidget</name>
    <message>
        <source>最小化</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Розгорнути</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>UxEditWidget</name>
    <message>
        <source>删除</source>
        <translation>Видалити</translation>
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
        <translation>уже існує!</translation>
    </message>
    <message>
        <source>不能为空！</source>
        <translation> не може бути порожнім!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>Видалити</translation>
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
        <translation>Перша</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Попередня</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Наступна</translation>
    </message>
    <message>
        <source>尾页</source>
        <translation>Остання</translation>
    </message>
    <message>
        <source>每页显示</source>
        <translation>Показувати</translation>
    </message>
    <message>
        <source>条</source>
        <translation>рядків</translation>
    </message>
    <message>
        <source>共</source>
        <translation>Усього</translation>
    </message>
    <message>
        <source>总页数</source>
        <translation>Кількість сторінок</translation>
    </message>
</context>
<context>
    <name>UxPrintPreviewDialog</name>
    <message>
        <source>打印预览</source>
        <translation>Попередній перегляд</translation>
    </message>
</context>
<context>
    <name>UxPrivate::UxCentralWidget</name>
    <message>
        <source>最大化</source>
        <translation>Розгорнути</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>缩小当前视图</source>
        <translation>Зменшити поточний вигляд</translation>
    </message>
    <message>
        <source>显示比例</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>选择当前文档的显示比例</source>
        <translation>Виберіть масштаб</translation>
    </message>
    <message>
        <source>大小。</source>
        <translation>поточного документа.</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>放大当前视图</source>
        <translation>Збільшити поточний вигляд</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>可对打印做详细设置，</source>
        <translation>Докладне налаштування друку,</translation>
    </message>
    <message>
        <source>如选择打印机、打印页数、</source>
        <translation>наприклад принтер, сторінки,</translation>
    </message>
    <message>
        <source>打印份数或者打印等。</source>
        <translation>кількість копій тощо.</translation>
    </message>
    <message>
        <source>直接打印</source>
        <translation>Швидкий друк</translation>
    </message>
    <message>
        <source>直接打印，</source>
        <translation>Друк одразу,</translation>
    </message>
    <message>
        <source>跳过打印机、打印页数、</source>
        <translation>без вибору принтера, сторінок,</translation>
    </message>
    <message>
        <source>打印份数等配置。</source>
        <translation>кількості копій та інших налаштувань.</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>Експорт у PDF</translation>
    </message>
</context>
<context>
    <name>UxEcgVocabulary</name>
    <message>
        <source>男</source>
        <translation>Чол.</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Жін.</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>р.</translation>
    </message>
    <message>
        <source>月</source>
        <translation>міс.</translation>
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
        <translation>Стандартна</translation>
    </message>
    <message>
        <source>后壁</source>
        <translation>Задні</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Праві грудні</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Праві грудні й задні</translation>
    </message>
    <message>
        <source>上一肋间</source>
        <translation>На міжребер’я вище</translation>
    </message>
    <message>
        <source>下一肋间</source>
        <translation>На міжребер’я нижче</translation>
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
        <translation>Користувацькі</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>ЕКГ спокою</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>ЕКГ спокою</translation>
    </message>
    <message>
        <source>标准心电</source>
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
        <source>频谱</source>
        <translation>Спектр</translation>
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
        <source>节律分析</source>
        <translation>Аналіз ритму</translation>
    </message>
    <message numerus="yes">
        <source>%n 岁</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n рік</numerusform>
            <numerusform>%n роки</numerusform>
            <numerusform>%n років</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个月</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n місяць</numerusform>
            <numerusform>%n місяці</numerusform>
            <numerusform>%n місяців</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 天</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дні</numerusform>
            <numerusform>%n днів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UxSingleInstance</name>
    <message>
        <source>Meridel软件未在此运行，但启动锁的位置上有文件夹“%1”，无法取得启动锁。请删除该文件夹后再启动。</source>
        <translation>Програма Meridel тут не запущена, але на місці її блокування запуску є тека «%1», тож блокування неможливо отримати. Видаліть цю теку й запустіть знову.</translation>
    </message>
    <message>
        <source>Meridel软件无法启动：程序目录“%1”不可写入。请让当前用户可写入该目录后再启动。</source>
        <translation>Програму Meridel неможливо запустити: до каталогу програми «%1» неможливо записувати. Дозвольте поточному користувачеві запис до нього й запустіть знову.</translation>
    </message>
    <message>
        <source>Meridel软件未在此运行，但启动锁文件“%1”属于另一个用户，无法取得。请删除该文件后再启动。</source>
        <translation>Програма Meridel тут не запущена, але файл блокування запуску «%1» належить іншому користувачеві, і його не вдається отримати. Видаліть цей файл і запустіть програму знову.</translation>
    </message>
</context>
</TS>
