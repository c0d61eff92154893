<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
    <context>
        <name>Corvane</name>
        <message>
            <source>Form</source>
            <translation>Form</translation>
        </message>
        <message>
            <source>心电报告对比</source>
            <translation>Compare ECG reports</translation>
        </message>
        <message>
            <source>新增患者信息失败！</source>
            <translation>Failed to add the patient information!</translation>
        </message>
        <message>
            <source>新增</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>患者信息</source>
            <translation>Patient information </translation>
        </message>
        <message>
            <source>用户信息</source>
            <translation>User information</translation>
        </message>
        <message>
            <source>更新</source>
            <translation>Update</translation>
        </message>
        <message>
            <source>系统设置</source>
            <translation>System settings</translation>
        </message>
        <message>
            <source>您确定注销？</source>
            <translation>Are you sure you want to log out?</translation>
        </message>
        <message>
            <source>【注销】Meridel Veltrin</source>
            <translation>[Logout] Meridel Veltrin</translation>
        </message>
        <message>
            <source>您确定退出？</source>
            <translation>Are you sure you want to exit?</translation>
        </message>
        <message>
            <source>【退出】Meridel Veltrin</source>
            <translation>[Exit] Meridel Veltrin</translation>
        </message>
        <message>
            <source>请选择要做心电图的患者信息！</source>
            <translation>Please select the patient to examine!</translation>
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
            <translation>Report review</translation>
        </message>
        <message>
            <source>报告诊断</source>
            <translation>Report diagnosis</translation>
        </message>
        <message>
            <source>心电报告</source>
            <translation>ECG report </translation>
        </message>
        <message>
            <source>审核</source>
            <comment>operation log</comment>
            <translation> review</translation>
        </message>
        <message>
            <source>诊断</source>
            <comment>operation log</comment>
            <translation> diagnosis</translation>
        </message>
        <message>
            <source>心电报告重新分析完成！</source>
            <translation>ECG report re-analysis completed!</translation>
        </message>
        <message>
            <source>心电报告重新分析失败！</source>
            <translation>ECG report re-analysis failed!</translation>
        </message>
        <message>
            <source>报告重新分析</source>
            <translation>Report re-analysis</translation>
        </message>
        <message>
            <source>打印异常，请检查打印机！</source>
            <translation>Printing failed. Please check the printer!</translation>
        </message>
        <message>
            <source>心电报告导出失败，可能原因：</source>
            <translation>ECG report export failed. Possible causes:</translation>
        </message>
        <message>
            <source>1、心电报告格式异常；</source>
            <translation>1. The ECG report format is invalid;</translation>
        </message>
        <message>
            <source>2、心电报告不是常规心电；</source>
            <translation>2. The ECG report is not a resting ECG;</translation>
        </message>
        <message>
            <source>快速心电图</source>
            <translation>Quick ECG</translation>
        </message>
        <message>
            <source>病人号</source>
            <translation>Patient ID </translation>
        </message>
        <message>
            <source>报告管理</source>
            <translation>Reports</translation>
        </message>
        <message>
            <source>心电检查</source>
            <translation> ECG examination</translation>
        </message>
        <message>
            <source>心电采集</source>
            <translation>ECG acquisition</translation>
        </message>
        <message>
            <source>设备类型异常！</source>
            <translation>Invalid device type!</translation>
        </message>
        <message>
            <source>新增急诊患者信息失败！</source>
            <translation>Could not add the emergency patient!</translation>
        </message>
        <message>
            <source>新增心电报告失败！</source>
            <translation>Could not add the ECG report!</translation>
        </message>
    <message>
        <source>心电报告已修改，是否保存？</source>
        <translation>The ECG report has been changed. Save it?</translation>
    </message>
    <message>
        <source>重新分析</source>
        <translation> re-analysis</translation>
    </message>
        <message>
            <source>“%1”患者已做检查！</source>
            <translation>Patient “%1” has already been examined!</translation>
        </message>
        <message>
            <source>病人号“%1”已做过检查！</source>
            <translation>Patient ID “%1” has already been examined!</translation>
        </message>
        <message>
            <source>【更新】用户信息完成！</source>
            <translation>[Update] User information: completed!</translation>
        </message>
        <message>
            <source>【更新】用户信息失败！</source>
            <translation>[Update] User information: failed!</translation>
        </message>
        <message>
            <source>“%1”患者未做检查！</source>
            <translation>Patient “%1” has not been examined!</translation>
        </message>
        <message>
            <source>心电报告审核完成！</source>
            <translation>ECG report review completed!</translation>
        </message>
        <message>
            <source>心电报告审核失败！</source>
            <translation>ECG report review failed!</translation>
        </message>
        <message>
            <source>心电报告诊断完成！</source>
            <translation>ECG report diagnosis completed!</translation>
        </message>
        <message>
            <source>心电报告诊断失败！</source>
            <translation>ECG report diagnosis failed!</translation>
        </message>
        <message>
        <source>快速心电图“%1”已保存到报告列表。</source>
        <translation>The quick ECG &quot;%1&quot; was saved to the report list.</translation>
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
            <translation>Quick ECG</translation>
        </message>
        <message>
            <source>常规心电图</source>
            <translation>Resting ECG</translation>
        </message>
        <message>
            <source>登记</source>
            <translation>Registration</translation>
        </message>
        <message>
            <source>报告管理</source>
            <translation>Reports</translation>
        </message>
        <message>
            <source>报告预览</source>
            <translation>Report preview</translation>
        </message>
        <message>
            <source>设置</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>用户</source>
            <translation>User</translation>
        </message>
        <message>
            <source>统计</source>
            <translation>Statistics</translation>
        </message>
        <message>
            <source>注销</source>
            <translation>Log out</translation>
        </message>
        <message>
            <source>Ctrl+Alt+L</source>
            <translation>Ctrl+Alt+L</translation>
        </message>
        <message>
            <source>报告对比</source>
            <translation>Report comparison</translation>
        </message>
    </context>
</TS>