/*
** Rhythm and morphology tests of the interpretation.
*/
#include "rhythm_tests.h"
#include "anasys_store.h"
#include "anasys_util.h"
#include "qrs_detect.h"
#include "common.h"

#include <stdio.h>
#include <stdlib.h>

#define RR_STEP        80     /* ms: neighbouring RR intervals differing more are irregular */
#define RISE_SAMPLES   20     /* v1_rhythm_test: rise measured over 20 ms */
#define RPRIME_SLOPES  20     /* v1_rprime_test: slopes examined after a wave */
#define RPRIME_NOTCH   50     /* uV: a trough between two waves is this deep */

/* Positive entries among the first r_count entries of a row of n. */
static int positiveCount(const int32_t *rr, int n){
  int i, c = 0, lim = g_ana.r_count<n ? g_ana.r_count : n;
  for(i=0; i<lim; i++) c += rr[i]>0;
  return (uint8_t)c;
}

int get_arrhythmia(const int32_t *rr){
  int n, k = 0, i, irregular;
  if( g_ana.r_count<=0 ) return 0;
  n = positiveCount(rr, ECG_ANA_BEATS);
  if( n<=1 ) return 0;
  for(i=0; i<=n-2; i++) k += abs(rr[i+1] - rr[i])>RR_STEP;
  irregular = n>=5 ? k>=2 : k>=1;
  if( !irregular ) return 0;
  comm_report(1, __FILE__, "get_arrhythmia", __LINE__,
              "rrinterval_count:(%d) \t count_data:(%d)", n, k);
  for(i=0; i<10; i++) printf("\t rr_interval[%d]:(%d)", i, rr[i]);
  printf("\n");
  fflush(stdout);
  return 1;
}

int sinus_p_test(float a, float b, int pr, const int32_t *rr, int n){
  int c, ok;
  (void)pr;
  if( g_ana.r_count<=0 ) return 0;
  c = positiveCount(rr, n);
  if( c==0 ) return 0;
  /* Compared as doubles: 0.05f itself is not at most 0.05. */
  ok = (double)a<=0.05 && (double)b>-0.05;
  if( c>=2 ) ok = ok && abs(rr[1] - rr[0])<=RR_STEP;
  if( c>=3 ) ok = ok && abs(rr[2] - rr[1])<=RR_STEP;
  return ok;
}

/* The RR and PR figures both pattern tests use, over the first `count`
** entries: longest and shortest RR (16-bit), whether the longest is not the
** first, and the longest PR with its neighbours (0 beyond the row's ends).
** Returns 0 when no RR entry is positive. */
typedef struct PrPattern {
  int32_t longRr, shortRr;  /* M and m */
  int longNotFirst;         /* L != 0 */
  int32_t prMax;            /* P */
  int32_t prBefore, prAfter;
} PrPattern;

static int prPattern(const int32_t *pr, const int32_t *rr, uint8_t count, int nPr, int nRr,
                     PrPattern *pp){
  int i, n = 0, last, l, j;
  for(i=0; i<count && i<nRr; i++) n += rr[i]>0;
  if( n==0 ) return 0;
  last = n - 1;
  l = argmax32(rr, 0, (uint16_t)last, (uint16_t)nRr);
  pp->longRr = ana_low16(rr[l]);
  pp->shortRr = ana_low16(rr[argmin32(rr, 0, (uint16_t)last, (uint16_t)nRr)]);
  pp->longNotFirst = l!=0;
  j = argmax32(pr, 0, (uint16_t)last, (uint16_t)nPr);
  pp->prMax = pr[j];
  pp->prBefore = j>0 ? pr[j-1] : 0;
  pp->prAfter = j+1<nPr ? pr[j+1] : 0;
  return 1;
}

int pr_pattern_test_a(const int32_t *pr, const int32_t *rr, uint8_t count,
                      uint16_t rrAverage, int nPr, int nRr){
  PrPattern pp;
  (void)rrAverage;
  if( !prPattern(pr, rr, count, nPr, nRr, &pp) ) return 0;
  if( 2*pp.shortRr - pp.longRr<=40 ) return 0;
  if( pp.longRr<=1.5*pp.shortRr ) return 0;
  if( pp.longNotFirst && !(pp.prMax>pp.prBefore + 20) ) return 0;
  return (uint16_t)pp.prMax>250;
}

int pr_pattern_test_b(const int32_t *pr, const int32_t *rr, uint8_t count,
                      uint16_t rrAverage, int nPr, int nRr){
  PrPattern pp;
  int32_t d;
  (void)rrAverage;
  if( g_ana.r_count<0 ) return 0;
  if( !prPattern(pr, rr, count, nPr, nRr, &pp) ) return 0;
  d = 2*pp.shortRr - pp.longRr;
  if( pp.longNotFirst ){
    return d>=-6 && d<=29 && pp.prMax + 4>=pp.prBefore && pp.prMax + 4>=pp.prAfter;
  }
  return d>=-5 && d<=29 && pp.prMax + 4>=pp.prAfter;
}

int v1_rhythm_test(const int32_t *v, uint16_t R, int n){
  int rr = g_ana.rr_average, q = 2*rr/5, w = rr/6;
  int mx, mn, k;
  int32_t rise, top = 0;
  float drop;
  if( R>q ){
    mx = ana_argmax_or0(v, R-q+20, R-q+w, n);
  }else{
    mx = ana_argmax_or0(v, 20, w, n);
  }
  mn = ana_argmin_or0(v, mx, mx+w, n);
  drop = ana_mv(v[mx] - v[mn]);
  if( drop<0.06 ) return 1;
  for(k=0; k<RISE_SAMPLES; k++){
    rise = ana_at(v, n, mn+k) - v[mn];
    if( rise<0 ) return 1;
    if( rise>top ) top = rise;
  }
  return ana_mv(top)<0.05;
}

