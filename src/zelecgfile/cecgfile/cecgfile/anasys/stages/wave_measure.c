/*
** Per-lead wave measurement: delineation of every beat of a lead, beat
** amplitudes and intervals, and the global measurements.
**
** Arithmetic follows the stored results exactly: positions are unsigned
** 16-bit values (a fallback computed below 0 wraps, and is then read as the
** first sample of the row), integer divisions truncate toward zero, and
** amplitudes are single-precision millivolts.
*/
#include "wave_measure.h"
#include "anasys_stages.h"
#include "anasys_store.h"
#include "anasys_util.h"
#include "qrs_detect.h"

#include <math.h>
#include <stdlib.h>

#define ROW ECG_ANA_SAMPLES     /* samples of a lead row */
#define LAST (ECG_ANA_SAMPLES-1)

#define ONSET_SLOPES   600      /* backward slopes kept by find_qrs_onset */
#define OFFSET_SLOPES  500      /* forward slopes kept by find_qrs_offset */
#define TEND_SLOPES    500      /* slopes kept by find_t_offset */
#define BASE_LAG       5        /* the beat's baseline lies 5 ms before the QRS onset */
#define STMT_NO_RHYTHM 103      /* statement: no rhythm to measure */
#define QTC_FACTOR     154      /* ms: QTc = QT + 154 (1 - RR in s) */
#define AXIS_PI        3.14     /* the axes use 3.14, not pi (see calc_p_axis) */
#define SQRT3          1.7320508075688772

#define AT(i) ana_at(values, count, (i))

/* ---------------------------------------------------------------- onset */

#define ONSET_SETTLE     10     /* ms looked at beyond a turn of the rise into R */
#define ONSET_SETTLE_UV  2      /* uV the signal may fall further there */

/* True when the signal, within the `ms` samples after position p taken in
** direction `step` (+1 forward in time, -1 backward), goes more than `uv`
** beyond lead[p] in direction `sign` (-1 below, +1 above). A turn of the
** slope that the signal soon passes is a wiggle on a slope, not its end. */
static int goesOn(const int32_t *values, int count, int p, int step, int sign, int ms, int uv){
  int m;
  for(m=1; m<=ms; m++){
    if( sign*(AT(p + step*m) - AT(p))>uv ) return 1;
  }
  return 0;
}

uint16_t find_qrs_onset(const int32_t *values, int count, uint16_t R, uint16_t hr){
  int32_t d[ONSET_SLOPES] = {0};  /* d[i] = lead[R-1-i] - lead[R-i] */
  int win, s, D, nd, i, j = 0, k = 0, stage = 0, res;

  if( hr==0 ) return ANA_NO_POINT;
  win = 9000/hr;
  s = R<win ? 10 : R - win;
  D = R - s;
  nd = (D<ONSET_SLOPES ? D : ONSET_SLOPES) - 1;
  for(i=0; i<nd; i++) d[i] = AT(R-1-i) - AT(R-i);

  /* Stage 1: the steep rise into R ends (walking back) at a turn, whose
  ** lowest sample R-i-1 the signal does not undercut by more than 2 uV in
  ** the 10 ms before it: a small wiggle on the rise is passed over. */
  for(i=11; i<D && i<=69; i++){
    if( d[i]<0 && d[i+1]>=0
        && !goesOn(values, count, R-i-1, -1, -1, ONSET_SETTLE, ONSET_SETTLE_UV) ) break;
  }
  if( i<D && i<=69 ){
    int32_t a = AT(R-i) - AT(R);
    if( 10*a/i<-9 && a<-39 ) stage = 1;
  }
  /* Stage 2: further back, a Q wave or notch turns the other way. */
  if( stage==1 ){
    for(j=i+11; j<=i+69 && j<D && j<=ONSET_SLOPES-2; j++){
      if( d[j]>0 && d[j+1]<=0 ) break;
    }
    if( j<=i+69 && j<D && j<=ONSET_SLOPES-2 ){
      int32_t b = AT(R-j) - AT(R-i);
      if( b>=20 && 10*b/(j-i)>=40 ) stage = 2;
    }
  }
  /* Stage 3: and the descent into that Q wave starts at the onset. */
  if( stage==2 ){
    for(k=j+11; k<=j+29 && k<D && k<=ONSET_SLOPES-2; k++){
      if( d[k]<0 && d[k+1]>=0 ) break;
    }
    if( k<=j+29 && k<D && k<=ONSET_SLOPES-2 ){
      int32_t c = AT(R-k) - AT(R-j);
      int32_t limit = k-j<=20 ? -4 : -14;
      if( c<-19 && 10*c/(k-j)<limit ) stage = 3;
    }
  }

  switch( stage ){
    case 3:  res = R - k; break;
    case 2:  res = R - j; break;
    case 1:  res = R - i; break;
    default: res = (D>=16 && d[15]>=-2 && d[15]<=2) ? R - 15 : 0; break;
  }
  if( res==0 && R>=3000/hr ) res = R - 3000/hr;
  return (uint16_t)res;
}

uint16_t q_wave_width(const int32_t *values, int count, uint16_t R, uint16_t Q,
                      uint16_t onset){
  int32_t m;   /* level 2 ms before the onset */
  int i;
  if( onset>=count ) return 0;
  if( AT(R) - AT(onset)<=40 ) return 45;
  if( Q>=count ) return 0;
  m = AT(onset-2);
  if( ana_low16(AT(R) - m)>=20*ana_low16(m - AT(Q)) ) return 0;
  if( AT(Q)<AT(onset) ){
    for(i=Q+1; i<Q+60; i++) if( AT(i)>=AT(onset) ) break;
    if( i>=Q+60 ) return 0;
  }else{
    i = Q;
  }
  return (i>=onset && i!=0) ? (uint16_t)(i - onset) : 0;
}

/* ---------------------------------------------------------------- P wave */

#define P_WINDOW_MAX 250   /* ms: the P search starts at most this far before the QRS onset */

