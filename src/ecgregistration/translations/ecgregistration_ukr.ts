<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>EcgRegistration</name>
    <message>
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Основне</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Детально</translation>
    </message>
    <message>
        <source>其他信息</source>
        <translation>Інше</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>ID пацієнта</translation>
    </message>
    <message>
        <source>提取</source>
        <translation>Отримати</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>ПІБ</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Стать</translation>
    </message>
    <message>
        <source>检查项目</source>
        <translation>Обстеження</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Категорія обстеження</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Дата народження</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Вік</translation>
    </message>
    <message>
        <source>身高cm</source>
        <translation>Зріст, см</translation>
    </message>
    <message>
        <source>体重kg</source>
        <translation>Маса, кг</translation>
    </message>
    <message>
        <source>血压mmHg</source>
        <translation>АТ, мм рт. ст.</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>门诊/住院号</source>
        <translation>№ амб./стац. картки</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>№ направлення</translation>
    </message>
    <message>
        <source>检查科室</source>
        <translation>Відд. обстеження</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>检查房间</source>
        <translation>Кабінет</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Тип пацієнта</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>Час направл.</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>Направив</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Направ. відд.</translation>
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
        <translation>Ліжко</translation>
    </message>
    <message>
        <source>种族</source>
        <translation>Раса</translation>
    </message>
    <message>
        <source>用药</source>
        <translation>Препарати</translation>
    </message>
    <message>
        <source>先前诊断</source>
        <translation>Попередній діагноз</translation>
    </message>
    <message>
        <source>检查目的</source>
        <translation>Мета</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Клінічний діагноз</translation>
    </message>
    <message>
        <source>登记后</source>
        <translation>Після реєстрації</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Реєстрація</translation>
    </message>
    <message>
        <source>登记</source>
        <comment>register button</comment>
        <translation>Реєстрація</translation>
    </message>
    <message>
        <source>修改</source>
        <comment>save button of the edit form</comment>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>没有用药</source>
        <translation>Без препаратів</translation>
    </message>
    <message>
        <source>未知药物</source>
        <translation>Невідомий препарат</translation>
    </message>
    <message>
        <source>洋地黄</source>
        <translation>Дигіталіс</translation>
    </message>
    <message>
        <source>利尿剂</source>
        <translation>Діуретики</translation>
    </message>
    <message>
        <source>β-受体阻滞药</source>
        <translation>Бета-блокатори</translation>
    </message>
    <message>
        <source>奎尼丁</source>
        <translation>Хінідин</translation>
    </message>
    <message>
        <source>普鲁卡因胺</source>
        <translation>Прокаїнамід</translation>
    </message>
    <message>
        <source>胺碘达隆</source>
        <translation>Аміодарон</translation>
    </message>
    <message>
        <source>达舒平</source>
        <translation>Дизопірамід</translation>
    </message>
    <message>
        <source>利多卡因</source>
        <translation>Лідокаїн</translation>
    </message>
    <message>
        <source>其他抗心律失常药</source>
        <translation>Ін. антиаритмики</translation>
    </message>
    <message>
        <source>作用于精神的药物</source>
        <translation>Психотропні препарати</translation>
    </message>
    <message>
        <source>类固醇</source>
        <translation>Стероїди</translation>
    </message>
    <message>
        <source>其他药</source>
        <translation>Ін. препарати</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>心肌梗死</source>
        <translation>Інфаркт міокарда</translation>
    </message>
    <message>
        <source>心肌缺血</source>
        <translation>Ішемія міокарда</translation>
    </message>
    <message>
        <source>高血压</source>
        <translation>Гіпертензія</translation>
    </message>
    <message>
        <source>先天性心脏病</source>
        <translation>Вроджена вада серця</translation>
    </message>
    <message>
        <source>心脏瓣膜病</source>
        <translation>Клапанна вада серця</translation>
    </message>
    <message>
        <source>心包炎</source>
        <translation>Перикардит</translation>
    </message>
    <message>
        <source>呼吸道疾病</source>
        <translation>Хвороба органів дихання</translation>
    </message>
    <message>
        <source>内分泌病</source>
        <translation>Ендокринне захворювання</translation>
    </message>
    <message>
        <source>植入起搏器</source>
        <translation>Імплантований ЕКС</translation>
    </message>
    <message>
        <source>肺栓塞</source>
        <translation>ТЕЛА</translation>
    </message>
    <message>
        <source>术后改变</source>
        <translation>Післяопераційні зміни</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Інше</translation>
    </message>
    <message>
        <source>心肌病</source>
        <translation>Кардіоміопатія</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>6导</source>
        <translation>6 відв.</translation>
    </message>
    <message>
        <source>12导</source>
        <translation>12 відв.</translation>
    </message>
    <message>
        <source>15导</source>
        <translation>15 відв.</translation>
    </message>
    <message>
        <source>18导</source>
        <translation>18 відв.</translation>
    </message>
    <message>
        <source>标准心电</source>
        <translation>ЕКГ спокою</translation>
    </message>
    <message>
        <source>白人</source>
        <translation>Європеоїдна</translation>
    </message>
    <message>
        <source>非洲</source>
        <translation>Африканська</translation>
    </message>
    <message>
        <source>东方</source>
        <translation>Азійська</translation>
    </message>
    <message>
        <source>回到登记界面</source>
        <translation>Назад до реєстрації</translation>
    </message>
    <message>
        <source>回到报告管理界面</source>
        <translation>До керування звітами</translation>
    </message>
    <message>
        <source>回到采集界面</source>
        <translation>До запису ЕКГ</translation>
    </message>
    <message>
        <source>请输入检查科室</source>
        <translation>Введіть відділення обстеження</translation>
    </message>
    <message>
        <source>请输入检查房间</source>
        <translation>Введіть кабінет</translation>
    </message>
    <message>
        <source>请输入病人来源</source>
        <translation>Введіть тип пацієнта</translation>
    </message>
    <message>
        <source>请输入申请医生</source>
        <translation>Введіть лікаря, що направив</translation>
    </message>
    <message>
        <source>请输入申请科室</source>
        <translation>Введіть відділення, що направило</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>Не вдалося зберегти список!</translation>
    </message>
    <message>
        <source>病人号不能为空！</source>
        <translation>ID пацієнта не може бути порожнім!</translation>
    </message>
    <message>
        <source>患者信息修改完成！</source>
        <translation>Дані пацієнта оновлено!</translation>
    </message>
    <message>
        <source>患者信息登记完成！</source>
        <translation>Пацієнта зареєстровано!</translation>
    </message>
    <message>
        <source>病人号只能由字母和数字组成。</source>
        <translation>ID пацієнта може містити лише літери та цифри.</translation>
    </message>
    <message>
        <source>姓名不能含有控制字符。</source>
        <translation>ПІБ не може містити керівних символів.</translation>
    </message>
</context>
</TS>
