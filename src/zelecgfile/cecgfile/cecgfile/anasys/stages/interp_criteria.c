/*
** Criterion functions of the interpretation.
*/
#include "interp_criteria.h"
#include "anasys_store.h"
#include "anasys_util.h"

#include <math.h>
#include <stdlib.h>

/* Lead indices beyond those of anasys_store.h. */
enum { I = 0, II = 1, III = 2, AVR = 3, AVL = 4, AVF = 5,
       /* Chest leads take indices 6 to 11 right after the six limb leads, so one lead index is the
          first index of each beat table read below. */
       V1 = 6, V2 = 7, V3 = 8, V4 = 9, V5 = 10, V6 = 11 };

/* Every criterion reads one beat per lead, the one ANA_TYPICAL picks, since the tables are indexed
   by lead and then by beat. */
#define BEAT(L) ANA_TYPICAL(L)   /* the beat of lead L the criteria read */
#define ADULT_QRS 120   /* ms: upper limit of a narrow QRS at the fixed age of 35 */

/* A range of values; `on` 0 leaves the value untested, so a zero-filled
** range accepts everything. Ends are included where loIn / hiIn say so. */
typedef struct Range {
  unsigned char on, loIn, hiIn;
  double lo, hi;
} Range;

/* Fields are in declaration order: on, loIn, hiIn, lo, hi. The one-sided forms put HUGE_VAL on the
   open side with that end excluded, so every finite value passes that side. */
#define GT(a)      { 1, 0, 0, (a), HUGE_VAL }
#define GE(a)      { 1, 1, 0, (a), HUGE_VAL }
#define LT(b)      { 1, 0, 0, -HUGE_VAL, (b) }
#define IN(a, b)   { 1, 1, 1, (a), (b) }   /* a..b inclusive */
#define OPEN(a, b) { 1, 0, 0, (a), (b) }
#define HALF(a, b) { 1, 1, 0, (a), (b) }   /* a included, b excluded */

/* Each limit fails only on its own side. IN(30, 34) accepts both 30 and 34. OPEN(0.05, 0.2)
   rejects 0.2 because hiIn is 0 and v>=hi. */
static int inRange(double v, const Range *r){
  if( !r->on ) return 1;
  if( r->loIn ? v<r->lo : v<=r->lo ) return 0;
  if( r->hiIn ? v>r->hi : v>=r->hi ) return 0;
  return 1;
}

/* The conditions one lead of a Q-wave criterion must meet at beat 1: Q
** duration, st_mid, st_end, T (t_amp, or t_height when tHeight is set) and
** R amplitude. */
typedef struct LeadTest {
  Range q, stm, ste, t, r;
  int tHeight;
} LeadTest;

/* All five ranges must hold. Ranges left out of an LT_ initialiser are zero and so untested, and
   the T value comes from t_height or t_amp according to tHeight. */
static int leadOk(int L, const LeadTest *x){
  float t = x->tHeight ? g_ana.t_height[L][BEAT(L)] : g_ana.t_amp[L][BEAT(L)];
  return inRange(g_ana.q_width[L][BEAT(L)], &x->q) && inRange(g_ana.st_mid[L][BEAT(L)], &x->stm)
      && inRange(g_ana.st_end[L][BEAT(L)], &x->ste) && inRange(t, &x->t)
      && inRange(g_ana.r_amp[L][BEAT(L)], &x->r);
}

/* R below 5 x Q in lead L (R<5Q). */
static int rLt5q(int L){
  /* Amplitudes are compared as stored. With R 0.3 and Q 0.1, 5Q is 0.5 and the test holds; with R
     0.6 it fails. */
  return g_ana.r_amp[L][BEAT(L)] < 5*g_ana.q_amp[L][BEAT(L)];
}

/* A small R or a long Q: R below 0.08 or Q duration above 34. */
static int weakR(int L){
  /* Either part alone makes R weak, and the 0.08 limit is compared in double precision. */
  return g_ana.r_amp[L][BEAT(L)]<0.08 || g_ana.q_width[L][BEAT(L)]>34;
}