uint16_t find_p_peak(const int32_t *values, int count, uint16_t onset, uint16_t hr){
  int s, mx, mn, k, i, n, res = -1, late;
  int32_t h;
  if( hr==0 ) return ANA_NO_POINT;
  s = onset>=18000/hr ? onset - 13200/hr : 20;
  /* 13200/hr reaches back past 250 ms below 53/min, into the T-P segment or
  ** the T wave of the previous beat; no P wave lies that far before the QRS. */
  if( s<onset - P_WINDOW_MAX ) s = onset - P_WINDOW_MAX;
  mx = ana_argmax_or0(values, s, onset-5, count);
  mn = ana_argmin_or0(values, s, onset-5, count);
  h = AT(mx) + AT(mn) - 2*AT(onset-5);
  late = onset - 3600/hr;   /* the usual P position without a clear wave */

  if( h<=-2 && onset>=20 ){
    /* Inverted P: the QRS side rises above at least 20 samples of the window. */
    k = argmax32(values, (uint16_t)(onset-20), onset, (uint16_t)count);
    if( k>s ){
      for(i=s, n=0; i<=k-1 && i<count; i++) n += AT(i)<AT(k);
      if( n>=20 ) res = (mn<30 && onset>=3600/hr) ? late : mn;
    }
  }else if( h>=2 && onset>=20 ){
    k = argmin32(values, (uint16_t)(onset-20), onset, (uint16_t)count);
    if( k>s ){
      for(i=s+1, n=0; i<=k && i<count; i++) n += AT(i)>=AT(k);
      if( n>=20 ) res = (mx<30 && onset>=3600/hr) ? late : mx;
    }
  }
  if( res>=0 ) return (uint16_t)((res>=1 && res<=15000) ? res : mx);
  if( onset>=3600/hr && late>=1 && late<=15000 ) return (uint16_t)late;
  return (uint16_t)mx;
}

uint16_t find_p_onset(const int32_t *values, int count, uint16_t P, uint16_t hr,
                      uint16_t onset){
  int l, i, n, g, h, lo;
  if( hr==0 ) return ANA_NO_POINT;
  /* Unsigned: a P closer to the start than 9000/hr wraps and is refused. */
  if( (uint16_t)(P - 6000/hr)>10000 || (uint16_t)(P - 9000/hr)>10000 || P>=10000 ){
    return ANA_NO_POINT;
  }
  if( P>=100 ){
    lo = P - 100;
    if( AT(P-20)>=AT(P) ){
      /* Inverted P: back past the half-way level to a local maximum. */
      int32_t mid;
      l = argmax32(values, (uint16_t)lo, P, (uint16_t)count);
      mid = (AT(P) + AT(l))/2;
      for(i=P; i>lo; i--) if( AT(i)>mid ) break;
      for(n=i-9; n>lo; n--) if( AT(n+1)<AT(n) && AT(n)>=AT(n-1) ) break;
    }else{
      /* Upright P: back past the half-way level to a local minimum. */
      int32_t mid;
      l = argmin32(values, (uint16_t)lo, P, (uint16_t)count);
      mid = (AT(P) + AT(l))/2;
      for(i=P; i>lo; i--) if( AT(i)<mid ) break;
      for(n=i-9; n>lo; n--) if( AT(n+1)>AT(n) && AT(n)<=AT(n-1) ) break;
    }
    if( i<=lo || n<=lo ) n = 0;
    g = onset - n;
    h = onset - l;
  }else{
    n = l = 0;
    g = h = onset;
  }

  /* Prefer the extremum l when it gives a PR of 120-199 ms. */
  if( g<200 && h<g && h>=120 ){ g = h; n = l; }
  if( h>=120 && h<200 && g>=200 ){ n = l; g = h; }
  if( h<=120 && g<=120 && g<h ) n = l;

  if( n==0 && P>3600/hr ) n = P - 3600/hr;
  return (uint16_t)((n>=1 && n<=15000) ? n : P);
}

/* ---------------------------------------------------------------- QRS end */

/* Index of the largest of d[from..from+29] (ties to the later one), the
** indices kept inside d[0..OFFSET_SLOPES]. */
static int largestSlope(const int32_t *d, int from){
  int m = -1, k;
  for(k=from; k<=from+29; k++){
    int at = k<0 ? 0 : (k>OFFSET_SLOPES ? OFFSET_SLOPES : k);
    if( m<0 || d[at]>=d[m] ) m = at;
  }
  return m;
}

uint16_t find_qrs_offset(const int32_t *values, int count, uint16_t R, uint16_t onset,
                         uint16_t hr){
  int32_t d[OFFSET_SLOPES+1] = {0};  /* d[k] = lead[R+k] - lead[R+k-1], k >= 1 */
  int N, E, S, i, k, nd, res = -1, qualified = 0;

  if( hr==0 || R + 9000/hr>10000 ) return ANA_NO_POINT;
  N = 9000/hr;
  E = R + N;
  S = ana_argmin_or0(values, R, E, count);
  nd = N<OFFSET_SLOPES ? N : OFFSET_SLOPES;
  for(k=1; k<=nd; k++) d[k] = AT(R+k) - AT(R+k-1);

  /* A steep down-stroke after R (an R with S wave or a tall R). */
  for(i=16; i<=99 && i<N; i++) if( d[i+1]<0 && d[i+2]>=0 ) break;
  if( i<=99 && i<N ){
    int32_t a = AT(R) - AT(R+i);
    if( 10*a/i>100 && a>99 ){
      int32_t t = AT(R) + AT(S);
      int from = t>30 ? i + 2 : S - R + 2;
      qualified = 1;
      /* After the steepest rise back, the first flat-or-falling slope. An S
      ** trough about as deep as R is high (t from -10 to 30) is searched
      ** after like a deeper one: left without a point, its end would fall
      ** back to R + 3000/hr, inside the S wave, beat by beat as t crosses
      ** -10, and the lead's S trough and T wave would follow it there. */
      int m = largestSlope(d, from);
      if( d[m]>5 ){
        for(k=m+1; k<N && k<=OFFSET_SLOPES-2; k++){
          int32_t lim = d[k+2]<2 ? d[k+2] : 2;
          if( d[k+1]<=lim ) break;
        }
        if( k<N && k<=OFFSET_SLOPES-2 ){
          if( t>30 ){
            res = R + k;
          }else{
            /* Below the baseline: no later than the return to the onset level. */
            int r = m, sp;
            for(sp=S; sp<E; sp++) if( AT(sp)>=AT(onset) ){ r = sp - R; break; }
            res = R + (r<k ? r : k);
          }
        }
      }
    }
  }
  if( !qualified ){
    /* Otherwise the first flat stretch from 15 ms after R. */
    for(k=15; k<N && k<=OFFSET_SLOPES-2; k++){
      if( d[k+1]>=-2 && d[k+1]<=2 && d[k+1]<=d[k+2] && d[k+1]<=d[k] ){
        res = R + k;
        break;
      }
    }
  }
  if( res<0 ) res = R + 3000/hr<10000 ? R + 3000/hr : 0;
  return (uint16_t)res;
}

