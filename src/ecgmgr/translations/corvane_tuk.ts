<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>EcgFileThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Veriler sorgulanıyor, lütfen bekleyin…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>Veri sorgusu tamamlandı!</translation>
    </message>
    <message>
        <source>正在检索数据信息，请等待……</source>
        <translation>Veriler aranıyor, lütfen bekleyin…</translation>
    </message>
    <message>
        <source>检索数据信息完成！</source>
        <translation>Veri araması tamamlandı!</translation>
    </message>
</context>
<context>
    <name>EcgFileList</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>Hasta No</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ad Soyad</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Cinsiyet</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Yaş</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>检查项目</source>
        <comment>file list column: lead set</comment>
        <translation>Derivasyonlar</translation>
    </message>
    <message>
        <source>检查医生</source>
        <translation>Tetkik eden</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Tetkik zamanı</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Raporlayan hekim</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Tanı zamanı</translation>
    </message>
    <message>
        <source>病区</source>
        <translation>Alan</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Yatak No</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Doğum tarihi</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Hasta kaynağı</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>İstem No</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>İsteyen bölüm</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>İsteyen hekim</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>İstem zamanı</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Kayıtlı</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Tetkik edildi</translation>
    </message>
    <message>
        <source>已诊断</source>
        <translation>Tanı konuldu</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>Onaylandı</translation>
    </message>
    <message>
        <source>导</source>
        <translation> der.</translation>
    </message>
    <message>
        <source>心电报告对比</source>
        <translation>EKG rapor karşılaştırması</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Baskı önizleme</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Tanı</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Tetkik</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>选择心电报告</source>
        <translation>EKG raporunu seç</translation>
    </message>
    <message>
        <source>和</source>
        <translation>Bu raporu </translation>
    </message>
    <message>
        <source>“</source>
        <translation>“</translation>
    </message>
    <message>
        <source>”</source>
        <translation>”</translation>
    </message>
    <message>
        <source>对比</source>
        <translation> ile karşılaştır</translation>
    </message>
    <message>
        <source>筛选条件过长，最多 %1 个字符！</source>
        <translation>Filtre çok uzun: en fazla %1 karakter!</translation>
    </message>
    <message>
        <source>查询心电报告失败！</source>
        <translation>EKG raporları sorgulanamadı!</translation>
    </message>
