<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="zh_CN">
<context>
    <name>EcgRegistration</name>
    <message>
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Основни</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>其他信息</source>
        <translation>Други</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>ID на пациента</translation>
    </message>
    <message>
        <source>提取</source>
        <translation>Извлечи</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>检查项目</source>
        <translation>Изследване</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Категория изследване</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Дата на раждане</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Възраст</translation>
    </message>
    <message>
        <source>身高cm</source>
        <translation>Ръст, см</translation>
    </message>
    <message>
        <source>体重kg</source>
        <translation>Тегло, кг</translation>
    </message>
    <message>
        <source>血压mmHg</source>
        <translation>АН, mmHg</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>门诊/住院号</source>
        <translation>№ амб./болн. карта</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>№ направление</translation>
    </message>
    <message>
        <source>检查科室</source>
        <translation>Отд. за изследване</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Редактирай</translation>
    </message>
    <message>
        <source>检查房间</source>
        <translation>Кабинет</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Тип пациент</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>Насочен на</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>Насочил</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Насочващо отд.</translation>
    </message>
    <message>
        <source>病区</source>
        <translation>Сектор</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Стая</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Легло</translation>
    </message>
    <message>
        <source>种族</source>
        <translation>Раса</translation>
    </message>
    <message>
        <source>用药</source>
        <translation>Медикаменти</translation>
    </message>
    <message>
        <source>先前诊断</source>
        <translation>Предишна диагноза</translation>
    </message>
    <message>
        <source>检查目的</source>
        <translation>Цел</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Клинична диагноза</translation>
    </message>
    <message>
        <source>登记后</source>
        <translation>След регистрация</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Нулирай</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>登记</source>
        <comment>register button</comment>
        <translation>Регистр.</translation>
    </message>
    <message>
        <source>修改</source>
        <comment>save button of the edit form</comment>
        <translation>Запази</translation>
    </message>
    <message>
        <source>没有用药</source>
        <translation>Без медикаменти</translation>
    </message>
    <message>
        <source>未知药物</source>
        <translation>Неизвестен медикамент</translation>
    </message>
    <message>
        <source>洋地黄</source>
        <translation>Дигиталис</translation>
    </message>
    <message>
        <source>利尿剂</source>
        <translation>Диуретици</translation>
    </message>
    <message>
        <source>β-受体阻滞药</source>
        <translation>Бета-блокери</translation>
    </message>
    <message>
        <source>奎尼丁</source>
        <translation>Хинидин</translation>
    </message>
    <message>
        <source>普鲁卡因胺</source>
        <translation>Прокаинамид</translation>
    </message>
    <message>
        <source>胺碘达隆</source>
        <translation>Амиодарон</translation>
    </message>
    <message>
        <source>达舒平</source>
        <translation>Дизопирамид</translation>
    </message>
    <message>
        <source>利多卡因</source>
        <translation>Лидокаин</translation>
    </message>
    <message>
        <source>其他抗心律失常药</source>
        <translation>Др. антиаритмици</translation>
    </message>
    <message>
        <source>作用于精神的药物</source>
        <translation>Психоактивни медикаменти</translation>
    </message>
    <message>
        <source>类固醇</source>
        <translation>Стероиди</translation>
    </message>
    <message>
        <source>其他药</source>
        <translation>Др. медикаменти</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>心肌梗死</source>
        <translation>Миокарден инфаркт</translation>
    </message>
    <message>
        <source>心肌缺血</source>
        <translation>Миокардна исхемия</translation>
    </message>
    <message>
        <source>高血压</source>
        <translation>Хипертония</translation>
    </message>
    <message>
        <source>先天性心脏病</source>
        <translation>Вроден сърдечен порок</translation>
    </message>
    <message>
        <source>心脏瓣膜病</source>
        <translation>Клапно сърдечно заболяване</translation>
    </message>
    <message>
        <source>心包炎</source>
        <translation>Перикардит</translation>
    </message>
    <message>
        <source>呼吸道疾病</source>
        <translation>Дихателно заболяване</translation>
    </message>
    <message>
        <source>内分泌病</source>
        <translation>Ендокринно заболяване</translation>
    </message>
    <message>
        <source>植入起搏器</source>
        <translation>Имплантиран пейсмейкър</translation>
    </message>
    <message>
        <source>肺栓塞</source>
        <translation>Белодробна емболия</translation>
    </message>
    <message>
        <source>术后改变</source>
        <translation>Следоперативни промени</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Други</translation>
    </message>
    <message>
        <source>心肌病</source>
        <translation>Кардиомиопатия</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>6导</source>
        <translation>6 отв.</translation>
    </message>
    <message>
        <source>12导</source>
        <translation>12 отв.</translation>
    </message>
    <message>
        <source>15导</source>
        <translation>15 отв.</translation>
    </message>
    <message>
        <source>18导</source>
        <translation>18 отв.</translation>
    </message>
    <message>
        <source>标准心电</source>
        <translation>ЕКГ в покой</translation>
    </message>
    <message>
        <source>白人</source>
        <translation>Европеидна</translation>
    </message>
    <message>
        <source>非洲</source>
        <translation>Африканска</translation>
    </message>
    <message>
        <source>东方</source>
        <translation>Азиатска</translation>
    </message>
    <message>
        <source>回到登记界面</source>
        <translation>Обратно към регистрацията</translation>
    </message>
    <message>
        <source>回到报告管理界面</source>
        <translation>Към управлението на отчети</translation>
    </message>
    <message>
        <source>回到采集界面</source>
        <translation>Към записа на ЕКГ</translation>
    </message>
    <message>
        <source>请输入检查科室</source>
        <translation>Въведете отделение за изследване</translation>
    </message>
    <message>
        <source>请输入检查房间</source>
        <translation>Въведете кабинет</translation>
    </message>
    <message>
        <source>请输入病人来源</source>
        <translation>Въведете тип пациент</translation>
    </message>
    <message>
        <source>请输入申请医生</source>
        <translation>Въведете насочващ лекар</translation>
    </message>
    <message>
        <source>请输入申请科室</source>
        <translation>Въведете насочващо отделение</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Добави</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>Списъкът не можа да бъде запазен!</translation>
    </message>
    <message>
        <source>病人号不能为空！</source>
        <translation>ID на пациента не може да е празно!</translation>
    </message>
    <message>
        <source>患者信息修改完成！</source>
        <translation>Данните на пациента са актуализирани!</translation>
    </message>
    <message>
        <source>患者信息登记完成！</source>
        <translation>Пациентът е регистриран!</translation>
    </message>
    <message>
        <source>病人号只能由字母和数字组成。</source>
        <translation>ID на пациента може да съдържа само букви и цифри.</translation>
    </message>
    <message>
        <source>姓名不能含有控制字符。</source>
        <translation>Името не може да съдържа управляващи знаци.</translation>
    </message>
</context>
</TS>
