/*
** The interpretation: rhythm inputs, then the statement rules in their fixed
** slot order, then the closing default.
**
** Every rule owns one slot of stmt_list, which it fills with its number or
** 0; a rule skipped by its gate takes no slot. Slot positions matter: the
** caller receives the non-zero slots in slot order, and the 4364 rule clears
** the slots of 4164 and 4564 written before it. Once 299 slots are written
** the interpretation stops at once, without the closing default.
*/
#include "anasys_stages.h"
#include "anasys_store.h"
#include "anasys_util.h"
#include "interp_criteria.h"
#include "qrs_detect.h"
#include "rhythm_tests.h"

#include <stdlib.h>

enum { I = 0, II = 1, III = 2, AVR = 3, AVL = 4, AVF = 5,
       V1 = 6, V2 = 7, V3 = 8, V4 = 9, V5 = 10, V6 = 11 };

#define LAST_SLOT      298     /* stmt_count beyond this ends the interpretation */
#define RR_STEP_IRREG  50      /* ms: neighbouring RR intervals differing more are irregular */
#define RR_SANE        9999    /* ms: RR entries beyond +-this are not intervals */

#define STMT_NO_RHYTHM 103
#define STMT_SINUS     1100
#define BEAT(L)        ANA_TYPICAL(L)   /* the beat of lead L the rules read */

/* The rhythm inputs, derived before the first rule. */
typedef struct Rhythm {
  int32_t rr[ECG_ANA_BEATS];   /* RR intervals of the rhythm lead's beats (ana_beat_rr) */
  int rrIrregular;
  int rhythmOk;
  int32_t rrLongest;
  int prPatternA, prPatternB;
  int v1Rprime;
  int sinusP;
} Rhythm;

/* State of one run of the rules. */
typedef struct Interp {
  Rhythm rh;
  int sixLead;
  int slot4164, slot4564;   /* where 4164 and 4564 were written, -1 when not */
} Interp;

/* Write v into the next slot; 0 once the list is full, and the rules end. */
static int put(uint16_t v){
  if( g_ana.stmt_count>LAST_SLOT ) return 0;
  g_ana.stmt_list[g_ana.stmt_count++] = v;
  return 1;
}
#define PUT(v) do{ if( !put(v) ) return 0; }while(0)

static int inAngle(int32_t axis, int lo, int hi){
  int a = ana_low16(axis);
  return a>=lo && a<=hi;
}

static int saneRr(int32_t rr){
  return rr>=-RR_SANE && rr<=RR_SANE;
}

static int rrIrregular(const int32_t *rr){
  int32_t d1, d2, d3;
  if( g_ana.r_count<=2 ) return 0;
  if( g_ana.r_count==3 ){
    if( saneRr(rr[0]) && saneRr(rr[1]) ) return abs(rr[1] - rr[0])>RR_STEP_IRREG;
    return abs(rr[2] - rr[1])>RR_STEP_IRREG;
  }
  if( !saneRr(rr[0]) || !saneRr(rr[1]) || !saneRr(rr[2]) ) return 1;
  d1 = abs(rr[1] - rr[0]);
  d2 = abs(rr[2] - rr[1]);
  d3 = abs(rr[3] - rr[2]);
  return d2>RR_STEP_IRREG || (d1>RR_STEP_IRREG && d3>RR_STEP_IRREG);
}

