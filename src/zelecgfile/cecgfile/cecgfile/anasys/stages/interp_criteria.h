/*
** The criterion functions of the interpretation: each looks at beat 1 of
** fixed leads of the working store's beat tables (and some global values)
** and answers one statement number, or 0 when its test fails. Internal to
** the library (and its tests).
**
** Amplitudes are millivolts. A fractional limit written as a double (0.2,
** 0.05) is compared against the float table value in double precision, so a
** table value that is the float rounding of 0.2 is above 0.2; limits named
** "single precision" below are compared as floats.
*/
#ifndef ANASYS_INTERP_CRITERIA_H
#define ANASYS_INTERP_CRITERIA_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Most members of one Q-wave group chain (the 34xx chain has ten). */
#define ANA_CHAIN_MAX 10

/* The first-match chain of Q-wave group 31, 32, 33, 34, 35 or 36: its
** members are tried in order, each tried member fills one entry of out (its
** number or 0), and the chain stops after the first that produces its
** number. Returns the number of entries filled; the last holds the chain's
** statement or 0. Sets no flag: the interpretation does. */
int ana_q_chain(int group, uint16_t out[ANA_CHAIN_MAX]);

/* QRS axis (low 16 bits of qrs_axis): 7102 for -89..-30, 7200 for 91..120,
** 7201 for 121..180, 7202 for 181..270 or -149..-90, else 0. */
uint16_t crit_qrs_axis(void);

/* Low voltage, qrs < 120 (signed 16-bit), 0.5/1.0 mV limits in single
** precision: 8100 small everywhere, 8101 small limb leads only, 8102 small
** chest leads only. */
uint16_t crit_8100(void);
uint16_t crit_8101(void);
uint16_t crit_8102(void);

/* Deep S waves in I, II and III with a narrow QRS. */
uint16_t crit_7400(void);

/* Tall P in II, III, aVF or V1 (0.25 < P <= 0.3 / P > 0.3), both with hr
** below 120 and P of V2 above 0.1. */
uint16_t crit_6120(void);
uint16_t crit_6130(void);

/* RR variation of an arrhythmia: D = |rrLongest - rrAverage| against 0.4 x
** rrAverage (truncated): 1102 below, 1108 above, 0 when equal, when
** arrhythmia is 0 or rrAverage above 1499. */
uint16_t crit_rr_variation(int arrhythmia, int32_t rrLongest, uint16_t rrAverage);

/* T inversion: anterior (V3 and V4) 4164 / 41646, lateral (two of I, aVL,
** V5, V6) 4564 / 45646, the first number when rhythmOk is 1; deep lateral
** 4565. The -0.5 limits are single precision. */
uint16_t crit_t_anterior(int rhythmOk);
uint16_t crit_t_lateral(int rhythmOk);
uint16_t crit_4565(void);

/* ST depression counted over I, II, aVL, aVF and V1-V6. 40106 also needs
** rhythmOk 0. */
uint16_t crit_40106(int rhythmOk);
uint16_t crit_4011(void);
uint16_t crit_4012(void);
uint16_t crit_4017(void);
uint16_t crit_4021(void);
uint16_t crit_4023(void);

/* Flat T (I, II, aVL, aVF, V3-V6) with depressed ST (4048) or slightly
** depressed ST (4068, 40686 when rhythmOk is 0); tall T (4050). */
uint16_t crit_4048(void);
uint16_t crit_4068(int rhythmOk);
uint16_t crit_4050(void);

/* Axis patterns with Q waves in III and aVF (2730) and in lead I (8200). */
uint16_t crit_2730(void);
uint16_t crit_8200(void);

#ifdef __cplusplus
}
#endif

#endif /* ANASYS_INTERP_CRITERIA_H */
