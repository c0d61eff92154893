/*
** Tag numbers of the ECG record file, grouped by their high byte.
*/
#ifndef CECGFILE_ECGTAGS_H
#define CECGFILE_ECGTAGS_H

/* Machine (0x00xx) */
#define ECG_NO_MACHINE_TYPE            0x0002  /* int32: 1-8 Orvo models, else this workstation */
#define ECG_NO_MACHINE_VERSION         0x0003  /* text */
#define ECG_NO_MACHINE_TIME            0x0004  /* text */

/* File and display settings (0x01xx) */
#define ECG_NO_BASE_SN                 0x0101  /* text */
#define ECG_NO_BASE_VERSION            0x0102  /* text, "0.3" */
#define ECG_NO_BASE_TYPE               0x0103  /* int32, examination type 0-7 */
#define ECG_NO_BASE_TIME               0x0104  /* time */
#define ECG_NO_BASE_LEAD               0x0105  /* int32: 6, 12, 15 or 18 */
#define ECG_NO_BASE_SAMPLE_RATE        0x0106  /* int32, 1000 */
#define ECG_NO_BASE_SECOND             0x0107  /* int32, duration in ms */
#define ECG_NO_BASE_PACE               0x0108  /* int32 */
#define ECG_NO_BASE_LEAD_SYSTEM        0x0109  /* int32, lead system 0-8 */
#define ECG_NO_BASE_LEAD_NAME          0x010A  /* names: 12 x 5 bytes */
#define ECG_NO_CUSTOM_TYPE             0x0110  /* text */
#define ECG_NO_CUSTOM_DATA             0x0111  /* text */
#define ECG_NO_BASE_SPEED              0x0112  /* float, mm/s */
#define ECG_NO_BASE_GAIN               0x0113  /* float, limb gain mm/mV */
#define ECG_NO_BASE_LAYOUT             0x0114  /* text, report layout name */
#define ECG_NO_BASE_POSITION           0x0115  /* int32, display start in ms */
#define ECG_NO_BASE_278                0x0116  /* int32, no meaning attached */
#define ECG_NO_BASE_SINGLE_RHYTHM      0x0117  /* int32 */
#define ECG_NO_BASE_THREE_RHYTHM_1     0x0118  /* int32 */
#define ECG_NO_BASE_THREE_RHYTHM_2     0x0119  /* int32 */
#define ECG_NO_BASE_THREE_RHYTHM_3     0x012A  /* int32 */
#define ECG_NO_BASE_299                0x012B  /* int32, no meaning attached */
#define ECG_NO_BASE_AUTO_GAIN          0x012C  /* int32 */
#define ECG_NO_BASE_CHEST_GAIN         0x012D  /* float, chest gain mm/mV */

/* Patient (0x02xx) */
#define ECG_NO_PATIENT_ID              0x0201  /* text */
#define ECG_NO_PATIENT_NAME            0x0202  /* text */
#define ECG_NO_PATIENT_GENDER          0x0203  /* char 'M', 'F' */
#define ECG_NO_PATIENT_BIRTHDAY        0x0204  /* time */
#define ECG_NO_PATIENT_WEIGHT          0x0205  /* int32, kg */
#define ECG_NO_PATIENT_HEIGHT          0x0206  /* int32 */
#define ECG_NO_PATIENT_AGE             0x0207  /* int32, 0-120 */
#define ECG_NO_PATIENT_AGE_UNIT        0x0208  /* char 'Y', 'M', 'D' */
#define ECG_NO_PATIENT_RACE            0x0209  /* char */
#define ECG_NO_PATIENT_DRUG1           0x020A  /* int32 */
#define ECG_NO_PATIENT_DRUG2           0x020B  /* int32 */
#define ECG_NO_PATIENT_CDRUG1          0x020C  /* int32 */
#define ECG_NO_PATIENT_CDRUG2          0x020D  /* int32 */
#define ECG_NO_PATIENT_QTC_TYPE        0x020E  /* text */
#define ECG_NO_PATIENT_DEPARTMENTS     0x020F  /* text */
#define ECG_NO_PATIENT_BED_NUMBER      0x0210  /* text */
#define ECG_NO_PATIENT_OPERATOR_ID     0x0211  /* text */
#define ECG_NO_PATIENT_DEPARTMENTS_ID  0x0212  /* text */