static void rhythmInputs(int L, int nLead, Rhythm *rh){
  const int32_t *rr = rh->rr;
  int k, n = g_ana.r_count;

  ana_beat_rr(L, nLead, rh->rr);

  rh->rrIrregular = rrIrregular(rr);
  g_ana.arrhythmia_flag = (unsigned char)get_arrhythmia(rr);
  rh->rhythmOk = 1;
  if( g_ana.arrhythmia_flag==1 ){
    rh->rhythmOk = v1_rhythm_test(g_ana.lead_signal[V1], g_ana.r_peak[V1][1], ECG_ANA_SAMPLES);
  }
  if( n>=2 && n<=51 ){
    int last = n - 2<ECG_ANA_BEATS - 1 ? n - 2 : ECG_ANA_BEATS - 1;
    rh->rrLongest = rr[argmax32(rr, 0, (uint16_t)last, ECG_ANA_BEATS)];
  }else{
    rh->rrLongest = rr[0];
  }
  rh->prPatternA = pr_pattern_test_a(g_ana.pr_interval[L], rr, (uint8_t)n, g_ana.rr_average,
                                     ECG_ANA_BEATS, ECG_ANA_BEATS);
  rh->prPatternB = pr_pattern_test_b(g_ana.pr_interval[L], rr, (uint8_t)n, g_ana.rr_average,
                                     ECG_ANA_BEATS, ECG_ANA_BEATS);
  g_ana.rt_product_flag = 0;
  if( g_ana.arrhythmia_flag==1 ){
    for(k=0; k<n && k<ECG_ANA_BEATS; k++){
      if( g_ana.r_amp[II][k]*g_ana.t_amp[II][k]<-1.0 ) g_ana.rt_product_flag = 1;
    }
  }
  rh->v1Rprime = v1_rprime_test(g_ana.r_peak[II][1], g_ana.lead_signal[V1], 12, ECG_ANA_SAMPLES);
  rh->sinusP = sinus_p_test(g_ana.p_amp[AVR][BEAT(AVR)], g_ana.p_amp[II][BEAT(II)], g_ana.pr,
                            rr, ECG_ANA_BEATS);
}

/* Rhythm and rate; conduction of the V1 R' pattern. */
static int rhythmRules(const Rhythm *rh){
  unsigned hr = g_ana.hr;
  int qrsNarrow = g_ana.qrs<120, pLow;

  if( rh->rhythmOk==1 ){
    PUT(hr>=58 && hr<=99 && rh->sinusP==1 ? STMT_SINUS : 0);
    PUT(hr>=100 && rh->sinusP==1 ? 1120 : 0);
    PUT(hr<=57 && rh->sinusP==1 ? 1130 : 0);
  }

  /* Low atrial (retrograde P axis) rhythm, below or above 70/min. */
  pLow = inAngle(g_ana.p_axis, -89, -61) || inAngle(g_ana.p_axis, 241, 270);
  if( rh->rrIrregular==1 ){
    PUT(0);
    PUT(0);
  }else if( hr<=70 ){
    PUT(pLow ? 1300 : 0);
    PUT(0);
  }else{
    PUT(0);
    PUT(pLow ? 1320 : 0);
  }

  /* Irregular rhythm with a long pause: by rate band and QRS width. */
  if( rh->rhythmOk==1 ){
    PUT(0);
    PUT(0);
    PUT(0);
  }else{
    int pause = abs(rh->rrLongest - (int32_t)g_ana.rr_average) > 0.125*g_ana.rr_average;
    PUT(pause && hr>=51 && hr<=99 ? (qrsNarrow ? 1210 : 12103) : 0);
    PUT(pause && hr>100 ? (qrsNarrow ? 12101 : 12108) : 0);
    PUT(pause && hr<50 ? (qrsNarrow ? 12102 : 12109) : 0);
  }

  /* Complete RBBB from the V1 R' pattern alone: no QRS duration is read
  ** here (the incomplete block below is the one limited to 119 ms). */
  PUT(g_ana.v1_flag_a==1 ? 2450 : 0);
  {
    uint16_t s = g_ana.v1_flag_b==1 && g_ana.qrs<=119 ? 2440 : 0;
    PUT(s);
    if( s==0 && !g_ana.v1_flag_a && !g_ana.v1_flag_b ) PUT(rh->v1Rprime==1 ? 2420 : 0);
  }
  return 1;
}

