/*
** Rhythm and morphology tests that the interpretation asks before applying
** its statement rules: irregular RR intervals, sinus P waves, two PR/RR
** patterns, the lead-V1 rhythm and R' tests and the axis score. Internal to
** the library (and its tests).
**
** They read the working store (r_count, rr_average, hr) and the rows the
** caller passes. A count of entries is taken over the first r_count entries
** of the row given, r_count being that of the last detected lead (V6, or aVF
** in the 6-lead analysis), not of the row's own lead. Amplitudes are mV;
** their thresholds are compared in double precision, wider than the float
** amplitudes, so an amplitude of exactly 0.05f is above the limit 0.05.
*/
#ifndef ANASYS_RHYTHM_TESTS_H
#define ANASYS_RHYTHM_TESTS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* 1 when the RR row rr (50 entries) is irregular: among its n positive
** entries (first r_count), one neighbour difference above 80 ms with 2 to 4
** intervals, two with 5 or more. Writes a diagnostic block when irregular. */
int get_arrhythmia(const int32_t *rr);

/* 1 for a sinus P wave: P in aVR (a) at most 0.05 mV, P in II (b) above
** -0.05 mV, and the first two (one) RR differences at most 80 ms. pr is not
** used; n is the row's length (50). */
int sinus_p_test(float a, float b, int pr, const int32_t *rr, int n);

/* The PR/RR patterns of the first `count` beats (the low 8 bits of r_count):
** pr and rr are rows of nPr and nRr entries (50). rrAverage is not used.
** Pattern a: a long RR after a lengthening PR above 250 ms. Pattern b: RR
** nearly constant and the longest PR no shorter than its neighbours less
** 4 ms. 0 when no RR entry is positive. */
int pr_pattern_test_a(const int32_t *pr, const int32_t *rr, uint8_t count,
                      uint16_t rrAverage, int nPr, int nRr);
int pr_pattern_test_b(const int32_t *pr, const int32_t *rr, uint8_t count,
                      uint16_t rrAverage, int nPr, int nRr);

/* 1 unless lead row v (n samples) shows a clear deflection before the QRS at
** R: a drop of 0.06 mV or more followed by 20 ms of steady rise of at least
** 0.05 mV. */
int v1_rhythm_test(const int32_t *v, uint16_t R, int n);

/* 1 when lead row v (n samples) shows an R' wave around the R peak at R;
** sets v1_flag_a (tall R' after a deep S) or v1_flag_b (smaller second
** wave) of the working store. The third argument is not used. */
int v1_rprime_test(uint16_t R, const int32_t *v, int unused, int n);

/* Score of an axis and five flags: one point each for an axis of 90, of
** -90 to -21 and of 111 to 270 (low 16 bits of axis), one when any flag is 1,
** and three when x < 0, y < 0.5 and z < 0.5. */
int axis_score(int axis, uint8_t f1, uint8_t f2, uint8_t f3, uint8_t f4, uint8_t f5,
               float x, float y, float z);

#ifdef __cplusplus
}
#endif

#endif /* ANASYS_RHYTHM_TESTS_H */
