/*
** Diagnostic dumps of a record: every known tag with a label, in groups.
*/
#include "ecgfile.h"

#include <string.h>

#define TEXT_MAX 1024

/* Indexed by the machine-type value; ecg_print only looks up 1 to 8, so entry 0 is never printed. */
static const char *const azMachine[] = {
  "EEPROM_TYPE_NONE", "Orvo-K2", "Orvo-K3", "Orvo-K4", "Orvo-K5",
  "Orvo-K6", "Orvo-K7", "Orvo-K8", "Orvo-K9"
};

/* Prints only when the tag exists; ecg_get_text stops at the first zero byte or at TEXT_MAX-1
   bytes, so longer text is cut short. */
static void printText(ecg_head_t *pHead, int tag, const char *zLabel){
  char z[TEXT_MAX];
  if( ecg_get_text(pHead, tag, z, sizeof(z)) ) printf("\t %s:[%s] \n", zLabel, z);
}

/* ecg_get_int succeeds only for an entry of exactly 4 bytes, so an entry of any other size prints
   nothing. */
static void printInt(ecg_head_t *pHead, int tag, const char *zLabel, const char *zUnit){
  int v;
  if( ecg_get_int(pHead, tag, &v) ) printf("\t %s: %d %s\n", zLabel, v, zUnit);
}

static void printFloat(ecg_head_t *pHead, int tag, const char *zLabel, const char *zUnit){
  float v;
  if( ecg_get_float(pHead, tag, &v) ) printf("\t %s: %0.2f %s\n", zLabel, (double)v, zUnit);
}

static void printChar(ecg_head_t *pHead, int tag, const char *zLabel){
  char c;
  if( ecg_get_char(pHead, tag, &c) ) printf("\t %s: %c \n", zLabel, c);
}

/* ecg_get_time rejects entries that are not 36 bytes or have a field out of range, so the printed
   fields stay within their widths; the stored month runs 0-11, hence +1. */
static void printTime(ecg_head_t *pHead, int tag, const char *zLabel){
  ecg_time_t t;
  if( ecg_get_time(pHead, tag, &t) ){
    printf("\t %s: %d-%.2d-%.2d %.2d:%.2d:%.2d \n", zLabel, t.year, t.mon + 1, t.mday,
           t.hour, t.min, t.sec);
  }
}

/* Prints fixed groups in order. Group headers always print, but each value line appears only when
   its tag is present with the expected size, so absent tags are simply skipped. */