/* Leads of the list meeting x (and R<5Q when rq is set). */
static int countOk(const int *leads, int n, LeadTest x, int rq){
  /* x is passed by value so callers can hand in compound literals. Each lead adds 1 only when
     leadOk holds and, with rq set, its own R<5Q holds as well. */
  int i, c = 0;
  for(i=0; i<n; i++) c += leadOk(leads[i], &x) && (!rq || rLt5q(leads[i]));
  return c;
}
/* R<5Q is never checked here, so callers add rLt5q themselves. */
static int allOk(const int *leads, int n, LeadTest x){
  return countOk(leads, n, x, 0)==n;
}

static const int kV2V4[] = { V2, V3, V4 };
static const int kV3V4[] = { V3, V4 };
static const int kLateral[] = { I, AVL, V5, V6 };
static const int kInferior[] = { II, AVF };

/* Designated initialisers zero every member not named. A LeadTest built with LT_ therefore tests
   only the named ranges and reads t_amp unless .tHeight = 1 is given. */
#define LT_(...) ((LeadTest){ __VA_ARGS__ })

/* Group 31: V3 and V4, R<5Q in V3. */
static uint16_t g31(uint16_t stmt, LeadTest x){
  /* Both V3 and V4 must meet x, but R<5Q is checked in V3 alone; V4's R/Q is not compared. */
  return allOk(kV3V4, 2, x) && rLt5q(V3) ? stmt : 0;
}
/* Members run in case order and the first non-zero one ends the chain, so Q above 39 (cases 0 to
   2) outranks 30..34 and then 35..39. Case 7 drops R<5Q and answers 3124, the same number as case
   6, from T below -0.05 with a small R or a long Q in both leads. */
static uint16_t member31(int i){
  switch( i ){
    case 0: return g31(3131, LT_(.q = GT(39), .stm = GT(0.2)));
    case 1: return g31(3132, LT_(.q = GT(39), .stm = OPEN(0.05, 0.2), .t = LT(0)));
    case 2: return g31(3134, LT_(.q = GT(39), .stm = LT(0.03), .t = GT(0)));
    case 3: return g31(3114, LT_(.q = IN(30, 34), .stm = LT(0.03), .t = GT(0)));
    case 4: return g31(3121, LT_(.q = IN(35, 39), .stm = GT(0.2), .t = GT(0)));
    case 5: return g31(3122, LT_(.q = IN(35, 39), .stm = OPEN(0.05, 0.2), .t = LT(0)));
    case 6: return g31(3124, LT_(.q = IN(35, 39), .stm = LT(0.03), .t = GT(0)));
    case 7:
      return allOk(kV3V4, 2, LT_(.t = LT(-0.05)))
          && (allOk(kV3V4, 2, LT_(.r = LT(0.08))) || allOk(kV3V4, 2, LT_(.q = GT(34)))) ? 3124 : 0;
  }
  return 0;
}

/* Group 32: V2, V3 and V4, R/Q in V3; the first four read t_height. */
static uint16_t g32(uint16_t stmt, LeadTest x){
  return allOk(kV2V4, 3, x) && rLt5q(V3) ? stmt : 0;
}
/* Cases 0 and 2 test T only in V3 and V4, not in V2. Case 2 demands that R<5Q fail in V3, that
   V2's st_mid stay below 0.2, and that V3 and V4 stay below 0.03. */
static uint16_t member32(int i){
  switch( i ){
    case 0:
      return allOk(kV2V4, 3, LT_(.q = GT(39), .stm = GT(0.2)))
          && allOk(kV3V4, 2, LT_(.t = GT(0), .tHeight = 1)) && rLt5q(V3) ? 3231 : 0;
    case 1: return g32(3232, LT_(.q = GT(39), .stm = OPEN(0.05, 0.2), .t = LT(0), .tHeight = 1));
    case 2:
      return allOk(kV2V4, 3, LT_(.q = GT(39), .t = GT(0), .tHeight = 1))
          && allOk(kV3V4, 2, LT_(.stm = LT(0.03))) && g_ana.st_mid[V2][BEAT(V2)]<0.2
          && !rLt5q(V3) ? 3234 : 0;
    case 3: return g32(3214, LT_(.q = IN(30, 34), .stm = LT(0.03), .t = GT(0), .tHeight = 1));
    case 4: return g32(3221, LT_(.q = IN(35, 39), .stm = GT(0.2), .t = GT(0)));
    case 5: return g32(3222, LT_(.q = IN(35, 39), .stm = OPEN(0.05, 0.2), .t = LT(0)));
    case 6: return g32(3224, LT_(.q = IN(35, 39), .stm = LT(0.03), .t = GT(0)));
    case 7:
      return allOk(kV3V4, 2, LT_(.t = LT(-0.03)))
          && (allOk(kV2V4, 3, LT_(.r = LT(0.08))) || allOk(kV2V4, 3, LT_(.q = GE(35)))) ? 3224 : 0;
  }
  return 0;
}

