<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>EcgToDcm</name>
    <message>
        <source>DICOM 数据字典未加载，无法生成 DICOM 文件！</source>
        <translation>Słownik danych DICOM nie jest wczytany; nie można utworzyć pliku DICOM!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不可写！</source>
        <translation>Plik DICOM „%1” jest tylko do odczytu!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”已存在，未被替换！</source>
        <translation>Plik DICOM „%1” już istnieje i nie został zastąpiony!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”不是本次检查的文件！</source>
        <translation>Plik DICOM „%1” należy do innego badania!</translation>
    </message>
    <message>
        <source>DICOM 文件“%1”写入失败！</source>
        <translation>Zapis pliku DICOM „%1” nie powiódł się!</translation>
    </message>
    <message>
        <source>DICOM 文件只支持常规心电和节律分析记录！</source>
        <translation>Pliki DICOM obsługują tylko zapisy EKG spoczynkowego i analizy rytmu!</translation>
    </message>
    <message>
        <source>DICOM 文件路径为空！</source>
        <translation>Nie podano ścieżki pliku DICOM!</translation>
    </message>
    <message>
        <source>标识 %1 有 %2 个字符，超过 DICOM 允许的 %3 个字符；标识不能截断，未写入 DICOM 文件！</source>
        <translation>Identyfikator %1 ma %2 znaków, więcej niż %3 dopuszczalne w DICOM; identyfikator nigdy nie jest skracany, dlatego nie zapisano pliku DICOM!</translation>
    </message>
    <message>
        <source>“%1”不是本次检查的文件，“%2”至“%3”也都已被其他文件占用；文件未被替换，未写入 DICOM 文件！</source>
        <translation>„%1” nie jest plikiem tego badania, a nazwy od „%2” do „%3” też zajmują inne pliki; żaden plik nie został zastąpiony i nie zapisano pliku DICOM!</translation>
    </message>
    <message>
        <source>心电数据文件“%1”读取失败！</source>
        <translation>Nie można odczytać pliku zapisu EKG „%1”!</translation>
    </message>
    <message>
        <source>心电数据文件没有有效的采集时间！</source>
        <translation>Zapis EKG nie ma prawidłowego czasu wykonania!</translation>
    </message>
    <message>
        <source>心电数据文件没有波形数据！</source>
        <translation>Zapis EKG nie zawiera przebiegów!</translation>
    </message>
    <message>
        <source>心电数据文件的导联数（%1）异常！</source>
        <translation>Zapis EKG ma nieprawidłową liczbę odprowadzeń (%1)!</translation>
    </message>
    <message>
        <source>心电数据文件的采样率（%1）异常！</source>
        <translation>Zapis EKG ma nieprawidłową częstotliwość próbkowania (%1)!</translation>
    </message>
    <message>
        <source>没有载入心电数据文件！</source>
        <translation>Nie wczytano zapisu EKG!</translation>
    </message>
    <message>
        <source>节律分析记录的通道号（%1）不是导联范围内的通道！</source>
        <translation>Kanał (%1) zapisu rytmu nie należy do jego odprowadzeń!</translation>
    </message>
</context>
</TS>
