<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>EcgFilterSetting</name>
    <message>
        <source>工频(Hz)</source>
        <translation>Secteur (Hz)</translation>
    </message>
    <message>
        <source>基线漂移(Hz)</source>
        <translation>Ligne de base (Hz)</translation>
    </message>
    <message>
        <source>肌电(Hz)</source>
        <translation>Musculaire (Hz)</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>滤波设置</source>
        <translation>Réglage des filtres</translation>
    </message>
</context>
</TS>