/* Group 33: lateral leads counted (R<5Q in each), gated on V3 and V4. */
static uint16_t g33(uint16_t stmt, LeadTest lat, int minCount, int gate){
  /* The gate is worked out by the caller before the call; when it is 0 the lateral leads are not
     counted. minCount is 2 for the members with Q above 40 and 3 for the 30..39 members. */
  return gate && countOk(kLateral, 4, lat, 1)>=minCount ? stmt : 0;
}
/* Lateral Q must exceed 40 while the V3/V4 gate asks only for Q above 39, and case 2 has no gate
   at all. Case 7 reuses i as its loop counter after the switch has chosen the case; it counts
   lateral leads with a weak R and T below -0.03, needs three of them, and needs weak R in V3 and
   V4. */
static uint16_t member33(int i){
  int c, q3v4;
  switch( i ){
    case 0:
      q3v4 = allOk(kV3V4, 2, LT_(.q = GT(39)));
      return g33(3331, LT_(.q = GT(40), .stm = GT(0.2), .t = GT(0)), 2,
                 q3v4 && g_ana.st_mid[V3][BEAT(V3)]>0.2 && rLt5q(V3));
    case 1:
      q3v4 = allOk(kV3V4, 2, LT_(.q = GT(39)));
      return g33(3332, LT_(.q = GT(40), .stm = HALF(0.05, 0.2), .t = LT(0)), 2,
                 q3v4 && leadOk(V3, &LT_(.stm = HALF(0.05, 0.2), .t = LT(0))) && rLt5q(V3));
    case 2: return g33(3334, LT_(.q = GT(40)), 2, 1);
    case 3:
      q3v4 = allOk(kV3V4, 2, LT_(.q = IN(30, 34)));
      return g33(3314, LT_(.q = IN(30, 34), .stm = LT(0.03), .t = GT(0)), 3,
                 q3v4 && rLt5q(V3) && g_ana.st_mid[V3][BEAT(V3)]<0.03);
    case 4:
      q3v4 = allOk(kV3V4, 2, LT_(.q = IN(35, 39)));
      return g33(3321, LT_(.q = IN(35, 39), .stm = GT(0.2), .t = GT(0)), 3,
                 q3v4 && leadOk(V3, &LT_(.stm = GT(0.2), .t = GT(0))) && rLt5q(V3));
    case 5:
      q3v4 = allOk(kV3V4, 2, LT_(.q = IN(35, 39)));
      return g33(3322, LT_(.q = IN(35, 39), .stm = OPEN(0.05, 0.2), .t = LT(0)), 3,
                 q3v4 && leadOk(V3, &LT_(.stm = OPEN(0.05, 0.2), .t = LT(0))) && rLt5q(V3));
    case 6:
      q3v4 = allOk(kV3V4, 2, LT_(.q = IN(35, 39)));
      return g33(3324, LT_(.q = IN(35, 39), .stm = LT(0.03), .t = GT(0)), 3,
                 q3v4 && leadOk(V3, &LT_(.stm = LT(0.03), .t = GT(0))) && rLt5q(V3));
    case 7:
      for(c=i=0; i<4; i++) c += weakR(kLateral[i]) && g_ana.t_amp[kLateral[i]][BEAT(kLateral[i])]<-0.03;
      return c>=3 && weakR(V3) && weakR(V4) && allOk(kV3V4, 2, LT_(.t = LT(-0.03))) ? 3324 : 0;
  }
  return 0;
}

