<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>EcgLeadHint</name>
    <message>
        <source>还原</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>导联模式参数异常！-- </source>
        <translation>Неправильний режим відведень! -- </translation>
    </message>
    <message>
        <source>导联体系参数异常！-- </source>
        <translation>Неправильна система відведень! -- </translation>
    </message>
</context>
</TS>
