<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>EcgFileThread</name>
    <message>
        <source>正在查询数据信息，请等待……</source>
        <translation>Querying the data, please wait…</translation>
    </message>
    <message>
        <source>查询数据信息完成！</source>
        <translation>The query is complete!</translation>
    </message>
    <message>
        <source>正在检索数据信息，请等待……</source>
        <translation>Searching data, please wait…</translation>
    </message>
    <message>
        <source>检索数据信息完成！</source>
        <translation>Data search complete!</translation>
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
        <translation>Status</translation>
    </message>
    <message>
        <source>病人号</source>
        <translation>Patient ID</translation>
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
        <source>年龄</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>检查类别</source>
        <translation>Exam category</translation>
    </message>
    <message>
        <source>检查项目</source>
        <comment>file list column: lead set</comment>
        <translation>Leads</translation>
    </message>
    <message>
        <source>检查医生</source>
        <translation>Examined by</translation>
    </message>
    <message>
        <source>检查时间</source>
        <translation>Exam time</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Diagnosed by</translation>
    </message>
    <message>
        <source>诊断时间</source>
        <translation>Diagnosis time</translation>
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
        <source>出生日期</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>病人来源</source>
        <translation>Patient source</translation>
    </message>
    <message>
        <source>申请号</source>
        <translation>Request No.</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Requesting dept.</translation>
    </message>
    <message>
        <source>申请医生</source>
        <translation>Requesting doctor</translation>
    </message>
    <message>
        <source>申请时间</source>
        <translation>Request time</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Registered</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Examined</translation>
    </message>
    <message>
        <source>已诊断</source>
        <translation>Diagnosed</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>Reviewed</translation>
    </message>
    <message>
        <source>导</source>
        <translation> leads</translation>
    </message>
    <message>
        <source>心电报告对比</source>
        <translation>Compare ECG reports</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Examine</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>选择心电报告</source>
        <translation>Select ECG report</translation>
    </message>
    <message>
        <source>和</source>
        <translation>Compare with </translation>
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
        <translation> </translation>
    </message>
    <message>
        <source>筛选条件过长，最多 %1 个字符！</source>
        <translation>The filter is too long: at most %1 characters!</translation>
    </message>
    <message>
        <source>查询心电报告失败！</source>
        <translation>Querying the ECG reports failed!</translation>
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
        <translation>Ward</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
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
        <source>病人来源</source>
        <translation>Patient source</translation>
    </message>
    <message>
        <source>申请科室</source>
        <translation>Requesting dept.</translation>
    </message>
    <message>
        <source>诊断医生</source>
        <translation>Diagnosed by</translation>
    </message>
    <message>
        <source>诊断结论</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Please select</translation>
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
        <source>常规心电</source>
        <translation>Resting ECG</translation>
    </message>
    <message>
        <source>保存筛选条件失败！</source>
        <translation>Failed to save the filter!</translation>
    </message>
    <message>
        <source>您确定重置筛选条件？</source>
        <translation>Do you really want to reset the filter?</translation>
    </message>