/* Doctors (0x03xx) */
#define ECG_NO_DOCTOR_REFERRING        0x0301  /* text */

/* Filters (0x04xx) */
#define ECG_NO_FILTER_BASELINE         0x0401  /* float, Hz */
#define ECG_NO_FILTER_MYOELECT         0x0402  /* int32, Hz, 0 off */
#define ECG_NO_FILTER_FREQUENCY        0x0403  /* int32: 0, 50, 60 */

/* Measurements (0x05xx) */
#define ECG_NO_MEASURE_HR              0x0501  /* int32, bpm */
#define ECG_NO_MEASURE_PR              0x0502  /* int32, ms */
#define ECG_NO_MEASURE_QRS             0x0503  /* int32, ms */
#define ECG_NO_MEASURE_QT              0x0504  /* int32, ms */
#define ECG_NO_MEASURE_QTC             0x0505  /* int32, ms */
#define ECG_NO_MEASURE_P_AXIS          0x0506  /* int32, degrees */
#define ECG_NO_MEASURE_QRS_AXIS        0x0507  /* int32, degrees */
#define ECG_NO_MEASURE_T_AXIS          0x0508  /* int32, degrees */
#define ECG_NO_MEASURE_R_V5            0x0509  /* float, mV */
#define ECG_NO_MEASURE_S_V1            0x050A  /* float, mV */
#define ECG_NO_MEASURE_ST_MATRIX       0x050C  /* text */
#define ECG_NO_MEASURE_ST_RESULT       0x050D  /* text */
#define ECG_NO_MEASURE_P_DURATION      0x050E  /* int32, ms */
#define ECG_NO_MEASURE_1295            0x050F  /* text, median-beat template position */

/* Results (0x06xx) */
#define ECG_NO_RESULT_MINNESOTA        0x0601  /* text */
#define ECG_NO_RESULT_NUMBER           0x0602  /* text */
#define ECG_NO_RESULT_ADVICE           0x0603  /* text, diagnosis */

/* Waveform (0x07xx) */
#define ECG_NO_WAVEFORM_DATA           0x0701  /* interleaved int16, lead count + 1 per sample */
#define ECG_NO_WAVEFORM_SIZE           0x0702  /* int32, bytes of the waveform block */

/* QT dispersion (0x0Cxx) */
#define ECG_NO_QTD_QRS_ONSET           0x0C01  /* int32 x lead count */
#define ECG_NO_QTD_T_END               0x0C02  /* int32 x lead count */
#define ECG_NO_QTD_PARAMETER           0x0C03  /* ecg_qtd_t */

/* Other (0x0Exx) */
#define ECG_NO_3585                    0x0E01  /* int32, no meaning attached */

/* Sizes of the fixed blocks. */
#define ECG_LEAD_NAME_SIZE     60    /* twelve labels of 5 bytes */
#define ECG_LEAD_LABEL_SIZE    5
#define ECG_QTD_PARAMETER_SIZE 72

/* One acquisition time point: 18 lead values and the lead-status word. */
#define ECG_SAMPLE_POINT_VALUES 19
#define ECG_SAMPLE_POINT_SIZE   38

/* The QT-dispersion parameter block, 72 bytes as stored. */
#pragma pack(push, 4)
typedef struct ecg_qtd_t {
  int QT_RR, QT_max, QT_min, QTd, QTc_max, QTc_min, QTcd, AdQTd;
  double QTdr, SDQT, CQTd, SDQTc, CQTcd;
} ecg_qtd_t;
#pragma pack(pop)

#endif /* CECGFILE_ECGTAGS_H */
