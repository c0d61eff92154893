/*
** Tap tables of the FIR low-pass filters of the live filter library.
**
** tools/firtaps designs them at build time (Hamming-windowed sinc, corner
** placed by bisection so that the response is 3 dB down at the nominal
** cut-off) and writes zel_ecg_filter_taps.c into the build tree. Every table
** is symmetric, so its group delay is (length - 1) / 2 samples.
**
** Responses at 1000 samples per second, as the tool measures them from the
** taps (the same figures head each table in the written file):
**
**   filter      taps  cut-off (-3 dB)  at 10 Hz   40 dB down from  at cut-off + 40 Hz
**   lpass 100    113     100 Hz        +0.013 dB      117 Hz          -57.1 dB
**   lpass 150    113     150 Hz        -0.007 dB      167 Hz          -57.0 dB
**   lpass 250    113     250 Hz        -0.005 dB      267 Hz          -57.1 dB
**   lpass 350    113     350 Hz        +0.008 dB      367 Hz          -60.4 dB
**   lpass cry    131      40 Hz        +0.012 dB       55 Hz          -55.8 dB
**
** The crying-mode filter's cut-off of 40 Hz gives, with its 0.7 Hz
** high-pass, the usual 0.5-40 Hz monitoring band: the strongest suppression
** of muscle tremor that still shows the QRS complexes. Its taps sum to
** -0.494262273279; the library multiplies its output by -2.02321733634629,
** the reciprocal, so that the stage passes a constant unchanged.
*/
#ifndef ECGFILTER_ZEL_ECG_FILTER_TAPS_H
#define ECGFILTER_ZEL_ECG_FILTER_TAPS_H

#ifdef __cplusplus
extern "C" {
#endif

#define ZEL_ECG_FIR_TAPS      113   /* length of the 100-350 Hz low-passes */
#define ZEL_ECG_FIR_CRY_TAPS  131   /* length of the crying-mode low-pass */

extern const double zel_ecg_fir_lpass100[ZEL_ECG_FIR_TAPS];
extern const double zel_ecg_fir_lpass150[ZEL_ECG_FIR_TAPS];
extern const double zel_ecg_fir_lpass250[ZEL_ECG_FIR_TAPS];
extern const double zel_ecg_fir_lpass350[ZEL_ECG_FIR_TAPS];
extern const double zel_ecg_fir_lpasscry[ZEL_ECG_FIR_CRY_TAPS];

#ifdef __cplusplus
}
#endif

#endif /* ECGFILTER_ZEL_ECG_FILTER_TAPS_H */
