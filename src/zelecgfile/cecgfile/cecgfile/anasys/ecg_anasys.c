/*
** The analysis entries: de-interleave the input into the lead table, detect
** and measure lead by lead, interpret, classify, and copy the results into
** the caller's record.
*/
#include "ecg_anasys.h"
#include "anasys_store.h"
#include "anasys_lock.h"
#include "anasys_stages.h"
#include "qrs_detect.h"
#include "common.h"

#include <stdio.h>
#include <string.h>

#define WORDS_PER_10S_6   (ECG_ANA_SAMPLES*ECG_ANA_FRAME_VALUES_6)   /* 70,000 */

typedef char dia_size_check[sizeof(ecg_dia_t)==ECG_DIA_SIZE ? 1 : -1];

static void printBanner(void){
  printf("\033[32m");
  printf("\t\t \33[7m Project:[%s] \t version:[%s] \t %s %s\t ",
         ANASYS_PROJECT, ANASYS_VERSION, __DATE__, __TIME__);
  printf("\33[0m\n");
  fflush(stdout);
}

/* Copy the working store's results into dia (already cleared). */
static void fillResult(ecg_dia_t *dia, const char *zEntry){
  int i, n;
  dia->r_count = g_ana.r_count;
  dia->rr = g_ana.rr_average;
  memcpy(dia->r_peak_table, g_ana.r_peak, sizeof(dia->r_peak_table));
  dia->hr = g_ana.hr;
  dia->qrs = g_ana.qrs;
  dia->pr = g_ana.pr;
  dia->qt = g_ana.qt;
  dia->qtc = g_ana.qtc;
  dia->p_axis = g_ana.p_axis;
  dia->t_axis = g_ana.t_axis;
  dia->qrs_axis = g_ana.qrs_axis;
  comm_report(0, __FILE__, zEntry, __LINE__, "QRS:%d,dia->qrs_axis:%d",
              g_ana.qrs_axis, dia->qrs_axis);
  dia->rv5 = g_ana.rv5;
  dia->sv1 = g_ana.sv1;
  for(i=n=0; i<ANA_CODE_SLOTS; i++){
    if( g_ana.code_list[i]!=0 ) dia->codes[n++] = g_ana.code_list[i];
  }
  for(i=n=0; i<ANA_STMT_SLOTS; i++){
    if( g_ana.stmt_list[i]!=0 ) dia->statements[n++] = g_ana.stmt_list[i];
  }
}

static void analyse12(const int16_t *frames, int words, ecg_dia_t *dia){
  int i, j, nFrame;

  printBanner();
  memset(dia, 0, sizeof(*dia));
  anasys_store_reset();

  /* Only whole frames the caller has are read; a short input leaves the
  ** rest of every lead at zero. */
  nFrame = words>0 ? words/ECG_ANA_FRAME_VALUES : 0;
  if( nFrame>ECG_ANA_SAMPLES ) nFrame = ECG_ANA_SAMPLES;
  if( frames==0 ) nFrame = 0;
  memset(g_ana.lead_signal, 0, sizeof(g_ana.lead_signal));
  for(i=0; i<nFrame; i++){
    const int16_t *f = frames + (size_t)i*ECG_ANA_FRAME_VALUES;
    for(j=0; j<ECG_ANA_LEADS; j++) g_ana.lead_signal[j][i] = f[j];
  }

  for(j=0; j<ECG_ANA_LEADS; j++){
    get_qrs_position(0, ECG_ANA_SAMPLES, (uint8_t)j);
    measure_lead(j);
  }
  ana_interpret(ANA_LEAD_II);
  ana_classify_codes();

  dia->seconds = words/(ECG_ANA_FRAME_VALUES*1000);
  fillResult(dia, "zel_ecg_analysis_data");
}

static void analyse6(const int16_t *frames, int words, ecg_dia_t *dia){
  int seconds, first, last, w, sample;

  printBanner();
  memset(dia, 0, sizeof(*dia));
  memset(g_ana.lead_signal, 0, sizeof(g_ana.lead_signal));
  anasys_store_reset();

  /* The last whole ten seconds, or everything when there are fewer. */
  if( frames==0 || words<0 ) words = 0;
  seconds = words/(ECG_ANA_FRAME_VALUES_6*1000);
  if( seconds>=10 ){
    last = seconds*ECG_ANA_FRAME_VALUES_6*1000;
    first = last - WORDS_PER_10S_6;
  }else{
    first = 0;
    last = words;
  }
  /* The seventh value of a frame (the status word) lands in the V1 row,
  ** which is neither detected nor measured. */
  for(w=first, sample=0; w<last; w++){
    g_ana.lead_signal[(w - first) % ECG_ANA_FRAME_VALUES_6][sample] = frames[w];
    if( (w - first) % ECG_ANA_FRAME_VALUES_6==ECG_ANA_FRAME_VALUES_6-1 ) sample++;
  }

  for(w=0; w<=ANA_LEAD_AVF; w++){
    get_qrs_position(0, ECG_ANA_SAMPLES, (uint8_t)w);
    measure_lead_6(w);
  }
  ana_interpret_6(ANA_LEAD_II);
  ana_classify_codes_6();

  dia->seconds = seconds;
  fillResult(dia, "zel_ecg_analysis_data_6_lead");
}

/* The entries hold the library's lock for the whole analysis: the working
** store is shared with get_rwave_position and the streaming heart rate,
** which other threads may call. */
int zel_ecg_analysis_data(const int16_t *frames, int words, ecg_dia_t *dia){
  ANA_ASSERT(dia);
  anasys_lock();
  analyse12(frames, words, dia);
  anasys_unlock();
  return 0;
}

int zel_ecg_analysis_data_6_lead(const int16_t *frames, int words, ecg_dia_t *dia){
  ANA_ASSERT(dia);
  anasys_lock();
  analyse6(frames, words, dia);
  anasys_unlock();
  return 0;
}