/* ---------------------------------------------------------------- widths */

uint16_t r_wave_width(const int32_t *values, int count, uint16_t R, uint16_t hr,
                      uint16_t onset, uint16_t J){
  int e, h, right, lim;
  int32_t m0, level;
  if( hr==0 ) return 0;
  e = 6000/hr;
  if( e>R ) return 0;
  m0 = AT(onset-2);

  for(h=R-1; h>R-e && h>0; h--) if( AT(h)<=m0 ) break;
  if( h<=R-e || h<=0 ) h = onset + 10;

  if( AT(J)<m0 ){
    level = m0;
    lim = R + e;
  }else{
    level = AT(J) + 4;
    lim = R + 12000/hr;
  }
  if( R + e>=10000 || lim>count ) lim = count;
  for(right=R+1; right<lim; right++) if( AT(right)<=level ) break;
  if( right>=lim ) return 0;
  return (uint16_t)(right>=h ? right - h : 0);
}

uint16_t s_wave_width(const int32_t *values, int count, uint16_t S, uint16_t hr,
                      uint16_t J){
  uint16_t x, s1;   /* window start and the sample before S, unsigned as stored */
  int g;
  if( hr==0 ) return 0;
  x = (uint16_t)(S - 12000/hr);
  if( x>10000 ) return 0;
  s1 = (uint16_t)(S - 1);
  if( s1<=x || s1>=10000 || J>=10000 ) return J;
  for(g=s1; g>x; g--) if( AT(g)>=AT(J) ) break;
  if( g<=x ){
    for(g=s1; g>x; g--) if( AT(g)>=AT(J)-6 ) break;
    if( g<=x ) return J;
  }
  return (uint16_t)(J>=g ? J - g : 0);
}

/* ---------------------------------------------------------------- T wave */

#define TEND_SETTLE     20   /* ms looked at after a T-end candidate */
#define TEND_SETTLE_UV  5    /* uV the signal may go on falling (rising) there */

uint16_t find_t_peak(const int32_t *values, int count, uint16_t J, uint16_t hr){
  int s, e, mx, mn, t;
  if( hr==0 ) return ANA_NO_POINT;
  s = J + 600/hr;
  e = J + 24000/hr;
  if( s>9999 || e>9999 ) return ANA_NO_POINT;
  if( 21000/hr<=150 ) e = J + 150;    /* 140/min and faster */
  mx = argmax32(values, (uint16_t)s, (uint16_t)e, (uint16_t)count);
  mn = argmin32(values, (uint16_t)s, (uint16_t)e, (uint16_t)count);
  t = AT(mx) + AT(mn)<0 ? mn : mx;
  if( s>e || t==0 ) t = J + 12000/hr<10000 ? J + 12000/hr : 0;
  return (uint16_t)t;
}

uint16_t find_t_offset(const int32_t *values, int count, uint16_t onset, uint16_t T,
                       uint16_t hr){
  int32_t p[TEND_SLOPES] = {0};   /* p[j] = lead[T+j+1] - lead[T+j] */
  int w, E, j, A = 0, X = 0, c, res;
  uint16_t a, x;
  if( hr==0 || T>10000 ) return ANA_NO_POINT;
  w = 15000/hr;
  if( w<200 ) w = 200;
  if( w>499 ) w = 499;
  E = T + w;
  if( E>10000 || T + 10>=10000 ) return ANA_NO_POINT;
  for(j=0; j<=w-2; j++) p[j] = AT(T+j+1) - AT(T+j);

  /* The slope candidate is where the T wave's slope levels out, 70 uV or
  ** more from its peak, unless the signal goes on more than 5 uV past that
  ** lowest (highest) sample T+j+1 within 20 ms: a notch on a rounded T. */
  if( AT(T+20) + 29<AT(T) ){
    /* Upright T: its down-slope levels out. */
    for(j=16; j<=w-2; j++){
      if( p[j]<0 && p[j+1]>=0 && AT(T) - AT(T+j)>=70
          && !goesOn(values, count, T+j+1, 1, -1, TEND_SETTLE, TEND_SETTLE_UV) ){ A = T + j; break; }
    }
    X = argmin32(values, T, (uint16_t)E, (uint16_t)count);
  }else if( AT(T)<AT(T+20) - 29 ){
    /* Inverted T: its up-slope levels out. */
    for(j=16; j<=w-2; j++){
      if( p[j]>0 && p[j+1]<=0 && AT(T) - AT(T+j)<=-70
          && !goesOn(values, count, T+j+1, 1, 1, TEND_SETTLE, TEND_SETTLE_UV) ){ A = T + j; break; }
    }
    X = argmax32(values, T, (uint16_t)E, (uint16_t)count);
  }

  /* Both candidates as QT intervals with a rate correction, unsigned. */
  c = (1 + (-60/hr))*154;
  a = (uint16_t)(A - onset + c);
  x = (uint16_t)(X - onset + c);
  res = ((x<a && x>=340 && x<=519) || (a<x && x<=339)) ? X : A;
  if( res==0 ) res = T + 76;
  return (uint16_t)res;
}

/* ---------------------------------------------------------------- axes */

int ana_axis_degrees(int y, int i){
  return (int)(atan2((double)y, SQRT3*(double)i)*180.0/AXIS_PI);
}

static int measuredBeats(int L);
static int matchingBeat(int L, int R);
static int medianOf(int *v, int n);

#define BEAT_MATCH 150   /* ms: R peaks of two leads this close mark one beat */

/* uV: a frontal T vector (of the mean levels tDeflection gives) shorter
** than this has no direction that noise does not turn: its axis is not
** given (0). Below it, real records turned their T axis by up to 125 degrees
** from one 10 s window of the same signal to the next. */
#define T_AXIS_MIN_UV 30

/* The deflection of one beat of a lead that an axis reads; *ok is cleared
** when a position of the beat lies outside the row. */
typedef int32_t (*BeatDeflection)(int lead, int beat, int *ok);

