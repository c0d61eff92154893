/*
** QRS detection: conditioning (low-pass, slope, square, moving-window
** integration), a threshold from the largest integrated values of fixed time
** segments, grouping of the samples above it into complexes, and the R peak
** of each complex on the raw lead.
**
** Right shifts of negative numbers are arithmetic (as GCC and Clang define
** them); the integer steps below rely on it.
*/
#include "qrs_detect.h"
#include "anasys_store.h"
#include "anasys_lock.h"
#include "ecg_anasys.h"
#include "common.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define LP_TAPS        33     /* x[n] .. x[n-32] */
#define INT_WINDOW     32     /* moving-window integration length */
#define INT_LIMIT      32400  /* integrated values are limited to this */

#define MIN_SEGMENT_PEAK 9    /* a segment peak must exceed this to count */
#define FIRST_CANDIDATE  30   /* threshold scan starts at this sample */
#define COMPLEX_GAP      150  /* a candidate further than this opens a complex */
#define EDGE_SKIP        150  /* complexes with onset at or before this are skipped */
#define R_HALF_WINDOW    50   /* R search window: onset -50 .. onset +50 */
#define R_LOOKAHEAD      30   /* an R must stand above the value this far on */
#define MAX_COMPLEXES    49   /* beats kept per lead */
#define CANDIDATE_SLOTS  1000 /* threshold crossings kept by the batch detector */

#define BATCH_SEGMENTS   4    /* f*2500 .. (f+1)*2500 */
#define RWAVE_SEGMENTS   6    /* g*1500+20 .. (g+1)*1500 */

/* Memory of the conditioning chain; never cleared. */
static struct {
  int32_t x[LP_TAPS];        /* low-pass inputs, ring */
  int xPos;                  /* slot of x[n] */
  int32_t y1, y2;            /* low-pass outputs y[n-1], y[n-2] (unscaled) */
  int32_t d[4];              /* scaled low-pass results y[n-1] .. y[n-4] */
  int32_t ring[INT_WINDOW];  /* squared slopes */
  int ringPos;               /* 0..31 */
  int32_t ringSum;           /* sum of ring */
} qrs_filter_state;

/* v reduced to its low 16 bits, read as a signed number. */
static int32_t low16(int32_t v){
  uint16_t u = (uint16_t)(uint32_t)v;
  return u>=0x8000 ? (int32_t)u - 65536 : (int32_t)u;
}

int16_t qrs_lowpass(int16_t x){
  int32_t y;
  int p16, p32;   /* slots of x[n-16] and x[n-32] */
  qrs_filter_state.xPos = (qrs_filter_state.xPos + 1) % LP_TAPS;
  p16 = (qrs_filter_state.xPos + LP_TAPS - 16) % LP_TAPS;
  p32 = (qrs_filter_state.xPos + LP_TAPS - 32) % LP_TAPS;
  qrs_filter_state.x[qrs_filter_state.xPos] = x;
  y = 2*qrs_filter_state.y1 - qrs_filter_state.y2 + x
      - 2*qrs_filter_state.x[p16] + qrs_filter_state.x[p32];
  qrs_filter_state.y2 = qrs_filter_state.y1;
  qrs_filter_state.y1 = y;
  return (int16_t)low16(y >> 8);
}

int16_t qrs_condition(int16_t x){
  int32_t *d = qrs_filter_state.d;
  int32_t y = qrs_lowpass(x);
  int32_t slope, sq, out;

  /* Slope over y[n], y[n-1], y[n-3], y[n-4]; d[] holds y[n-1]..y[n-4]. */
  slope = (2*y - d[0] + d[2] - 2*d[3]) >> 3;
  d[3] = d[2]; d[2] = d[1]; d[1] = d[0]; d[0] = y;

  sq = low16(slope*slope);   /* the square keeps only its low 16 bits */

  qrs_filter_state.ringPos = (qrs_filter_state.ringPos + 1) % INT_WINDOW;
  qrs_filter_state.ringSum += sq - qrs_filter_state.ring[qrs_filter_state.ringPos];
  qrs_filter_state.ring[qrs_filter_state.ringPos] = sq;
  out = qrs_filter_state.ringSum >> 5;
  if( out>INT_LIMIT ) out = INT_LIMIT;
  return (int16_t)out;
}

