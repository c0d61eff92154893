/*
** Stages of the analysis that the library does not carry yet: the
** interpretation and the code classification. Each leaves the working store
** as detection and measurement left it, so a result holds measured values but
** no statement or code made up here. A stage's own source file replaces its
** definition below.
*/
#include "anasys_stages.h"

void ana_interpret(int rhythmLead){ (void)rhythmLead; }
void ana_interpret_6(int rhythmLead){ (void)rhythmLead; }
void ana_classify_codes(void){}
