/*
** The save steps that build a record file from an acquisition.
**
** Every step but the first loads the existing file, sets or removes a group
** of tags and writes the whole file back. A null or empty text argument
** leaves its tag as it is. Each step returns 1 when the file was written and
** 0 when it was not (missing file, load failure, bad data, failed write); the
** reason is printed as a diagnostic.
*/
#ifndef CECGFILE_VECG_SAVE_PROCESS_H
#define CECGFILE_VECG_SAVE_PROCESS_H

#include "common.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Create or update the file: patient id, version, type, time, lead count,
** sample rate 1000 and the three filter settings. */
int c_vecg_process_step_1(const char *v_ecg_file, const char *p_id, const char *p_version,
                          int p_type, int p_lead, float p_baseline, int p_myoelect,
                          int p_frequency);

/* Patient data. A birthday (null for none) sets the age when it lies in
** 0-120; an explicit age with unit 'Y', 'M' or 'D' (either case) overrides it. */
int c_vecg_process_step_2(const char *v_ecg_file, const char *p_id, const char *p_name,
                          char p_gender, const ecg_time_t *p_birthday, int p_weight,
                          int p_height, int p_age, char p_age_unit, char p_race,
                          int p_drug1, int p_drug2, int p_cdrug1, int p_cdrug2,
                          const char *p_qtc_type);

/* Department and bed number. */
int c_vecg_process_step_2_1(const char *v_ecg_file, const char *p_departments,
                            const char *p_bed_number);

/* Department, bed number, operator id and department id; then dumps the record. */
int c_vecg_process_step_2_1_1(const char *v_ecg_file, const char *p_departments,
                              const char *p_bed_number, const char *p_operator_id,
                              const char *p_departments_id);

/* Custom item name and content. */
int c_vecg_process_step_2_3(const char *v_ecg_file, const char *p_custom_type,
                            const char *p_custom_data);

/* Measurements, diagnosis text and Minnesota codes. */
int c_vecg_process_step_3(const char *v_ecg_file, int p_hr, int p_pr, int p_qrs, int p_qt,
                          int p_qtc, int p_p_axis, int p_qrs_axis, int p_t_axis,
                          float p_r_v5, float p_s_v1, const char *p_results,
                          const char *p_minnesota);
int c_vecg_process_step_3_1(const char *v_ecg_file, int p_hr, int p_pr, int p_qrs, int p_qt,
                            int p_qtc, int p_p_axis, int p_qrs_axis, int p_t_axis,
                            float p_r_v5, float p_s_v1, const char *p_minnesota);
int c_vecg_process_step_3_2(const char *v_ecg_file, const char *p_results);
int c_vecg_process_step_3_3(const char *v_ecg_file, int p_hr, int p_pr, int p_qrs, int p_qt,
                            int p_qtc, int p_p_axis, int p_qrs_axis, int p_t_axis,
                            float p_r_v5, float p_s_v1, const char *p_results);
int c_vecg_process_step_3_4(const char *v_ecg_file, int p_hr, int p_pr, int p_qrs, int p_qt,
                            int p_qtc, int p_p_axis, int p_qrs_axis, int p_t_axis,
                            float p_r_v5, float p_s_v1);

/* Display settings: paper speed, limb and chest gain, automatic gain flag,
** layout name and display position in ms. */
int c_vecg_process_step_4(const char *v_ecg_file, float p_speed, float p_gain,
                          float p_chest_gain, int p_auto_gain, const char *p_layout,
                          int p_position);

/* Tags 278, 279, 280, 281, 298, 299 and 264 from the seven values in this order. */
int c_vecg_process_step_5(const char *v_ecg_file, int p_278, int p_single_rhythm,
                          int p_three_rhythm_1, int p_three_rhythm_2, int p_three_rhythm_3,
                          int p_299, int p_pace);

/* The waveform. p_data holds either packed samples (lead count + 1 values
** each, exactly the size the duration asks for) or 38-byte sample points,
** which are repacked. p_lead_names is 60 bytes or null; it is kept only with
** lead system 8. */
int c_vecg_process_step_end(const char *v_ecg_file, int p_second_ms, const void *p_data,
                            int p_size, int p_lead_system, const char *p_lead_names);

/* As c_vecg_process_step_end, and for a resting ECG also stores the
** suggested gains computed from the caller's 38-byte sample points. */
int c_vecg_process_step_end_auto(const char *v_ecg_file, int p_second_ms, const void *p_data,
                                 int p_size, int p_lead_system, const char *p_lead_names);

#ifdef __cplusplus
}
#endif

#endif /* CECGFILE_VECG_SAVE_PROCESS_H */