/* Axis, voltage and P amplitude; PR and RR. Reports 7400 and 6130 for the
** axis pattern at the end. */
static int conductionRules(const Interp *in, int *had7400, int *had6130){
  const Rhythm *rh = &in->rh;
  unsigned hr = g_ana.hr;
  uint16_t s;

  PUT(crit_qrs_axis());
  /* The six-lead analysis measures no chest lead: the voltage statements
  ** that compare chest-lead amplitudes would read zeros there. */
  PUT(in->sixLead ? 0 : crit_8100());
  PUT(in->sixLead ? 0 : crit_8101());
  PUT(in->sixLead ? 0 : crit_8102());
  s = crit_7400();
  *had7400 = s!=0;
  PUT(s);
  if( hr<=119 ){
    s = crit_6120();
    PUT(s);
    if( s==0 ){
      s = crit_6130();
      *had6130 = s!=0;
      PUT(s);
    }
  }

  PUT(inAngle(g_ana.p_axis, -59, 239) && g_ana.pr<=117 ? 2210 : 0);
  if( rh->rhythmOk==1 ){
    PUT(rh->prPatternA==1 ? 2232 : 0);
    PUT(rh->prPatternB==1 ? 2233 : 0);
  }
  if( rh->rrIrregular==0 && hr<=49 ){
    PUT(2234);
  }else{
    PUT(0);
    PUT(inAngle(g_ana.p_axis, -60, 240) && g_ana.pr>=210 && rh->rrIrregular==0 ? 2231 : 0);
  }
  if( rh->rhythmOk==1 && rh->prPatternA==0 && rh->prPatternB==0 ){
    PUT(crit_rr_variation(g_ana.arrhythmia_flag, rh->rrLongest, g_ana.rr_average));
  }
  PUT(g_ana.rt_product_flag==1 ? 1570 : 0);
  return 1;
}

/* One Q-wave chain into the slots; a statement sets q_wave_flag. */
static int chain(int group, uint16_t *produced){
  uint16_t out[ANA_CHAIN_MAX];
  int i, n = ana_q_chain(group, out);
  *produced = 0;
  for(i=0; i<n; i++){
    PUT(out[i]);
    if( out[i] ){
      *produced = out[i];
      g_ana.q_wave_flag = 1;
    }
  }
  return 1;
}

static int qWaveRules(void){
  uint16_t s;
  if( !chain(32, &s) ) return 0;
  if( s ) g_ana.anterior_q_flag = 1;
  if( !chain(33, &s) ) return 0;
  if( s ) g_ana.lateral_q_flag = 1;
  if( !g_ana.anterior_q_flag && !g_ana.lateral_q_flag ){
    if( !chain(31, &s) || !chain(34, &s) || !chain(35, &s) ) return 0;
  }
  return chain(36, &s);
}