/* The frontal axis from leads I and III over the measured beats: each beat
** of lead I with the beat of lead III at the same R peak, each lead's
** deflection the median over those beats, so that neither one beat nor the
** start of the window sets it. 0 when no beat pairs up, the lead I
** deflection is 0, or the vector is shorter than minUv (0: no limit). */
static int medianAxis(BeatDeflection deflection, int minUv){
  int aI[ECG_ANA_BEATS], aIII[ECG_ANA_BEATS];   /* per beat pair */
  int n = 0, k, nI = measuredBeats(ANA_LEAD_I);
  int32_t i, iii, y;
  for(k=0; k<nI; k++){
    int kIII = matchingBeat(ANA_LEAD_III, g_ana.r_peak[ANA_LEAD_I][k]), ok = 1;
    int32_t dI, dIII;
    if( kIII<0 ) continue;
    dI = deflection(ANA_LEAD_I, k, &ok);
    dIII = deflection(ANA_LEAD_III, kIII, &ok);
    if( !ok ) continue;
    aI[n] = dI;
    aIII[n] = dIII;
    n++;
  }
  if( n==0 ) return 0;
  i = medianOf(aI, n);
  iii = medianOf(aIII, n);
  if( i==0 ) return 0;
  y = i + 2*iii;
  /* |v|^2 = i^2 + y^2/3 in the frontal plane */
  if( minUv>0 && 3.0*i*i + (double)y*y<3.0*minUv*minUv ) return 0;
  return ana_axis_degrees(y, i);
}

/* P wave of a beat: its peak against the level 3 ms before the QRS onset
** (16-bit differences). */
static int32_t pDeflection(int lead, int beat, int *ok){
  const int32_t *v = g_ana.lead_signal[lead];
  (void)ok;
  return ana_low16(ana_at(v, ROW, g_ana.p_peak[lead][beat])
                   - ana_at(v, ROW, g_ana.qrs_onset[lead][beat] - 3));
}

int calc_p_axis(void){
  return medianAxis(pDeflection, 0);
}

/* Mean level of samples onset-12 .. onset-3 of a row; the sum is a 16-bit value. */
static int32_t preQrsLevel(const int32_t *v, int onset){
  int32_t sum = 0;
  int k;
  for(k=onset-12; k<=onset-3; k++) sum = ana_low16(sum + ana_at(v, ROW, k));
  return sum/10;
}

/* T wave of a beat: its net area, as the mean level over the T-peak search
** window after the J point (find_t_peak's) against the level before the
** QRS. The peak alone will not do: on a low T wave the search takes the
** largest or the smallest sample by which is further out, so noise turns the
** peak over from beat to beat, and the axis with it. */
static int32_t tDeflection(int lead, int beat, int *ok){
  const int32_t *v = g_ana.lead_signal[lead];
  int j = g_ana.qrs_offset[lead][beat], hr = g_ana.hr, s, e, k;
  int64_t sum = 0;
  if( hr==0 || g_ana.t_peak[lead][beat]>LAST ){ *ok = 0; return 0; }
  s = j + 600/hr;
  e = 21000/hr<=150 ? j + 150 : j + 24000/hr;
  if( e>LAST || s>e ){ *ok = 0; return 0; }
  for(k=s; k<=e; k++) sum += v[k];
  return (int32_t)(sum/(e - s + 1)) - preQrsLevel(v, g_ana.qrs_onset[lead][beat]);
}

int calc_t_axis(void){
  return medianAxis(tDeflection, T_AXIS_MIN_UV);
}

/* Net QRS deflection of a beat: R plus the Q and S troughs against three
** times the baseline. */
static int32_t qrsDeflection(int lead, int beat, int *ok){
  const int32_t *v = g_ana.lead_signal[lead];
  int on = g_ana.qrs_onset[lead][beat], off = g_ana.qrs_offset[lead][beat];
  int r = g_ana.r_peak[lead][beat];
  int qp, sp;
  if( on>10005 || off>10000 || r>10010 ){ *ok = 0; return 0; }
  qp = ana_argmin_or0(v, on, r-10, ROW);
  sp = ana_argmin_or0(v, r+10, off, ROW);
  return ana_at(v, ROW, r) + v[qp] + v[sp] - 3*ana_at(v, ROW, on-BASE_LAG);
}

int calc_qrs_axis(void){
  return medianAxis(qrsDeflection, 0);
}

/* ---------------------------------------------------------------- beats */

void delineate_beat(const int32_t *values, uint16_t R, uint16_t hr, BeatPoints *bp){
  const int count = ROW;
  bp->on = find_qrs_onset(values, count, R, hr);
  if( bp->on>ROW ) bp->on = (uint16_t)(R - 6000/hr);
  bp->p = find_p_peak(values, count, bp->on, hr);
  if( bp->p>ROW ) bp->p = (uint16_t)(bp->on - 7200/hr);
  bp->po = find_p_onset(values, count, bp->p, hr, bp->on);
  if( bp->po>ROW ) bp->po = (uint16_t)(bp->p - 4800/hr);
  bp->j = find_qrs_offset(values, count, R, bp->on, hr);
  if( bp->j>ROW ) bp->j = (uint16_t)(R + 4800/hr);
  bp->t = find_t_peak(values, count, bp->j, hr);
  if( bp->t>ROW ) bp->t = (uint16_t)(bp->j + 15000/hr);
  bp->te = find_t_offset(values, count, bp->on, bp->t, hr);
  if( bp->te>ROW ) bp->te = (uint16_t)(bp->t + 7500/hr);
}

