/*
** The resting-ECG analysis library: the two analysis entries, the result
** record, the R-wave detector for one lead of any length and the streaming
** heart-rate detector.
**
** Every function here works on process-wide static state and is not
** re-entrant. Each takes the lock of anasys_lock.h for the length of the
** call, so an export thread never interleaves with the live display; a
** caller that reads the working store after a call, or chains calls that
** must not be split, holds the lock around the whole sequence.
*/
#ifndef ANASYS_ECG_ANASYS_H
#define ANASYS_ECG_ANASYS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ANASYS_PROJECT "analysis_lib"
#define ANASYS_VERSION "1.0.1"

#define ECG_ANA_LEADS        12      /* I, II, III, aVR, aVL, aVF, V1-V6 */
#define ECG_ANA_SAMPLES      10000   /* 10 s at 1000 samples per second */
#define ECG_ANA_BEATS        50      /* columns of every beat table */
#define ECG_ANA_FRAME_VALUES   13    /* 12-lead frame: 12 leads + status word */
#define ECG_ANA_FRAME_VALUES_6 7     /* 6-lead frame: 6 limb leads + status word */
#define ECG_DIA_LIST_SIZE    300     /* slots of dia.codes and dia.statements */

/* One input frame of the 12-lead entry: interleaved signed 16-bit values in
** microvolts, frames back to back with no header. The last value is the
** lead-status word, which the analysis ignores. */
typedef int16_t ecg_ana_frame_t[ECG_ANA_FRAME_VALUES];

/* The analysis result: 3652 bytes, fields in this order. */
typedef struct ecg_dia_t {
  int32_t seconds;     /* length of the input in whole seconds */
  int32_t hr;          /* beats per minute, 0 when no rhythm was found */
  int32_t qrs;         /* QRS duration, ms */
  int32_t pr;          /* PR interval, ms */
  int32_t qt;          /* QT interval, ms */
  int32_t qtc;         /* corrected QT, ms */
  int32_t p_axis;      /* degrees */
  int32_t t_axis;      /* degrees */
  int32_t qrs_axis;    /* degrees */
  float rv5;           /* R amplitude in V5, mV */
  float sv1;           /* S amplitude in V1, mV */
  int32_t codes[ECG_DIA_LIST_SIZE];       /* classification codes, 0-terminated */
  int32_t statements[ECG_DIA_LIST_SIZE];  /* statement numbers, 0-terminated */
  int32_t r_count;     /* R peaks of the last lead detected */
  uint16_t rr;         /* mean RR interval, ms; 0 when no rhythm was found */
  uint16_t r_peak_table[ECG_ANA_LEADS][ECG_ANA_BEATS]; /* R positions, 0 = none */
} ecg_dia_t;

#define ECG_DIA_SIZE 3652

/* Analyse 10 s of a 12-lead recording. frames holds words signed 16-bit
** values, 13 per frame (I, II, III, aVR, aVL, aVF, V1-V6, status word); the
** first 10,000 frames are analysed, and a shorter input leaves the missing
** samples at zero (it is never read beyond words). dia must not be null; it
** is cleared and filled. Returns 0. */
int zel_ecg_analysis_data(const int16_t *frames, int words, ecg_dia_t *dia);

/* Analyse the six limb leads of a 6-lead recording: 7 values per frame (I,
** II, III, aVR, aVL, aVF, status word). An input of 10 whole seconds or more
** is cut to its last whole 10 s; a shorter one is used whole and the rest of
** each lead stays zero. dia must not be null. Returns 0. */
int zel_ecg_analysis_data_6_lead(const int16_t *frames, int words, ecg_dia_t *dia);

/* Find the R waves of one lead of count samples at 1000 Hz (microvolts).
** The positions depend on the data alone: every call starts its filters at
** rest on the first sample, whatever ran before (the same lead always gives
** the same positions, in any caller).
** On success returns 1 and hands out two arrays allocated with malloc, one
** entry per QRS complex found: *r_positions the R positions (sample indices,
** from index 0, zero-filled behind the last valid one) and *rr_intervals the
** differences of neighbouring positions; the caller frees them. A null
** r_positions or rr_intervals makes the function free that array itself.
** *rcount (when rcount is not null) receives the number of complexes and
** *rr_average the mean RR in samples. Returns 0 when data is null, count < 1,
** no threshold can be set (no array, no output) or fewer than two R peaks
** were found (*rcount and *rr_average written, no array handed out). */
int get_rwave_position(const int16_t *data, int count, int **r_positions,
                       int **rr_intervals, int *rcount, int *rr_average);

/* Feed one lead-II sample (microvolts, 1000 samples per second) to the
** streaming beat detector. *beat (when beat is not null) receives 1 when a
** beat was detected at this sample and -1 otherwise. Returns the current
** heart rate in beats per minute: the mean of the last four beat-to-beat
** rates, 0 while fewer than four intervals are measured (after a start, a
** restart, 2.4 s without a beat or a sample beyond +-5000 uV). */
int zel_ecg_realtime_hr(int16_t sample, int *beat);

/* Start the streaming beat detector afresh, as for a new signal: it learns
** its thresholds again and gives no rate until four intervals are measured.
** Call it when a device starts streaming. */
void zel_ecg_realtime_hr_restart(void);

#ifdef __cplusplus
}
#endif

#endif /* ANASYS_ECG_ANASYS_H */