/* Group 34: V2 alone, st_mid and st_end in the same range, R<5Q. */
static uint16_t g34(uint16_t stmt, Range q, Range st, Range t){
  /* The one st range is applied to both st_mid and st_end, so both must fall in it. */
  return leadOk(V2, &LT_(.q = q, .stm = st, .ste = st, .t = t)) && rLt5q(V2) ? stmt : 0;
}
static uint16_t member34(int i){
  /* The Q bands share 35: q30 is 30..35 and q35 is 35..40. Because the q30 members come first, Q
     35 ends the chain at a 341x member when its ST and T also fit. Q 40 passes qLong (above 39)
     before q35 is tried. */
  static const Range qLong = GT(39), q30 = IN(30, 35), q35 = IN(35, 40);
  static const Range up = GT(0.2), mid = OPEN(0.05, 0.2), flat = LT(0.05);
  static const Range tPos = GT(0), tNeg = LT(0);
  switch( i ){
    case 0: return g34(3431, qLong, up, tPos);
    case 1: return g34(3432, qLong, mid, tNeg);
    case 2: return g34(3434, qLong, flat, tPos);
    case 3: return g34(3411, q30, up, tPos);
    case 4: return g34(3412, q30, mid, tNeg);
    case 5: return g34(3414, q30, flat, tPos);
    case 6: return g34(3421, q35, up, tPos);
    case 7: return g34(3422, q35, mid, tNeg);
    case 8: return g34(3424, q35, flat, tPos);
    case 9: return g_ana.t_amp[V2][BEAT(V2)]<-0.03 && weakR(V2) ? 3424 : 0;
  }
  return 0;
}

/* Group 35: lateral leads counted (R<5Q in each), no gate. */
static uint16_t g35(uint16_t stmt, LeadTest x){
  /* Two of the four lateral leads must meet x with R<5Q in each; no chest lead is read. */
  return countOk(kLateral, 4, x, 1)>=2 ? stmt : 0;
}
/* The Q bands here are above 40, 31..34 and 36..39, so Q 30, 35 or 40 can reach only case 7. Cases
   0 and 4 need both st_mid and st_end above 0.2; case 1 only above 0.05. */
static uint16_t member35(int i){
  int c;
  switch( i ){
    case 0: return g35(3531, LT_(.q = GT(40), .t = GT(0), .stm = GT(0.2), .ste = GT(0.2)));
    case 1: return g35(3532, LT_(.q = GT(40), .t = LT(0), .stm = GT(0.05), .ste = GT(0.05)));
    case 2: return g35(3534, LT_(.q = GT(40), .t = GT(0), .stm = LT(0.03)));
    case 3: return g35(3514, LT_(.q = IN(31, 34), .t = GT(0), .stm = LT(0.03)));
    case 4: return g35(3521, LT_(.q = IN(36, 39), .t = GT(0), .stm = GT(0.2), .ste = GT(0.2)));
    case 5:
      return g35(3522, LT_(.q = IN(36, 39), .t = LT(0), .stm = OPEN(0.05, 0.2),
                           .ste = OPEN(0.05, 0.2)));
    case 6: return g35(3524, LT_(.q = IN(36, 39), .t = GT(0), .stm = LT(0.03)));
    case 7:
      for(c=i=0; i<4; i++) c += weakR(kLateral[i]) && g_ana.t_amp[kLateral[i]][BEAT(kLateral[i])]<-0.03;
      return c>=3 ? 3524 : 0;
  }
  return 0;
}

/* Group 36: II and aVF, R<5Q in II. */
static uint16_t g36(uint16_t stmt, LeadTest x){
  /* Both II and aVF must meet x, but R<5Q is checked in II only, whereas case 7 checks it in both. */
  return allOk(kInferior, 2, x) && rLt5q(II) ? stmt : 0;
}
static uint16_t member36(int i){
  switch( i ){
    case 0: return g36(3631, LT_(.q = GT(39), .stm = GT(0.1), .ste = GT(0.1), .t = GT(0)));
    case 1: return g36(3632, LT_(.q = GT(39), .stm = GT(0.05), .ste = GT(0.05), .t = LT(0)));
    case 2: return g36(3634, LT_(.q = GT(39), .stm = LT(0.03), .t = GT(0)));
    case 3: return g36(3614, LT_(.q = IN(30, 34), .stm = LT(0.03), .t = GT(0)));
    case 4: return g36(3621, LT_(.q = IN(35, 39), .stm = GT(0.1), .ste = GT(0.1), .t = GT(0)));
    case 5: return g36(3622, LT_(.q = IN(35, 39), .stm = GT(0.05), .ste = GT(0.05), .t = LT(0)));
    case 6: return g36(3624, LT_(.q = IN(35, 39), .stm = LT(0.03), .t = GT(0)));
    case 7:
      return (allOk(kInferior, 2, LT_(.q = GT(34))) || g_ana.r_amp[II][BEAT(II)]<0.08)
          && rLt5q(II) && rLt5q(AVF) ? 3624 : 0;
  }
  return 0;
}

