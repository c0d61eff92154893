/*
** Sample conditioning and QRS detection of one lead, and the index searches
** that every analysis stage uses. Internal to the library (and its tests);
** get_rwave_position is declared in ecg_anasys.h.
*/
#ifndef ANASYS_QRS_DETECT_H
#define ANASYS_QRS_DETECT_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define QRS_LP_TAPS    33     /* low-pass inputs x[n] .. x[n-32] */
#define QRS_INT_WINDOW 32     /* moving-window integration length */

/* The memory of the conditioning chain. Each detector call keeps its own,
** started at rest on its first sample, so its positions depend on its data
** alone; the streaming heart-rate detector keeps one for its low-pass. */
typedef struct qrs_filter_t {
  int32_t x[QRS_LP_TAPS];        /* low-pass inputs, ring */
  int xPos;                      /* slot of x[n] */
  int32_t y1, y2;                /* low-pass outputs y[n-1], y[n-2] (unscaled) */
  int32_t d[4];                  /* scaled low-pass results y[n-1] .. y[n-4] */
  int32_t ring[QRS_INT_WINDOW];  /* squared slopes */
  int ringPos;                   /* 0..31 */
  int32_t ringSum;               /* sum of ring */
} qrs_filter_t;

/* Put f at rest on the level x, as if x had always been its input: the
** next sample x gives a low-pass result x and an integrated value 0. A
** zeroed qrs_filter_t is at rest on 0. */
void qrs_filter_rest(qrs_filter_t *f, int16_t x);

/* The first stage of the conditioning, a low-pass filter with memory f:
** returns the filter output scaled down by 256, as a signed 16-bit value. */
int16_t qrs_lowpass(qrs_filter_t *f, int16_t x);

/* The whole conditioning chain for one sample with memory f: low-pass,
** slope, square and 32-sample moving-window integration. Returns the
** integrated value, at most 32,400. */
int16_t qrs_condition(qrs_filter_t *f, int16_t x);

/* Index of the largest (smallest) value of values[from..min(to, n-1)],
** ties going to the last index; from when from > to or from >= n. The best
** value found so far is held as a signed 16-bit number. */
uint16_t argmax32(const int32_t *values, uint16_t from, uint16_t to, uint16_t n);
uint16_t argmin32(const int32_t *values, uint16_t from, uint16_t to, uint16_t n);

/* Index of the largest (smallest) value of values[from..to], ties to the
** last index; from when from > to. The indices are plain ints: the callers
** search leads of any length, also beyond 65,535 samples. */
int argmax16(const int16_t *values, int from, int to);
int argmin16(const int16_t *values, int from, int to);

/* The R peak on a lead row (ECG_ANA_SAMPLES long) of the complex with
** onset j (51 .. ECG_ANA_SAMPLES-1): the larger of the maxima before and
** after the trough of j-50 .. j+50, unless the value 30 samples on stands
** at least as high. -1 when none. The detector places every R so. */
int qrs_r_peak(const int32_t *row, int j);

/* Detect the R peaks of row `lead` of the lead table over samples
** start..end-1 (at most up to sample 9,999) into the beat tables r_peak,
** r_value and rr_interval and the count r_count; leads I, II and V5 also set
** rr_average and hr. Returns 1 when detection ran, 0 when the lead had no
** usable integrated peak or, for the rhythm leads, fewer than two R peaks. */
int get_qrs_position(uint16_t start, uint16_t end, uint8_t lead);

#ifdef __cplusplus
}
#endif

#endif /* ANASYS_QRS_DETECT_H */
