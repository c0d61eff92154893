#include "vecg_save_process.h"
#include "ecgfile.h"
#include "get_suggested_gain.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#define ECG_FILE_VERSION_RATE 1000   /* samples per second of every acquisition */
#define AGE_MAX 120

/* Diagnostics of the shared helpers below name the step that called them. */
#define STEP_ERROR(zStep, ...) comm_report(1, __FILE__, zStep, __LINE__, __VA_ARGS__)
#define STEP_INFO(zStep, ...)  comm_report(0, __FILE__, zStep, __LINE__, __VA_ARGS__)

static int isText(const char *z){
  return z!=0 && z[0]!=0;
}

/* Load the record of a step that needs an existing file; null when it is
** missing or does not load. */
static int recordExists(const char *zStep, const char *v_ecg_file){
  if( comm_fileExists(v_ecg_file) ) return 1;
  STEP_ERROR(zStep, "心电文件不存在！ (%s) --- 流程异常!", v_ecg_file ? v_ecg_file : "");
  return 0;
}
static ecg_head_t *openRecord(const char *zStep, const char *v_ecg_file){
  return recordExists(zStep, v_ecg_file) ? ecg_load(v_ecg_file) : 0;
}

/* Write the record back and free it. 1 when written: a container on which
** any set of the step failed is marked and not written (ecg_exec), so the
** step's setters need not check each result. */
static int closeRecord(ecg_head_t *pHead, const char *v_ecg_file){
  int ok = ecg_exec(pHead, v_ecg_file);
  ecg_free(pHead);
  return ok;
}

/* Remove a tag the new values leave out. A record saved for the first time
** has none of them, and that is no failure: only a tag that is there is
** removed, so a normal save prints no failure text. */
static void dropTag(ecg_head_t *pHead, int tag){
  if( ecg_getopt(pHead, tag) ) ecg_delopt(pHead, tag);
}

static void setTextIfGiven(ecg_head_t *pHead, int tag, const char *z){
  if( isText(z) ) ecg_set_text(pHead, tag, z);
}

static void setMeasures(ecg_head_t *pHead, int hr, int pr, int qrs, int qt, int qtc,
                        int pAxis, int qrsAxis, int tAxis, float rv5, float sv1){
  ecg_set_int(pHead, ECG_NO_MEASURE_HR, hr);
  ecg_set_int(pHead, ECG_NO_MEASURE_PR, pr);
  ecg_set_int(pHead, ECG_NO_MEASURE_QRS, qrs);
  ecg_set_int(pHead, ECG_NO_MEASURE_QT, qt);
  ecg_set_int(pHead, ECG_NO_MEASURE_QTC, qtc);
  ecg_set_int(pHead, ECG_NO_MEASURE_P_AXIS, pAxis);
  ecg_set_int(pHead, ECG_NO_MEASURE_QRS_AXIS, qrsAxis);
  ecg_set_int(pHead, ECG_NO_MEASURE_T_AXIS, tAxis);
  ecg_set_float(pHead, ECG_NO_MEASURE_R_V5, rv5);
  ecg_set_float(pHead, ECG_NO_MEASURE_S_V1, sv1);
}