/* Delineate and measure beat b of lead L. oneBeat: the lead has only two R
** peaks, so this is its only measured beat. */
static void measureBeat(int L, int b, int oneBeat){
  const int32_t *values = g_ana.lead_signal[L];
  const int count = ROW;
  const uint16_t hr = g_ana.hr;
  const uint16_t R = g_ana.r_peak[L][b];
  BeatPoints bp;
  uint16_t on, q, p, po, j, s, t, te;
  int32_t base;
  int w;
  float e;

  delineate_beat(values, R, hr, &bp);
  on = bp.on;
  p = bp.p;
  po = bp.po;
  j = bp.j;
  t = bp.t;
  te = bp.te;
  q = (R-5>=on && R-5<=LAST) ? argmin32(values, on, (uint16_t)(R-5), ROW) : 0;
  g_ana.q_width[L][b] = R<ROW ? (uint8_t)q_wave_width(values, count, R, q, on) : 0;
  g_ana.r_width[L][b] = r_wave_width(values, count, R, hr, on, j);
  s = (j>=R && j<=LAST) ? argmin32(values, R, j, ROW) : 0;
  g_ana.s_width[L][b] = s_wave_width(values, count, s, hr, j);

  g_ana.qrs_onset[L][b] = on;
  g_ana.q_peak[L][b] = q;
  g_ana.p_peak[L][b] = p;
  g_ana.p_onset[L][b] = po;
  g_ana.qrs_offset[L][b] = j;
  g_ana.s_peak[L][b] = s;
  g_ana.t_peak[L][b] = t;
  g_ana.t_offset[L][b] = te;

  base = AT(on-BASE_LAG);
  g_ana.q_amp[L][b] = fabsf(ana_mv(AT(q) - base));
  g_ana.r_amp[L][b] = fabsf(ana_mv(AT(R) - base));
  g_ana.s_amp[L][b] = fabsf(ana_mv(AT(s) - base));
  if( oneBeat ){
    g_ana.qrs_amp[L][b] = g_ana.q_amp[L][b] + g_ana.r_amp[L][b] + g_ana.s_amp[L][b];
  }else{
    g_ana.qrs_amp[L][b] = g_ana.r_amp[L][b]
        + (g_ana.q_amp[L][b]>g_ana.s_amp[L][b] ? g_ana.q_amp[L][b] : g_ana.s_amp[L][b]);
  }
  g_ana.p_amp[L][b] = ana_mv(AT(p) - base);
  g_ana.t_amp[L][b] = ana_mv(AT(t) - base);
  g_ana.st_j[L][b] = ana_mv(AT(j) - base);
  w = 3600/hr;
  g_ana.st_mid[L][b] = ana_mv(AT(j+w) - base);
  g_ana.st_end[L][b] = ana_mv(AT(j+2*w) - base);
  e = ana_mv(AT(te) - base);
  if( g_ana.st_end[L][b]<=e ){
    g_ana.t_height[L][b] = ana_mv(AT(t) - AT(te));
  }else{
    g_ana.t_height[L][b] = g_ana.t_amp[L][b] - g_ana.st_end[L][b];
  }
  g_ana.rs_diff[L][b] = g_ana.r_amp[L][b] - g_ana.s_amp[L][b];

  g_ana.pr_interval[L][b] = (int32_t)on - (int32_t)po;
  g_ana.qt_interval[L][b] = (int32_t)te - (int32_t)on;
  g_ana.qrs_width[L][b] = (uint16_t)(j - on);
}

/* ---------------------------------------------------------------- typical beat */

/* The beats of one lead differ in their delineation more than the heart
** does: in a lead without a clear R wave (a QS complex) the detector's R is
** one small deflection in one beat and another in the next, and the onset,
** the Q trough, the J point and the ST levels follow it. Rules that read one
** fixed beat (beat 1) then read whichever beat the recording happened to
** start with, and ten seconds of the same signal read as an infarction or
** not by its start. They read the lead's typical beat instead: the measured
** beat whose readings lie nearest those of the lead's other beats (the sum
** of absolute differences, widths in units of 100 ms beside amplitudes in
** mV). With fewer than three measured beats, beat 1 as before; on a tie the
** earlier beat, beat 1 first. */
static double beatDistance(int L, int a, int b){
  double d = fabs((double)g_ana.q_width[L][a] - g_ana.q_width[L][b])/100
           + fabs((double)g_ana.r_width[L][a] - g_ana.r_width[L][b])/100;
  d += fabs(g_ana.q_amp[L][a] - g_ana.q_amp[L][b]) + fabs(g_ana.r_amp[L][a] - g_ana.r_amp[L][b])
     + fabs(g_ana.s_amp[L][a] - g_ana.s_amp[L][b]) + fabs(g_ana.p_amp[L][a] - g_ana.p_amp[L][b])
     + fabs(g_ana.t_amp[L][a] - g_ana.t_amp[L][b])
     + fabs(g_ana.t_height[L][a] - g_ana.t_height[L][b])
     + fabs(g_ana.st_j[L][a] - g_ana.st_j[L][b]) + fabs(g_ana.st_mid[L][a] - g_ana.st_mid[L][b])
     + fabs(g_ana.st_end[L][a] - g_ana.st_end[L][b]);
  return d;
}

void ana_typical_beats(int nLead){
  int L, a, b;
  for(L=0; L<nLead && L<ECG_ANA_LEADS; L++){
    int n = measuredBeats(L), best = 1;
    double bestSum = -1;
    g_ana.typical_beat[L] = 1;
    if( n<3 ) continue;
    for(a=0; a<n; a++){
      int k = a==0 ? 1 : (a==1 ? 0 : a);   /* beat 1 first */
      double sum = 0;
      for(b=0; b<n; b++) sum += beatDistance(L, k, b);
      if( bestSum<0 || sum<bestSum - 1e-9 ){ best = k; bestSum = sum; }
    }
    g_ana.typical_beat[L] = (uint8_t)best;
  }
}

/* ---------------------------------------------------------------- beat times */

/* The RR intervals of lead L's beats as the leads together time them: each
** R peak of L (every one, the last included) stands for its beat, the beat's
** time is the median of the R peaks within BEAT_MATCH of it over the first
** nLead leads (L's own among them), and rr[k] is the time of beat k+1 less
** that of beat k; entries past the beats are 0, as in rr_interval. In a lead
** without a clear R wave the detector's R lands on one small deflection in
** one beat and another in the next, up to 50 ms apart: the RR intervals of
** that lead alone then vary by as much beat to beat (s0010_re's lead II gave
** 678-792 ms where lead I beat regularly at 723-746), and a regular rhythm
** reads as sinus arrhythmia, or as sinus rhythm or not, by the start of the
** recording. Without two R peaks of L in the table, L's own rr_interval
** row. */
void ana_beat_rr(int L, int nLead, int32_t *rr){
  int times[ECG_ANA_BEATS];
  int n = 0, k, j, i;
  while( n<ECG_ANA_BEATS && g_ana.r_peak[L][n]!=0 ) n++;
  for(k=0; k<ECG_ANA_BEATS; k++) rr[k] = n<2 ? g_ana.rr_interval[L][k] : 0;
  if( n<2 ) return;
  for(k=0; k<n; k++){
    int R = g_ana.r_peak[L][k], at[ECG_ANA_LEADS], m = 0;
    for(i=0; i<nLead && i<ECG_ANA_LEADS; i++){
      int best = -1, bestDist = BEAT_MATCH + 1;
      for(j=0; j<ECG_ANA_BEATS && g_ana.r_peak[i][j]!=0; j++){
        int dist = abs((int)g_ana.r_peak[i][j] - R);
        if( dist<bestDist ){ best = g_ana.r_peak[i][j]; bestDist = dist; }
      }
      if( best>=0 ) at[m++] = best;
    }
    times[k] = medianOf(at, m);   /* m >= 1: L itself */
  }
  for(k=0; k+1<n; k++) rr[k] = times[k+1] - times[k];
}