uint16_t argmax32(const int32_t *values, uint16_t from, uint16_t to, uint16_t n){
  int16_t best;
  uint16_t at = from, i;
  if( from>to || from>=n ) return from;
  if( to>n-1 ) to = (uint16_t)(n - 1);
  best = (int16_t)low16(values[from]);
  for(i=from; ; i++){
    if( values[i]>=best ){ best = (int16_t)low16(values[i]); at = i; }
    if( i==to ) break;
  }
  return at;
}

uint16_t argmin32(const int32_t *values, uint16_t from, uint16_t to, uint16_t n){
  int16_t best;
  uint16_t at = from, i;
  if( from>to || from>=n ) return from;
  if( to>n-1 ) to = (uint16_t)(n - 1);
  best = (int16_t)low16(values[from]);
  for(i=from; ; i++){
    if( values[i]<=best ){ best = (int16_t)low16(values[i]); at = i; }
    if( i==to ) break;
  }
  return at;
}

int argmax16(const int16_t *values, int from, int to){
  int at = from, i;
  for(i=from; i<=to; i++){
    if( values[i]>=values[at] ) at = i;
  }
  return at;
}

int argmin16(const int16_t *values, int from, int to){
  int at = from, i;
  for(i=from; i<=to; i++){
    if( values[i]<=values[at] ) at = i;
  }
  return at;
}

/* The detection threshold from the kept segment peaks (all above 9):
** with few peaks 0.6 of the largest; when the first two lie within a
** quarter of the largest, half the largest; else 0.6 of the smallest. */
static int32_t segmentThreshold(const int32_t *aPeak, int nPeak, int fewPeaks){
  int32_t mx = aPeak[0], mn = aPeak[0];
  int i;
  for(i=1; i<nPeak; i++){
    if( aPeak[i]>mx ) mx = aPeak[i];
    if( aPeak[i]<mn ) mn = aPeak[i];
  }
  if( nPeak<=fewPeaks ) return (int32_t)(mx*0.6);
  if( mx-aPeak[0]<(mx>>2) && mx-aPeak[1]<(mx>>2) ) return (int32_t)(mx*0.5);
  return (int32_t)(mn*0.6);
}

