/*
** The Minnesota code classification: 65 consecutive slots of code_list, one
** per code in a fixed order, each holding its code or 0. Most codes are
** decided beat by beat over the first r_count beats of the beat tables and
** produced when enough beats agree (two thirds, or half); a few read beat 1
** only, the axis codes the global QRS axis.
**
** Codes whose inputs nothing in the library provides keep their slots at 0:
** 117, 123, 127, 132, 136 and 137 (a per-beat Q-wave marker table), 711 and
** 712 (a broad-R flag) and 941 and 942 (negative QRS amplitudes).
*/
#include "anasys_stages.h"
#include "anasys_store.h"

#include <math.h>

enum { I = 0, II = 1, III = 2, AVR = 3, AVL = 4, AVF = 5,
       V1 = 6, V2 = 7, V3 = 8, V4 = 9, V5 = 10, V6 = 11 };

#define CODE_SLOTS 65

/* The leads a beat condition looks at, as "any of". */
static const int kQLeads[] = { I, II, V2, V3, V4, V5, V6 };
static const int kQLeadsV1[] = { I, II, V1, V2, V3, V4, V5, V6 };
static const int kStLeads[] = { I, II, AVL, AVF, V1, V2, V3, V4, V5, V6 };
static const int kSt44Leads[] = { I, II, AVL, V1, V2, V3, V4, V5 };
static const int kLimbNoAvr[] = { I, II, III, AVL, AVF };
static const int kTLeads[] = { I, II, AVL, V3, V4, V5, V6 };
static const int kLateral[] = { I, AVL, V5, V6 };
static const int kV4V6[] = { V4, V5, V6 };

#define N_OF(a) ((int)(sizeof(a)/sizeof((a)[0])))

#define QW(L, k) (g_ana.q_width[L][k])
#define Q(L, k)  (g_ana.q_amp[L][k])
#define R(L, k)  (g_ana.r_amp[L][k])
#define S(L, k)  (g_ana.s_amp[L][k])
#define T(L, k)  (g_ana.t_amp[L][k])
#define P(L, k)  (g_ana.p_amp[L][k])
#define SJ(L, k) (g_ana.st_j[L][k])
#define SE(L, k) (g_ana.st_end[L][k])
#define PR(L, k) (g_ana.pr_interval[L][k])
#define QRSW(L, k) (g_ana.qrs_width[L][k])
#define QRSA(L, k) (g_ana.qrs_amp[L][k])

typedef int (*LeadBeatTest)(int L, int k);

/* Whether any lead of the list meets test in beat k. */
static int anyLead(const int *leads, int n, LeadBeatTest test, int k){
  int i;
  for(i=0; i<n; i++) if( test(leads[i], k) ) return 1;
  return 0;
}
#define ANY(list, test, k) anyLead(list, N_OF(list), test, k)

/* Beats analysed: the first r_count of each row. */
static int beats(void){
  int n = g_ana.r_count;
  if( n<0 ) return 0;
  return n<ECG_ANA_BEATS ? n : ECG_ANA_BEATS;
}

/* The beat-majority rule: at least 3 beats, and the condition met in at
** least 2n/3 of them (n/2 when half is set), in integer division. */
static int majority(int (*cond)(int k), int half){
  int n = beats(), k, c = 0;
  if( n<3 ) return 0;
  for(k=0; k<n; k++) c += cond(k)!=0;
  return c>=(half ? n/2 : 2*n/3);
}