/* Each member's answer is stored before it is tested. A match at member 2 therefore leaves out[0]
   and out[1] at 0, puts its number in out[2] and returns 3. With no match all n entries are 0 and
   n is returned; an unknown group returns 0 and writes nothing. */
int ana_q_chain(int group, uint16_t out[ANA_CHAIN_MAX]){
  uint16_t (*member)(int);
  int n = 8, i;
  switch( group ){
    case 31: member = member31; break;
    case 32: member = member32; break;
    case 33: member = member33; break;
    case 34: member = member34; n = 10; break;
    case 35: member = member35; break;
    case 36: member = member36; break;
    default: return 0;
  }
  for(i=0; i<n; i++){
    out[i] = member(i);
    if( out[i] ) return i + 1;
  }
  return n;
}

/* The axis is read through its low 16 bits, so a stored 65506 reads as -30 and gives 7102. Axes of
   -29..90, above 270 or below -149 answer 0. */
uint16_t crit_qrs_axis(void){
  int a = ana_low16(g_ana.qrs_axis);
  if( a>=-89 && a<=-30 ) return 7102;
  if( a>=91 && a<=120 ) return 7200;
  if( a>=121 && a<=180 ) return 7201;
  if( (a>=181 && a<=270) || (a>=-149 && a<=-90) ) return 7202;
  return 0;
}

/* Limb leads I..aVF (chest leads V1..V6 when chest) whose QRS amplitude is
** below the single-precision limit. */
static int smallQrs(int chest, float limit){
  /* The loop covers six consecutive indices from the first lead: I..aVF or V1..V6. Each lead whose
     QRS amplitude is strictly below limit adds one. */
  int L, c = 0, from = chest ? V1 : I;
  for(L=from; L<from+6; L++) c += g_ana.qrs_amp[L][BEAT(L)]<limit;
  return c;
}
/* qrs is read as a signed 16-bit value before the compare, so 119 is narrow and 120 is not. */
static int narrowQrs(void){
  return (int16_t)g_ana.qrs<ADULT_QRS;
}

/* The three low-voltage numbers exclude one another: all twelve leads small, only the limb leads
   small, or only the chest leads small. With fewer than six small leads in both groups, none of
   them answers. */
uint16_t crit_8100(void){
  return narrowQrs() && smallQrs(0, 0.5f)==6 && smallQrs(1, 1.0f)==6 ? 8100 : 0;
}
uint16_t crit_8101(void){
  return narrowQrs() && smallQrs(0, 0.5f)==6 && smallQrs(1, 1.0f)<6 ? 8101 : 0;
}
uint16_t crit_8102(void){
  return narrowQrs() && smallQrs(0, 0.5f)<6 && smallQrs(1, 1.0f)==6 ? 8102 : 0;
}

/* I, II and III must each have S above 0.2, or the test ends at once. The S depths then pass when
   S is deeper than R in all three leads, or else when S exceeds 0.3, 0.4 and 0.7 in I, II and III.
   A narrow QRS is checked last. */
uint16_t crit_7400(void){
  const float *s = 0;
  int L, deeper = 0;
  for(L=I; L<=III; L++){
    s = &g_ana.s_amp[L][BEAT(L)];
    if( !(*s>0.2) ) return 0;
    deeper += *s>g_ana.r_amp[L][BEAT(L)];
  }
  if( deeper<3 && !(g_ana.s_amp[I][BEAT(I)]>0.3 && g_ana.s_amp[II][BEAT(II)]>0.4
                    && g_ana.s_amp[III][BEAT(III)]>0.7) ) return 0;
  return narrowQrs() ? 7400 : 0;
}

static const int kTallPLeads[] = { II, III, AVF, V1 };

/* The rate and V2 P gate is checked first; after it, a P in range in one lead of II, III, aVF and
   V1 suffices. */
static int tallP(Range p){
  int i, c = 0;
  if( !(g_ana.hr<120 && g_ana.p_amp[V2][BEAT(V2)]>0.1) ) return 0;
  for(i=0; i<4; i++) c += inRange(g_ana.p_amp[kTallPLeads[i]][BEAT(kTallPLeads[i])], &p);
  return c>0;
}
uint16_t crit_6120(void){
  /* The range is written out because no macro excludes the lower end and includes the upper. A P
     of 0.25 fails, 0.3 passes, and values above 0.3 are left to crit_6130. */
  static const Range p = { 1, 0, 1, 0.25, 0.3 };
  return tallP(p) ? 6120 : 0;
}
uint16_t crit_6130(void){
  static const Range p = GT(0.3);
  return tallP(p) ? 6130 : 0;
}