</context>
<context>
    <name>EcgMgr</name>
    <message>
        <source>EcgMgr</source>
        <translation>Report Management</translation>
    </message>
    <message>
        <source>检索时间：</source>
        <translation>Check time:</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>检索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>常用检索结果</source>
        <translation>Frequent filters</translation>
    </message>
    <message>
        <source>已登记</source>
        <translation>Registered</translation>
    </message>
    <message>
        <source>已检查</source>
        <translation>Examined</translation>
    </message>
    <message>
        <source>已诊断</source>
        <translation>Diagnosed</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>Reviewed</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>输入PID或姓名检索</source>
        <translation>Enter a PID or name to search</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>请选择</source>
        <translation>Please select</translation>
    </message>
    <message>
        <source>今天</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>三天</source>
        <translation>Three days</translation>
    </message>
    <message>
        <source>一周</source>
        <translation>One week</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>【</source>
        <translation>[</translation>
    </message>
    <message>
        <source>报告管理</source>
        <translation>Reports</translation>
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
        <translation>The check time range is invalid!</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Start: </translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>End: </translation>
    </message>
    <message>
        <source>正在检索心电报告，请等待……</source>
        <translation>Searching ECG reports, please wait…</translation>
    </message>
    <message>
        <source>更多筛选</source>
        <translation>More filters</translation>
    </message>
    <message>
        <source>您确定手动导入心电图报告？</source>
        <translation>Do you really want to import ECG reports manually?</translation>
    </message>
    <message>
        <source>心电报告超过 1000 份时，比较耗时。</source>
        <translation>With more than 1000 ECG reports this takes a while.</translation>
    </message>
    <message>
        <source>正在手动导入心电图报告，请等待……</source>
        <translation>Importing ECG reports, please wait…</translation>
    </message>
    <message>
        <source>正在刷新心电报告列表，请等待……</source>
        <translation>Refreshing the ECG report list, please wait…</translation>
    </message>
    <message>
        <source>异常心电文件</source>
        <translation>Unreadable ECG files</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>文件个数</source>
        <translation>Number of files</translation>
    </message>
    <message>
        <source>……</source>
        <translation>…</translation>
    </message>
    <message>
        <source>您选择的心电报告已手动删除！</source>
        <translation>The selected ECG report's file has been deleted!</translation>
    </message>
    <message>
        <source>请选择要打印预览的心电报告</source>
        <translation>Please select the ECG report to preview for printing</translation>
    </message>
    <message>
        <source>打印预览</source>
        <comment>operation log</comment>
        <translation>print preview</translation>
    </message>
    <message>
        <source>请选择要打印的心电报告</source>
        <translation>Please select the ECG report to print</translation>
    </message>
    <message>
        <source>打印</source>
        <comment>operation log</comment>
        <translation>print</translation>
    </message>
    <message>
        <source>请选择要导出的心电报告</source>
        <translation>Please select the ECG report to export</translation>
    </message>
    <message>
        <source>导出</source>
        <comment>operation log</comment>
        <translation>export</translation>
    </message>
    <message>
        <source>请选择要浏览的心电报告</source>
        <translation>Please select the ECG report to view</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>心电报告</source>
        <translation>ECG report </translation>
    </message>
    <message>
        <source>请选择删除的心电报告！</source>
        <translation>Please select the ECG report to delete!</translation>
    </message>
    <message>
        <source>已审核，不允许删除！</source>
        <translation>has been reviewed and cannot be deleted!</translation>
    </message>
    <message>
        <source>已诊断，不允许删除！</source>
        <translation>has been diagnosed and cannot be deleted!</translation>
    </message>
    <message>
        <source>您确定删除心电报告？</source>
        <translation>Do you really want to delete the ECG report?</translation>
    </message>
    <message>
        <source>心电报告删除失败！</source>
        <translation>Failed to delete the ECG report!</translation>
    </message>
    <message>
        <source>删除</source>
        <comment>operation log</comment>
        <translation>delete</translation>
    </message>
    <message>
        <source>检查</source>
        <comment>operation log</comment>
        <translation>examination</translation>
    </message>
    <message>
        <source>患者信息修改</source>
        <translation>patient data edit</translation>
    </message>
    <message>
        <source>您确定删除患者信息？</source>
        <translation>Do you really want to delete the patient?</translation>
    </message>
    <message>
        <source>患者信息删除失败！</source>
        <translation>Failed to delete the patient!</translation>
    </message>
    <message>
        <source>患者信息删除</source>
        <translation>patient data delete</translation>
    </message>
    <message>
        <source>与</source>
        <translation>and </translation>
    </message>
    <message>
        <source>波形对比</source>
        <translation>waveform comparison</translation>
    </message>
    <message>
        <source>选择导入心电报告的目录</source>
        <translation>Choose the folder of ECG reports to import</translation>
    </message>
    <message>
        <source>手动导入心电图报告失败！</source>
        <translation>Importing the ECG reports failed!</translation>
    </message>
    <message>
        <source>手动导入心电图报告完成！</source>
        <translation>Importing the ECG reports finished!</translation>
    </message>
    <message>
        <source>新增：%1 份</source>
        <translation>Added: %1</translation>
    </message>
    <message>
        <source>跳过（已在列表中）：%1 份</source>
        <translation>Skipped (already listed): %1</translation>
    </message>
    <message>
        <source>拒绝（无法读取）：%1 份</source>
        <translation>Refused (cannot be read): %1</translation>
    </message>
    <message>
        <source>手动检索心电报告</source>
        <translation>Manual search of ECG reports</translation>
    </message>
    <message>
        <source>手动导入心电图报告</source>
        <translation>Manual import of ECG reports</translation>
    </message>
</context>
</TS>
