<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>Corvane</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>心电报告对比</source>
        <translation>Porównaj raporty EKG</translation>
    </message>
    <message>
        <source>新增患者信息失败！</source>
        <translation>Nie udało się dodać danych pacjenta!</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>患者信息</source>
        <translation>Dane pacjenta </translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Dane użytkownika</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Ustawienia systemu</translation>
    </message>
    <message>
        <source>您确定注销？</source>
        <translation>Czy na pewno chcesz się wylogować?</translation>
    </message>
    <message>
        <source>【注销】Meridel Veltrin</source>
        <translation>[Wylogowanie] Meridel Veltrin</translation>
    </message>
    <message>
        <source>您确定退出？</source>
        <translation>Czy na pewno chcesz zakończyć pracę?</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Zamknięcie] Meridel Veltrin</translation>
    </message>
    <message>
        <source>请选择要做心电图的患者信息！</source>
        <translation>Wybierz pacjenta do badania EKG!</translation>
    </message>
    <message>
        <source>“</source>
        <translation>„</translation>
    </message>
    <message>
        <source>”</source>
        <translation>”</translation>
    </message>
    <message>
        <source>报告审核</source>
        <translation>Weryfikacja raportu</translation>
    </message>
    <message>
        <source>报告诊断</source>
        <translation>Opis raportu</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>Raport EKG </translation>
    </message>
    <message>
        <source>审核</source>
        <comment>operation log</comment>
        <translation> weryfikacja</translation>
    </message>
    <message>
        <source>诊断</source>
        <comment>operation log</comment>
        <translation> opis</translation>
    </message>
    <message>
        <source>心电报告重新分析完成！</source>
        <translation>Ponowna analiza raportu EKG zakończona!</translation>
    </message>
    <message>
        <source>心电报告重新分析失败！</source>
        <translation>Ponowna analiza raportu EKG nie powiodła się!</translation>
    </message>
    <message>
        <source>报告重新分析</source>
        <translation>Ponowna analiza raportu</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Błąd drukowania, sprawdź drukarkę!</translation>
    </message>
    <message>
        <source>心电报告导出失败，可能原因：</source>
        <translation>Eksport raportu EKG nie powiódł się. Możliwe przyczyny:</translation>
    </message>
    <message>
        <source>1、心电报告格式异常；</source>
        <translation>1. nieprawidłowy format raportu EKG;</translation>
    </message>
    <message>
        <source>2、心电报告不是常规心电；</source>
        <translation>2. raport nie jest spoczynkowym EKG;</translation>
    </message>
    <message>
        <source>快速心电图</source>
        <translation>Szybkie EKG</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>ID pacjenta </translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Raporty</translation>
    </message>
    <message>
        <source>心电检查</source>
        <translation> Badanie EKG</translation>
    </message>
    <message>
        <source>心电采集</source>
        <translation>Zapis EKG</translation>
    </message>
    <message>
        <source>设备类型异常！</source>
        <translation>Nieprawidłowy typ urządzenia!</translation>
    </message>
    <message>
        <source>新增急诊患者信息失败！</source>
        <translation>Nie udało się dodać pacjenta w trybie pilnym!</translation>
    </message>
    <message>
        <source>新增心电报告失败！</source>
        <translation>Nie udało się dodać raportu EKG!</translation>
    </message>
    <message>
        <source>心电报告已修改，是否保存？</source>
        <translation>Raport EKG został zmieniony. Zapisać zmiany?</translation>
    </message>
    <message>
        <source>重新分析</source>
        <translation> ponowna analiza</translation>
    </message>
    <message>
        <source>“%1”患者已做检查！</source>
        <translation>Pacjent „%1” ma już wykonane badanie!</translation>
    </message>
    <message>
        <source>病人号“%1”已做过检查！</source>
        <translation>Pacjent o ID „%1” ma już wykonane badanie!</translation>
    </message>
    <message>
        <source>【更新】用户信息完成！</source>
        <translation>[Aktualizacja] Dane użytkownika zostały zapisane!</translation>
    </message>
    <message>
        <source>【更新】用户信息失败！</source>
        <translation>[Aktualizacja] Nie udało się zapisać danych użytkownika!</translation>
    </message>
    <message>
        <source>“%1”患者未做检查！</source>
        <translation>Pacjent „%1” nie ma jeszcze wykonanego badania!</translation>
    </message>
    <message>
        <source>心电报告审核完成！</source>
        <translation>Weryfikacja raportu EKG zakończona!</translation>
    </message>
    <message>
        <source>心电报告审核失败！</source>
        <translation>Nie udało się zapisać weryfikacji raportu EKG!</translation>
    </message>
    <message>
        <source>心电报告诊断完成！</source>
        <translation>Opis raportu EKG zakończony!</translation>
    </message>
    <message>
        <source>心电报告诊断失败！</source>
        <translation>Nie udało się zapisać opisu raportu EKG!</translation>
    </message>
    <message>
        <source>快速心电图“%1”已保存到报告列表。</source>
        <translation>Szybkie EKG "%1" zapisano na liście raportów.</translation>
    </message>
</context>
<context>
    <name>EcgToolBar</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>快速心电图</source>
        <translation>Szybkie EKG</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>EKG spoczynkowe</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Rejestracja</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Raporty</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Podgląd raportu</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Ctrl+Alt+L</source>
        <translation>Ctrl+Alt+L</translation>
    </message>
    <message>
        <source>报告对比</source>
        <translation>Porównanie raportów</translation>
    </message>
</context>
</TS>
