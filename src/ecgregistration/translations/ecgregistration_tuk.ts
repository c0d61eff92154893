<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>EcgRegistration</name>
    <message>
        <source>Widget</source>
        <translation>Bileşen</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Temel</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <source>其他信息</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>Hasta No</translation>
    </message>
    <message>
        <source>提取</source>
        <translation>Getir</translation>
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
        <source>检查项目</source>
        <translation>Tetkik</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Doğum tarihi</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Yaş</translation>
    </message>
    <message>
        <source>身高cm</source>
        <translation>Boy cm</translation>
    </message>
    <message>
        <source>体重kg</source>
        <translation>Kilo kg</translation>
    </message>
    <message>
        <source>血压mmHg</source>
        <translation>TA mmHg</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>门诊/住院号</source>
        <translation>Poliklinik/Yatış No</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>İstem No</translation>
    </message>
    <message>
        <source>检查科室</source>
        <translation>Tetkik bölümü</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>检查房间</source>
        <translation>Tetkik odası</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Hasta kaynağı</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>İstem zamanı</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>İsteyen hekim</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>İsteyen bölüm</translation>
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
        <source>种族</source>
        <translation>Irk</translation>
    </message>
    <message>
        <source>用药</source>
        <translation>İlaç</translation>
    </message>
    <message>
        <source>先前诊断</source>
        <translation>Önceki tanı</translation>
    </message>
    <message>
        <source>检查目的</source>
        <translation>Endikasyon</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Klinik tanı</translation>
    </message>
    <message>
        <source>登记后</source>
        <translation>Kayıttan sonra</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>登记</source>
        <comment>register button</comment>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>修改</source>
        <comment>save button of the edit form</comment>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>没有用药</source>
        <translation>İlaç yok</translation>
    </message>
    <message>
        <source>未知药物</source>
        <translation>Bilinmeyen ilaç</translation>
    </message>
    <message>
        <source>洋地黄</source>
        <translation>Dijitalis</translation>
    </message>
    <message>
        <source>利尿剂</source>
        <translation>Diüretikler</translation>
    </message>
    <message>
        <source>β-受体阻滞药</source>
        <translation>Beta blokerler</translation>
    </message>
    <message>
        <source>奎尼丁</source>
        <translation>Kinidin</translation>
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
        <translation>Lidokain</translation>
    </message>
    <message>
        <source>其他抗心律失常药</source>
        <translation>Diğer antiaritmikler</translation>
    </message>
    <message>
        <source>作用于精神的药物</source>
        <translation>Psikoaktif ilaçlar</translation>
    </message>
    <message>
        <source>类固醇</source>
        <translation>Steroidler</translation>
    </message>
    <message>
        <source>其他药</source>
        <translation>Diğer ilaçlar</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>心肌梗死</source>
        <translation>Miyokard infarktüsü</translation>
    </message>
    <message>
        <source>心肌缺血</source>
        <translation>Miyokard iskemisi</translation>
    </message>
    <message>
        <source>高血压</source>
        <translation>Hipertansiyon</translation>
    </message>
    <message>
        <source>先天性心脏病</source>
        <translation>Doğuştan kalp hastalığı</translation>
    </message>
    <message>
        <source>心脏瓣膜病</source>
        <translation>Kalp kapak hastalığı</translation>
    </message>
    <message>
        <source>心包炎</source>
        <translation>Perikardit</translation>
    </message>
    <message>
        <source>呼吸道疾病</source>
        <translation>Solunum yolu hastalığı</translation>
    </message>
    <message>
        <source>内分泌病</source>
        <translation>Endokrin hastalık</translation>
    </message>
    <message>
        <source>植入起搏器</source>
        <translation>Pacemaker takılı</translation>
    </message>
    <message>
        <source>肺栓塞</source>
        <translation>Pulmoner emboli</translation>
    </message>
    <message>
        <source>术后改变</source>
        <translation>Postoperatif değişiklikler</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>心肌病</source>
        <translation>Kardiyomiyopati</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>6导</source>
        <translation>6 der.</translation>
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
        <source>标准心电</source>
        <translation>İstirahat EKG</translation>
    </message>
    <message>
        <source>白人</source>
        <translation>Beyaz</translation>
    </message>
    <message>
        <source>非洲</source>
        <translation>Afrikalı</translation>
    </message>
    <message>
        <source>东方</source>
        <translation>Asyalı</translation>
    </message>
    <message>
        <source>回到登记界面</source>
        <translation>Kayıt ekranına dön</translation>
    </message>
    <message>
        <source>回到报告管理界面</source>
        <translation>Raporlara git</translation>
    </message>
    <message>
        <source>回到采集界面</source>
        <translation>Çekim ekranına git</translation>
    </message>
    <message>
        <source>请输入检查科室</source>
        <translation>Tetkik bölümünü girin</translation>
    </message>
    <message>
        <source>请输入检查房间</source>
        <translation>Tetkik odasını girin</translation>
    </message>
    <message>
        <source>请输入病人来源</source>
        <translation>Hasta kaynağını girin</translation>
    </message>
    <message>
        <source>请输入申请医生</source>
        <translation>İsteyen hekimi girin</translation>
    </message>
    <message>
        <source>请输入申请科室</source>
        <translation>İsteyen bölümü girin</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>Liste kaydedilemedi!</translation>
    </message>
    <message>
        <source>病人号不能为空！</source>
        <translation>Hasta No boş olamaz!</translation>
    </message>
    <message>
        <source>患者信息修改完成！</source>
        <translation>Hasta bilgileri güncellendi!</translation>
    </message>
    <message>
        <source>患者信息登记完成！</source>
        <translation>Hasta kaydedildi!</translation>
    </message>
    <message>
        <source>病人号只能由字母和数字组成。</source>
        <translation>Hasta No yalnızca harf ve rakam içerebilir.</translation>
    </message>
    <message>
        <source>姓名不能含有控制字符。</source>
        <translation>Ad denetim karakteri içeremez.</translation>
    </message>
</context>
</TS>