int c_vecg_process_step_1(const char *v_ecg_file, const char *p_id, const char *p_version,
                          int p_type, int p_lead, float p_baseline, int p_myoelect,
                          int p_frequency){
  ecg_head_t *pHead;
  ecg_time_t now;

  ECG_INFO("c_vecg_process_step_1: \n v_ecg_file: (%s)\np_id: (%s)\np_version: (%s)\n"
           "p_type: %d\np_lead: %d\np_baseline: %0.3lf\np_myoelect: %d\np_frequency: %d\n",
           v_ecg_file ? v_ecg_file : "", p_id ? p_id : "", p_version ? p_version : "",
           p_type, p_lead, (double)p_baseline, p_myoelect, p_frequency);
  if( comm_fileExists(v_ecg_file) ){
    ECG_INFO("心电文件存在！ (%s) !", v_ecg_file);
    pHead = ecg_load(v_ecg_file);
  }else{
    pHead = ecg_init();
  }
  if( pHead==0 ) return 0;

  setTextIfGiven(pHead, ECG_NO_PATIENT_ID, p_id);
  setTextIfGiven(pHead, ECG_NO_BASE_VERSION, p_version);
  ecg_set_int(pHead, ECG_NO_BASE_TYPE, p_type);
  comm_getLocalTime(&now);
  ecg_set_time(pHead, ECG_NO_BASE_TIME, &now);
  ecg_set_int(pHead, ECG_NO_BASE_SAMPLE_RATE, ECG_FILE_VERSION_RATE);
  ecg_set_int(pHead, ECG_NO_BASE_LEAD, p_lead);
  ecg_set_float(pHead, ECG_NO_FILTER_BASELINE, p_baseline);
  ecg_set_int(pHead, ECG_NO_FILTER_MYOELECT, p_myoelect);
  ecg_set_int(pHead, ECG_NO_FILTER_FREQUENCY, p_frequency);
  return closeRecord(pHead, v_ecg_file);
}

/* The age of a birthday against today, as a number and a unit ('Y', 'M',
** 'D'). A borrowed month counts 30 days. Returns 0 for a birthday in the
** future. */
static int ageFromBirthday(const ecg_time_t *pBirthday, int *pAge, char *pUnit){
  ecg_time_t today;
  int years, months, days;

  comm_getLocalTime(&today);
  days = today.mday - pBirthday->mday;
  months = today.mon - pBirthday->mon;
  years = today.year - pBirthday->year;
  if( days<0 ){ days += 30; months -= 1; }
  if( months<0 ){ months += 12; years -= 1; }
  printf("\n \t -----year:(%d) -- mon:(%d) -- day:(%d)\n", years, months, days);
  if( years<0 ) return 0;
  if( years>0 ){ *pAge = years; *pUnit = 'Y'; }
  else if( months>0 ){ *pAge = months; *pUnit = 'M'; }
  else{ *pAge = days; *pUnit = 'D'; }
  return 1;
}

int c_vecg_process_step_2(const char *v_ecg_file, const char *p_id, const char *p_name,
                          char p_gender, const ecg_time_t *p_birthday, int p_weight,
                          int p_height, int p_age, char p_age_unit, char p_race,
                          int p_drug1, int p_drug2, int p_cdrug1, int p_cdrug2,
                          const char *p_qtc_type){
  ecg_head_t *pHead;
  char unitUpper = (char)toupper((unsigned char)p_age_unit);

  ECG_INFO("c_vecg_process_step_2: \n v_ecg_file: (%s)\np_id: (%s)\np_name: (%s)\n"
           "p_gender: %c\np_weight: %d\np_height: %d\np_age: %d\np_age_unit: %c\np_race: %d\n"
           "p_drug1: %d\np_drug2: %d\np_cdrug1: %d\np_cdrug2: %d\np_qtc_type: (%s)\n",
           v_ecg_file ? v_ecg_file : "", p_id ? p_id : "", p_name ? p_name : "",
           p_gender ? p_gender : ' ', p_weight, p_height, p_age, p_age_unit ? p_age_unit : ' ',
           p_race, p_drug1, p_drug2, p_cdrug1, p_cdrug2, p_qtc_type ? p_qtc_type : "");
  pHead = openRecord(__func__, v_ecg_file);
  if( pHead==0 ) return 0;

  setTextIfGiven(pHead, ECG_NO_PATIENT_ID, p_id);
  setTextIfGiven(pHead, ECG_NO_PATIENT_NAME, p_name);
  if( p_gender=='M' || p_gender=='F' ) ecg_set_char(pHead, ECG_NO_PATIENT_GENDER, p_gender);

  if( p_birthday ){
    int age = 0;
    char unit = 'D';
    if( ageFromBirthday(p_birthday, &age, &unit) && age>=0 && age<=AGE_MAX ){
      ecg_set_int(pHead, ECG_NO_PATIENT_AGE, age);
      ecg_set_char(pHead, ECG_NO_PATIENT_AGE_UNIT, unit);
      ecg_set_time(pHead, ECG_NO_PATIENT_BIRTHDAY, p_birthday);
    }
  }else{
    if( p_age_unit==0 ){
      dropTag(pHead, ECG_NO_PATIENT_AGE);
      dropTag(pHead, ECG_NO_PATIENT_AGE_UNIT);
    }
    dropTag(pHead, ECG_NO_PATIENT_BIRTHDAY);
  }
  if( p_weight>0 ) ecg_set_int(pHead, ECG_NO_PATIENT_WEIGHT, p_weight);
  if( p_height>0 ) ecg_set_int(pHead, ECG_NO_PATIENT_HEIGHT, p_height);
  if( p_age>0 && (unitUpper=='Y' || unitUpper=='M' || unitUpper=='D') ){
    ecg_set_int(pHead, ECG_NO_PATIENT_AGE, p_age);
    ecg_set_char(pHead, ECG_NO_PATIENT_AGE_UNIT, p_age_unit);
  }
  if( p_race>0 ) ecg_set_char(pHead, ECG_NO_PATIENT_RACE, p_race);
  else dropTag(pHead, ECG_NO_PATIENT_RACE);
  if( p_drug1>=0 ) ecg_set_int(pHead, ECG_NO_PATIENT_DRUG1, p_drug1);
  if( p_drug2>=0 ) ecg_set_int(pHead, ECG_NO_PATIENT_DRUG2, p_drug2);
  if( p_cdrug1>=0 ) ecg_set_int(pHead, ECG_NO_PATIENT_CDRUG1, p_cdrug1);
  if( p_cdrug2>=0 ) ecg_set_int(pHead, ECG_NO_PATIENT_CDRUG2, p_cdrug2);
  setTextIfGiven(pHead, ECG_NO_PATIENT_QTC_TYPE, p_qtc_type);
  return closeRecord(pHead, v_ecg_file);
}