/* ---------------------------------------------------------------- globals */

/* QTc = QT + 154 (1 - RR/1000), truncated. No QT measured: no QTc. */
static int32_t correctedQt(uint16_t qt){
  if( qt==0 ) return 0;
  return (int32_t)trunc(qt + (1.0 - g_ana.rr_average/1000.0)*QTC_FACTOR);
}

/* Mean of the entries above 10 among row[0..n-1], the sum kept as a 16-bit
** unsigned value as the stored results were; 0 when no entry counts. */
static uint16_t beatMean(const int32_t *row, int n){
  uint16_t sum = 0;
  int k, taken = 0;
  for(k=0; k<n && k<ECG_ANA_BEATS; k++){
    if( row[k]>10 ){ sum = (uint16_t)(sum + row[k]); taken++; }
  }
  return taken ? (uint16_t)(sum/taken) : 0;
}

/* The beats of a lead the final step averages: the run of entries whose
** following entry is set (so the last measured beat is left out); none
** unless entry 1 is set. */
static int averagedRun(const int32_t *row){
  int k;
  if( row[1]==0 ) return 0;
  for(k=0; k+1<ECG_ANA_BEATS && row[k+1]!=0; k++){}
  return k;
}

/* The largest of the lead means of one table over `leads`; n < 0 averages
** each lead's run of averagedRun, else its first n entries. */
static uint16_t largestLeadMean(int32_t (*table)[ECG_ANA_BEATS], const int *leads, int nLead,
                                int n){
  uint16_t best = 0;
  int i;
  for(i=0; i<nLead; i++){
    const int32_t *row = table[leads[i]];
    uint16_t m = beatMean(row, n<0 ? averagedRun(row) : n);
    if( m>best ) best = m;
  }
  return best;
}

/* Beats of lead L that were measured: every R peak but the last. */
static int measuredBeats(int L){
  int n = 0;
  while( n<ECG_ANA_BEATS && g_ana.r_peak[L][n]!=0 ) n++;
  return n - 1;
}

/* The measured beat of lead L whose R peak lies nearest to R and within
** BEAT_MATCH of it; -1 when there is none. */
static int matchingBeat(int L, int R){
  int k, best = -1, bestDist = BEAT_MATCH + 1, n = measuredBeats(L);
  for(k=0; k<n; k++){
    int dist = abs((int)g_ana.r_peak[L][k] - R);
    if( dist<bestDist ){ best = k; bestDist = dist; }
  }
  return best;
}

/* Median of v[0..n-1], n >= 1, sorted in place; an even count gives the
** mean of the middle two, truncated. */
static int medianOf(int *v, int n){
  int i, j, x;
  for(i=1; i<n; i++){
    x = v[i];
    for(j=i; j>0 && v[j-1]>x; j--) v[j] = v[j-1];
    v[j] = x;
  }
  return n%2 ? v[n/2] : (v[n/2 - 1] + v[n/2])/2;
}

/* ms: a QRS onset or end further than this from the median over the leads
** is one lead's own, no part of the global QRS */
#define LEAD_AGREEMENT 25

/* ms: the same for a P onset, which the leads read less alike (a low P wave
** in some); 40 ms kept the PR closest to the annotated one on real records */
#define P_AGREEMENT 40

/* The earliest of the onsets v[0..n-1] (n >= 1, sorted in place) that lies
** within tolerance of their median: one lead's onset read far too early
** does not set the global one. */
static int agreedOnset(int *v, int n, int tolerance){
  int med = medianOf(v, n), i = 0;
  while( v[i]<med - tolerance ) i++;
  return v[i];
}

/* The latest of the QRS ends v[0..n-1] (n >= 1, sorted in place) that lies
** within LEAD_AGREEMENT of their median. */
static int agreedEnd(int *v, int n){
  int med = medianOf(v, n), i = n - 1;
  while( v[i]>med + LEAD_AGREEMENT ) i--;
  return v[i];
}

/* ms: the T end of a beat lies at most this far after the second latest of
** its leads' T ends. One lead's end is now and then read on a notch, a U
** wave or the flat after a low T (over 100 ms late in real records, and a
** flat T's end moves by tens of ms from one beat to the next); as the
** latest over the leads such one end set the QT of its beat, and which
** beats a 10 s window held moved the QT by up to 46 ms. A lead whose T ends
** later than all others does set the T end, by up to this much: carried no
** more than 30 ms, the QT read 3-5 ms shorter against cardiologists'
** boundaries than the latest over the leads; 40-50 ms kept it. */
#define T_END_LEAD 45

/* ms: a beat whose QT lies further than this from the median over the
** beats is a misreading of that beat (a T end placed in the next beat, a
** QRS onset on a P wave) and takes no part in the centre of the beats. */
#define QT_OUTLIER 100

/* ms: a beat whose QT lies within QT_AGREE_FULL of the centre of the beats
** counts whole in the QT, one QT_AGREE_NONE or further not at all, one
** between by how near it lies. */
#define QT_AGREE_FULL 30
#define QT_AGREE_NONE 70

/* The T end of one beat from its leads' T ends te[0..n-1] (n >= 1, sorted
** in place): the latest, but no later than T_END_LEAD after the second
** latest. */
static int beatTEnd(int *te, int n){
  medianOf(te, n);
  if( n>=2 && te[n-1]>te[n-2] + T_END_LEAD ) return te[n-2] + T_END_LEAD;
  return te[n-1];
}

