/*
** Suggested display gains for the limb and the chest leads.
*/
#ifndef CECGFILE_GET_SUGGESTED_GAIN_H
#define CECGFILE_GET_SUGGESTED_GAIN_H

#include "ecgfile.h"

#ifdef __cplusplus
extern "C" {
#endif

#define GAIN_TEXT_SIZE 15

/* The limb and chest gains in mm/mV for nFrame frames of 19 int16 values
** (sample points) and a row height in mm, as "limb,chest", each one of
** "2.5", "5", "10", "20", "40". The text lives in one static buffer that the
** next call overwrites. The choice has hysteresis against the previous call
** (process-wide state). No frames give the default "10,10".
**
** Threads: the hysteresis state and the text buffer are guarded by the
** library's gain lock, which every function of this file takes for itself.
** A caller that reads the returned text holds the lock from the call to the
** end of the read (get_suggested_gain_lock), or uses get_suggested_gain_copy,
** which does that. */
const char *get_suggested_gain(const short *pFrames, int nFrame, int rowMm);

/* As get_suggested_gain, with the text copied into zOut (GAIN_TEXT_SIZE
** bytes) under the gain lock. Returns zOut. */
char *get_suggested_gain_copy(const short *pFrames, int nFrame, int rowMm, char *zOut);

/* Take and release the gain lock. Calls nest on one thread; every lock
** needs one unlock on the same thread. */
void get_suggested_gain_lock(void);
void get_suggested_gain_unlock(void);

/* Spread nSample packed samples (nLead lead values and the status word
** each, as the waveform tag stores them) into zeroed 19-value frames at
** pFrames (nSample*ECG_SAMPLE_POINT_VALUES values): the lead values at
** positions 0 to nLead-1, the status word at position 18. nLead lies in
** 1..18. */
void get_gain_spread_frames(const short *pPacked, int nSample, int nLead, short *pFrames);

/* Row height in mm of a layout name; 18 for a name that is not known. */
int get_waveform_ratio_mm(const char *zLayout);

/* "10,10" in the static buffer. */
const char *get_default_gain(void);

/* The suggestion for a loaded record; "10,10" when the record lacks what it
** needs or has a lead count other than 6, 12, 15 or 18. The text is the
** static buffer of get_suggested_gain. */
const char *get_suggested_gain_ecg(ecg_head_t *pHead);

/* Forget the previous fit values (both 10 again). For tests. */
void get_suggested_gain_reset(void);

#ifdef __cplusplus
}
#endif

#endif /* CECGFILE_GET_SUGGESTED_GAIN_H */