int c_vecg_process_step_2_1(const char *v_ecg_file, const char *p_departments,
                            const char *p_bed_number){
  ecg_head_t *pHead;
  ECG_INFO("c_vecg_process_step_2_1: \n v_ecg_file: (%s)\np_departments: (%s)\np_bed_number: (%s)\n",
           v_ecg_file ? v_ecg_file : "", p_departments ? p_departments : "",
           p_bed_number ? p_bed_number : "");
  pHead = openRecord(__func__, v_ecg_file);
  if( pHead==0 ) return 0;
  setTextIfGiven(pHead, ECG_NO_PATIENT_DEPARTMENTS, p_departments);
  setTextIfGiven(pHead, ECG_NO_PATIENT_BED_NUMBER, p_bed_number);
  return closeRecord(pHead, v_ecg_file);
}

int c_vecg_process_step_2_1_1(const char *v_ecg_file, const char *p_departments,
                              const char *p_bed_number, const char *p_operator_id,
                              const char *p_departments_id){
  ecg_head_t *pHead;
  ECG_INFO("c_vecg_process_step_2_1_1: \n v_ecg_file: (%s)\np_departments: (%s)\n"
           "p_bed_number: (%s)\np_operator_id: (%s)\np_departments_id: (%s)\n",
           v_ecg_file ? v_ecg_file : "", p_departments ? p_departments : "",
           p_bed_number ? p_bed_number : "", p_operator_id ? p_operator_id : "",
           p_departments_id ? p_departments_id : "");
  pHead = openRecord(__func__, v_ecg_file);
  if( pHead==0 ) return 0;
  setTextIfGiven(pHead, ECG_NO_PATIENT_DEPARTMENTS, p_departments);
  setTextIfGiven(pHead, ECG_NO_PATIENT_BED_NUMBER, p_bed_number);
  setTextIfGiven(pHead, ECG_NO_PATIENT_OPERATOR_ID, p_operator_id);
  setTextIfGiven(pHead, ECG_NO_PATIENT_DEPARTMENTS_ID, p_departments_id);
  ecg_print(pHead);
  return closeRecord(pHead, v_ecg_file);
}