/* With an average of 1000 and a longest RR of 1300, D is 300 against 400, giving 1102. A longest
   RR of 1400 gives D 400, equal to the limit, so 0; 1500 gives 1108. The 0.4 product is truncated,
   so an average of 1001 still has limit 400. */
uint16_t crit_rr_variation(int arrhythmia, int32_t rrLongest, uint16_t rrAverage){
  int32_t d, l;
  if( arrhythmia!=1 || rrAverage>1499 ) return 0;
  d = labs((long)rrLongest - rrAverage);
  l = (int32_t)(0.4*rrAverage);
  if( d<l ) return 1102;
  if( d>l ) return 1108;
  return 0;
}

/* -0.5 < t_height < -0.1, the -0.5 in single precision. */
static int invertedT(int L){
  /* The lower limit is compared as a float and the upper one in double, so a T of exactly -0.5f is
     excluded. */
  float t = g_ana.t_height[L][BEAT(L)];
  return t>-0.5f && t<-0.1;
}

/* Both V3 and V4 need an inverted T and a negative st_end. Any rhythmOk other than 1 gives the
   longer number. */
uint16_t crit_t_anterior(int rhythmOk){
  if( !(invertedT(V3) && invertedT(V4) && g_ana.st_end[V3][BEAT(V3)]<0 && g_ana.st_end[V4][BEAT(V4)]<0) ){
    return 0;
  }
  return rhythmOk==1 ? 4164 : 41646;
}
uint16_t crit_t_lateral(int rhythmOk){
  /* Two of the four lateral leads suffice, and no ST level is read here, unlike in the anterior
     test. */
  int i, c = 0;
  for(i=0; i<4; i++) c += invertedT(kLateral[i]);
  if( c<2 ) return 0;
  return rhythmOk==1 ? 4564 : 45646;
}
/* At least two lateral leads need T below -0.5 and a negative st_end; rhythmOk plays no part. */
uint16_t crit_4565(void){
  int i, c = 0;
  for(i=0; i<4; i++){
    c += g_ana.t_height[kLateral[i]][BEAT(kLateral[i])]<-0.5f && g_ana.st_end[kLateral[i]][BEAT(kLateral[i])]<0;
  }
  return c>=2 ? 4565 : 0;
}

/* The leads of the ST-depression counts: III and aVR are not used. */
static const int kStLeads[] = { I, II, AVL, AVF, V1, V2, V3, V4, V5, V6 };

/* Leads of kStLeads whose ST levels (J point, middle, end) meet test. */
static int countSt(int (*test)(double j, double m, double e)){
  /* Each lead adds 1 when test holds for its J, middle and end ST levels, so the count ranges from
     0 to 10. */
  int i, c = 0;
  for(i=0; i<10; i++){
    int L = kStLeads[i];
    c += test(g_ana.st_j[L][BEAT(L)], g_ana.st_mid[L][BEAT(L)], g_ana.st_end[L][BEAT(L)]);
  }
  return c;
}
/* Either the middle or the end of ST must lie below J and below -0.05. */
static int st40106(double j, double m, double e){
  return (m<j && m<-0.05) || (e<j && e<-0.05);
}
/* A value of -0.05 itself counts as shallow; -0.025 does not. */
static int shallow(double v){ return v>=-0.05 && v<-0.025; }
static int st4011(double j, double m, double e){
  return shallow(j) && shallow(m) && shallow(e);
}
static int st4012(double j, double m, double e){
  /* The middle must be in -0.1..-0.05 (lower end kept), and the end must lie below both J and the
     middle as well as below -0.05. */
  return m>=-0.1 && m<-0.05 && e<j && e<m && e<-0.05;
}
static int st4017(double j, double m, double e){
  return j<-0.2 && m<-0.2 && e<-0.2;
}
static int st4021(double j, double m, double e){
  (void)m;
  return j<-0.1 && e>=0;
}
/* The end stays negative but no deeper than half of J. With J at -0.3 the bound is -0.15, so an
   end of -0.1 passes and -0.2 fails. */