/* Q waves. */
static int q111(int L, int k){ return QW(L, k)>=30 && R(L, k)<3*Q(L, k); }
static int q112(int L, int k){ return QW(L, k)>=40; }
static int q121(int L, int k){ return QW(L, k)>=20 && QW(L, k)<=29 && R(L, k)<3*Q(L, k) && Q(L, k)>=0.1; }
static int q122(int L, int k){ return QW(L, k)>=30 && QW(L, k)<=39 && R(L, k)<3*Q(L, k); }
static int q131(int L, int k){
  return QW(L, k)>=20 && QW(L, k)<=29 && 3*Q(L, k)<R(L, k) && R(L, k)<5*Q(L, k) && Q(L, k)>=0.1;
}
static int c111(int k){ return ANY(kQLeads, q111, k); }
static int c112(int k){ return ANY(kQLeadsV1, q112, k); }
static int c113(int k){ return QW(AVL, k)>=40 && R(AVL, k)>=0.3 && Q(AVL, k)>=0.1; }
static int c114(int k){ return QW(III, k)>=50 && Q(AVF, k)>=0.1 && Q(III, k)>=0.1; }
static int c115(int k){ return QW(AVF, k)>=50 && Q(AVF, k)>=0.1; }
static int c121(int k){ return ANY(kQLeads, q121, k); }
static int c122(int k){ return ANY(kQLeads, q122, k); }
static int c124(int k){
  return QW(III, k)>=40 && QW(III, k)<=49 && QW(AVF, k)<50 && Q(AVF, k)>=0.1 && Q(III, k)>=0.1;
}
static int c125(int k){ return QW(AVF, k)>=40 && QW(AVF, k)<=49; }
static int c126(int k){ return Q(III, k)>=0.5 || Q(AVF, k)>=0.5; }
static int c131(int k){ return ANY(kQLeads, q131, k); }
static int c133(int k){ return QW(AVL, k)>=30 && QW(AVL, k)<=39 && R(AVL, k)>=0.3; }
static int c134(int k){ return QW(III, k)>=30 && QW(III, k)<=39 && Q(AVF, k)>=0.1; }
static int c135(int k){ return QW(AVF, k)>=30 && QW(AVF, k)<=39 && Q(AVF, k)>=0.1; }
static int c138(int k){
  int L;
  for(L=V2; L<V6; L++) if( R(L, k)>=0.2 && R(L + 1, k)<0.2 ) return 1;
  return 0;
}

/* QRS axis and voltage. */
static int axisCode(void){
  int32_t a = g_ana.qrs_axis;
  if( a>=-89 && a<=-31 ) return 21;
  if( a>=121 && a<=209 ) return 22;
  if( a>=91 && a<=118 ) return 23;
  if( a>=-148 && a<=-91 ) return 24;
  return 0;
}
static int c31(void){
  return R(V5, 1)>2.6 || R(V6, 1)>2.6 || R(I, 1)>2.0 || R(II, 1)>2.0 || R(AVF, 1)>2.0
      || R(AVL, 1)>1.2;
}
static int c32(int k){
  int L;
  if( !(R(V1, k)>=0.5 && S(V1, k)<R(V1, k)) ) return 0;
  for(L=V2; L<=V6; L++) if( !(R(L, k)<S(L, k)) ) return 0;
  return 1;
}
static int c33(void){
  return (R(I, 1)>1.5 && R(I, 1)<=2.0) || R(V5, 1) + S(V1, 1)>3.5;
}

/* ST junction and segment, T waves. */
static int st411(int L, int k){ return SJ(L, k)<=-0.2; }
static int st412(int L, int k){ return SJ(L, k)>-0.2 && SJ(L, k)<=-0.1; }
static int st42(int L, int k){ return SJ(L, k)>=-0.1 && SJ(L, k)<-0.05; }
static int st43(int L, int k){ return SE(L, k)>=-0.05 && SJ(L, k)<=-0.05; }
static int st44(int L, int k){ return SJ(L, k)<=-0.1; }
static int t51(int L, int k){ return T(L, k)<-0.5; }
static int t52(int L, int k){ return T(L, k)>-0.5 && T(L, k)<-0.1; }
static int t53(int L, int k){ return T(L, k)>-0.1 && T(L, k)<0; }
static int t54(int L, int k){ return R(L, k)>1.0 && 20*fabsf(T(L, k))<R(L, k); }
static int c411(int k){ return ANY(kStLeads, st411, k); }
static int c412(int k){ return ANY(kStLeads, st412, k); }
static int c42(int k){ return ANY(kStLeads, st42, k); }
static int c43(int k){ return ANY(kStLeads, st43, k); }
static int c44(int k){ return ANY(kSt44Leads, st44, k); }
static int c51(int k){
  static const int leads[] = { V2, V3, V4, V5 };
  return ANY(leads, t51, k);
}
static int c52(int k){
  static const int leads[] = { V2, V3, V4, V5, I, II };
  return ANY(leads, t52, k) || (R(AVL, k)>=0.5 && S(AVF, k) + R(AVF, k)>0);
}
static int c53(int k){ return ANY(kTLeads, t53, k); }
static int c54(int k){ return ANY(kTLeads, t54, k); }