int c_vecg_process_step_2_3(const char *v_ecg_file, const char *p_custom_type,
                            const char *p_custom_data){
  ecg_head_t *pHead;
  ECG_INFO("c_vecg_process_step_2_3: \n v_ecg_file: (%s)\np_custom_type: (%s)\np_custom_data: (%s)\n",
           v_ecg_file ? v_ecg_file : "", p_custom_type ? p_custom_type : "",
           p_custom_data ? p_custom_data : "");
  pHead = openRecord(__func__, v_ecg_file);
  if( pHead==0 ) return 0;
  setTextIfGiven(pHead, ECG_NO_CUSTOM_TYPE, p_custom_type);
  setTextIfGiven(pHead, ECG_NO_CUSTOM_DATA, p_custom_data);
  return closeRecord(pHead, v_ecg_file);
}

/* What a step of the step 3 family takes besides the file. */
#define RESULT_MEASURES   0x01
#define RESULT_TEXT       0x02
#define RESULT_MINNESOTA  0x04

/* The common body of step 3 and its variants: print the arguments the step
** takes, then set the ten numbers and the texts it takes (an empty text
** leaves its tag alone). */
static int saveResults(const char *zStep, int what, const char *v_ecg_file, int hr, int pr,
                       int qrs, int qt, int qtc, int pAxis, int qrsAxis, int tAxis,
                       float rv5, float sv1, const char *zResults, const char *zMinnesota){
  ecg_head_t *pHead;
  char zMeasures[400] = "";

  if( what & RESULT_MEASURES ){
    snprintf(zMeasures, sizeof(zMeasures),
             "p_hr: %d\np_pr: %d\np_qrs: %d\np_qt: %d\np_qtc: %d\np_p_axis: %d\n"
             "p_qrs_axis: %d\np_t_axis: %d\np_r_v5: %0.3lf\np_s_v1: %0.3lf\n",
             hr, pr, qrs, qt, qtc, pAxis, qrsAxis, tAxis, (double)rv5, (double)sv1);
  }
  STEP_INFO(zStep, "%s: \n v_ecg_file: (%s)\n%s%s%s%s%s%s%s", zStep,
            v_ecg_file ? v_ecg_file : "", zMeasures,
            (what & RESULT_TEXT) ? "p_results: (" : "",
            (what & RESULT_TEXT) ? (zResults ? zResults : "") : "",
            (what & RESULT_TEXT) ? ")\n" : "",
            (what & RESULT_MINNESOTA) ? "p_minnesota: (" : "",
            (what & RESULT_MINNESOTA) ? (zMinnesota ? zMinnesota : "") : "",
            (what & RESULT_MINNESOTA) ? ")\n" : "");
  pHead = openRecord(zStep, v_ecg_file);
  if( pHead==0 ) return 0;
  if( what & RESULT_MEASURES ){
    setMeasures(pHead, hr, pr, qrs, qt, qtc, pAxis, qrsAxis, tAxis, rv5, sv1);
  }
  if( what & RESULT_TEXT ) setTextIfGiven(pHead, ECG_NO_RESULT_ADVICE, zResults);
  if( what & RESULT_MINNESOTA ) setTextIfGiven(pHead, ECG_NO_RESULT_MINNESOTA, zMinnesota);
  return closeRecord(pHead, v_ecg_file);
}

int c_vecg_process_step_3(const char *v_ecg_file, int p_hr, int p_pr, int p_qrs, int p_qt,
                          int p_qtc, int p_p_axis, int p_qrs_axis, int p_t_axis,
                          float p_r_v5, float p_s_v1, const char *p_results,
                          const char *p_minnesota){
  return saveResults(__func__, RESULT_MEASURES|RESULT_TEXT|RESULT_MINNESOTA, v_ecg_file,
                     p_hr, p_pr, p_qrs, p_qt, p_qtc, p_p_axis, p_qrs_axis, p_t_axis,
                     p_r_v5, p_s_v1, p_results, p_minnesota);
}

int c_vecg_process_step_3_1(const char *v_ecg_file, int p_hr, int p_pr, int p_qrs, int p_qt,
                            int p_qtc, int p_p_axis, int p_qrs_axis, int p_t_axis,
                            float p_r_v5, float p_s_v1, const char *p_minnesota){
  return saveResults(__func__, RESULT_MEASURES|RESULT_MINNESOTA, v_ecg_file,
                     p_hr, p_pr, p_qrs, p_qt, p_qtc, p_p_axis, p_qrs_axis, p_t_axis,
                     p_r_v5, p_s_v1, 0, p_minnesota);
}