/* The two waves of a possible R' pattern and where to look after them. */
typedef struct Rprime {
  int earlier, later;   /* positions of the first and the second wave */
  int slopeFrom;        /* first of the slopes examined */
  int troughFrom;       /* start of the trough search after the later wave */
} Rprime;

/* Main peak c before its trough: the second wave follows a notch after c. */
static void waveAfter(const int32_t *v, int n, int c, int32_t h, int w, Rprime *rp){
  int rr = g_ana.rr_average, k, t;
  for(k=c; k<c+w; k++){
    if( ana_at(v, n, k)<ana_at(v, n, k-1) && ana_at(v, n, k+1)>=ana_at(v, n, k)
        && h - ana_at(v, n, k)>=RPRIME_NOTCH ) break;
  }
  if( k<c+w && k+20<n ){
    t = argmin32(v, (uint16_t)k, (uint16_t)(k+20), (uint16_t)n);
  }else{
    t = argmin32(v, 0, 20, (uint16_t)n);
  }
  rp->later = ana_argmax_or0(v, t, t + rr/20, n);
  rp->earlier = c;
  rp->slopeFrom = rp->later + 3;
  rp->troughFrom = rp->later + 20;
}

/* Main peak c after its trough: the first wave precedes a notch before c. */
static void waveBefore(const int32_t *v, int n, int c, int32_t h, int w, Rprime *rp){
  int k, u;
  rp->earlier = 0;
  for(k=c; k>c-w; k--){
    if( ana_at(v, n, k+1)>ana_at(v, n, k) && ana_at(v, n, k-1)>=ana_at(v, n, k)
        && h - ana_at(v, n, k)>=RPRIME_NOTCH ) break;
  }
  if( k>c-w && k>19 ){
    u = argmin32(v, (uint16_t)(k-20), (uint16_t)k, (uint16_t)n);
    rp->earlier = ana_argmax_or0(v, u-w, u, n);
  }
  rp->later = c;
  rp->slopeFrom = rp->earlier + 3;
  rp->troughFrom = c + 20;
}

int v1_rprime_test(uint16_t R, const int32_t *v, int unused, int n){
  int rr = g_ana.rr_average, hr = g_ana.hr, w = rr/10;
  int c, f, b, span, i, result = 0;
  int32_t h, smin = 0, trough;
  float h1, h2, s;
  Rprime rp = { 0, 0, 3, 20 };
  (void)unused;
  if( hr==0 ) return 0;

  if( R<w ){
    c = 0;
    f = ana_argmin_or0(v, 0, R+w, n);
  }else{
    c = ana_argmax_or0(v, R-w, R+w, n);
    f = ana_argmin_or0(v, R-w, R+w, n);
  }
  h = ana_at(v, n, c);
  if( ana_at(v, n, c+4)<h && ana_at(v, n, c+4)>=ana_at(v, n, c+8) ){
    if( c<f ) waveAfter(v, n, c, h, w, &rp);
    else if( f<c ) waveBefore(v, n, c, h, w, &rp);
  }else{
    /* Not a clean peak: the largest sample from c - w to the trough. */
    c = c-w>f ? c - w : ana_argmax_or0(v, c-w, f, n);
    if( c<f ) waveAfter(v, n, c, h, w, &rp);
    else if( c>f ) waveBefore(v, n, c, ana_at(v, n, c), w, &rp);
  }

  span = 2400/hr;
  b = rp.earlier<span ? ana_argmin_or0(v, 0, rp.earlier, n)
                      : ana_argmin_or0(v, rp.earlier-span, rp.earlier, n);
  h2 = ana_mv(ana_at(v, n, rp.later) - v[b]);
  h1 = ana_mv(ana_at(v, n, rp.earlier) - v[b]);
  trough = v[ana_argmin_or0(v, rp.troughFrom, rp.later + rr/2, n)];
  for(i=0; i<RPRIME_SLOPES; i++){
    int32_t d = ana_at(v, n, rp.slopeFrom+i+1) - ana_at(v, n, rp.slopeFrom+i);
    if( i==0 || d<smin ) smin = d;
  }
  s = ana_mv(smin);

  /* Thresholds in double precision. */
  if( h2>0.4 && h1>0.1 ){
    if( ana_mv(trough - v[b])<-0.05 && h2>h1 + 0.2 && s<-0.02 ){
      g_ana.v1_flag_a = 1;
      result = 1;
    }
    if( h2<h1 && s<-0.02 ){
      g_ana.v1_flag_b = 1;
      result = 1;
    }
  }else if( h2>0.1 ){
    if( h1>0.1 && h2<h1 && s<-0.02 ){
      g_ana.v1_flag_b = 1;
      result = 1;
    }
  }else{
    return result;
  }
  if( h1>0.1 && h2<h1 + 0.2 && s<-0.02 ){
    g_ana.v1_flag_b = 1;
    return 1;
  }
  return result;
}

int axis_score(int axis, uint8_t f1, uint8_t f2, uint8_t f3, uint8_t f4, uint8_t f5,
               float x, float y, float z){
  int a = ana_low16(axis);
  int score = 0;
  score += a==90;
  score += a>=-90 && a<=-21;
  score += a>=111 && a<=270;
  score += f1==1 || f2==1 || f3==1 || f4==1 || f5==1;
  if( x<0 && y<0.5 && z<0.5 ) score += 3;
  return score;
}