int get_qrs_position(uint16_t start, uint16_t end, uint8_t lead){
  const int32_t *row = g_ana.lead_signal[lead];
  int32_t *integ = g_ana.integrated_signal;
  int32_t aPeak[BATCH_SEGMENTS];      /* kept segment peaks */
  int nPeak = 0, f, k, m;
  int32_t threshold, mx;
  static int32_t aCand[CANDIDATE_SLOTS];  /* threshold crossings (sample indices) */
  int nCand = 0;
  int aOnset[MAX_COMPLEXES];
  int nOnset = 0;

  g_ana.r_count = 0;
  memset(integ, 0, sizeof(g_ana.integrated_signal));

  for(k=start; k<end && k<=ECG_ANA_SAMPLES-1; k++){
    integ[k - start] = qrs_condition((int16_t)row[k]);
  }

  /* The fourth segment ends at 10,000, past the last sample: it always
  ** contributes the first integrated value, not its own maximum. */
  for(f=0; f<BATCH_SEGMENTS; f++){
    int s = (int)(f*2.5*1000);
    int e = (int)((f+1)*2.5*1000);
    int32_t v;
    if( e>ECG_ANA_SAMPLES-1 || e<s ){
      v = integ[0];
    }else{
      v = integ[argmax32(integ, (uint16_t)s, (uint16_t)e, ECG_ANA_SAMPLES)];
    }
    if( v>MIN_SEGMENT_PEAK ) aPeak[nPeak++] = v;
  }
  mx = 0;
  for(f=0; f<nPeak; f++) if( aPeak[f]>mx ) mx = aPeak[f];
  if( nPeak==0 || mx<=8 ){
    g_ana.rr_average = 0;
    return 0;
  }
  threshold = segmentThreshold(aPeak, nPeak, 2);

  /* Threshold crossings; a full list restarts with the next one, dropping
  ** every complex found before it. */
  if( end-start>FIRST_CANDIDATE ){
    for(m=FIRST_CANDIDATE; m<end-start && m!=ECG_ANA_SAMPLES; m++){
      if( integ[m]>threshold ){
        if( nCand==CANDIDATE_SLOTS ) nCand = 0;
        aCand[nCand++] = start + m;
      }
    }
  }

  for(k=0; k<nCand && nOnset<MAX_COMPLEXES; k++){
    if( k==0 || aCand[k]-aCand[k-1]>COMPLEX_GAP ) aOnset[nOnset++] = aCand[k];
  }

  for(k=0; k<nOnset && g_ana.r_count<MAX_COMPLEXES; k++){
    int j = aOnset[k];
    int n, q, g, mm, cand, alt, ahead, r;
    if( j<=start+EDGE_SKIP ) continue;
    n = j>ECG_ANA_SAMPLES-1-R_HALF_WINDOW ? j : j + R_HALF_WINDOW;
    q = argmin32(row, (uint16_t)(j - R_HALF_WINDOW), (uint16_t)n, ECG_ANA_SAMPLES);
    g = argmax32(row, (uint16_t)(j - R_HALF_WINDOW), (uint16_t)q, ECG_ANA_SAMPLES);
    mm = argmax32(row, (uint16_t)q, (uint16_t)n, ECG_ANA_SAMPLES);
    if( row[g]>row[mm] ){ cand = g; alt = mm; }else{ cand = mm; alt = g; }
    if( cand==0 ) continue;
    /* The look-ahead can pass the end of the row: the last sample stands in. */
    ahead = cand + R_LOOKAHEAD;
    if( ahead>ECG_ANA_SAMPLES-1 ) ahead = ECG_ANA_SAMPLES-1;
    r = row[cand]>row[ahead] ? cand : alt;
    g_ana.r_peak[lead][g_ana.r_count] = (uint16_t)r;
    g_ana.r_value[lead][g_ana.r_count] = row[r];
    g_ana.r_count++;
    if( g_ana.r_count>=2 ){
      g_ana.rr_interval[lead][g_ana.r_count-2] =
          g_ana.r_peak[lead][g_ana.r_count-1] - g_ana.r_peak[lead][g_ana.r_count-2];
    }
  }

  if( lead==ANA_LEAD_I || lead==ANA_LEAD_II || lead==ANA_LEAD_V5 ){
    int32_t rr = 0;
    if( g_ana.r_count<=1 ){
      g_ana.rr_average = 0;
      return 0;
    }
    if( g_ana.r_count==2 ){
      rr = g_ana.rr_interval[lead][0];
    }else{
      /* The last interval is left out of the mean. */
      for(k=0; k<g_ana.r_count-2; k++) rr += g_ana.rr_interval[lead][k];
      rr /= g_ana.r_count - 2;
    }
    g_ana.rr_average = (uint16_t)rr;
    if( rr>10 && g_ana.rr_interval[lead][0]>10 ){
      g_ana.hr = (uint16_t)(60000/rr);
    }else{
      g_ana.rr_average = 0;
    }
  }
  return 1;
}

