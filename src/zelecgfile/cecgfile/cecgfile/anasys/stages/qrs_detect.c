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

#define INT_LIMIT      32400  /* integrated values are limited to this */

#define MIN_SEGMENT_PEAK 9    /* a segment peak must exceed this to count */
#define FIRST_CANDIDATE  30   /* threshold scan starts at this sample */
#define COMPLEX_GAP      150  /* a candidate further than this opens a complex */
#define EDGE_SKIP        150  /* complexes with onset at or before this are skipped */
#define R_HALF_WINDOW    50   /* R search window: onset -50 .. onset +50 */
#define R_LOOKAHEAD      30   /* an R must stand above the value this far on */
#define MAX_COMPLEXES    49   /* beats kept per lead */

#define BATCH_SEGMENTS   4    /* f*2500 .. (f+1)*2500 */
#define RWAVE_SEGMENTS   6    /* g*1500+20 .. (g+1)*1500 */

/* v reduced to its low 16 bits, read as a signed number. */
static int32_t low16(int32_t v){
  uint16_t u = (uint16_t)(uint32_t)v;
  return u>=0x8000 ? (int32_t)u - 65536 : (int32_t)u;
}

void qrs_filter_rest(qrs_filter_t *f, int16_t x){
  int k;
  memset(f, 0, sizeof(*f));
  /* A constant input x: the low-pass holds 256 x (its gain at rest) and
  ** gives x, the slope is 0 and so is every square in the ring. */
  for(k=0; k<QRS_LP_TAPS; k++) f->x[k] = x;
  f->y1 = f->y2 = 256*(int32_t)x;
  for(k=0; k<4; k++) f->d[k] = x;
}

int16_t qrs_lowpass(qrs_filter_t *f, int16_t x){
  int32_t y;
  int p16, p32;   /* slots of x[n-16] and x[n-32] */
  f->xPos = (f->xPos + 1) % QRS_LP_TAPS;
  p16 = (f->xPos + QRS_LP_TAPS - 16) % QRS_LP_TAPS;
  p32 = (f->xPos + QRS_LP_TAPS - 32) % QRS_LP_TAPS;
  f->x[f->xPos] = x;
  y = 2*f->y1 - f->y2 + x - 2*f->x[p16] + f->x[p32];
  f->y2 = f->y1;
  f->y1 = y;
  return (int16_t)low16(y >> 8);
}