static int repolarisationRules(Interp *in){
  const Rhythm *rh = &in->rh;
  uint16_t s;
  int k;

  if( !g_ana.anterior_q_flag ){
    s = crit_t_anterior(rh->rhythmOk);
    if( s==4164 ){
      g_ana.t_inv_anterior_flag = 1;
      in->slot4164 = g_ana.stmt_count;
    }
    PUT(s);
    PUT(0);
  }
  if( !g_ana.lateral_q_flag ){
    s = crit_t_lateral(rh->rhythmOk);
    if( s==4564 ){
      g_ana.t_inv_lateral_flag = 1;
      in->slot4564 = g_ana.stmt_count;
    }
    PUT(s);
    s = crit_4565();
    if( s ) g_ana.t_deep_lateral_flag = 1;
    PUT(s);
  }
  /* Anterior and lateral inversion together: one statement for both. */
  if( g_ana.t_inv_anterior_flag && g_ana.t_inv_lateral_flag ){
    PUT(4364);
    g_ana.stmt_list[in->slot4164] = 0;
    g_ana.stmt_list[in->slot4564] = 0;
  }
  PUT(g_ana.t_height[II][BEAT(II)]<-0.1 && g_ana.t_height[AVF][BEAT(AVF)]<-0.1
      && g_ana.st_end[II][BEAT(II)]<0 && g_ana.st_end[AVF][BEAT(AVF)]<0 ? 4664 : 0);
  PUT(g_ana.t_height[II][BEAT(II)]<-0.5 && g_ana.t_height[AVF][BEAT(AVF)]<-0.5
      && g_ana.st_end[II][BEAT(II)]<0 && g_ana.st_end[AVF][BEAT(AVF)]<0 ? 4665 : 0);

  /* Broad QRS with a broad R in lead II. */
  if( !g_ana.v1_flag_a && g_ana.rs_diff[II][0]>0 && g_ana.r_width[II][BEAT(II)]>=80 ){
    uint16_t a = g_ana.qrs>=116 && g_ana.qrs<=130 ? 2320 : 0;
    uint16_t b = g_ana.qrs>130 ? 2330 : 0;
    PUT(a);
    PUT(b);
    if( a || b ){
      g_ana.broad_qrs_flag = 1;
      PUT(0);
    }
  }

  if( !g_ana.broad_qrs_flag ){
    PUT(crit_40106(rh->rhythmOk));
    PUT(crit_4011());
    PUT(crit_4012());
    PUT(crit_4017());
    PUT(crit_4021());
    PUT(crit_4023());
  }
  if( !g_ana.q_wave_flag && !g_ana.v1_flag_a ){
    PUT(crit_4048());
    PUT(crit_4068(rh->rhythmOk));
    PUT(crit_4050());
  }
  k = !g_ana.broad_qrs_flag && !g_ana.v1_flag_a && !g_ana.q_wave_flag
      && !g_ana.t_inv_lateral_flag && !g_ana.t_deep_lateral_flag && rh->rhythmOk==1;
  if( k ){
    PUT(g_ana.qtc>=501 ? 8304 : 0);
    PUT(g_ana.qtc<=304 && g_ana.hr<=139 ? 8305 : 0);
  }
  return 1;
}

static int axisPatternRules(int had7400, int had6130){
  int left = g_ana.q_width[I][BEAT(I)]>20 && inAngle(g_ana.qrs_axis, -89, -45)
          && g_ana.r_amp[I][BEAT(I)]>g_ana.q_amp[I][BEAT(I)]
          && g_ana.r_amp[AVL][BEAT(AVL)]>g_ana.q_amp[AVL][BEAT(AVL)]
          && g_ana.s_amp[II][BEAT(II)]>g_ana.r_amp[II][BEAT(II)];
  PUT(left ? 2630 : 0);
  PUT(!had7400 && !had6130 ? crit_2730() : 0);
  PUT(crit_8200());
  return 1;
}

/* Every rule in slot order; 0 when the list filled up on the way. */
static int runRules(Interp *in){
  int had7400 = 0, had6130 = 0;
  return rhythmRules(&in->rh)
      && conductionRules(in, &had7400, &had6130)
      && qWaveRules()
      && repolarisationRules(in)
      && axisPatternRules(had7400, had6130);
}

static void interpret(int rhythmLead, int sixLead){
  Interp in;
  int i;
  long sum = 0;

  ANA_ASSERT(rhythmLead>=0 && rhythmLead<ECG_ANA_LEADS);
  anasys_check_debug();
  if( g_ana.rr_average==0 ){
    g_ana.stmt_list[0] = STMT_NO_RHYTHM;
    return;
  }
  ana_typical_beats(sixLead ? ANA_LEAD_AVF + 1 : ECG_ANA_LEADS);
  in.sixLead = sixLead;
  in.slot4164 = in.slot4564 = -1;
  rhythmInputs(rhythmLead, sixLead ? ANA_LEAD_AVF + 1 : ECG_ANA_LEADS, &in.rh);
  if( !runRules(&in) ) return;
  for(i=0; i<ANA_STMT_SLOTS; i++) sum += g_ana.stmt_list[i];
  if( sum==0 ) g_ana.stmt_list[0] = STMT_SINUS;
}

void ana_interpret(int rhythmLead){
  interpret(rhythmLead, 0);
}

void ana_interpret_6(int rhythmLead){
  interpret(rhythmLead, 1);
}
