/*
** Per-lead wave measurement: the delineation of every beat of a lead (QRS
** onset and offset, Q and S troughs, P and T waves, wave widths), the beat
** amplitudes and ST levels, the PR, QRS and QT intervals per beat, and the
** global PR, QRS, QT, QTc, axes, RV5 and SV1 (the median R amplitude of V5
** and S amplitude of V1 over their measured beats). Internal to the library
** (and its tests); the entries call measure_lead/measure_lead_6 of
** anasys_stages.h.
**
** Every delineation routine takes a lead row `values` of `count` samples
** (the analysis passes a row of the working store and 10,000), positions as
** unsigned 16-bit sample indices and hr in beats per minute. A routine that
** returns a position returns ANA_NO_POINT (65,535) when it has no result;
** the measurement then uses its fallback position. A position read outside
** 0 .. count-1 reads the nearest end sample of the row: positions derived
** near the ends (or wrapped below 0) never leave the lead's data.
*/
#ifndef ANASYS_WAVE_MEASURE_H
#define ANASYS_WAVE_MEASURE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ANA_NO_POINT 0xFFFF   /* a routine found no position */

/* QRS onset of the beat with R peak R: up to three turning points of the
** slope walking back from R (a turn that the signal undercuts by more than
** 2 uV within 10 ms is a wiggle on the rise and passed over); R - 15 on a
** flat stretch; else R - 3000/hr, or 0 when R is below 3000/hr.
** ANA_NO_POINT when hr is 0. */
uint16_t find_qrs_onset(const int32_t *values, int count, uint16_t R, uint16_t hr);

/* Width in ms of the Q wave whose trough is at Q: from the QRS onset to the
** sample after Q where the signal regains the onset level. 45 when R rises
** 40 uV or less above the onset; 0 when there is no real Q wave (trough
** shallower than 1/20 of the R height, onset or Q outside the row). */
uint16_t q_wave_width(const int32_t *values, int count, uint16_t R, uint16_t Q,
                      uint16_t onset);

/* P wave position (its peak, or trough when inverted) before the QRS onset
** `onset`, searched from 13200/hr but at most 250 ms before it. Without a
** clear P wave: onset - 3600/hr, else the window's largest sample (0 when
** the window is empty). ANA_NO_POINT when hr is 0. */
uint16_t find_p_peak(const int32_t *values, int count, uint16_t onset, uint16_t hr);

/* P onset of the P wave at P, for the QRS onset `onset`. ANA_NO_POINT when
** P is too early (below 9000/hr), outside the row or hr is 0. */
uint16_t find_p_onset(const int32_t *values, int count, uint16_t P, uint16_t hr,
                      uint16_t onset);

/* QRS end (J point) of the beat with R peak R and QRS onset `onset`.
** ANA_NO_POINT when hr is 0 or R + 9000/hr passes 10,000; R + 3000/hr (0
** beyond the row) when no point is found. */
uint16_t find_qrs_offset(const int32_t *values, int count, uint16_t R, uint16_t onset,
                         uint16_t hr);

/* Width in ms of the R wave at R between the level 2 ms before the onset and
** the J point J; 0 when an edge is not found or hr is 0. */
uint16_t r_wave_width(const int32_t *values, int count, uint16_t R, uint16_t hr,
                      uint16_t onset, uint16_t J);

/* Width in ms of the S wave with trough S before the J point J. 0 when the
** window starts before sample 0 or hr is 0; J itself when no edge is found. */
uint16_t s_wave_width(const int32_t *values, int count, uint16_t S, uint16_t hr,
                      uint16_t J);

/* T wave position (peak, or trough when inverted) after the J point J.
** ANA_NO_POINT when hr is 0 or the window passes sample 9,999. */
uint16_t find_t_peak(const int32_t *values, int count, uint16_t J, uint16_t hr);

/* T end of the T wave at T, for the QRS onset `onset`: where its slope
** levels out (not at a notch that the signal passes by more than 5 uV
** within 20 ms) or its extremum, by the QT each would give. ANA_NO_POINT
** when hr is 0 or the search window passes the row; T + 76 when nothing
** is found. */
uint16_t find_t_offset(const int32_t *values, int count, uint16_t onset, uint16_t T,
                       uint16_t hr);

/* The points of one beat of one lead (sample indices of its row). */
typedef struct BeatPoints {
  uint16_t on, p, po, j, t, te;   /* QRS onset, P peak and onset, J point, T peak and end */
} BeatPoints;

/* Delineate the beat with R peak R on a lead row of ECG_ANA_SAMPLES values
** at heart rate hr (not 0), as the analysis delineates every beat: each
** point found from the one before (find_qrs_onset, find_p_peak,
** find_p_onset, find_qrs_offset, find_t_peak, find_t_offset), a fixed
** distance at the rate standing in where a point is not found. */
void delineate_beat(const int32_t *values, uint16_t R, uint16_t hr, BeatPoints *bp);

/* Frontal axes in degrees (-180 .. 180) from leads I and III of the working
** store: P, T and QRS. Each lead's deflection is its median over the
** measured beats of lead I paired with those of lead III at the same R peak
** (a beat with a position outside the row left out); P and QRS by the
** peak points, T by the mean level over its search window after the J
** point. 0, the missing value, when no beat pairs up or the lead I term is
** 0, and for the T axis also when the T vector is shorter than 30 uV (a
** flat T has no direction). The
** angle uses 3.14 for pi, as the results that stored records hold were
** computed with it. */
int calc_p_axis(void);
int calc_t_axis(void);
int calc_qrs_axis(void);

/* The angle of the vector (i, y) in the frontal lead system, in whole
** degrees truncated toward zero: atan2(y, sqrt(3) i) * 180 / 3.14. */
int ana_axis_degrees(int y, int i);

#ifdef __cplusplus
}
#endif

#endif /* ANASYS_WAVE_MEASURE_H */