int16_t qrs_condition(qrs_filter_t *f, int16_t x){
  int32_t *d = f->d;
  int32_t y = qrs_lowpass(f, x);
  int32_t slope, sq, out;

  /* Slope over y[n], y[n-1], y[n-3], y[n-4]; d[] holds y[n-1]..y[n-4]. */
  slope = (2*y - d[0] + d[2] - 2*d[3]) >> 3;
  d[3] = d[2]; d[2] = d[1]; d[1] = d[0]; d[0] = y;

  sq = low16(slope*slope);   /* the square keeps only its low 16 bits */

  f->ringPos = (f->ringPos + 1) % QRS_INT_WINDOW;
  f->ringSum += sq - f->ring[f->ringPos];
  f->ring[f->ringPos] = sq;
  out = f->ringSum >> 5;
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

/* The onsets of the complexes among the threshold crossings, fed one by
** one in sample order: the first crossing, and every crossing more than
** COMPLEX_GAP samples after the previous one, opens a complex whose onset it
** is. Every crossing counts, however many there are: a broad QRS keeps the
** integral above the threshold for 80 samples and more, and a list of the
** crossings that ran full and started over would lose every complex before
** (one lead of a 10 s recording at 82/min kept only its last beat). */
typedef struct Grouping {
  int *aOnset;     /* onsets found, at most nMax */
  int nMax;
  int nOnset;
  int last;        /* the previous crossing; -1 before the first */
} Grouping;

static void groupCrossing(Grouping *g, int c){
  if( (g->last<0 || c - g->last>COMPLEX_GAP) && g->nOnset<g->nMax ){
    g->aOnset[g->nOnset++] = c;
  }
  g->last = c;
}

/* The integrated values of samples start..end-1 of the row into integ
** (cleared first). The conditioning starts at rest on the first sample, so
** a lead's values depend on that lead alone, never on the lead or the call
** before. */
static void integrateRow(const int32_t *row, uint16_t start, uint16_t end, int32_t *integ){
  qrs_filter_t f;
  int k;
  memset(integ, 0, sizeof(g_ana.integrated_signal));
  if( start>ECG_ANA_SAMPLES-1 ) return;
  qrs_filter_rest(&f, (int16_t)row[start]);
  for(k=start; k<end && k<=ECG_ANA_SAMPLES-1; k++){
    integ[k - start] = qrs_condition(&f, (int16_t)row[k]);
  }
}

/* The batch threshold from the peaks of the BATCH_SEGMENTS segments of the
** integrated row. 0 when no segment peak exceeds MIN_SEGMENT_PEAK. */
static int batchThreshold(const int32_t *integ, int32_t *pThreshold){
  int32_t aPeak[BATCH_SEGMENTS];      /* kept segment peaks */
  int32_t mx = 0;
  int nPeak = 0, f;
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
  for(f=0; f<nPeak; f++) if( aPeak[f]>mx ) mx = aPeak[f];
  if( nPeak==0 || mx<=8 ) return 0;
  *pThreshold = segmentThreshold(aPeak, nPeak, 2);
  return 1;
}

/* The complex onsets of the integrated row: its threshold crossings from
** FIRST_CANDIDATE on, as sample indices of the lead, grouped (groupCrossing)
** into at most nMax onsets. Returns their number. */
static int batchOnsets(const int32_t *integ, uint16_t start, uint16_t end, int32_t threshold,
                       int *aOnset, int nMax){
  Grouping g = { aOnset, nMax, 0, -1 };
  int m;
  if( end-start>FIRST_CANDIDATE ){
    for(m=FIRST_CANDIDATE; m<end-start && m!=ECG_ANA_SAMPLES; m++){
      if( integ[m]>threshold ) groupCrossing(&g, start + m);
    }
  }
  return g.nOnset;
}

int qrs_r_peak(const int32_t *row, int j){
  int n, q, g, mm, cand, alt, ahead;
  n = j>ECG_ANA_SAMPLES-1-R_HALF_WINDOW ? j : j + R_HALF_WINDOW;
  q = argmin32(row, (uint16_t)(j - R_HALF_WINDOW), (uint16_t)n, ECG_ANA_SAMPLES);
  g = argmax32(row, (uint16_t)(j - R_HALF_WINDOW), (uint16_t)q, ECG_ANA_SAMPLES);
  mm = argmax32(row, (uint16_t)q, (uint16_t)n, ECG_ANA_SAMPLES);
  if( row[g]>row[mm] ){ cand = g; alt = mm; }else{ cand = mm; alt = g; }
  if( cand==0 ) return -1;
  /* The look-ahead can pass the end of the row: the last sample stands in. */
  ahead = cand + R_LOOKAHEAD;
  if( ahead>ECG_ANA_SAMPLES-1 ) ahead = ECG_ANA_SAMPLES-1;
  return row[cand]>row[ahead] ? cand : alt;
}

/* Record R peak r of the lead and the interval from the previous one. */
static void keepRPeak(uint8_t lead, const int32_t *row, int r){
  g_ana.r_peak[lead][g_ana.r_count] = (uint16_t)r;
  g_ana.r_value[lead][g_ana.r_count] = row[r];
  g_ana.r_count++;
  if( g_ana.r_count>=2 ){
    g_ana.rr_interval[lead][g_ana.r_count-2] =
        g_ana.r_peak[lead][g_ana.r_count-1] - g_ana.r_peak[lead][g_ana.r_count-2];
  }
}

/* The mean RR and the heart rate from the kept intervals of a rhythm lead.
** 0 (mean RR 0) with fewer than two beats. */
static int batchRate(uint8_t lead){
  int32_t rr = 0;
  int k;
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
  return 1;
}

int get_qrs_position(uint16_t start, uint16_t end, uint8_t lead){
  const int32_t *row = g_ana.lead_signal[lead];
  int32_t *integ = g_ana.integrated_signal;
  int32_t threshold;
  int aOnset[MAX_COMPLEXES];
  int nOnset, k;

  g_ana.r_count = 0;
  integrateRow(row, start, end, integ);
  if( !batchThreshold(integ, &threshold) ){
    g_ana.rr_average = 0;
    return 0;
  }
  nOnset = batchOnsets(integ, start, end, threshold, aOnset, MAX_COMPLEXES);

  for(k=0; k<nOnset && g_ana.r_count<MAX_COMPLEXES; k++){
    int r;
    if( aOnset[k]<=start+EDGE_SKIP ) continue;
    r = qrs_r_peak(row, aOnset[k]);
    if( r>=0 ) keepRPeak(lead, row, r);
  }

  if( lead==ANA_LEAD_I || lead==ANA_LEAD_II || lead==ANA_LEAD_V5 ) return batchRate(lead);
  return 1;
}

/* The threshold of get_rwave_position from the peaks of RWAVE_SEGMENTS
** segments of the integrated values. 0 after a message when no segment
** peak exceeds MIN_SEGMENT_PEAK. */
static int rwaveThreshold(const int16_t *integ, int count, int32_t *pThreshold){
  int32_t aPeak[RWAVE_SEGMENTS];  /* kept segment peaks */
  int32_t largest = 0;
  int nPeak = 0, g;
  for(g=0; g<RWAVE_SEGMENTS; g++){
    int s = g*1500 + 20;
    int e = (g+1)*1500;
    int32_t v = (e>=count || e<s) ? integ[0] : integ[argmax16(integ, s, e)];
    if( v>largest ) largest = v;
    if( v>MIN_SEGMENT_PEAK ) aPeak[nPeak++] = v;
  }
  if( nPeak==0 ){
    ECG_ERROR("error: max(%d) < 9", largest);
    return 0;
  }
  *pThreshold = segmentThreshold(aPeak, nPeak, 4);
  return 1;
}

/* The complex onsets of count integrated values: the threshold crossings
** from FIRST_CANDIDATE on, grouped (groupCrossing) into aOnset (nMax
** entries). Returns their number. */
static int rwaveCrossings(const int16_t *integ, int count, int32_t threshold, int *aOnset, int nMax){
  Grouping g = { aOnset, nMax, 0, -1 };
  int m;
  if( count>FIRST_CANDIDATE ){
    for(m=FIRST_CANDIDATE; m<count; m++){
      if( integ[m]>threshold ) groupCrossing(&g, m);
    }
  }
  return g.nOnset;
}

/* The R peak of the complex with onset j in count samples, as qrs_r_peak
** does it on int16 data; a window that would pass the end stops at the
** onset. -1 when none. */
static int rwaveRPeak(const int16_t *data, int count, int j){
  int q, gg, mm, cand, alt, ahead;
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
  if( cand==0 ) return -1;
  /* The look-ahead can pass the end of the data: the last sample stands in. */
  ahead = cand + R_LOOKAHEAD;
  if( ahead>count-1 ) ahead = count-1;
  return data[cand]>data[ahead] ? cand : alt;
}

/* The onsets of count samples (a new buffer, *pnOnset of them), or null
** after a message. */
static int *rwaveOnsets(const int16_t *data, int count, int *pnOnset){
  int16_t *integ;                 /* integrated values, one per sample */
  qrs_filter_t f;                 /* the conditioning of this call */
  int32_t threshold;
  int *aOnset;                    /* complex onsets */
  int nSlot, k;

  integ = (int16_t *)malloc(sizeof(int16_t)*(size_t)count);
  if( integ==0 ){
    ECG_ERROR("get_rwave_position: out of memory (%d samples)", count);
    return 0;
  }
  /* From rest on the first sample, as the batch detector: the positions
  ** depend on the data alone, whatever ran before. */
  qrs_filter_rest(&f, data[0]);
  for(k=0; k<count; k++) integ[k] = qrs_condition(&f, data[k]);
  if( !rwaveThreshold(integ, count, &threshold) ){
    free(integ);
    return 0;
  }
  /* Onsets lie more than COMPLEX_GAP samples apart: this many fit. */
  nSlot = count/(COMPLEX_GAP + 1) + 1;
  aOnset = (int *)malloc(sizeof(int)*(size_t)nSlot);
  if( aOnset==0 ){
    ECG_ERROR("get_rwave_position: out of memory (%d samples)", count);
    free(integ);
    return 0;
  }
  *pnOnset = rwaveCrossings(integ, count, threshold, aOnset, nSlot);
  free(integ);
  return aOnset;
}

static int rwavePosition(const int16_t *data, int count, int **r_positions,
                         int **rr_intervals, int *rcount, int *rr_average){
  int *aOnset;
  int nOnset = 0, k;
  int *aPos, *aRR, nPos = 0;

  if( data==0 || count<1 ) return 0;
  aOnset = rwaveOnsets(data, count, &nOnset);
  if( aOnset==0 ) return 0;
  if( rcount ) *rcount = nOnset;

  aPos = (int *)calloc((size_t)(nOnset>0 ? nOnset : 1), sizeof(int));
  aRR = (int *)calloc((size_t)(nOnset>0 ? nOnset : 1), sizeof(int));
  if( aPos==0 || aRR==0 ){
    ECG_ERROR("get_rwave_position: out of memory (%d complexes)", nOnset);
    free(aPos); free(aRR); free(aOnset);
    return 0;
  }
  for(k=0; k<nOnset; k++){
    int r;
    if( aOnset[k]<=EDGE_SKIP ) continue;
    r = rwaveRPeak(data, count, aOnset[k]);
    if( r<0 ) continue;
    aPos[nPos++] = r;
    if( nPos>=2 ) aRR[nPos-2] = aPos[nPos-1] - aPos[nPos-2];
  }
  free(aOnset);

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

/* Under the library's lock: the working store and the console lines are
** shared with the analyses, which other threads may run. */
int get_rwave_position(const int16_t *data, int count, int **r_positions,
                       int **rr_intervals, int *rcount, int *rr_average){
  int rc;
  anasys_lock();
  rc = rwavePosition(data, count, r_positions, rr_intervals, rcount, rr_average);
  anasys_unlock();
  return rc;
}
