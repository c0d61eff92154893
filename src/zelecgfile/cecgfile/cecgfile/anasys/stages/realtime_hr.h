/*
** The streaming heart-rate detector behind zel_ecg_realtime_hr: a
** sample-by-sample QRS detector with adaptive thresholds (rt_qrs_detect) and
** the rate keeper on top of it (rt_hr_step). Internal to the library (and
** its tests). Its timing constants are counted in samples.
*/
#ifndef ANASYS_REALTIME_HR_H
#define ANASYS_REALTIME_HR_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RT_QRS_FOUND 77   /* rt_qrs_detect: QRS found at the detection threshold */

/* Working state of rt_qrs_detect. Buffers of 8 keep their running sums. */
typedef struct rt_qrs_state_t {
  int32_t lpX[10];          /* second low-pass: inputs x[n-10] .. x[n-1], ring */
  int lpPos;                /* slot of x[n-10] */
  int32_t lpU1, lpU2;       /* its outputs u[n-1], u[n-2] (unscaled) */
  int32_t hpX[32];          /* high-pass: last 32 inputs, ring */
  int32_t hpSum;
  int hpPos;                /* slot of the next input */
  int32_t dX[4];            /* derivative: x[n-1] .. x[n-4] */
  int32_t winV[16];         /* window: last 16 values, ring */
  int32_t winSum;
  int winPos;
  int32_t pkMax;            /* peak detector: current maximum */
  int32_t pkSince;          /* samples since the maximum, 0 = not running */
  int32_t pkPrev;           /* previous input */
  int32_t held;             /* hold: held peak */
  int32_t holdCount;        /* samples left, 0 = nothing held */
  int32_t learnBlocks;      /* completed learning blocks, 0..8 */
  int32_t blockSamples;     /* samples in the current block, 0..199 */
  int32_t blockMax;         /* largest peak of the current block */
  int32_t qrsBuf[8], qrsSum; int qrsPos;
  int32_t noiseBuf[8], noiseSum; int noisePos;
  int32_t rrBuf[8], rrSum; int rrPos;
  int32_t threshold;        /* detection threshold */
  int32_t sbLimit;          /* search back after this many samples */
  int32_t count;            /* samples since the last QRS */
  int32_t sbPeak, sbPos;    /* search-back candidate and its distance */
} rt_qrs_state_t;

/* Working state of rt_hr_step. */
typedef struct rt_hr_state_t {
  uint16_t hr;              /* current rate, 0 = none */
  uint32_t lastBeat;        /* time of the last accepted beat */
  int32_t haveBeat;         /* lastBeat is a beat of this run, not a start value */
  int32_t intervals;        /* measured intervals in history, 0..4; no rate below 4 */
  uint32_t lastDetect;      /* time of the last detection */
  uint16_t history[4];      /* rates of the last four accepted intervals, oldest first */
  int32_t historySum;
  uint16_t sinceBeat;       /* samples since the last detection */
  uint32_t expectedBeat;    /* expected time of the next beat, 0 = none */
  int32_t overdue;          /* the expected beat did not come */
} rt_hr_state_t;

/* One sample x at time t (the caller's sample count). Returns 1 when a
** beat was detected at this sample, -1 otherwise. */
int rt_hr_step(int16_t x, uint32_t t);

/* The rate keeper alone: c is rt_qrs_detect's result for the sample at t. */
int rt_hr_update(int c, uint32_t t);

/* One sample of the QRS detector, or its reset when reset is non-zero (the
** sample is then ignored). Returns RT_QRS_FOUND for a QRS at the detection
** threshold, samples since the search-back peak + 61 for one found by
** search-back, 0 otherwise. */
int rt_qrs_detect(int x, int reset);

/* The detector's filter chain alone (low-pass, high-pass, derivative,
** magnitude, window): returns the window output for input x. */
int32_t rt_qrs_filter(int32_t x);

/* The detector's decision alone (peak detector, hold, learning, thresholds,
** search-back) on one window output p; result as rt_qrs_detect. */
int rt_qrs_decide(int32_t p);

/* Start the detector and the rate keeper afresh (learning again, no rate
** until four intervals are measured); the overdue flag stays. */
void rt_hr_restart(void);

/* Clear the overdue flag (the analysis reset does). */
void rt_hr_clear_overdue(void);

/* The states, for inspection. */
const rt_qrs_state_t *rt_qrs_state(void);
const rt_hr_state_t *rt_hr_state(void);

/* Put the rate keeper, the detector and zel_ecg_realtime_hr's sample counter
** back to their state at process start. For tests: the running system never
** does this. */
void rt_hr_reset_all(void);

#ifdef __cplusplus
}
#endif

#endif /* ANASYS_REALTIME_HR_H */
