<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>EcgFileThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Wyszukiwanie danych, proszę czekać…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>Wyszukiwanie zakończone!</translation>
    </message>
    <message>
        <source>正在检索数据信息，请等待……</source>
        <translation>Przeszukiwanie danych, proszę czekać…</translation>
    </message>
    <message>
        <source>检索数据信息完成！</source>
        <translation>Przeszukiwanie danych zakończone!</translation>
    </message>
</context>
<context>
    <name>EcgFileList</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>ID pacjenta</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Płeć</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Wiek</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Kategoria badania</translation>
    </message>
    <message>
        <source>检查项目</source>
        <comment>file list column: lead set</comment>
        <translation>Odpr.</translation>
    </message>
    <message>
        <source>检查医生</source>
        <translation>Wykonał</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Czas badania</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Opisał</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Czas opisu</translation>
    </message>
    <message>
        <source>病区</source>
        <translation>Odcinek</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Nr łóżka</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Data urodzenia</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Tryb przyjęcia</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>Nr zlecenia</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Oddz. zlecający</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>Lekarz zlecający</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>Data zlecenia</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Zarejestrowano</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Zbadano</translation>
    </message>
    <message>
        <source>已诊断</source>
        <translation>Opisano</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>Zweryfikowano</translation>
    </message>
    <message>
        <source>导</source>
        <translation> odpr.</translation>
    </message>
    <message>
        <source>心电报告对比</source>
        <translation>Porównaj raporty EKG</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Opisz</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Zbadaj</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>选择心电报告</source>
        <translation>Wybierz raport EKG</translation>
    </message>
    <message>
        <source>和</source>
        <translation>Porównaj z </translation>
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
        <source>对比</source>
        <translation> …</translation>
    </message>
    <message>
        <source>筛选条件过长，最多 %1 个字符！</source>
        <translation>Filtr jest za długi: maksymalnie %1 znaków!</translation>
    </message>
    <message>
        <source>查询心电报告失败！</source>
        <translation>Nie udało się wyszukać raportów EKG!</translation>
    </message>
</context>
<context>
    <name>EcgFileQuery</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Płeć</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Wiek</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>检查项目</source>
        <translation>Badanie</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Kategoria badania</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Tryb przyjęcia</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Oddz. zlecający</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Opisał</translation>
    </message>
    <message>
        <source>诊断结论</source>
        <translation>Rozpoznanie</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>12导</source>
        <translation>12 odpr.</translation>
    </message>
    <message>
        <source>15导</source>
        <translation>15 odpr.</translation>
    </message>
    <message>
        <source>18导</source>
        <translation>18 odpr.</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>EKG spoczynkowe</translation>
    </message>
    <message>
        <source>保存筛选条件失败！</source>
        <translation>Nie udało się zapisać filtra!</translation>
    </message>
    <message>
        <source>您确定重置筛选条件？</source>
        <translation>Czy na pewno zresetować filtr?</translation>
    </message>
