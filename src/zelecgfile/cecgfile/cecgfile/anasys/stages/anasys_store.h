/*
** The working store of the analysis: one static instance that every stage
** of an analysis reads and writes. Internal to the library (and its tests).
**
** Beat tables are indexed [lead][beat]: lead 0-11 in the order I, II, III,
** aVR, aVL, aVF, V1-V6, beat 0-49. Positions are sample indices at 1000 Hz
** (so also milliseconds), raw values microvolts, float amplitudes millivolts.
*/
#ifndef ANASYS_ANASYS_STORE_H
#define ANASYS_ANASYS_STORE_H

#include "ecg_anasys.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ANA_LEAD_I    0
#define ANA_LEAD_II   1
#define ANA_LEAD_III  2
#define ANA_LEAD_AVF  5
#define ANA_LEAD_V1   6
#define ANA_LEAD_V5   10
#define ANA_LEAD_V6   11

#define ANA_STMT_SLOTS 300
#define ANA_CODE_SLOTS 100
#define ANA_DEBUG_SLOTS 100

typedef struct anasys_store_t {
  /* Input, de-interleaved: one row per lead. */
  int32_t lead_signal[ECG_ANA_LEADS][ECG_ANA_SAMPLES];
  /* Moving-window integral of the lead under detection (index = sample - start). */
  int32_t integrated_signal[ECG_ANA_SAMPLES];

  /* Detector results. */
  int32_t r_count;        /* R peaks of the lead last detected, at most 49 */
  uint16_t rr_average;    /* mean RR of the last rhythm lead, ms; 0 = none */
  uint16_t hr;            /* beats per minute */
  uint16_t r_peak[ECG_ANA_LEADS][ECG_ANA_BEATS];
  int32_t r_value[ECG_ANA_LEADS][ECG_ANA_BEATS];
  int32_t rr_interval[ECG_ANA_LEADS][ECG_ANA_BEATS];

  /* Per-beat wave measurement. */
  uint16_t qrs_onset[ECG_ANA_LEADS][ECG_ANA_BEATS];
  uint16_t q_peak[ECG_ANA_LEADS][ECG_ANA_BEATS];
  uint16_t q_width[ECG_ANA_LEADS][ECG_ANA_BEATS];
  uint16_t p_peak[ECG_ANA_LEADS][ECG_ANA_BEATS];
  uint16_t p_onset[ECG_ANA_LEADS][ECG_ANA_BEATS];
  uint16_t r_width[ECG_ANA_LEADS][ECG_ANA_BEATS];
  uint16_t qrs_offset[ECG_ANA_LEADS][ECG_ANA_BEATS];
  uint16_t s_peak[ECG_ANA_LEADS][ECG_ANA_BEATS];
  uint16_t s_width[ECG_ANA_LEADS][ECG_ANA_BEATS];
  uint16_t t_peak[ECG_ANA_LEADS][ECG_ANA_BEATS];
  uint16_t t_offset[ECG_ANA_LEADS][ECG_ANA_BEATS];
  uint16_t qrs_width[ECG_ANA_LEADS][ECG_ANA_BEATS];
  int32_t pr_interval[ECG_ANA_LEADS][ECG_ANA_BEATS];
  int32_t qt_interval[ECG_ANA_LEADS][ECG_ANA_BEATS];
  float q_amp[ECG_ANA_LEADS][ECG_ANA_BEATS];
  float r_amp[ECG_ANA_LEADS][ECG_ANA_BEATS];
  float s_amp[ECG_ANA_LEADS][ECG_ANA_BEATS];
  float qrs_amp[ECG_ANA_LEADS][ECG_ANA_BEATS];
  float p_amp[ECG_ANA_LEADS][ECG_ANA_BEATS];
  float t_amp[ECG_ANA_LEADS][ECG_ANA_BEATS];
  float st_j[ECG_ANA_LEADS][ECG_ANA_BEATS];
  float st_mid[ECG_ANA_LEADS][ECG_ANA_BEATS];
  float st_end[ECG_ANA_LEADS][ECG_ANA_BEATS];
  float t_height[ECG_ANA_LEADS][ECG_ANA_BEATS];
  float rs_diff[ECG_ANA_LEADS][ECG_ANA_BEATS];

  /* The beat of each lead that the statement rules read (ana_typical_beats);
  ** 1 until the interpretation chooses. */
  uint8_t typical_beat[ECG_ANA_LEADS];

  /* Global measurements. */
  uint16_t qrs, pr, qt, qtc;         /* ms */
  int32_t p_axis, t_axis, qrs_axis;  /* degrees */
  float rv5, sv1;                    /* mV */

  /* Interpretation: statement list and flags. */
  uint16_t stmt_list[ANA_STMT_SLOTS];
  int32_t stmt_count;                /* index of the next slot */
  unsigned char arrhythmia_flag;
  unsigned char rt_product_flag;
  unsigned char v1_flag_a;
  unsigned char v1_flag_b;
  unsigned char anterior_q_flag;
  unsigned char lateral_q_flag;
  unsigned char q_wave_flag;
  unsigned char broad_qrs_flag;
  unsigned char t_inv_anterior_flag;
  unsigned char t_inv_lateral_flag;
  unsigned char t_deep_lateral_flag;

  /* Code classification. */
  int32_t code_list[ANA_CODE_SLOTS];
  int32_t code_count;                /* index of the next slot */

  /* Must stay zero: the measurement and the interpretation assert it. */
  int32_t debug_001[ANA_DEBUG_SLOTS];
  int32_t debug_002[ANA_DEBUG_SLOTS];
} anasys_store_t;

/* The beat of lead L that the statement rules read. */
#define ANA_TYPICAL(L) (g_ana.typical_beat[(L)])

/* The one working store of the process. */
extern anasys_store_t g_ana;

/* Clear every table, list, global result and flag of the store for a new
** analysis, and the streaming detector's overdue flag. (The detectors keep
** no filter memory between calls: each lead's conditioning starts at rest.) */
void anasys_store_reset(void);

/* An assertion that stays active in release builds: a broken invariant of
** the library stops the process with the expression's text. */
void anasys_assert_fail(const char *zExpr, const char *zFile, int line);
#define ANA_ASSERT(e) ((e) ? (void)0 : anasys_assert_fail(#e, "ecg_anasys", __LINE__))

/* Check that debug_001 and debug_002 are all zero, as the measurement and
** the interpretation require; nothing writes them, so this never fires. */
void anasys_check_debug(void);

#ifdef __cplusplus
}
#endif

#endif /* ANASYS_ANASYS_STORE_H */
