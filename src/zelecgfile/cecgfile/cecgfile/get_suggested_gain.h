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
** (process-wide state). No frames give the default "10,10". */
const char *get_suggested_gain(const short *pFrames, int nFrame, int rowMm);

/* Row height in mm of a layout name; 18 for a name that is not known. */
int get_waveform_ratio_mm(const char *zLayout);

/* "10,10" in the static buffer. */
const char *get_default_gain(void);

/* The suggestion for a loaded record; "10,10" when the record lacks what it needs. */
const char *get_suggested_gain_ecg(ecg_head_t *pHead);

/* Forget the previous fit values (both 10 again). For tests. */
void get_suggested_gain_reset(void);

#ifdef __cplusplus
}
#endif

#endif /* CECGFILE_GET_SUGGESTED_GAIN_H */
