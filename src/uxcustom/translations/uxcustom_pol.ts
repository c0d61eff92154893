<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>版权所有 © Meridel 医疗科技  保留所有权利</source>
        <translation>Copyright © Meridel Medical Technology. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>Meridel Veltrin 静息心电工作站</source>
        <translation>Meridel Veltrin – stacja robocza EKG spoczynkowego</translation>
    </message>
    <message>
        <source>产品名称：Meridel Veltrin 静息心电工作站
生产厂家：Meridel 医疗科技
本软件供具备资质的医务人员使用，诊断结论须经医师确认。</source>
        <translation>Produkt: Meridel Veltrin – stacja robocza EKG spoczynkowego
Producent: Meridel Medical Technology
Oprogramowanie jest przeznaczone dla wykwalifikowanego personelu medycznego; każdy wniosek diagnostyczny musi potwierdzić lekarz.</translation>
    </message>
</context>
<context>
    <name>UxMainWidget</name>
    <message>
        <source>最小化</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>UxEditWidget</name>
    <message>
        <source>删除</source>
        <translation>Usuń</translation>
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
        <translation>już istnieje!</translation>
    </message>
    <message>
        <source>不能为空！</source>
        <translation> nie może być puste!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>Czy na pewno usunąć</translation>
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
        <translation>Pierwsza strona</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>尾页</source>
        <translation>Ostatnia strona</translation>
    </message>
    <message>
        <source>每页显示</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>条</source>
        <translation>wierszy</translation>
    </message>
    <message>
        <source>共</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>总页数</source>
        <translation>Liczba stron</translation>
    </message>
</context>
<context>
    <name>UxPrintPreviewDialog</name>
    <message>
        <source>打印预览</source>
        <translation>Podgląd wydruku</translation>
    </message>
</context>
<context>
    <name>UxPrivate::UxCentralWidget</name>
    <message>
        <source>最大化</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>缩小当前视图</source>
        <translation>Pomniejsz bieżący widok</translation>
    </message>
    <message>
        <source>显示比例</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>选择当前文档的显示比例</source>
        <translation>Wybierz skalę wyświetlania</translation>
    </message>
    <message>
        <source>大小。</source>
        <translation>bieżącego dokumentu.</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>放大当前视图</source>
        <translation>Powiększ bieżący widok</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>可对打印做详细设置，</source>
        <translation>Szczegółowe ustawienia wydruku,</translation>
    </message>
    <message>
        <source>如选择打印机、打印页数、</source>
        <translation>np. drukarka, strony,</translation>
    </message>
    <message>
        <source>打印份数或者打印等。</source>
        <translation>liczba kopii i inne.</translation>
    </message>
    <message>
        <source>直接打印</source>
        <translation>Drukuj od razu</translation>
    </message>
    <message>
        <source>直接打印，</source>
        <translation>Drukuj od razu,</translation>
    </message>
    <message>
        <source>跳过打印机、打印页数、</source>
        <translation>z pominięciem wyboru drukarki, stron,</translation>
    </message>
    <message>
        <source>打印份数等配置。</source>
        <translation>kopii i innych ustawień.</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>Eksport do PDF</translation>
    </message>
</context>
<context>
    <name>UxEcgVocabulary</name>
    <message>
        <source>男</source>
        <translation>Mężczyzna</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Kobieta</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>lat</translation>
    </message>
    <message>
        <source>月</source>
        <translation>mies.</translation>
    </message>
    <message>
        <source>天</source>
        <translation>dni</translation>
    </message>
    <message>
        <source>mm/s</source>
        <translation>mm/s</translation>
    </message>
    <message>
        <source>mm/mV</source>
        <translation>mm/mV</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>后壁</source>
        <translation>Tylne</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Prawostronne</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Prawostronne i tylne</translation>
    </message>
    <message>
        <source>上一肋间</source>
        <translation>Międzyżebrze wyżej</translation>
    </message>
    <message>
        <source>下一肋间</source>
        <translation>Międzyżebrze niżej</translation>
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
        <translation>Własne</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>EKG spoczynkowe</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>EKG spoczynkowe</translation>
    </message>
    <message>
        <source>标准心电</source>
        <translation>EKG spoczynkowe</translation>
    </message>
    <message>
        <source>向量心电</source>
        <translation>EKG wektorowe</translation>
    </message>
    <message>
        <source>时间向量</source>
        <translation>Wektor czasowy</translation>
    </message>
    <message>
        <source>心室晚电位</source>
        <translation>Późne potencjały</translation>
    </message>
    <message>
        <source>频谱心电</source>
        <translation>EKG spektralne</translation>
    </message>
    <message>
        <source>频谱</source>
        <translation>Widmo</translation>
    </message>
    <message>
        <source>QT离散度</source>
        <translation>Dyspersja QT</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>HRV</translation>
    </message>
    <message>
        <source>节律分析</source>
        <translation>Analiza rytmu</translation>
    </message>
    <message numerus="yes">
        <source>%n 岁</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n rok</numerusform>
            <numerusform>%n lata</numerusform>
            <numerusform>%n lat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个月</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n miesiąc</numerusform>
            <numerusform>%n miesiące</numerusform>
            <numerusform>%n miesięcy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 天</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UxSingleInstance</name>
    <message>
        <source>Meridel软件未在此运行，但启动锁的位置上有文件夹“%1”，无法取得启动锁。请删除该文件夹后再启动。</source>
        <translation>Meridel nie działa tutaj, ale w miejscu blokady uruchomienia znajduje się folder „%1”, więc nie można założyć blokady. Usuń ten folder i uruchom ponownie.</translation>
    </message>
    <message>
        <source>Meridel软件无法启动：程序目录“%1”不可写入。请让当前用户可写入该目录后再启动。</source>
        <translation>Nie można uruchomić Meridel: do katalogu programu „%1” nie można zapisywać. Nadaj bieżącemu użytkownikowi prawo zapisu i uruchom ponownie.</translation>
    </message>
    <message>
        <source>Meridel软件未在此运行，但启动锁文件“%1”属于另一个用户，无法取得。请删除该文件后再启动。</source>
        <translation>Oprogramowanie Meridel nie działa tutaj, ale plik blokady uruchomienia „%1” należy do innego użytkownika i nie można go przejąć. Usuń ten plik i uruchom program ponownie.</translation>
    </message>
</context>
</TS>