</context>
<context>
    <name>EcgFileQuery</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Cinsiyet</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Yaş</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>检查项目</source>
        <translation>Tetkik</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Hasta kaynağı</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>İsteyen bölüm</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Raporlayan hekim</translation>
    </message>
    <message>
        <source>诊断结论</source>
        <translation>Tanı</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Lütfen seçin</translation>
    </message>
    <message>
        <source>12导</source>
        <translation>12 der.</translation>
    </message>
    <message>
        <source>15导</source>
        <translation>15 der.</translation>
    </message>
    <message>
        <source>18导</source>
        <translation>18 der.</translation>
    </message>
    <message>
        <source>常规心电</source>
        <translation>İstirahat EKG</translation>
    </message>
    <message>
        <source>保存筛选条件失败！</source>
        <translation>Filtre kaydedilemedi!</translation>
    </message>
    <message>
        <source>您确定重置筛选条件？</source>
        <translation>Filtreyi sıfırlamak istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>EcgMgr</name>
    <message>
        <source>EcgMgr</source>
        <translation>Raporlar</translation>
    </message>
    <message>
        <source>检索时间：</source>
        <translation>Tarih aralığı:</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Daha fazla</translation>
    </message>
    <message>
        <source>检索</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>常用检索结果</source>
        <translation>Sık filtreler</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Kayıtlı</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Tetkik edildi</translation>
    </message>
    <message>
        <source>已诊断</source>
        <translation>Tanı konuldu</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>Onaylandı</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>输入PID或姓名检索</source>
        <translation>Aramak için PID veya ad girin</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Lütfen seçin</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>三天</source>
        <translation>Üç gün</translation>
    </message>
    <message>
        <source>一周</source>
        <translation>Bir hafta</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Raporlar</translation>
    </message>
    <message>
        <source>】</source>
        <translation>] </translation>
    </message>
    <message>
        <source>“</source>
        <translation>“</translation>
    </message>
    <message>
        <source>”</source>
        <translation>” </translation>
    </message>
    <message>
        <source>检查时间设置异常！</source>
        <translation>Tarih aralığı geçersiz!</translation>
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
        <source>正在检索心电报告，请等待……</source>
        <translation>EKG raporları aranıyor, lütfen bekleyin…</translation>
    </message>
    <message>
        <source>更多筛选</source>
        <translation>Diğer filtreler</translation>
    </message>
    <message>
        <source>您确定手动导入心电图报告？</source>
        <translation>EKG raporlarını elle içe aktarmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>心电报告超过 1000 份时，比较耗时。</source>
        <translation>1000'den fazla EKG raporunda bu işlem zaman alır.</translation>
    </message>
    <message>
        <source>正在手动导入心电图报告，请等待……</source>
        <translation>EKG raporları içe aktarılıyor, lütfen bekleyin…</translation>
    </message>
    <message>
        <source>正在刷新心电报告列表，请等待……</source>
        <translation>EKG rapor listesi yenileniyor, lütfen bekleyin…</translation>
    </message>
    <message>
        <source>异常心电文件</source>
        <translation>Okunamayan EKG dosyaları</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>文件个数</source>
        <translation>Dosya sayısı</translation>
    </message>
    <message>
        <source>……</source>
        <translation>…</translation>
    </message>
    <message>
        <source>您选择的心电报告已手动删除！</source>
        <translation>Seçilen EKG raporunun dosyası silinmiş!</translation>
    </message>
    <message>
        <source>请选择要打印预览的心电报告</source>
        <translation>Lütfen baskı önizlemesi yapılacak EKG raporunu seçin</translation>
    </message>
    <message>
        <source>打印预览</source>
        <comment>operation log</comment>
        <translation>baskı önizleme</translation>
    </message>
    <message>
        <source>请选择要打印的心电报告</source>
        <translation>Lütfen yazdırılacak EKG raporunu seçin</translation>
    </message>
    <message>
        <source>打印</source>
        <comment>operation log</comment>
        <translation>yazdırma</translation>
    </message>
    <message>
        <source>请选择要导出的心电报告</source>
        <translation>Lütfen dışa aktarılacak EKG raporunu seçin</translation>
    </message>
    <message>
        <source>导出</source>
        <comment>operation log</comment>
        <translation>dışa aktarma</translation>
    </message>
    <message>
        <source>请选择要浏览的心电报告</source>
        <translation>Lütfen görüntülenecek EKG raporunu seçin</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>önizleme</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>EKG raporu </translation>
    </message>
    <message>
        <source>请选择删除的心电报告！</source>
        <translation>Lütfen silinecek EKG raporunu seçin!</translation>
    </message>
    <message>
        <source>已审核，不允许删除！</source>
        <translation>onaylandı, silinemez!</translation>
    </message>
    <message>
        <source>已诊断，不允许删除！</source>
        <translation>tanısı konuldu, silinemez!</translation>
    </message>
    <message>
        <source>您确定删除心电报告？</source>
        <translation>EKG raporunu silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>心电报告删除失败！</source>
        <translation>EKG raporu silinemedi!</translation>
    </message>
    <message>
        <source>删除</source>
        <comment>operation log</comment>
        <translation>silme</translation>
    </message>
    <message>
        <source>检查</source>
        <comment>operation log</comment>
        <translation>tetkik</translation>
    </message>
    <message>
        <source>患者信息修改</source>
        <translation>hasta bilgisi düzenleme</translation>
    </message>
    <message>
        <source>您确定删除患者信息？</source>
        <translation>Hastayı silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>患者信息删除失败！</source>
        <translation>Hasta silinemedi!</translation>
    </message>
    <message>
        <source>患者信息删除</source>
        <translation>hasta bilgisi silme</translation>
    </message>
    <message>
        <source>与</source>
        <translation>ve </translation>
    </message>
    <message>
        <source>波形对比</source>
        <translation>dalga formu karşılaştırması</translation>
    </message>
    <message>
        <source>选择导入心电报告的目录</source>
        <translation>İçe aktarılacak EKG raporlarının klasörünü seçin</translation>
    </message>
    <message>
        <source>手动导入心电图报告失败！</source>
        <translation>EKG raporları içe aktarılamadı!</translation>
    </message>
    <message>
        <source>手动导入心电图报告完成！</source>
        <translation>EKG raporlarının içe aktarımı tamamlandı!</translation>
    </message>
    <message>
        <source>新增：%1 份</source>
        <translation>Eklenen: %1</translation>
    </message>
    <message>
        <source>跳过（已在列表中）：%1 份</source>
        <translation>Atlanan (zaten listede): %1</translation>
    </message>
    <message>
        <source>拒绝（无法读取）：%1 份</source>
        <translation>Reddedilen (okunamıyor): %1</translation>
    </message>
    <message>
        <source>手动检索心电报告</source>
        <translation>EKG raporlarında elle arama</translation>
    </message>
    <message>
        <source>手动导入心电图报告</source>
        <translation>EKG raporlarını elle içe aktarma</translation>
    </message>
</context>
</TS>
