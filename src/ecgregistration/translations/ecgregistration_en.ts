<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>EcgRegistration</name>
    <message>
        <source>Widget</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>其他信息</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>Patient ID</translation>
    </message>
    <message>
        <source>提取</source>
        <translation>Fetch</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>检查项目</source>
        <translation>Examination</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Exam category</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>身高cm</source>
        <translation>Height cm</translation>
    </message>
    <message>
        <source>体重kg</source>
        <translation>Weight kg</translation>
    </message>
    <message>
        <source>血压mmHg</source>
        <translation>BP mmHg</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>门诊/住院号</source>
        <translation>Outpatient/Inpatient No.</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>Request No.</translation>
    </message>
    <message>
        <source>检查科室</source>
        <translation>Exam department</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>检查房间</source>
        <translation>Exam room</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Patient source</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>Request time</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>Requesting doctor</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Requesting dept.</translation>
    </message>
    <message>
        <source>病区</source>
        <translation>Ward area</translation>
    </message>
    <message>
        <source>病房</source>
        <translation>Ward</translation>
    </message>
    <message>
        <source>床号</source>
        <translation>Bed No.</translation>
    </message>
    <message>
        <source>种族</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>用药</source>
        <translation>Medication</translation>
    </message>
    <message>
        <source>先前诊断</source>
        <translation>Previous diagnosis</translation>
    </message>
    <message>
        <source>检查目的</source>
        <translation>Purpose</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Clinical diagnosis</translation>
    </message>
    <message>
        <source>登记后</source>
        <translation>After registering</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>登记</source>
        <translation>Registration</translation>
    </message>
    <message>
        <source>登记</source>
        <comment>register button</comment>
        <translation>Register</translation>
    </message>
    <message>
        <source>修改</source>
        <comment>save button of the edit form</comment>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>没有用药</source>
        <translation>No medication</translation>
    </message>
    <message>
        <source>未知药物</source>
        <translation>Unknown drug</translation>
    </message>
    <message>
        <source>洋地黄</source>
        <translation>Digitalis</translation>
    </message>
    <message>
        <source>利尿剂</source>
        <translation>Diuretics</translation>
    </message>
    <message>
        <source>β-受体阻滞药</source>
        <translation>Beta blockers</translation>
    </message>
    <message>
        <source>奎尼丁</source>
        <translation>Quinidine</translation>
    </message>
    <message>
        <source>普鲁卡因胺</source>
        <translation>Procainamide</translation>
    </message>
    <message>
        <source>胺碘达隆</source>
        <translation>Amiodarone</translation>
    </message>
    <message>
        <source>达舒平</source>
        <translation>Disopyramide</translation>
    </message>
    <message>
        <source>利多卡因</source>
        <translation>Lidocaine</translation>
    </message>
    <message>
        <source>其他抗心律失常药</source>
        <translation>Other antiarrhythmics</translation>
    </message>
    <message>
        <source>作用于精神的药物</source>
        <translation>Psychoactive drugs</translation>
    </message>
    <message>
        <source>类固醇</source>
        <translation>Steroids</translation>
    </message>
    <message>
        <source>其他药</source>
        <translation>Other drugs</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>心肌梗死</source>
        <translation>Myocardial infarction</translation>
    </message>
    <message>
        <source>心肌缺血</source>
        <translation>Myocardial ischaemia</translation>
    </message>
    <message>
        <source>高血压</source>
        <translation>Hypertension</translation>
    </message>
    <message>
        <source>先天性心脏病</source>
        <translation>Congenital heart disease</translation>
    </message>
    <message>
        <source>心脏瓣膜病</source>
        <translation>Valvular heart disease</translation>
    </message>
    <message>
        <source>心包炎</source>
        <translation>Pericarditis</translation>
    </message>
    <message>
        <source>呼吸道疾病</source>
        <translation>Respiratory disease</translation>
    </message>
    <message>
        <source>内分泌病</source>
        <translation>Endocrine disease</translation>
    </message>
    <message>
        <source>植入起搏器</source>
        <translation>Pacemaker implanted</translation>
    </message>
    <message>
        <source>肺栓塞</source>
        <translation>Pulmonary embolism</translation>
    </message>
    <message>
        <source>术后改变</source>
        <translation>Post-operative changes</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>心肌病</source>
        <translation>Cardiomyopathy</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>6导</source>
        <translation>6 leads</translation>
    </message>
    <message>
        <source>12导</source>
        <translation>12 leads</translation>
    </message>
    <message>
        <source>15导</source>
        <translation>15 leads</translation>
    </message>
    <message>
        <source>18导</source>
        <translation>18 leads</translation>
    </message>
    <message>
        <source>标准心电</source>
        <translation>Resting ECG</translation>
    </message>
    <message>
        <source>白人</source>
        <translation>Caucasian</translation>
    </message>
    <message>
        <source>非洲</source>
        <translation>African</translation>
    </message>
    <message>
        <source>东方</source>
        <translation>Asian</translation>
    </message>
    <message>
        <source>回到登记界面</source>
        <translation>Back to registration</translation>
    </message>
    <message>
        <source>回到报告管理界面</source>
        <translation>Go to report management</translation>
    </message>
    <message>
        <source>回到采集界面</source>
        <translation>Go to acquisition</translation>
    </message>
    <message>
        <source>请输入检查科室</source>
        <translation>Enter an examination department</translation>
    </message>
    <message>
        <source>请输入检查房间</source>
        <translation>Enter an examination room</translation>
    </message>
    <message>
        <source>请输入病人来源</source>
        <translation>Enter a patient source</translation>
    </message>
    <message>
        <source>请输入申请医生</source>
        <translation>Enter a requesting doctor</translation>
    </message>
    <message>
        <source>请输入申请科室</source>
        <translation>Enter a requesting department</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>保存列表信息失败！</source>
        <translation>Failed to save the list!</translation>
    </message>
    <message>
        <source>病人号不能为空！</source>
        <translation>The patient ID must not be empty!</translation>
    </message>
    <message>
        <source>患者信息修改完成！</source>
        <translation>Patient information updated!</translation>
    </message>
    <message>
        <source>患者信息登记完成！</source>
        <translation>Patient registered!</translation>
    </message>
    <message>
        <source>病人号只能由字母和数字组成。</source>
        <translation>The patient ID may only contain letters and digits.</translation>
    </message>
    <message>
        <source>姓名不能含有控制字符。</source>
        <translation>The name may not contain control characters.</translation>
    </message>
</context>
</TS>
