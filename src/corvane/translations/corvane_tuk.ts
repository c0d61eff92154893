<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>Corvane</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>心电报告对比</source>
        <translation>EKG rapor karşılaştırması</translation>
    </message>
    <message>
        <source>新增患者信息失败！</source>
        <translation>Hasta bilgileri eklenemedi!</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>患者信息</source>
        <translation>Hasta bilgileri </translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Kullanıcı bilgileri</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Güncelleme</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Sistem ayarları</translation>
    </message>
    <message>
        <source>您确定注销？</source>
        <translation>Oturumu kapatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>【注销】Meridel Veltrin</source>
        <translation>[Oturum kapatma] Meridel Veltrin</translation>
    </message>
    <message>
        <source>您确定退出？</source>
        <translation>Programdan çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>【退出】Meridel Veltrin</source>
        <translation>[Çıkış] Meridel Veltrin</translation>
    </message>
    <message>
        <source>请选择要做心电图的患者信息！</source>
        <translation>Lütfen EKG çekilecek hastayı seçin!</translation>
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
        <source>报告审核</source>
        <translation>Rapor onayı</translation>
    </message>
    <message>
        <source>报告诊断</source>
        <translation>Rapor tanısı</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>EKG raporu </translation>
    </message>
    <message>
        <source>审核</source>
        <comment>operation log</comment>
        <translation> onay</translation>
    </message>
    <message>
        <source>诊断</source>
        <comment>operation log</comment>
        <translation> tanı</translation>
    </message>
    <message>
        <source>心电报告重新分析完成！</source>
        <translation>EKG raporunun yeniden analizi tamamlandı!</translation>
    </message>
    <message>
        <source>心电报告重新分析失败！</source>
        <translation>EKG raporunun yeniden analizi başarısız!</translation>
    </message>
    <message>
        <source>报告重新分析</source>
        <translation>Rapor yeniden analizi</translation>
    </message>
    <message>
        <source>打印异常，请检查打印机！</source>
        <translation>Yazdırma hatası, lütfen yazıcıyı kontrol edin!</translation>
    </message>
    <message>
        <source>心电报告导出失败，可能原因：</source>
        <translation>EKG raporu dışa aktarılamadı. Olası nedenler:</translation>
    </message>
    <message>
        <source>1、心电报告格式异常；</source>
        <translation>1. EKG raporunun biçimi geçersiz;</translation>
    </message>
    <message>
        <source>2、心电报告不是常规心电；</source>
        <translation>2. EKG raporu bir istirahat EKG'si değil;</translation>
    </message>
    <message>
        <source>快速心电图</source>
        <translation>Hızlı EKG</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>Hasta No </translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Raporlar</translation>
    </message>
    <message>
        <source>心电检查</source>
        <translation> EKG tetkiki</translation>
    </message>
    <message>
        <source>心电采集</source>
        <translation>EKG çekimi</translation>
    </message>
    <message>
        <source>设备类型异常！</source>
        <translation>Geçersiz cihaz türü!</translation>
    </message>
    <message>
        <source>新增急诊患者信息失败！</source>
        <translation>Acil hasta eklenemedi!</translation>
    </message>
    <message>
        <source>新增心电报告失败！</source>
        <translation>EKG raporu eklenemedi!</translation>
    </message>
    <message>
        <source>心电报告已修改，是否保存？</source>
        <translation>EKG raporu değiştirildi. Kaydedilsin mi?</translation>
    </message>
    <message>
        <source>重新分析</source>
        <translation> yeniden analiz</translation>
    </message>
    <message>
        <source>“%1”患者已做检查！</source>
        <translation>“%1” adlı hasta zaten tetkik edildi!</translation>
    </message>
    <message>
        <source>病人号“%1”已做过检查！</source>
        <translation>“%1” numaralı hasta zaten tetkik edildi!</translation>
    </message>
    <message>
        <source>【更新】用户信息完成！</source>
        <translation>[Güncelleme] Kullanıcı bilgileri kaydedildi!</translation>
    </message>
    <message>
        <source>【更新】用户信息失败！</source>
        <translation>[Güncelleme] Kullanıcı bilgileri kaydedilemedi!</translation>
    </message>
    <message>
        <source>“%1”患者未做检查！</source>
        <translation>“%1” numaralı hasta henüz tetkik edilmedi!</translation>
    </message>
    <message>
        <source>心电报告审核完成！</source>
        <translation>EKG raporu onaylandı!</translation>
    </message>
    <message>
        <source>心电报告审核失败！</source>
        <translation>EKG raporu onaylanamadı!</translation>
    </message>
    <message>
        <source>心电报告诊断完成！</source>
        <translation>EKG raporunun tanısı kaydedildi!</translation>
    </message>
    <message>
        <source>心电报告诊断失败！</source>
        <translation>EKG raporunun tanısı kaydedilemedi!</translation>
    </message>
    <message>
        <source>快速心电图“%1”已保存到报告列表。</source>
        <translation>Hızlı EKG "%1" rapor listesine kaydedildi.</translation>
    </message>
</context>
<context>
    <name>EcgToolBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>快速心电图</source>
        <translation>Hızlı EKG</translation>
    </message>
    <message>
        <source>常规心电图</source>
        <translation>İstirahat EKG</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Raporlar</translation>
    </message>
    <message>
        <source>报告预览</source>
        <translation>Rapor önizleme</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>İstatistik</translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Ctrl+Alt+L</source>
        <translation>Ctrl+Alt+L</translation>
    </message>
    <message>
        <source>报告对比</source>
        <translation>Rapor karşılaştırma</translation>
    </message>
</context>
</TS>