int c_vecg_process_step_3_2(const char *v_ecg_file, const char *p_results){
  return saveResults(__func__, RESULT_TEXT, v_ecg_file,
                     0, 0, 0, 0, 0, 0, 0, 0, 0.f, 0.f, p_results, 0);
}

int c_vecg_process_step_3_3(const char *v_ecg_file, int p_hr, int p_pr, int p_qrs, int p_qt,
                            int p_qtc, int p_p_axis, int p_qrs_axis, int p_t_axis,
                            float p_r_v5, float p_s_v1, const char *p_results){
  return saveResults(__func__, RESULT_MEASURES|RESULT_TEXT, v_ecg_file,
                     p_hr, p_pr, p_qrs, p_qt, p_qtc, p_p_axis, p_qrs_axis, p_t_axis,
                     p_r_v5, p_s_v1, p_results, 0);
}

int c_vecg_process_step_3_4(const char *v_ecg_file, int p_hr, int p_pr, int p_qrs, int p_qt,
                            int p_qtc, int p_p_axis, int p_qrs_axis, int p_t_axis,
                            float p_r_v5, float p_s_v1){
  return saveResults(__func__, RESULT_MEASURES, v_ecg_file,
                     p_hr, p_pr, p_qrs, p_qt, p_qtc, p_p_axis, p_qrs_axis, p_t_axis,
                     p_r_v5, p_s_v1, 0, 0);
}

int c_vecg_process_step_4(const char *v_ecg_file, float p_speed, float p_gain,
                          float p_chest_gain, int p_auto_gain, const char *p_layout,
                          int p_position){
  ecg_head_t *pHead;
  ECG_INFO("c_vecg_process_step_4: \n v_ecg_file: (%s)\np_speed: %0.3lf\np_gain: %0.3lf\n"
           "p_chest_gain: %0.3lf\np_auto_gain: %d\np_layout: (%s)\np_position: %d\n",
           v_ecg_file ? v_ecg_file : "", (double)p_speed, (double)p_gain, (double)p_chest_gain,
           p_auto_gain, p_layout ? p_layout : "", p_position);
  pHead = openRecord(__func__, v_ecg_file);
  if( pHead==0 ) return 0;
  ecg_set_float(pHead, ECG_NO_BASE_SPEED, p_speed);
  ecg_set_float(pHead, ECG_NO_BASE_GAIN, p_gain);
  ecg_set_float(pHead, ECG_NO_BASE_CHEST_GAIN, p_chest_gain);
  ecg_set_int(pHead, ECG_NO_BASE_AUTO_GAIN, p_auto_gain);
  setTextIfGiven(pHead, ECG_NO_BASE_LAYOUT, p_layout);
  ecg_set_int(pHead, ECG_NO_BASE_POSITION, p_position);
  return closeRecord(pHead, v_ecg_file);
}

int c_vecg_process_step_5(const char *v_ecg_file, int p_278, int p_single_rhythm,
                          int p_three_rhythm_1, int p_three_rhythm_2, int p_three_rhythm_3,
                          int p_299, int p_pace){
  ecg_head_t *pHead = openRecord(__func__, v_ecg_file);
  if( pHead==0 ) return 0;
  ecg_set_int(pHead, ECG_NO_BASE_278, p_278);
  ecg_set_int(pHead, ECG_NO_BASE_SINGLE_RHYTHM, p_single_rhythm);
  ecg_set_int(pHead, ECG_NO_BASE_THREE_RHYTHM_1, p_three_rhythm_1);
  ecg_set_int(pHead, ECG_NO_BASE_THREE_RHYTHM_2, p_three_rhythm_2);
  ecg_set_int(pHead, ECG_NO_BASE_THREE_RHYTHM_3, p_three_rhythm_3);
  ecg_set_int(pHead, ECG_NO_BASE_299, p_299);
  ecg_set_int(pHead, ECG_NO_BASE_PACE, p_pace);
  return closeRecord(pHead, v_ecg_file);
}