static int rwavePosition(const int16_t *data, int count, int **r_positions,
                         int **rr_intervals, int *rcount, int *rr_average){
  int16_t *integ;                 /* integrated values, one per sample */
  int32_t aPeak[RWAVE_SEGMENTS];  /* kept segment peaks */
  int32_t largest = 0, threshold;
  int nPeak = 0, g, k, m;
  int *aCand = 0;                 /* threshold crossings, then complex onsets */
  int nSlot, nCand = 0, nOnset = 0;
  int *aPos, *aRR, nPos = 0;

  if( data==0 || count<1 ) return 0;
  integ = (int16_t *)malloc(sizeof(int16_t)*(size_t)count);
  if( integ==0 ){
    ECG_ERROR("get_rwave_position: out of memory (%d samples)", count);
    return 0;
  }
  for(k=0; k<count; k++) integ[k] = qrs_condition(data[k]);

  for(g=0; g<RWAVE_SEGMENTS; g++){
    int s = g*1500 + 20;
    int e = (g+1)*1500;
    int32_t v = (e>=count || e<s) ? integ[0] : integ[argmax16(integ, s, e)];
    if( v>largest ) largest = v;
    if( v>MIN_SEGMENT_PEAK ) aPeak[nPeak++] = v;
  }
  if( nPeak==0 ){
    ECG_ERROR("error: max(%d) < 9", largest);
    free(integ);
    return 0;
  }
  threshold = segmentThreshold(aPeak, nPeak, 4);

  /* Crossings; like the batch detector, a full list restarts. */
  nSlot = count/2 > 0 ? count/2 : 1;
  aCand = (int *)malloc(sizeof(int)*(size_t)nSlot);
  if( aCand==0 ){
    ECG_ERROR("get_rwave_position: out of memory (%d samples)", count);
    free(integ);
    return 0;
  }
  if( count>FIRST_CANDIDATE ){
    for(m=FIRST_CANDIDATE; m<count; m++){
      if( integ[m]>threshold ){
        if( nCand==nSlot ) nCand = 0;
        aCand[nCand++] = m;
      }
    }
  }
  free(integ);

  /* Grouping in place: onset k never lies after crossing k. */
  for(k=0; k<nCand; k++){
    if( k==0 || aCand[k]-aCand[k-1]>COMPLEX_GAP ){
      int c = aCand[k];
      aCand[nOnset++] = c;
    }
  }
  if( rcount ) *rcount = nOnset;

  aPos = (int *)calloc((size_t)(nOnset>0 ? nOnset : 1), sizeof(int));
  aRR = (int *)calloc((size_t)(nOnset>0 ? nOnset : 1), sizeof(int));
  if( aPos==0 || aRR==0 ){
    ECG_ERROR("get_rwave_position: out of memory (%d complexes)", nOnset);
    free(aPos); free(aRR); free(aCand);
    return 0;
  }

  for(k=0; k<nOnset; k++){
    int j = aCand[k];
    int q, gg, mm, cand, alt, ahead, r;
    if( j<=EDGE_SKIP ) continue;
    if( j+R_HALF_WINDOW>=count ){
      q = argmin16(data, j - R_HALF_WINDOW, j);
      gg = argmax16(data, j - R_HALF_WINDOW, q);
      mm = 0;   /* no window after the trough: index 0 stands in */
    }else{
      q = argmin16(data, j - R_HALF_WINDOW, j + R_HALF_WINDOW);
      gg = argmax16(data, j - R_HALF_WINDOW, q);
      mm = argmax16(data, q, j + R_HALF_WINDOW);
    }
    if( data[gg]>data[mm] ){ cand = gg; alt = mm; }else{ cand = mm; alt = gg; }
    if( cand==0 ) continue;
    /* The look-ahead can pass the end of the data: the last sample stands in. */
    ahead = cand + R_LOOKAHEAD;
    if( ahead>count-1 ) ahead = count-1;
    r = data[cand]>data[ahead] ? cand : alt;
    aPos[nPos++] = r;
    if( nPos>=2 ) aRR[nPos-2] = aPos[nPos-1] - aPos[nPos-2];
  }
  free(aCand);

  if( nPos<=1 ){
    *rr_average = 0;
    ECG_ERROR("error: *rr_average = 0");
    free(aPos);
    free(aRR);
    return 0;
  }
  if( nPos==2 ){
    *rr_average = aRR[0];
  }else{
    long sum = 0;
    for(k=0; k<nPos-2; k++) sum += aRR[k];
    *rr_average = (int)(sum/(nPos-2));
  }
  if( r_positions ) *r_positions = aPos; else free(aPos);
  if( rr_intervals ) *rr_intervals = aRR; else free(aRR);
  return 1;
}

/* Under the library's lock: the conditioning memory is shared with the
** analyses and the streaming heart rate, which other threads may run. */
int get_rwave_position(const int16_t *data, int count, int **r_positions,
                       int **rr_intervals, int *rcount, int *rr_average){
  int rc;
  anasys_lock();
  rc = rwavePosition(data, count, r_positions, rr_intervals, rcount, rr_average);
  anasys_unlock();
  return rc;
}
