<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>EcgFilterSetting</name>
    <message>
        <source>工频(Hz)</source>
        <translation>Şebeke (Hz)</translation>
    </message>
    <message>
        <source>基线漂移(Hz)</source>
        <translation>Taban kayması (Hz)</translation>
    </message>
    <message>
        <source>肌电(Hz)</source>
        <translation>Kas (EMG) (Hz)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>滤波设置</source>
        <translation>Filtre ayarları</translation>
    </message>
</context>
</TS>
