<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>EcgRegistration</name>
    <message>
        <source>Widget</source>
        <translation>Widżet</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Podstawowe</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>其他信息</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>ID pacjenta</translation>
    </message>
    <message>
        <source>提取</source>
        <translation>Pobierz</translation>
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
        <source>检查项目</source>
        <translation>Badanie</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Kategoria badania</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Data urodzenia</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Wiek</translation>
    </message>
    <message>
        <source>身高cm</source>
        <translation>Wzrost cm</translation>
    </message>
    <message>
        <source>体重kg</source>
        <translation>Waga kg</translation>
    </message>
    <message>
        <source>血压mmHg</source>
        <translation>RR mmHg</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>门诊/住院号</source>
        <translation>Nr ambulatoryjny/szpitalny</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>Nr zlecenia</translation>
    </message>
    <message>
        <source>检查科室</source>
        <translation>Pracownia</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>检查房间</source>
        <translation>Gabinet</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Tryb przyjęcia</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>Data zlecenia</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>Lekarz zlecający</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Oddz. zlecający</translation>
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
        <source>种族</source>
        <translation>Rasa</translation>
    </message>
    <message>
        <source>用药</source>
        <translation>Leki</translation>
    </message>
    <message>
        <source>先前诊断</source>
        <translation>Wcześniejsze rozpoznanie</translation>
    </message>
    <message>
        <source>检查目的</source>
        <translation>Cel badania</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Rozpoznanie kliniczne</translation>
    </message>
    <message>
        <source>登记后</source>
        <translation>Po rejestracji</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Rejestracja</translation>
    </message>
    <message>
        <source>登记</source>
        <comment>register button</comment>
        <translation>Zarejestruj</translation>
    </message>
    <message>
        <source>修改</source>
        <comment>save button of the edit form</comment>
        <translation>Zapisz zmiany</translation>
    </message>
    <message>
        <source>没有用药</source>
        <translation>Bez leków</translation>
    </message>
    <message>
        <source>未知药物</source>
        <translation>Nieznany lek</translation>
    </message>
    <message>
        <source>洋地黄</source>
        <translation>Naparstnica</translation>
    </message>
    <message>
        <source>利尿剂</source>
        <translation>Leki moczopędne</translation>
    </message>
    <message>
        <source>β-受体阻滞药</source>
        <translation>Beta-blokery</translation>
    </message>
    <message>
        <source>奎尼丁</source>
        <translation>Chinidyna</translation>
    </message>
    <message>
        <source>普鲁卡因胺</source>
        <translation>Prokainamid</translation>
    </message>
    <message>
        <source>胺碘达隆</source>
        <translation>Amiodaron</translation>
    </message>
    <message>
        <source>达舒平</source>
        <translation>Dizopiramid</translation>
    </message>
    <message>
        <source>利多卡因</source>
        <translation>Lidokaina</translation>
    </message>
    <message>
        <source>其他抗心律失常药</source>
        <translation>Inne leki antyarytmiczne</translation>
    </message>
    <message>
        <source>作用于精神的药物</source>
        <translation>Leki psychoaktywne</translation>
    </message>
    <message>
        <source>类固醇</source>
        <translation>Steroidy</translation>
    </message>
    <message>
        <source>其他药</source>
        <translation>Inne leki</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Prawidłowy</translation>
    </message>
    <message>
        <source>心肌梗死</source>
        <translation>Zawał mięśnia sercowego</translation>
    </message>
    <message>
        <source>心肌缺血</source>
        <translation>Niedokrwienie mięśnia sercowego</translation>
    </message>
    <message>
        <source>高血压</source>
        <translation>Nadciśnienie tętnicze</translation>
    </message>
    <message>
        <source>先天性心脏病</source>
        <translation>Wrodzona wada serca</translation>
    </message>
    <message>
        <source>心脏瓣膜病</source>
        <translation>Wada zastawkowa serca</translation>
    </message>
    <message>
        <source>心包炎</source>
        <translation>Zapalenie osierdzia</translation>
    </message>
    <message>
        <source>呼吸道疾病</source>
        <translation>Choroba układu oddechowego</translation>
    </message>
    <message>
        <source>内分泌病</source>
        <translation>Choroba endokrynologiczna</translation>
    </message>
    <message>
        <source>植入起搏器</source>
        <translation>Wszczepiony stymulator</translation>
    </message>
    <message>
        <source>肺栓塞</source>
        <translation>Zatorowość płucna</translation>
    </message>
    <message>
        <source>术后改变</source>
        <translation>Zmiany pooperacyjne</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>心肌病</source>
        <translation>Kardiomiopatia</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>6导</source>
        <translation>6 odpr.</translation>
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
        <source>标准心电</source>
        <translation>EKG spoczynkowe</translation>
    </message>
    <message>
        <source>白人</source>
        <translation>Biała</translation>
    </message>
    <message>
        <source>非洲</source>
        <translation>Afrykańska</translation>
    </message>
    <message>
        <source>东方</source>
        <translation>Azjatycka</translation>
    </message>
    <message>
        <source>回到登记界面</source>
        <translation>Wróć do rejestracji</translation>
    </message>
    <message>
        <source>回到报告管理界面</source>
        <translation>Przejdź do zarządzania raportami</translation>
    </message>
    <message>
        <source>回到采集界面</source>
        <translation>Przejdź do zapisu EKG</translation>
    </message>
    <message>
        <source>请输入检查科室</source>
        <translation>Wpisz pracownię</translation>
    </message>
    <message>
        <source>请输入检查房间</source>
        <translation>Wpisz gabinet</translation>
    </message>
    <message>
        <source>请输入病人来源</source>
        <translation>Wpisz tryb przyjęcia</translation>
    </message>
    <message>
        <source>请输入申请医生</source>
        <translation>Wpisz lekarza zlecającego</translation>
    </message>
    <message>
        <source>请输入申请科室</source>
        <translation>Wpisz oddział zlecający</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>Nie udało się zapisać listy!</translation>
    </message>
    <message>
        <source>病人号不能为空！</source>
        <translation>ID pacjenta nie może być puste!</translation>
    </message>
    <message>
        <source>患者信息修改完成！</source>
        <translation>Dane pacjenta zaktualizowane!</translation>
    </message>
    <message>
        <source>患者信息登记完成！</source>
        <translation>Pacjent zarejestrowany!</translation>
    </message>
    <message>
        <source>病人号只能由字母和数字组成。</source>
        <translation>ID pacjenta może zawierać tylko litery i cyfry.</translation>
    </message>
    <message>
        <source>姓名不能含有控制字符。</source>
        <translation>Imię i nazwisko nie może zawierać znaków sterujących.</translation>
    </message>
</context>
</TS>