</context>
<context>
    <name>EcgMgr</name>
    <message>
        <source>EcgMgr</source>
        <translation>Zarządzanie raportami</translation>
    </message>
    <message>
        <source>检索时间：</source>
        <translation>Czas badania:</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>检索</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>常用检索结果</source>
        <translation>Częste filtry</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Zarejestrowano</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Zbadano</translation>
    </message>
    <message>
        <source>已诊断</source>
        <translation>Opisano</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>Zweryfikowano</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>输入PID或姓名检索</source>
        <translation>Wpisz PID lub nazwisko</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Dziś</translation>
    </message>
    <message>
        <source>三天</source>
        <translation>3 dni</translation>
    </message>
    <message>
        <source>一周</source>
        <translation>Tydzień</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Własne</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Raporty</translation>
    </message>
    <message>
        <source>】</source>
        <translation>] </translation>
    </message>
    <message>
        <source>“</source>
        <translation>„</translation>
    </message>
    <message>
        <source>”</source>
        <translation>” </translation>
    </message>
    <message>
        <source>检查时间设置异常！</source>
        <translation>Nieprawidłowy zakres dat badania!</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Od: </translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Do: </translation>
    </message>
    <message>
        <source>正在检索心电报告，请等待……</source>
        <translation>Wyszukiwanie raportów EKG, proszę czekać…</translation>
    </message>
    <message>
        <source>更多筛选</source>
        <translation>Więcej filtrów</translation>
    </message>
    <message>
        <source>您确定手动导入心电图报告？</source>
        <translation>Czy na pewno zaimportować raporty EKG ręcznie?</translation>
    </message>
    <message>
        <source>心电报告超过 1000 份时，比较耗时。</source>
        <translation>Przy ponad 1000 raportów EKG może to potrwać.</translation>
    </message>
    <message>
        <source>正在手动导入心电图报告，请等待……</source>
        <translation>Importowanie raportów EKG, proszę czekać…</translation>
    </message>
    <message>
        <source>正在刷新心电报告列表，请等待……</source>
        <translation>Odświeżanie listy raportów EKG, proszę czekać…</translation>
    </message>
    <message>
        <source>异常心电文件</source>
        <translation>Nieczytelne pliki EKG</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>文件个数</source>
        <translation>Liczba plików</translation>
    </message>
    <message>
        <source>……</source>
        <translation>…</translation>
    </message>
    <message>
        <source>您选择的心电报告已手动删除！</source>
        <translation>Plik wybranego raportu EKG został usunięty!</translation>
    </message>
    <message>
        <source>请选择要打印预览的心电报告</source>
        <translation>Wybierz raport EKG do podglądu wydruku</translation>
    </message>
    <message>
        <source>打印预览</source>
        <comment>operation log</comment>
        <translation>podgląd wydruku</translation>
    </message>
    <message>
        <source>请选择要打印的心电报告</source>
        <translation>Wybierz raport EKG do wydruku</translation>
    </message>
    <message>
        <source>打印</source>
        <comment>operation log</comment>
        <translation>wydruk</translation>
    </message>
    <message>
        <source>请选择要导出的心电报告</source>
        <translation>Wybierz raport EKG do eksportu</translation>
    </message>
    <message>
        <source>导出</source>
        <comment>operation log</comment>
        <translation>eksport</translation>
    </message>
    <message>
        <source>请选择要浏览的心电报告</source>
        <translation>Wybierz raport EKG do podglądu</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>podgląd</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>Raport EKG </translation>
    </message>
    <message>
        <source>请选择删除的心电报告！</source>
        <translation>Wybierz raport EKG do usunięcia!</translation>
    </message>
    <message>
        <source>已审核，不允许删除！</source>
        <translation>– raport zweryfikowany, nie można go usunąć!</translation>
    </message>
    <message>
        <source>已诊断，不允许删除！</source>
        <translation>– raport opisany, nie można go usunąć!</translation>
    </message>
    <message>
        <source>您确定删除心电报告？</source>
        <translation>Czy na pewno usunąć raport EKG?</translation>
    </message>
    <message>
        <source>心电报告删除失败！</source>
        <translation>Nie udało się usunąć raportu EKG!</translation>
    </message>
    <message>
        <source>删除</source>
        <comment>operation log</comment>
        <translation>usunięcie</translation>
    </message>
    <message>
        <source>检查</source>
        <comment>operation log</comment>
        <translation>badanie</translation>
    </message>
    <message>
        <source>患者信息修改</source>
        <translation>edycja danych pacjenta</translation>
    </message>
    <message>
        <source>您确定删除患者信息？</source>
        <translation>Czy na pewno usunąć pacjenta?</translation>
    </message>
    <message>
        <source>患者信息删除失败！</source>
        <translation>Nie udało się usunąć pacjenta!</translation>
    </message>
    <message>
        <source>患者信息删除</source>
        <translation>usunięcie danych pacjenta</translation>
    </message>
    <message>
        <source>与</source>
        <translation>i </translation>
    </message>
    <message>
        <source>波形对比</source>
        <translation>porównanie przebiegów</translation>
    </message>
    <message>
        <source>选择导入心电报告的目录</source>
        <translation>Wybierz folder z raportami EKG do importu</translation>
    </message>
    <message>
        <source>手动导入心电图报告失败！</source>
        <translation>Import raportów EKG nie powiódł się!</translation>
    </message>
    <message>
        <source>手动导入心电图报告完成！</source>
        <translation>Import raportów EKG zakończony!</translation>
    </message>
    <message>
        <source>新增：%1 份</source>
        <translation>Dodano: %1</translation>
    </message>
    <message>
        <source>跳过（已在列表中）：%1 份</source>
        <translation>Pominięto (już na liście): %1</translation>
    </message>
    <message>
        <source>拒绝（无法读取）：%1 份</source>
        <translation>Odrzucono (nieczytelne): %1</translation>
    </message>
    <message>
        <source>手动检索心电报告</source>
        <translation>Ręczne wyszukiwanie raportów EKG</translation>
    </message>
    <message>
        <source>手动导入心电图报告</source>
        <translation>Ręczny import raportów EKG</translation>
    </message>
</context>
</TS>
