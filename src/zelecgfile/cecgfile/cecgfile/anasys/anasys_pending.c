/*
** Stages of the analysis that the library does not carry yet. Each leaves
** the working store exactly as detection left it: no measurement, no
** statement and no code is made up here, so a result holds the detector's
** heart rate, RR, R count and R positions and zeros elsewhere. A stage's own
** source file replaces its definition below.
*/
#include "anasys_stages.h"

void measure_lead(int lead){ (void)lead; }
void measure_lead_6(int lead){ (void)lead; }
void ana_interpret(int rhythmLead){ (void)rhythmLead; }
void ana_interpret_6(int rhythmLead){ (void)rhythmLead; }
void ana_classify_codes(void){}
