/*
 * Defines the single working store, clears it between analyses, and provides the release-build
 * assertion and the check of the debug slots.
 */
#include "anasys_store.h"
#include "realtime_hr.h"

#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

anasys_store_t g_ana;

void anasys_store_reset(void){
  /* Everything but the lead rows, which the entries fill themselves. */
  size_t from = offsetof(anasys_store_t, integrated_signal);
  int L;
  /* Zeroes from integrated_signal to the end of the struct; lead_signal lies before it and is
     kept. */
  memset((char *)&g_ana + from, 0, sizeof(g_ana) - from);
  /* The clear leaves typical_beat at 0, so it is set back to its default of beat 1. */
  for(L=0; L<ECG_ANA_LEADS; L++) g_ana.typical_beat[L] = 1;
  rt_hr_clear_overdue();
}

void anasys_assert_fail(const char *zExpr, const char *zFile, int line){
  fprintf(stderr, "%s:%d: Assertion `%s' failed.\n", zFile, line, zExpr);
  fflush(stderr);
  abort();
}

void anasys_check_debug(void){
  int t_index;
  for(t_index=0; t_index<ANA_DEBUG_SLOTS; t_index++){
    if( g_ana.debug_001[t_index]!=0 ){
      anasys_assert_fail("debug_001[t_index] == 0", "ecg_anasys", __LINE__);
    }
    if( g_ana.debug_002[t_index]!=0 ){
      anasys_assert_fail("debug_002[t_index] == 0", "ecg_anasys", __LINE__);
    }
  }
}