/* Repack nPoint 38-byte sample points to nLead lead values and the status
** word per sample. With 15 leads the right chest leads (V3R-V5R, positions
** 15-17) follow the twelve standard leads. A new buffer, null when memory
** runs out. */
static short *repackPoints(const short *pPoints, int nPoint, int nLead){
  short *pOut = (short *)malloc((size_t)nPoint*(size_t)(nLead + 1)*sizeof(short));
  int i, k;
  if( pOut==0 ) return 0;
  for(i=0; i<nPoint; i++){
    const short *pIn = pPoints + (size_t)i*ECG_SAMPLE_POINT_VALUES;
    short *pDst = pOut + (size_t)i*(nLead + 1);
    for(k=0; k<nLead; k++){
      pDst[k] = (nLead==15 && k>=12) ? pIn[k + 3] : pIn[k];
    }
    pDst[nLead] = pIn[ECG_SAMPLE_POINT_VALUES - 1];
  }
  return pOut;
}

/* The waveform block to store for a record of the given type: the caller's
** data itself, or for a resting ECG (type 0) given as 38-byte sample points
** a repacked copy. On success *ppBlock and *pnBlock describe the block and
** *ppRepacked is the copy to free (null when none); 0 after a message when
** the data does not fit the record. */
static int waveformBlock(const char *zStep, const char *v_ecg_file, ecg_head_t *pHead, int type,
                         int p_second_ms, const void *p_data, int p_size,
                         const void **ppBlock, int *pnBlock, short **ppRepacked){
  int nLead = 0, rate = 0, nPoint;
  long long expected;

  *ppBlock = p_data;
  *pnBlock = p_size;
  *ppRepacked = 0;
  if( type!=0 ) return 1;
  if( !ecg_get_int(pHead, ECG_NO_BASE_LEAD, &nLead)
   || !ecg_get_int(pHead, ECG_NO_BASE_SAMPLE_RATE, &rate) ){
    STEP_ERROR(zStep, "心电波形图数据缺少导联数和采样率！-- 联系Dastorn (%s) --- 流程异常!", v_ecg_file);
    return 0;
  }
  expected = (long long)((double)rate*(nLead + 1)*2*((double)p_second_ms/1000.0));
  /* A negative duration cannot describe any data. */
  if( expected>p_size || expected<0 ){
    STEP_ERROR(zStep, "心电波形图数据格式错误！-- 联系Kervish (%s) --- 流程异常!", v_ecg_file);
    return 0;
  }
  if( expected==p_size ) return 1;   /* packed samples, stored as given */

  nPoint = p_size/ECG_SAMPLE_POINT_SIZE;
  /* The repacked points must cover the duration, and a sample point holds
  ** at most 18 leads. */
  if( nLead<1 || nLead>ECG_SAMPLE_POINT_VALUES - 1
   || (long long)nPoint*(nLead + 1)*2<expected ){
    STEP_ERROR(zStep, "心电波形图数据格式错误！-- 联系Kervish (%s) --- 流程异常!", v_ecg_file);
    return 0;
  }
  *ppRepacked = repackPoints((const short *)p_data, nPoint, nLead);
  if( *ppRepacked==0 ){
    STEP_ERROR(zStep, "申请空间失败! (%d)", nPoint);
    return 0;
  }
  *ppBlock = *ppRepacked;
  *pnBlock = (int)expected;
  return 1;
}

/* Set the waveform block and the tags that describe it. A failed set marks
** the container, so the write that follows refuses it. */
static void storeWaveform(ecg_head_t *pHead, const void *pBlock, int nBlock, int p_second_ms,
                          int p_lead_system, const char *p_lead_names){
  ecg_setopt(pHead, ECG_NO_WAVEFORM_DATA, pBlock, nBlock);
  ecg_set_int(pHead, ECG_NO_BASE_SECOND, p_second_ms);
  ecg_set_int(pHead, ECG_NO_WAVEFORM_SIZE, nBlock);
  ecg_set_int(pHead, ECG_NO_BASE_LEAD_SYSTEM, p_lead_system);
  if( p_lead_system!=0 ) dropTag(pHead, ECG_NO_RESULT_ADVICE);
  if( p_lead_names ){
    if( p_lead_system==8 ) ecg_setopt(pHead, ECG_NO_BASE_LEAD_NAME, p_lead_names, ECG_LEAD_NAME_SIZE);
    else printf("p_lead_system:%d\n", p_lead_system);
  }
}

