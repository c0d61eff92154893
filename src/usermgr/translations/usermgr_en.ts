<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>UserMgrThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Querying the data, please wait...</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>The query is complete!</translation>
    </message>
</context>
</TS>