/* The centre of the beats' QTs v[0..n-1] (n >= 1, sorted in place): the
** mean of the middle half of the beats within QT_OUTLIER of their median,
** each beat weighted by its rank r from the nearer end of them (m beats) as
** 4r - m, kept within 0..4: the beats at the quartiles count by the share
** of them inside the middle half. Truncated; the median when no beat lies
** within QT_OUTLIER of it (two beats far apart). Unlike the median it does
** not jump from one group of beats to the other as a beat more or less
** tips the count. */
static int quartileMean(int *v, int n){
  int med = medianOf(v, n), lo = 0, hi = n, m, i;
  long sum = 0, weights = 0;
  while( lo<n && v[lo]<med - QT_OUTLIER ) lo++;
  while( hi>lo && v[hi-1]>med + QT_OUTLIER ) hi--;
  m = hi - lo;
  for(i=0; i<m; i++){
    int r = i + 1<m - i ? i + 1 : m - i;   /* rank from the nearer end, 1.. */
    int w = 4*r - m;
    if( w<0 ) w = 0;
    if( w>4 ) w = 4;
    sum += (long)w*v[lo + i];
    weights += w;
  }
  return weights ? (int)(sum/weights) : med;
}

/* The QT over the beats from their QTs v[0..n-1] (n >= 1, sorted in
** place): the mean of the beats that agree with their centre
** (quartileMean), those within QT_AGREE_FULL of it whole, those further
** off by a weight falling to none at QT_AGREE_NONE; rounded to the ms.
** The beats of one heart read QT intervals 30-60 ms apart, often in two
** groups: their median then falls in one group or the other by which beats
** a 10 s window holds, and a mean less a whole number of beats at either
** end jumps as a beat more takes the count over a step (9 beats left one
** far beat in, 10 left both out). Averaging every agreeing beat keeps the
** QT of both groups (the middle half alone read 3-5 ms short of the
** annotated QT), and the soft margin keeps a beat near it from moving the
** QT by a step as a window gains or loses it; a misread beat far off takes
** no part. */
static int agreeingMean(int *v, int n){
  int centre = quartileMean(v, n), i;
  long sum = 0, weights = 0;
  for(i=0; i<n; i++){
    int d = v[i]>centre ? v[i] - centre : centre - v[i];
    int w = QT_AGREE_NONE - d;   /* weight, 0..QT_AGREE_NONE - QT_AGREE_FULL */
    if( w<0 ) w = 0;
    if( w>QT_AGREE_NONE - QT_AGREE_FULL ) w = QT_AGREE_NONE - QT_AGREE_FULL;
    sum += (long)w*v[i];
    weights += w;
  }
  return weights ? (int)((2*sum + weights)/(2*weights)) : centre;
}

/* Global PR, QRS and QT over all leads at once (each lead alone sees only
** part of the QRS, and a lead with a flat P wave only a guess at its onset):
** for each measured beat of lead II, from the earliest P onset over `leads`
** to their earliest QRS onset, from that onset to their latest QRS end and to
** their latest T end, each lead taking its beat nearest to the lead-II R
** peak; then the median over the beats for PR and QRS, the mean of the
** beats that agree with their centre (agreeingMean) for QT. The earliest
** onsets and the latest QRS end are taken among those within LEAD_AGREEMENT
** (P_AGREEMENT for a P onset) of the median over the leads (agreedOnset,
** agreedEnd), so that one lead's misread P onset, QRS onset or QRS end does
** not set them; one lead's late T end sets the beat's by no more than
** T_END_LEAD past the other leads (beatTEnd). A position outside the row (a
** fallback that wrapped) takes no part. *pr, *qrs and *qt are left as they
** are when no beat gives a value.
**
** A lead whose detector missed the beat is delineated there all the same,
** its R placed by the detector's own rule (qrs_r_peak) about lead II's:
** each lead's detection threshold comes from the largest complexes of the
** whole 10 s, so a beat whose complex stands near it in one lead is found
** in one window and missed in the next, and the beat's onset and T end
** over the leads then lose that lead by the window alone (LUDB 24: V4's T
** end, 30 ms past the other leads', in some windows and not in others, the
** same beat reading QT 550 or 580, 560 or 590). A lead whose detector
** found none of lead II's beats (lost or flat) is left out. */
static void beatGlobals(const int *leads, int nLead, uint16_t *pr, uint16_t *qrs, uint16_t *qt){
  int aPr[ECG_ANA_BEATS], aQrs[ECG_ANA_BEATS], aQt[ECG_ANA_BEATS];   /* per beat */
  int pons[ECG_ANA_LEADS], ons[ECG_ANA_LEADS], ends[ECG_ANA_LEADS];  /* per lead, of one beat */
  int tEnds[ECG_ANA_LEADS];
  int nPr = 0, nQrs = 0, nQt = 0, b, i, nII = measuredBeats(ANA_LEAD_II);
  int read[ECG_ANA_LEADS] = {0};   /* per lead of `leads`: its detector found one of the beats */
  for(i=0; i<nLead; i++){
    for(b=0; b<nII && !read[i]; b++) read[i] = matchingBeat(leads[i], g_ana.r_peak[ANA_LEAD_II][b])>=0;
  }
  for(b=0; b<nII; b++){
    int R = g_ana.r_peak[ANA_LEAD_II][b];
    int nPOn = 0, nOn = 0, nEnd = 0, nTEnd = 0, on, off = -1, te = -1;
    for(i=0; i<nLead; i++){
      int L = leads[i], k = matchingBeat(L, R);
      BeatPoints bp;
      if( k>=0 ){
        bp.on = g_ana.qrs_onset[L][k];
        bp.po = g_ana.p_onset[L][k];
        bp.j = g_ana.qrs_offset[L][k];
        bp.te = g_ana.t_offset[L][k];
      }else{
        int r = read[i] && g_ana.hr ? qrs_r_peak(g_ana.lead_signal[L], R) : -1;
        if( r<0 ) continue;
        delineate_beat(g_ana.lead_signal[L], (uint16_t)r, g_ana.hr, &bp);
      }
      if( bp.on>0 && bp.on<ROW ) ons[nOn++] = bp.on;
      if( bp.po>0 && bp.po<bp.on && bp.on<ROW ) pons[nPOn++] = bp.po;
      if( bp.j<ROW ) ends[nEnd++] = bp.j;
      if( bp.te<ROW ) tEnds[nTEnd++] = bp.te;
    }
    if( nOn==0 ) continue;
    if( nTEnd ) te = beatTEnd(tEnds, nTEnd);
    on = agreedOnset(ons, nOn, LEAD_AGREEMENT);
    if( nEnd ) off = agreedEnd(ends, nEnd);
    if( nPOn ){
      int pOn = agreedOnset(pons, nPOn, P_AGREEMENT);
      if( pOn<on ) aPr[nPr++] = on - pOn;
    }
    if( off>on ) aQrs[nQrs++] = off - on;
    if( te>on ) aQt[nQt++] = te - on;
  }
  if( nPr ) *pr = (uint16_t)medianOf(aPr, nPr);
  if( nQrs ) *qrs = (uint16_t)medianOf(aQrs, nQrs);
  if( nQt ) *qt = (uint16_t)agreeingMean(aQt, nQt);
}