void ecg_print(ecg_head_t *pHead){
  int v, v2, v3;
  float f, f2;
  char c;
  int n = 0;
  const char *pNames;

  if( pHead==0 ) return;
  printf("\n =========打印 可变心电 文件:  =========\n");

  printf("\t 机器参数 \n");
  if( ecg_get_int(pHead, ECG_NO_MACHINE_TYPE, &v) ){
    /* Values outside 1..8, including 0, print the raw index instead of a name. */
    if( v>=1 && v<=8 ) printf("\t 心电图机: %s \n", azMachine[v]);
    else printf("\t 心电图机-类型不明,索引(%d) \n", v);
  }
  printText(pHead, ECG_NO_MACHINE_VERSION, "软件版本");
  printText(pHead, ECG_NO_MACHINE_TIME, "软件日期");

  printf("\t 文件参数 \n");
  printText(pHead, ECG_NO_BASE_SN, "序列号");
  printText(pHead, ECG_NO_BASE_VERSION, "文件版本");
  if( ecg_get_int(pHead, ECG_NO_BASE_TYPE, &v) ){
    /* ecg_type_name gives null for types outside 0..7, which prints as an empty name after the
       number. */
    printf("\t 文件类型: %d %s\n", v, ecg_type_name(v) ? ecg_type_name(v) : "");
  }
  printTime(pHead, ECG_NO_BASE_TIME, "采集时间");
  printInt(pHead, ECG_NO_BASE_LEAD, "导联数", "");
  printInt(pHead, ECG_NO_BASE_SAMPLE_RATE, "采样率", "Hz");
  printInt(pHead, ECG_NO_BASE_SECOND, "采集时长", "ms");
  if( ecg_get_int(pHead, ECG_NO_BASE_LEAD_SYSTEM, &v) ){
    printf("\t 导联体系: %d %s\n", v, ecg_lead_system_name(v) ? ecg_lead_system_name(v) : "");
  }
  pNames = (const char *)ecg_getopt_sized(pHead, ECG_NO_BASE_LEAD_NAME, &n);
  /* Each of the twelve labels is a fixed-width field of ECG_LEAD_LABEL_SIZE bytes that may lack a
     terminator, so it is copied and terminated. A newline after every third label gives four rows
     of three. */
  if( pNames && n==ECG_LEAD_NAME_SIZE ){
    int i;
    for(i=0; i<12; i++){
      char zLabel[ECG_LEAD_LABEL_SIZE + 1];
      memcpy(zLabel, pNames + i*ECG_LEAD_LABEL_SIZE, ECG_LEAD_LABEL_SIZE);
      zLabel[ECG_LEAD_LABEL_SIZE] = 0;
      printf("\t 导联%d:[%s]%s", i + 1, zLabel, (i % 3)==2 ? "\n" : "");
    }
  }

  printf("\t 自定义 \n");
  printText(pHead, ECG_NO_CUSTOM_TYPE, "自定义类型");
  printText(pHead, ECG_NO_CUSTOM_DATA, "自定义内容");
  printFloat(pHead, ECG_NO_BASE_SPEED, "走纸速度", "mm/s");
  printFloat(pHead, ECG_NO_BASE_GAIN, "肢体增益", "mm/mv");
  printFloat(pHead, ECG_NO_BASE_CHEST_GAIN, "胸导增益", "mm/mv");
  if( ecg_get_int(pHead, ECG_NO_BASE_AUTO_GAIN, &v) ) printf("\t 自动增益: %s \n", v ? "ON" : "OFF");
  printText(pHead, ECG_NO_BASE_LAYOUT, "布局");
  printInt(pHead, ECG_NO_BASE_POSITION, "显示位置", "ms");

  printf("\t 患者参数 \n");
  printText(pHead, ECG_NO_PATIENT_ID, "患者ID");
  printText(pHead, ECG_NO_PATIENT_NAME, "姓名");
  printChar(pHead, ECG_NO_PATIENT_GENDER, "性别");
  /* Age prints only when both the number and its unit character exist, e.g. 45 and 'Y' print as
     45Y. */
  if( ecg_get_int(pHead, ECG_NO_PATIENT_AGE, &v) && ecg_get_char(pHead, ECG_NO_PATIENT_AGE_UNIT, &c) ){
    printf("\t 年龄: %d%c \n", v, c);
  }
  printTime(pHead, ECG_NO_PATIENT_BIRTHDAY, "生日");
  printInt(pHead, ECG_NO_PATIENT_WEIGHT, "体重", "kg");
  printInt(pHead, ECG_NO_PATIENT_HEIGHT, "身高", "cm");
  printText(pHead, ECG_NO_PATIENT_DEPARTMENTS, "科室");
  printText(pHead, ECG_NO_PATIENT_BED_NUMBER, "床号");
  printText(pHead, ECG_NO_PATIENT_OPERATOR_ID, "操作员");
  printText(pHead, ECG_NO_PATIENT_DEPARTMENTS_ID, "科室ID");

  printf("\t 医生参数 \n");
  printText(pHead, ECG_NO_DOCTOR_REFERRING, "申请医生");

  printf("\t 记录参数 \n");
  printFloat(pHead, ECG_NO_FILTER_BASELINE, "基线滤波", "Hz");
  printInt(pHead, ECG_NO_FILTER_MYOELECT, "肌电滤波", "Hz");
  printInt(pHead, ECG_NO_FILTER_FREQUENCY, "工频滤波", "Hz");

  printf("\t 诊断参数 \n");
  printInt(pHead, ECG_NO_MEASURE_HR, "HR", "bpm");
  printInt(pHead, ECG_NO_MEASURE_PR, "PR", "ms");
  printInt(pHead, ECG_NO_MEASURE_QRS, "QRS", "ms");
  /* QT and QTc, like the axes and amplitudes below, print together only when every part is
     present. */
  if( ecg_get_int(pHead, ECG_NO_MEASURE_QT, &v) && ecg_get_int(pHead, ECG_NO_MEASURE_QTC, &v2) ){
    printf("\t QT/QTC : %d/%d ms \n", v, v2);
  }
  if( ecg_get_int(pHead, ECG_NO_MEASURE_P_AXIS, &v) && ecg_get_int(pHead, ECG_NO_MEASURE_QRS_AXIS, &v2)
   && ecg_get_int(pHead, ECG_NO_MEASURE_T_AXIS, &v3) ){
    printf("\t P/QRS/T : %d/%d/%d \n", v, v2, v3);
  }
  if( ecg_get_float(pHead, ECG_NO_MEASURE_R_V5, &f) && ecg_get_float(pHead, ECG_NO_MEASURE_S_V1, &f2) ){
    printf("\t RV5/SV1 : %.3f/%.3f mV \n", (double)f, (double)f2);
    /* The sum is taken from the two stored floats, so it matches the rounded parts only to within
       the printed precision. */
    printf("\t RV5+SV1 : %.3f mV \n", (double)(f + f2));
  }
  printText(pHead, ECG_NO_MEASURE_ST_MATRIX, "ST矩阵");
  printText(pHead, ECG_NO_MEASURE_ST_RESULT, "ST结论");
  printInt(pHead, ECG_NO_MEASURE_P_DURATION, "P时限", "ms");

  printf("\t 诊断结果 \n");
  printText(pHead, ECG_NO_RESULT_MINNESOTA, "明尼苏达码");
  printText(pHead, ECG_NO_RESULT_NUMBER, "结果编号");
  printText(pHead, ECG_NO_RESULT_ADVICE, "诊断");
  fflush(stdout);
}

