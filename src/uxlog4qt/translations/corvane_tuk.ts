<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>UxLog4Qt</name>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>成功</source>
        <translation>başarılı</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>başarısız</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>iptal edildi</translation>
    </message>
</context>
</TS>