/* Global PR, QRS and QT and the QTc: from the onsets and ends the leads of
** beatLeads agree on (beatGlobals); the largest lead means over meanLeads (n
** as for largestLeadMean) stand in, computed only then, when no beat could
** be matched. */
static void formGlobals(const int *meanLeads, int nMeanLead, int n, const int *beatLeads,
                        int nBeatLead){
  uint16_t pr = 0, qrs = 0, qt = 0;   /* beatGlobals gives a positive value or none */
  beatGlobals(beatLeads, nBeatLead, &pr, &qrs, &qt);
  if( pr==0 ) pr = largestLeadMean(g_ana.pr_interval, meanLeads, nMeanLead, n);
  if( qrs==0 ){
    int32_t qrsTable[ECG_ANA_LEADS][ECG_ANA_BEATS];   /* qrs_width widened for largestLeadMean */
    int L, k;
    for(L=0; L<ECG_ANA_LEADS; L++){
      for(k=0; k<ECG_ANA_BEATS; k++) qrsTable[L][k] = g_ana.qrs_width[L][k];
    }
    qrs = largestLeadMean(qrsTable, meanLeads, nMeanLead, n);
  }
  if( qt==0 ) qt = largestLeadMean(g_ana.qt_interval, meanLeads, nMeanLead, n);
  g_ana.pr = pr;
  g_ana.qrs = qrs;
  g_ana.qt = qt;
  g_ana.qtc = (uint16_t)correctedQt(g_ana.qt);
}

/* Globals of a lead with only two R peaks: beat 1 of leads I and II. */
static void twoBeatGlobals(void){
  int32_t prI = g_ana.pr_interval[ANA_LEAD_I][1], prII = g_ana.pr_interval[ANA_LEAD_II][1];
  int32_t qtI = g_ana.qt_interval[ANA_LEAD_I][1], qtII = g_ana.qt_interval[ANA_LEAD_II][1];
  int32_t qtc;
  g_ana.pr = (uint16_t)((prII<prI && prI<211) ? prI : prII);
  g_ana.qt = (uint16_t)((qtI<551 && qtII<qtI) ? qtI : qtII);
  g_ana.qrs = g_ana.qrs_width[ANA_LEAD_II][1];
  qtc = correctedQt(g_ana.qt);
  if( qtc>=0 ) g_ana.qtc = (uint16_t)qtc;
}

/* The median of row[0..n-1] (amplitudes of a lead's measured beats); the
** mean of the middle two for an even count, 0 when n < 1. RV5 and SV1 are
** read so. The beats of one heart differ: s0010_re's twelve gave R waves of
** 0.068-0.172 mV in V5, and beat 1 alone, whichever beat the recording
** opened with, made RV5 2.5 times as large in one recording of the signal
** as in the next. */
static float beatsMedian(const float *row, int n){
  float v[ECG_ANA_BEATS], x;
  int i, j;
  if( n<1 ) return 0.0f;
  if( n>ECG_ANA_BEATS ) n = ECG_ANA_BEATS;
  for(i=0; i<n; i++){
    x = row[i];
    for(j=i; j>0 && v[j-1]>x; j--) v[j] = v[j-1];
    v[j] = x;
  }
  return n%2 ? v[n/2] : (v[n/2 - 1] + v[n/2])/2.0f;
}

static const int kMeanLeads12[] = { 0, 1, 6, 7, 8, 9, 10, 11 };    /* I, II, V1-V6 */
static const int kAllLeads12[] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };
static const int kLimbLeads[] = { 0, 1, 2, 3, 4, 5 };               /* I .. aVF */

static void measureLead(int L, int sixLead){
  int b;
  ANA_ASSERT(L>=0 && L<ECG_ANA_LEADS);

  if( g_ana.hr==0 || (g_ana.rr_average==0 && (L==ANA_LEAD_II || L==ANA_LEAD_V5)) ){
    g_ana.stmt_list[0] = STMT_NO_RHYTHM;
  }else{
    anasys_check_debug();
    if( g_ana.r_count>=2 ){
      if( g_ana.r_count==2 ){
        measureBeat(L, 0, 1);
      }else{
        for(b=0; b<=g_ana.r_count-2; b++) measureBeat(L, b, 0);
      }
      g_ana.rv5 = beatsMedian(g_ana.r_amp[ANA_LEAD_V5], measuredBeats(ANA_LEAD_V5));
      g_ana.sv1 = beatsMedian(g_ana.s_amp[ANA_LEAD_V1], measuredBeats(ANA_LEAD_V1));
      if( L>=3 ){
        g_ana.p_axis = calc_p_axis();
        g_ana.t_axis = calc_t_axis();
        g_ana.qrs_axis = calc_qrs_axis();
      }
      if( g_ana.r_count==2 ) twoBeatGlobals();
    }
  }

  /* The last lead forms the global intervals, whatever happened above. */
  if( !sixLead && L==ANA_LEAD_V6 ){
    formGlobals(kMeanLeads12, 8, -1, kAllLeads12, 12);
  }else if( sixLead && L==ANA_LEAD_AVF && g_ana.r_count>2 ){
    formGlobals(kLimbLeads, 6, g_ana.r_count - 1, kLimbLeads, 6);
  }
}

void measure_lead(int lead){
  measureLead(lead, 0);
}

void measure_lead_6(int lead){
  measureLead(lead, 1);
}