/* The lead count stays 0 when its tag is absent. The onset and T-end arrays print n/4 ints each,
   ignoring any trailing bytes that do not make a whole int. */
void ecg_print_qtd(ecg_head_t *pHead){
  int nLead = 0, n = 0, i;
  const int *pOnset, *pEnd;
  const unsigned char *pQtd;
  if( pHead==0 ) return;
  ecg_get_int(pHead, ECG_NO_BASE_LEAD, &nLead);
  printf("\t 导联数: %d \n", nLead);
  pOnset = (const int *)ecg_getopt_sized(pHead, ECG_NO_QTD_QRS_ONSET, &n);
  if( pOnset ){
    printf("\t QRS 综合波起点: ");
    for(i=0; i<n/4; i++) printf("%d\t", pOnset[i]);
    printf("\n");
  }
  pEnd = (const int *)ecg_getopt_sized(pHead, ECG_NO_QTD_T_END, &n);
  if( pEnd ){
    printf("\t T波终点: ");
    for(i=0; i<n/4; i++) printf("%d\t", pEnd[i]);
    printf("\n");
  }
  pQtd = (const unsigned char *)ecg_getopt_sized(pHead, ECG_NO_QTD_PARAMETER, &n);
  /* The parameter block is used only at exactly ECG_QTD_PARAMETER_SIZE bytes and is copied into a
     local ecg_qtd_t before its fields are read. */
  if( pQtd && n==ECG_QTD_PARAMETER_SIZE ){
    ecg_qtd_t q;
    memcpy(&q, pQtd, sizeof(q));
    printf("****************************************\n");
    printf("QT_RR:   %d\nQT_max:   %d\nQT_min:   %d\nQTd:   %d\n", q.QT_RR, q.QT_max, q.QT_min, q.QTd);
    printf("QTc_max:   %d\nQTc_min:   %d\nQTcd:   %d\nAdQTd:   %d\n", q.QTc_max, q.QTc_min, q.QTcd, q.AdQTd);
    printf("QTdr:   %.2lf\nSDQT:   %.2lf\nCQTd:   %.2lf\nSDQTc:   %.2lf\nCQTcd:   %.2lf\n",
           q.QTdr, q.SDQT, q.CQTd, q.SDQTc, q.CQTcd);
    printf("****************************************\n");
  }
  fflush(stdout);
}