static int st4023(double j, double m, double e){
  (void)m;
  return j<-0.1 && e<0 && e>=0.5*j;
}

/* Four leads are needed for 40106 and 4012, two for the others. */
uint16_t crit_40106(int rhythmOk){ return countSt(st40106)>=4 && rhythmOk==0 ? 40106 : 0; }
uint16_t crit_4011(void){ return countSt(st4011)>=2 ? 4011 : 0; }
uint16_t crit_4012(void){ return countSt(st4012)>=4 ? 4012 : 0; }
uint16_t crit_4017(void){ return countSt(st4017)>=2 ? 4017 : 0; }
uint16_t crit_4021(void){ return countSt(st4021)>=2 ? 4021 : 0; }
uint16_t crit_4023(void){ return countSt(st4023)>=2 ? 4023 : 0; }

/* The flat-T leads: V1 and V2 are not used. */
static const int kFlatLeads[] = { I, II, AVL, AVF, V3, V4, V5, V6 };

/* Flat-T leads whose st_mid lies in stm. The flatness limit grows with the
** lead's R/S difference: rs_diff/20 + 0.025 mV. */
static int countFlat(Range stm){
  /* An rs_diff of 0.5 gives a limit of 0.05, so a T height of 0.04 is flat. Any rs_diff at or
     below 0 keeps the limit at 0.025. The T comparison is strict. */
  int i, c = 0;
  for(i=0; i<8; i++){
    int L = kFlatLeads[i];
    double rs = g_ana.rs_diff[L][BEAT(L)];
    double h = rs>0 ? rs/20 + 0.025 : 0.025;
    c += fabs(g_ana.t_height[L][BEAT(L)])<h && inRange(g_ana.st_mid[L][BEAT(L)], &stm);
  }
  return c;
}
uint16_t crit_4048(void){
  static const Range stm = LT(-0.05);
  return countFlat(stm)>=2 ? 4048 : 0;
}
/* The two st_mid ranges do not overlap, and -0.05 itself counts for neither 4048 nor 4068. */
uint16_t crit_4068(int rhythmOk){
  static const Range stm = OPEN(-0.05, 0);
  if( countFlat(stm)<2 ) return 0;
  return rhythmOk==1 ? 4068 : 40686;
}

uint16_t crit_4050(void){
  /* A lead counts as tall when its T exceeds both 1.0 and half its R. With R 1.6 and T 1.2, half R
     is 0.8, so the lead counts. Three tall leads, or one above 1.5, suffice. */
  static const int leads[] = { I, II, V1, V2, V3, V4, V5, V6 };
  int i, tall = 0, veryTall = 0;
  for(i=0; i<8; i++){
    float t = g_ana.t_amp[leads[i]][BEAT(leads[i])], half = 0.5f*g_ana.r_amp[leads[i]][BEAT(leads[i])];
    tall += t>1.0f && t>half;
    veryTall += t>1.5f && t>half;
  }
  return tall>=3 || veryTall>=1 ? 4050 : 0;
}

/* The axis (low 16 bits) must be 110..270, and III and aVF must each have R above Q and a Q width
   above 16. */
uint16_t crit_2730(void){
  int a = ana_low16(g_ana.qrs_axis);
  if( !(a>=110 && a<=270) ) return 0;
  if( !(g_ana.r_amp[III][BEAT(III)]>g_ana.q_amp[III][BEAT(III)] && g_ana.r_amp[AVF][BEAT(AVF)]>g_ana.q_amp[AVF][BEAT(AVF)]) ){
    return 0;
  }
  return g_ana.q_width[III][BEAT(III)]>16 && g_ana.q_width[AVF][BEAT(AVF)]>16 ? 2730 : 0;
}

uint16_t crit_8200(void){
  int a = ana_low16(g_ana.qrs_axis), p = ana_low16(g_ana.p_axis);
  int qI = g_ana.q_width[I][BEAT(I)];
  if( !(a>=91 && a<=270 && p>=91 && p<=270 && g_ana.pr>109) ) return 0;
  if( !(qI>16 || (qI<10 && g_ana.r_amp[I][BEAT(I)]<0.15)) ) return 0;
  return g_ana.r_amp[V6][BEAT(V6)]<0.5f && g_ana.rs_diff[V6][BEAT(V6)]<0
      && g_ana.p_amp[V6][BEAT(V6)]<0.02 ? 8200 : 0;
}
