<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>EcgRegistration</name>
    <message>
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Подробно</translation>
    </message>
    <message>
        <source>其他信息</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>ID пациента</translation>
    </message>
    <message>
        <source>提取</source>
        <translation>Получить</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>检查项目</source>
        <translation>Исследование</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Категория исследования</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Возраст</translation>
    </message>
    <message>
        <source>身高cm</source>
        <translation>Рост, см</translation>
    </message>
    <message>
        <source>体重kg</source>
        <translation>Вес, кг</translation>
    </message>
    <message>
        <source>血压mmHg</source>
        <translation>АД, мм рт. ст.</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>门诊/住院号</source>
        <translation>№ амб./стац. карты</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>№ направления</translation>
    </message>
    <message>
        <source>检查科室</source>
        <translation>Отд. исследования</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>检查房间</source>
        <translation>Кабинет</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Тип пациента</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>Время направл.</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>Направил</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Направившее отд.</translation>
    </message>
    <message>
        <source>病区</source>
        <translation>Корпус</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Палата</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Койка</translation>
    </message>
    <message>
        <source>种族</source>
        <translation>Раса</translation>
    </message>
    <message>
        <source>用药</source>
        <translation>Препараты</translation>
    </message>
    <message>
        <source>先前诊断</source>
        <translation>Прежний диагноз</translation>
    </message>
    <message>
        <source>检查目的</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Клинический диагноз</translation>
    </message>
    <message>
        <source>登记后</source>
        <translation>После регистрации</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>登记</source>
        <comment>register button</comment>
        <translation>Внести</translation>
    </message>
    <message>
        <source>修改</source>
        <comment>save button of the edit form</comment>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>没有用药</source>
        <translation>Без препаратов</translation>
    </message>
    <message>
        <source>未知药物</source>
        <translation>Неизвестный препарат</translation>
    </message>
    <message>
        <source>洋地黄</source>
        <translation>Дигиталис</translation>
    </message>
    <message>
        <source>利尿剂</source>
        <translation>Диуретики</translation>
    </message>
    <message>
        <source>β-受体阻滞药</source>
        <translation>Бета-блокаторы</translation>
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
        <translation>Др. антиаритмики</translation>
    </message>
    <message>
        <source>作用于精神的药物</source>
        <translation>Психотропные препараты</translation>
    </message>
    <message>
        <source>类固醇</source>
        <translation>Стероиды</translation>
    </message>
    <message>
        <source>其他药</source>
        <translation>Др. препараты</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>心肌梗死</source>
        <translation>Инфаркт миокарда</translation>
    </message>
    <message>
        <source>心肌缺血</source>
        <translation>Ишемия миокарда</translation>
    </message>
    <message>
        <source>高血压</source>
        <translation>Гипертензия</translation>
    </message>
    <message>
        <source>先天性心脏病</source>
        <translation>Врождённый порок сердца</translation>
    </message>
    <message>
        <source>心脏瓣膜病</source>
        <translation>Клапанный порок сердца</translation>
    </message>
    <message>
        <source>心包炎</source>
        <translation>Перикардит</translation>
    </message>
    <message>
        <source>呼吸道疾病</source>
        <translation>Болезнь органов дыхания</translation>
    </message>
    <message>
        <source>内分泌病</source>
        <translation>Эндокринное заболевание</translation>
    </message>
    <message>
        <source>植入起搏器</source>
        <translation>Имплантированный ЭКС</translation>
    </message>
    <message>
        <source>肺栓塞</source>
        <translation>ТЭЛА</translation>
    </message>
    <message>
        <source>术后改变</source>
        <translation>Послеоперационные изменения</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Прочее</translation>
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
        <translation>ЭКГ покоя</translation>
    </message>
    <message>
        <source>白人</source>
        <translation>Европеоидная</translation>
    </message>
    <message>
        <source>非洲</source>
        <translation>Африканская</translation>
    </message>
    <message>
        <source>东方</source>
        <translation>Азиатская</translation>
    </message>
    <message>
        <source>回到登记界面</source>
        <translation>Назад к регистрации</translation>
    </message>
    <message>
        <source>回到报告管理界面</source>
        <translation>К управлению отчётами</translation>
    </message>
    <message>
        <source>回到采集界面</source>
        <translation>К записи ЭКГ</translation>
    </message>
    <message>
        <source>请输入检查科室</source>
        <translation>Введите отделение исследования</translation>
    </message>
    <message>
        <source>请输入检查房间</source>
        <translation>Введите кабинет</translation>
    </message>
    <message>
        <source>请输入病人来源</source>
        <translation>Введите тип пациента</translation>
    </message>
    <message>
        <source>请输入申请医生</source>
        <translation>Введите направившего врача</translation>
    </message>
    <message>
        <source>请输入申请科室</source>
        <translation>Введите направившее отделение</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>Не удалось сохранить список!</translation>
    </message>
    <message>
        <source>病人号不能为空！</source>
        <translation>ID пациента не может быть пустым!</translation>
    </message>
    <message>
        <source>患者信息修改完成！</source>
        <translation>Данные пациента обновлены!</translation>
    </message>
    <message>
        <source>患者信息登记完成！</source>
        <translation>Пациент зарегистрирован!</translation>
    </message>
    <message>
        <source>病人号只能由字母和数字组成。</source>
        <translation>ID пациента может содержать только буквы и цифры.</translation>
    </message>
    <message>
        <source>姓名不能含有控制字符。</source>
        <translation>ФИО не может содержать управляющих символов.</translation>
    </message>
</context>
</TS>