/* Set the suggested limb and chest gains of the caller's 38-byte sample
** points and switch automatic gain on. */
static void storeSuggestedGain(const char *zStep, ecg_head_t *pHead, const void *p_data, int p_size){
  char zLayout[64];
  char zGain[GAIN_TEXT_SIZE];
  float limb = 10.f, chest = 10.f;
  int rowMm, n;
  if( !ecg_get_text(pHead, ECG_NO_BASE_LAYOUT, zLayout, sizeof(zLayout)) ){
    /* Kept on purpose: "6*2" is not a layout name (the table says "6x2"),
    ** so a record without a layout gets the default row height of 18 mm
    ** and the unmatched-layout diagnostic, as it always has. */
    strcpy(zLayout, "6*2");
  }
  rowMm = get_waveform_ratio_mm(zLayout);
  get_suggested_gain_copy((const short *)p_data, p_size/ECG_SAMPLE_POINT_SIZE, rowMm, zGain);
  STEP_INFO(zStep, "波形占比:(%d), 计算后的增益:(%s)", rowMm, zGain);
  n = sscanf(zGain, "%f,%f", &limb, &chest);
  if( n<1 ) limb = 10.f;
  if( n<2 ) chest = 10.f;
  ecg_set_float(pHead, ECG_NO_BASE_GAIN, limb);
  ecg_set_float(pHead, ECG_NO_BASE_CHEST_GAIN, chest);
  ecg_set_int(pHead, ECG_NO_BASE_AUTO_GAIN, 1);
}

/* The body of both waveform steps. */
static int saveWaveform(const char *zStep, const char *v_ecg_file, int p_second_ms,
                        const void *p_data, int p_size, int p_lead_system,
                        const char *p_lead_names, int withGain){
  ecg_head_t *pHead;
  const void *pBlock;            /* what is stored as the waveform */
  int nBlock;
  short *pRepacked;
  int type = -1;
  int ok;

  if( !recordExists(zStep, v_ecg_file) ) return 0;
  if( p_data==0 || p_size<=0 ){
    STEP_ERROR(zStep, "心电波形图数据是空数据！ (%s) --- 流程异常!", v_ecg_file);
    return 0;
  }
  pHead = ecg_load(v_ecg_file);
  if( pHead==0 ) return 0;
  if( withGain ) ecg_print(pHead);

  if( !ecg_get_int(pHead, ECG_NO_BASE_TYPE, &type) ) type = -1;
  if( !waveformBlock(zStep, v_ecg_file, pHead, type, p_second_ms, p_data, p_size,
                     &pBlock, &nBlock, &pRepacked) ){
    ecg_free(pHead);
    return 0;
  }
  storeWaveform(pHead, pBlock, nBlock, p_second_ms, p_lead_system, p_lead_names);
  if( withGain && type==0 ) storeSuggestedGain(zStep, pHead, p_data, p_size);

  ok = closeRecord(pHead, v_ecg_file);
  free(pRepacked);
  return ok;
}

int c_vecg_process_step_end(const char *v_ecg_file, int p_second_ms, const void *p_data,
                            int p_size, int p_lead_system, const char *p_lead_names){
  return saveWaveform(__func__, v_ecg_file, p_second_ms, p_data, p_size,
                      p_lead_system, p_lead_names, 0);
}

int c_vecg_process_step_end_auto(const char *v_ecg_file, int p_second_ms, const void *p_data,
                                 int p_size, int p_lead_system, const char *p_lead_names){
  return saveWaveform(__func__, v_ecg_file, p_second_ms, p_data, p_size,
                      p_lead_system, p_lead_names, 1);
}