/* Conduction. */
static int pr63(int L, int k){ return PR(L, k)>219; }
static int wide(int L, int k){ return QRSW(L, k)>119; }
static int narrow(int L, int k){ return QRSW(L, k)<=119; }
static int incomplete(int L, int k){ return QRSW(L, k)>=100 && QRSW(L, k)<=119; }
static int c63(int k){ return ANY(kLimbNoAvr, pr63, k); }
static int c721(int k){ return g_ana.v1_flag_a==1 && ANY(kLimbNoAvr, wide, k); }
static int c73(int k){ return g_ana.v1_flag_b==1 && ANY(kLimbNoAvr, narrow, k); }
static int c76(int k){ return g_ana.v1_flag_b==1 && ANY(kLateral, incomplete, k); }

/* Code 65: from the first beat with a short PR in lead I (50..120 ms) on,
** every beat counts. */
static int c65(void){
  int n = beats(), k, c = 0, seen = 0;
  if( n<3 ) return 0;
  for(k=0; k<n; k++){
    if( PR(I, k)>=50 && PR(I, k)<=120 ) seen = 1;
    c += seen;
  }
  return c>=2*n/3;
}

/* Retrograde P in the inferior leads (beat 1). */
static int c841(void){
  static const int leads[] = { II, III, AVF };
  int i;
  for(i=0; i<3; i++){
    int L = leads[i];
    if( !(QRSW(L, 1)<121 && PR(L, 1)<121 && P(L, 1)<0) ) return 0;
  }
  return 1;
}

/* At least three short RR intervals (200..600 ms) in lead II. */
static int c842(void){
  int n = beats(), k, c = 0;
  for(k=0; k<n; k++) c += g_ana.rr_interval[II][k]>=200 && g_ana.rr_interval[II][k]<=600;
  return c>=3;
}

/* Normal PR and QRS in I and V6 (beat 1), for the rate codes 87 and 88. */
static int normalConduction(void){
  return PR(I, 1)>=121 && PR(I, 1)<=219 && PR(V6, 1)>=121 && PR(V6, 1)<=219
      && QRSW(I, 1)<120 && QRSW(V6, 1)<120;
}

/* Miscellaneous. */
static int c95(int k){
  int L;
  for(L=I; L<=V6; L++) if( L!=AVR && T(L, k)>=1.2 ) return 1;
  return 0;
}
static int c93(int k){ return P(II, k)>=0.25 || P(III, k)>=0.25 || P(AVF, k)>=0.25; }
static int lowLimbVoltage(int k){
  int L, low = 1;
  for(L=I; L<=III; L++) low = low && QRSA(L, k)<0.5;
  return low;
}
static int c91(int k){
  int L, chest = 1;
  for(L=V1; L<=V6; L++) chest = chest && QRSA(L, k)<1.0;
  return lowLimbVoltage(k) || chest;
}
static int c92(int k){
  static const int limb[] = { I, II, III, AVL, AVF, V5, V6 };
  int i;
  for(i=0; i<N_OF(limb); i++) if( QRSA(limb[i], k)>0.1 ) return 1;
  for(i=V1; i<=V4; i++) if( QRSA(i, k)>0.2 ) return 1;
  return 0;
}
static int c96(int k){ return PR(II, k)>119 && P(II, k)>=0.1 && PR(I, k)>39; }
static int t971(int L, int k){ return T(L, k)>=0.5 && SJ(L, k)>=0.2; }
static int t972(int L, int k){ return T(L, k)>=0.8 && SJ(L, k)>=0.1; }
static int c971(int k){ return ANY(kV4V6, t971, k); }
static int c972(void){
  int n = beats(), k;
  for(k=0; k<n; k++) if( ANY(kV4V6, t972, k) ) return 1;
  return 0;
}

