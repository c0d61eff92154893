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

/* The first stage of the conditioning, a low-pass filter with memory shared
** by both detectors and the streaming heart-rate detector: returns the
** filter output scaled down by 256, as a signed 16-bit value. */
int16_t qrs_lowpass(int16_t x);

/* The whole conditioning chain for one sample: low-pass, slope, square and
** 32-sample moving-window integration. Returns the integrated value, at most
** 32,400. The memory carries over from call to call and is never reset. */
int16_t qrs_condition(int16_t x);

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
