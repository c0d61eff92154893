<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>版权所有 © Meridel 医疗科技  保留所有权利</source>
        <translation>Copyright © Meridel Medical Technology. Toate drepturile rezervate.</translation>
    </message>
    <message>
        <source>Meridel Veltrin 静息心电工作站</source>
        <translation>Meridel Veltrin – stație de lucru ECG de repaus</translation>
    </message>
    <message>
        <source>产品名称：Meridel Veltrin 静息心电工作站
生产厂家：Meridel 医疗科技
本软件供具备资质的医务人员使用，诊断结论须经医师确认。</source>
        <translation>Produs: Meridel Veltrin – stație de lucru ECG de repaus
Producător: Meridel Medical Technology
Acest software este destinat personalului medical calificat; orice concluzie diagnostică trebuie confirmată de un medic.</translation>
    </message>
</context>
<context>
    <name>UxMainWidget</name>
    <message>
        <source>最小化</source>
        <translation>Minimizează</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximizează</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restabilește</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>UxEditWidget</name>
    <message>
        <source>删除</source>
        <translation>Șterge</translation>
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
        <translation>există deja!</translation>
    </message>
    <message>
        <source>不能为空！</source>
        <translation> nu poate fi gol!</translation>
    </message>
    <message>
        <source>您确定删除信息</source>
        <translation>Sigur doriți să ștergeți</translation>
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
        <translation>Prima pagină</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Pagina anterioară</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Pagina următoare</translation>
    </message>
    <message>
        <source>尾页</source>
        <translation>Ultima pagină</translation>
    </message>
    <message>
        <source>每页显示</source>
        <translation>Afișează</translation>
    </message>
    <message>
        <source>条</source>
        <translation>rânduri</translation>
    </message>
    <message>
        <source>共</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>总页数</source>
        <translation>Număr de pagini</translation>
    </message>
</context>
<context>
    <name>UxPrintPreviewDialog</name>
    <message>
        <source>打印预览</source>
        <translation>Previzualizare tipărire</translation>
    </message>
</context>
<context>
    <name>UxPrivate::UxCentralWidget</name>
    <message>
        <source>最大化</source>
        <translation>Maximizează</translation>
    </message>
    <message>
        <source>向下还原</source>
        <translation>Restabilește</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Micșorează</translation>
    </message>
    <message>
        <source>缩小当前视图</source>
        <translation>Micșorează vizualizarea curentă</translation>
    </message>
    <message>
        <source>显示比例</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>选择当前文档的显示比例</source>
        <translation>Alegeți factorul de zoom</translation>
    </message>
    <message>
        <source>大小。</source>
        <translation>al documentului curent.</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Mărește</translation>
    </message>
    <message>
        <source>放大当前视图</source>
        <translation>Mărește vizualizarea curentă</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Tipărește</translation>
    </message>
    <message>
        <source>可对打印做详细设置，</source>
        <translation>Configurați tipărirea în detaliu,</translation>
    </message>
    <message>
        <source>如选择打印机、打印页数、</source>
        <translation>de ex. imprimanta, paginile,</translation>
    </message>
    <message>
        <source>打印份数或者打印等。</source>
        <translation>numărul de exemplare și altele.</translation>
    </message>
    <message>
        <source>直接打印</source>
        <translation>Tipărire directă</translation>
    </message>
    <message>
        <source>直接打印，</source>
        <translation>Tipărire directă,</translation>
    </message>
    <message>
        <source>跳过打印机、打印页数、</source>
        <translation>fără alegerea imprimantei, paginilor,</translation>
    </message>
    <message>
        <source>打印份数等配置。</source>
        <translation>exemplarelor și altor setări.</translation>
    </message>
    <message>
        <source>导出到PDF</source>
        <translation>Export în PDF</translation>
    </message>
</context>
<context>
    <name>UxEcgVocabulary</name>
    <message>
        <source>男</source>
        <translation>Masculin</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Feminin</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Necunoscut</translation>
    </message>
    <message>
        <source>岁</source>
        <translation>ani</translation>
    </message>
    <message>
        <source>月</source>
        <translation>luni</translation>
    </message>
    <message>
        <source>天</source>
        <translation>zile</translation>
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
        <translation>Standard</translation>
    </message>
    <message>
        <source>后壁</source>
        <translation>Posterior</translation>
    </message>
    <message>
        <source>右胸</source>
        <translation>Precord. drept</translation>
    </message>
    <message>
        <source>右胸后壁</source>
        <translation>Precord. drept și posterior</translation>
    </message>
    <message>
        <source>上一肋间</source>
        <translation>Un spațiu intercostal mai sus</translation>
    </message>
    <message>
        <source>下一肋间</source>
        <translation>Un spațiu intercostal mai jos</translation>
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
        <translation>Personalizat</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>ECG de repaus</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>ECG de repaus</translation>
    </message>
    <message>
        <source>标准心电</source>
        <translation>ECG de repaus</translation>
    </message>
    <message>
        <source>向量心电</source>
        <translation>ECG vectorial</translation>
    </message>
    <message>
        <source>时间向量</source>
        <translation>Vector temporal</translation>
    </message>
    <message>
        <source>心室晚电位</source>
        <translation>Potențiale tardive</translation>
    </message>
    <message>
        <source>频谱心电</source>
        <translation>ECG spectral</translation>
    </message>
    <message>
        <source>频谱</source>
        <translation>Spectru</translation>
    </message>
    <message>
        <source>QT离散度</source>
        <translation>Dispersia QT</translation>
    </message>
    <message>
        <source>心率变异性</source>
        <translation>HRV</translation>
    </message>
    <message>
        <source>节律分析</source>
        <translation>Analiza ritmului</translation>
    </message>
    <message numerus="yes">
        <source>%n 岁</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ani</numerusform>
            <numerusform>%n de ani</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个月</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n lună</numerusform>
            <numerusform>%n luni</numerusform>
            <numerusform>%n de luni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 天</source>
        <comment>age</comment>
        <translation>
            <numerusform>%n zi</numerusform>
            <numerusform>%n zile</numerusform>
            <numerusform>%n de zile</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UxSingleInstance</name>
    <message>
        <source>Meridel软件未在此运行，但启动锁的位置上有文件夹“%1”，无法取得启动锁。请删除该文件夹后再启动。</source>
        <translation>Meridel nu rulează aici, dar în locul blocării de pornire se află dosarul „%1”, așa că blocarea nu poate fi obținută. Ștergeți dosarul și porniți din nou.</translation>
    </message>
    <message>
        <source>Meridel软件无法启动：程序目录“%1”不可写入。请让当前用户可写入该目录后再启动。</source>
        <translation>Meridel nu poate porni: în directorul programului „%1” nu se poate scrie. Permiteți scrierea pentru utilizatorul curent și porniți din nou.</translation>
    </message>
    <message>
        <source>Meridel软件未在此运行，但启动锁文件“%1”属于另一个用户，无法取得。请删除该文件后再启动。</source>
        <translation>Software-ul Meridel nu rulează aici, dar fișierul de blocare a pornirii „%1” aparține altui utilizator și nu poate fi preluat. Ștergeți acest fișier și porniți din nou.</translation>
    </message>
</context>
</TS>
