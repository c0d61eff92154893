/*
** The live filter library: filters acquired ECG samples one at a time for
** up to 14 channels (leads 0-13) at 1000 samples per second.
**
** Every sample passes three stages in a fixed order; each stage holds one
** filter or none:
**
**   stage 0  baseline high-pass   kind 1   "hpass 0.6" "hpass 0.3" "hpass 0.05"
**                                          "hpass 0.01" "hpass cry"
**   stage 1  muscle low-pass      kind 2   "lpass 25" .. "lpass 350" "lpass cry"
**   stage 2  mains filter         kind 3   "comb 50 0.6" "trap 60" "trap cry"
**
** The library also delays each frame's status word (lead-off and mark flags)
** by D samples, the sum of the active filters' nominal delays, so that the
** flags stay with the filtered samples. D is 1933 after init ("hpass 0.6"
** 960 + "lpass 25" 13 + "comb 50 0.6" 960). The nominal delays are fixed
** numbers of the filter set; the waveform's own group delay differs from
** them by a few samples (the default chain delays it by 959 + 12 + 940 =
** 1911 samples, see the filter table in zel_ecg_filter.c).
**
** All state is static and process-wide: one set of stages and histories for
** every caller. One mutex serialises filter changes, sample processing and
** the status delay line, so a filter can be changed on one thread while
** samples flow on another. Init and clearing a lead take no lock: call them
** while no sample is being processed.
**
** Diagnostics go to standard output; nothing stops the process.
*/
#ifndef ECGFILTER_ZEL_ECG_FILTER_H
#define ECGFILTER_ZEL_ECG_FILTER_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZEL_ECG_FILTER_LEADS   14     /* channels 0-13 */
#define ZEL_ECG_FILTER_STAGES   3
#define ZEL_ECG_FILTER_RATE  1000     /* samples per second every filter is made for */
#define ZEL_ECG_FILTER_STATUS_LINE 3000 /* entries of the status delay line; every D is below it */
#define ZEL_ECG_FILTER_AGE_MAX 1000000000 /* where ZEL_ECG_FILTER_get_age stops counting */

/* Kinds of ZEL_ECG_FILTER_set_filter. */
#define ZEL_ECG_FILTER_KIND_HPASS  1  /* stage 0 */
#define ZEL_ECG_FILTER_KIND_LPASS  2  /* stage 1 */
#define ZEL_ECG_FILTER_KIND_TRAP   3  /* stage 2 */

/* Low-pass values that are commands rather than filters. */
#define ZEL_ECG_FILTER_CRY_MODE     1000  /* all three stages to their crying-mode filters */
#define ZEL_ECG_FILTER_NO_CRY_MODE  1001  /* accepted, changes nothing */

/* Reset the library for a new acquisition: every lead's write positions and
** stage-0 running sums, the status delay line and D; then select the default
** filters "hpass 0.6", "comb 50 0.6" and "lpass 25" (D = 1933). History
** contents stay as they are unless a stage's filter changes: the caller
** clears the leads it will use. Prints the library's banner. Returns 0 (the
** mutex is created statically, once per process, so nothing can fail). */
int ZEL_ECG_FILTER_init(void);

/* The library's version text, "v2.0". Static storage. */
const char *ZEL_ECG_FILTER_get_version(void);

/* Zero the input and output histories of one lead in all three stages and
** its stage-0 running sum (the 60 Hz resonator keeps its estimates).
** Returns 0, or -1 after a message when lead is outside 0-13. */
int ZEL_ECG_FILTER_clear_lead(int16_t lead);

/* Select the filter of one stage:
**
**   kind 1: 0 or 10 "hpass 0.01", 50 "hpass 0.05", 300 "hpass 0.3", 600 "hpass 0.6"
**   kind 2: 0 none; 25, 35, 45, 75, 100, 150, 250, 350 "lpass <value>";
**           1000 crying mode (every stage's histories cleared, then "hpass cry",
**           "lpass cry" and "trap cry"); 1001 nothing changes
**   kind 3: 0 none, 50 "comb 50 0.6", 60 "trap 60"
**
** A stage whose filter changes has its histories cleared for all 14 leads;
** selecting the filter it already has keeps them. Returns 0 for a value of
** the table; any other value switches the stage off and returns -1; an
** unknown kind changes nothing and returns -1. Prints the selection and D. */
int ZEL_ECG_FILTER_set_filter(int16_t kind, int16_t value);

/* Filter one sample of one lead through the active stages. Returns the
** result truncated towards zero, or -1 for a lead outside 0-13 (no state is
** touched then). With every stage off the sample comes back unchanged. */
int32_t ZEL_ECG_FILTER_process(int32_t sample, int16_t lead);

/* Push one status word into the delay line and return the word pushed D
** calls earlier (0 while the line, cleared by init, has not filled yet);
** with D = 0 the word itself. */
int32_t ZEL_ECG_FILTER_delay_status(int32_t status);

/* Inspection for the settings display and for tests. */

/* D, the current total delay of the status words in samples. */
int ZEL_ECG_FILTER_get_delay(void);

/* Samples a lead's output takes, after its histories were cleared, to stop
** depending on what they held before: the sum of the active filters'
** memories. Until then the output is that of a signal that was 0 before the
** clear (a flat start and a step where the signal comes in); from the next
** sample on it is what a chain that had run all along gives. 5734 (5.7 s)
** for the default "hpass 0.3", "lpass 35", "comb 50 0.6"; 26 s and more
** with "hpass 0.01"; 0 with every stage off. */
int ZEL_ECG_FILTER_get_settle(void);

/* Samples a lead has passed through the filters since its histories were
** last cleared (clear_lead, a stage's filter change, crying mode) or reset
** by init, up to ZEL_ECG_FILTER_AGE_MAX; -1 for a lead outside 0-13. The
** lead's output has settled once its age exceeds get_settle(). */
int ZEL_ECG_FILTER_get_age(int16_t lead);

/* The name of the filter of stage 0-2 ("hpass 0.6", ...), or null when the
** stage is off or stage is out of range. Static storage. */
const char *ZEL_ECG_FILTER_get_stage_name(int stage);

#ifdef __cplusplus
}
#endif

#endif /* ECGFILTER_ZEL_ECG_FILTER_H */