/* Slot (1-based) and code of each beat-majority rule. */
static const struct { int slot, code; int (*cond)(int k); int half; } kMajority[] = {
  {  1, 111, c111, 0 }, {  2, 112, c112, 0 }, {  3, 113, c113, 0 }, {  4, 114, c114, 0 },
  {  5, 115, c115, 0 }, {  7, 121, c121, 0 }, {  8, 122, c122, 0 }, { 10, 124, c124, 0 },
  { 11, 125, c125, 0 }, { 12, 126, c126, 0 }, { 14, 131, c131, 0 }, { 16, 133, c133, 0 },
  { 17, 134, c134, 0 }, { 18, 135, c135, 0 }, { 21, 138, c138, 0 }, { 27,  32, c32, 0 },
  { 29, 411, c411, 0 }, { 30, 412, c412, 0 }, { 31,  42, c42, 0 },  { 32,  43, c43, 0 },
  { 33,  44, c44, 0 },  { 34,  51, c51, 0 },  { 35,  52, c52, 0 },  { 36,  53, c53, 0 },
  { 37,  54, c54, 0 },  { 40,  63, c63, 0 },  { 45, 721, c721, 0 }, { 46, 722, c721, 1 },
  { 47,  73, c73, 0 },  { 49,  76, c76, 0 },  { 57,  95, c95, 0 },  { 58,  93, c93, 0 },
  { 59,  91, c91, 0 },  { 60,  92, c92, 0 },  { 63,  96, c96, 0 },  { 64, 971, c971, 0 },
};

static void classify(int sixLead){
  int slot[CODE_SLOTS + 1] = { 0 };   /* 1-based */
  int i, base = g_ana.code_count;
  unsigned hr = g_ana.hr;

  for(i=0; i<N_OF(kMajority); i++){
    if( majority(kMajority[i].cond, kMajority[i].half) ) slot[kMajority[i].slot] = kMajority[i].code;
  }
  slot[22] = slot[23] = slot[24] = slot[25] = 0;
  switch( axisCode() ){
    case 21: slot[22] = 21; break;
    case 22: slot[23] = 22; break;
    case 23: slot[24] = 23; break;
    case 24: slot[25] = 24; break;
  }
  if( c31() ) slot[26] = 31;
  if( c33() ) slot[28] = 33;
  if( c65() ) slot[42] = 65;
  if( c841() ) slot[53] = 841;
  if( c842() ) slot[54] = 842;
  if( hr>99 && normalConduction() ) slot[55] = 87;
  if( hr<50 && normalConduction() ) slot[56] = 88;
  if( c972() ) slot[65] = 972;
  /* The six-lead analysis measures no chest lead: low voltage is decided on
  ** the limb leads alone, not on chest amplitudes that read zero. */
  if( sixLead ) slot[59] = majority(lowLimbVoltage, 0) ? 91 : 0;

  ANA_ASSERT(base>=0 && base + CODE_SLOTS<=ANA_CODE_SLOTS);
  for(i=1; i<=CODE_SLOTS; i++) g_ana.code_list[base + i - 1] = slot[i];
  g_ana.code_count = base + CODE_SLOTS;
}

void ana_classify_codes(void){
  classify(0);
}

void ana_classify_codes_6(void){
  classify(1);
}
