/*
** The stages of an analysis after QRS detection, in the order the entries
** run them: per-lead wave measurement right after each lead's detection,
** then the interpretation (rhythm lead II) and the code classification.
** They read and write the working store of anasys_store.h. Internal.
*/
#ifndef ANASYS_ANASYS_STAGES_H
#define ANASYS_ANASYS_STAGES_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Wave measurement of one lead of the 12-lead (6-lead) analysis, right
** after get_qrs_position of the same lead; the last lead also forms the
** global PR, QRS, QT and QTc: PR from the earliest P onset to the earliest
** QRS onset, QRS and QT from the earliest QRS onset to the latest QRS (T)
** end over the leads, beat by beat (P onsets, QRS onsets and QRS ends far
** from the other leads' left out), median over the beats. */
void measure_lead(int lead);
void measure_lead_6(int lead);

/* The RR intervals of lead L's beats (rr, ECG_ANA_BEATS entries) timed by
** the median R peak of each beat over the first nLead leads; L's own
** rr_interval row when L has fewer than two R peaks. */
void ana_beat_rr(int L, int nLead, int32_t *rr);

/* Choose the typical beat of each of the first nLead leads for the
** statement rules: the measured beat nearest the lead's other beats. */
void ana_typical_beats(int nLead);

/* The interpretation of the 12-lead (6-lead) analysis into the statement
** list, with rhythmLead as the rhythm lead. */
void ana_interpret(int rhythmLead);
void ana_interpret_6(int rhythmLead);

/* The code classification of the 12-lead (6-lead) analysis into the code
** list. */
void ana_classify_codes(void);
void ana_classify_codes_6(void);

#ifdef __cplusplus
}
#endif

#endif /* ANASYS_ANASYS_STAGES_H */
