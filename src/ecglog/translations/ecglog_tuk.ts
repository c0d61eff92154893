<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>EcgLog</name>
    <message>
        <source>EcgLog</source>
        <translation>İşlem günlüğü</translation>
    </message>
    <message>
        <source>操作用户</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>操作时间</source>
        <translation>Zaman</translation>
    </message>
    <message>
        <source>正在导入日志信息，请等待……</source>
        <translation>İşlem günlüğü içe aktarılıyor, lütfen bekleyin…</translation>
    </message>
    <message>
        <source>导出日志异常！</source>
        <translation>İşlem günlüğü dışa aktarılamadı!</translation>
    </message>
    <message>
        <source>日志已导出到：</source>
        <translation>İşlem günlüğü dışa aktarıldı:</translation>
    </message>
    <message>
        <source>时间设置异常！</source>
        <translation>Zaman aralığı geçersiz!</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Başlangıç: </translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>Bitiş: </translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>İşlem günlüğünü dışa aktar</translation>
    </message>
    <message>
        <source>正在导出日志信息，请等待……</source>
        <translation>İşlem günlüğü dışa aktarılıyor, lütfen bekleyin…</translation>
    </message>
    <message>
        <source>文本文件</source>
        <translation>Metin dosyası</translation>
    </message>
    <message>
        <source>HTML文件</source>
        <translation>HTML dosyası</translation>
    </message>
    <message>
        <source>XML文件</source>
        <translation>XML dosyası</translation>
    </message>
    <message>
        <source>Excel数据表</source>
        <translation>Excel çalışma kitabı</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Zaman</translation>
    </message>
    <message>
        <source>消息级别</source>
        <translation>Düzey</translation>
    </message>
    <message>
        <source>消息描述</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>创建时间</source>
        <translation>Oluşturma</translation>
    </message>
</context>
</TS>
