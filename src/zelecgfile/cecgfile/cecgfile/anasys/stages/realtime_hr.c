/*
** Streaming heart rate: every lead-II sample passes the low-pass of the
** batch detector (with memory of its own), then a QRS detector with a running QRS-peak mean, a
** running noise-peak mean and a threshold between them, with search-back for
** missed beats. The rate is the mean of the last four beat-to-beat rates,
** and there is none (0) until four intervals between detected beats are
** measured: the time from the start to the first beat is no interval, and a
** mean padded with zeros would read as a slow heart.
*/
#include "realtime_hr.h"
#include "qrs_detect.h"
#include "anasys_lock.h"
#include "ecg_anasys.h"

#include <stdlib.h>
#include <string.h>

#define RT_IN_RANGE       5000   /* |sample| above this restarts detection */
#define RT_MAX_RATE       349    /* faster detections do not count as beats */
#define RT_GIVE_UP        2399   /* samples without a beat before the rate is dropped */
#define RT_COUNTER_WRAP   4294967290u
#define RT_HISTORY        4      /* intervals in the rate's mean */

#define RT_WINDOW_CAP     1023   /* window input limit */
#define RT_PEAK_FLOOR     2      /* a maximum must exceed this to start the timer */
#define RT_PEAK_TIMEOUT   19     /* samples after a maximum before it is reported */
#define RT_HOLD           40     /* samples a peak is held for a larger one */
#define RT_BLOCK          200    /* samples of one learning block */
#define RT_LEARN_BLOCKS   8
#define RT_WINDOW_WIDTH   16     /* count after a QRS; offsets RR entries */
#define RT_SB_MIN_COUNT   87     /* search-back candidates only after this */
#define RT_RR_START       200    /* RR buffer entries after learning or reset */
#define RT_SB_START       330    /* search-back limit after learning */
#define RT_SB_RESULT      61     /* search-back result offset */

/* Entries of a ring or buffer array: every index wraps at its own size. */
#define RING_SIZE(a) ((int)(sizeof(a)/sizeof((a)[0])))
#define LP2_MID_TAP       5      /* second low-pass: x[n-5] */
#define HP_DELAY          16     /* high-pass: the input this far back */

static rt_qrs_state_t qs;
static rt_hr_state_t hs;
static uint32_t sampleClock;     /* zel_ecg_realtime_hr's own sample count */
static qrs_filter_t lowpass;     /* the first stage's memory, the stream's own */

/* ---- buffers of eight with running sums ---- */

static void setThreshold(void){
  int32_t diff = qs.qrsSum - qs.noiseSum;
  qs.threshold = (qs.noiseSum + (diff >> 1) - (diff >> 3)) >> 3;
}

static void pushQrs(int32_t v){
  qs.qrsSum += v - qs.qrsBuf[qs.qrsPos];
  qs.qrsBuf[qs.qrsPos] = v;
  qs.qrsPos = (qs.qrsPos + 1) % RING_SIZE(qs.qrsBuf);
  setThreshold();
}

static void pushNoise(int32_t v){
  qs.noiseSum += v - qs.noiseBuf[qs.noisePos];
  qs.noiseBuf[qs.noisePos] = v;
  qs.noisePos = (qs.noisePos + 1) % RING_SIZE(qs.noiseBuf);
  setThreshold();
}

static void pushRR(int32_t v){
  qs.rrSum += v - qs.rrBuf[qs.rrPos];
  qs.rrBuf[qs.rrPos] = v;
  qs.rrPos = (qs.rrPos + 1) % RING_SIZE(qs.rrBuf);
  qs.sbLimit = ((qs.rrSum + (qs.rrSum >> 1)) >> 3) + 16;
}

static void fillRR(void){
  int i;
  for(i=0; i<RING_SIZE(qs.rrBuf); i++) qs.rrBuf[i] = RT_RR_START;
  qs.rrSum = RING_SIZE(qs.rrBuf)*RT_RR_START;
  qs.rrPos = 0;
}

/* ---- the detector ---- */

int32_t rt_qrs_filter(int32_t x){
  int32_t u, v, d, a, w;

  /* Second low-pass. */
  u = 2*qs.lpU1 - qs.lpU2 + x - 2*qs.lpX[(qs.lpPos + LP2_MID_TAP) % RING_SIZE(qs.lpX)]
      + qs.lpX[qs.lpPos];
  qs.lpU2 = qs.lpU1;
  qs.lpU1 = u;
  qs.lpX[qs.lpPos] = x;             /* x[n] replaces x[n-10] */
  qs.lpPos = (qs.lpPos + 1) % RING_SIZE(qs.lpX);
  v = u >> 5;

  /* High-pass: the input 16 samples back minus the 32-sample mean (the
  ** shift divides by the ring's 32 entries). */
  qs.hpSum += v - qs.hpX[qs.hpPos];
  qs.hpX[qs.hpPos] = v;
  a = qs.hpX[(qs.hpPos + RING_SIZE(qs.hpX) - HP_DELAY) % RING_SIZE(qs.hpX)] - (qs.hpSum >> 5);
  qs.hpPos = (qs.hpPos + 1) % RING_SIZE(qs.hpX);

  /* Derivative. */
  d = (a - qs.dX[3] + ((qs.dX[0] - qs.dX[2]) >> 1)) >> 1;
  qs.dX[3] = qs.dX[2]; qs.dX[2] = qs.dX[1]; qs.dX[1] = qs.dX[0]; qs.dX[0] = a;

  /* Magnitude and moving window. */
  if( d<0 ) d = -d;
  w = d>RT_WINDOW_CAP ? RT_WINDOW_CAP : d >> 2;
  qs.winSum += w - qs.winV[qs.winPos];
  qs.winV[qs.winPos] = w;
  qs.winPos = (qs.winPos + 1) % RING_SIZE(qs.winV);
  return qs.winSum / 4;
}

/* Peak detector: a local maximum is reported once the signal falls below
** half of it or 20 samples have passed. Returns the peak or 0. */
static int32_t findPeak(int32_t p){
  int32_t peak = 0;
  if( qs.pkSince>0 ) qs.pkSince++;
  if( p>qs.pkPrev && p>qs.pkMax ){
    qs.pkMax = p;
    if( p>RT_PEAK_FLOOR ) qs.pkSince = 1;
  }else if( p<qs.pkMax/2 || qs.pkSince>RT_PEAK_TIMEOUT ){
    peak = qs.pkMax;
    qs.pkMax = 0;
    qs.pkSince = 0;
  }
  qs.pkPrev = p;
  return peak;
}

/* Hold: a peak is released only when no larger one follows within 40
** samples. Returns the released peak or 0. */
static int32_t holdPeak(int32_t peak){
  if( peak>0 && qs.holdCount==0 ){
    qs.held = peak;
    qs.holdCount = RT_HOLD;
  }else if( peak==0 && qs.holdCount!=0 ){
    if( --qs.holdCount==0 ) return qs.held;
  }else if( peak>0 ){
    if( peak>qs.held ){
      qs.held = peak;
      qs.holdCount = RT_HOLD;
    }else if( --qs.holdCount==0 ){
      return qs.held;
    }
  }
  return 0;
}

/* Learning: the largest peak of each RT_BLOCK-sample block seeds the QRS
** buffer; after RT_LEARN_BLOCKS blocks detection starts. */
static void learnFromPeak(int32_t peak){
  qs.count++;
  if( peak>0 ) qs.count = RT_WINDOW_WIDTH;
  if( peak>qs.blockMax ) qs.blockMax = peak;
  if( ++qs.blockSamples==RT_BLOCK ){
    qs.blockSamples = 0;
    pushQrs(qs.blockMax);
    qs.blockMax = 0;
    if( ++qs.learnBlocks==RT_LEARN_BLOCKS ){
      fillRR();
      qs.sbLimit = RT_SB_START;
    }
  }
}

/* Judge a released peak against the threshold: a QRS (RT_QRS_FOUND) or
** noise, which may become the search-back candidate. before: the count
** ahead of this sample. */
static int classifyPeak(int32_t peak, int32_t before){
  if( peak>qs.threshold ){
    pushQrs(peak);
    pushRR(before - (RT_WINDOW_WIDTH - 1));
    qs.count = RT_WINDOW_WIDTH;
    qs.sbPeak = 0;
    return RT_QRS_FOUND;
  }
  pushNoise(peak);
  if( peak>qs.sbPeak && qs.count>RT_SB_MIN_COUNT ){
    qs.sbPeak = peak;
    qs.sbPos = before - (RT_WINDOW_WIDTH - 1);
  }
  return 0;
}

/* Search back: with no QRS for longer than the limit, a candidate above
** half the threshold counts as a missed beat. Returns its result code or 0. */
static int searchBack(void){
  if( qs.count>qs.sbLimit && qs.sbPeak>qs.threshold/2 ){
    pushQrs(qs.sbPeak);
    pushRR(qs.sbPos);
    qs.count -= qs.sbPos;
    qs.sbPeak = 0;
    return qs.count + RT_SB_RESULT;
  }
  return 0;
}

int rt_qrs_decide(int32_t p){
  int32_t peak = holdPeak(findPeak(p));
  int32_t before;
  int result = 0, back;

  if( qs.learnBlocks<RT_LEARN_BLOCKS ){
    learnFromPeak(peak);
    return 0;
  }
  before = qs.count;
  qs.count++;
  if( peak>0 ) result = classifyPeak(peak, before);
  back = searchBack();
  return back ? back : result;
}

/* The reset keeps the hold, the current learning block, the threshold, the
** search-back limit and the peak detector's previous input. */
static void resetDetector(void){
  memset(qs.lpX, 0, sizeof(qs.lpX)); qs.lpPos = 0; qs.lpU1 = qs.lpU2 = 0;
  memset(qs.hpX, 0, sizeof(qs.hpX)); qs.hpSum = 0; qs.hpPos = 0;
  memset(qs.dX, 0, sizeof(qs.dX));
  memset(qs.winV, 0, sizeof(qs.winV)); qs.winSum = 0; qs.winPos = 0;
  qs.pkMax = 0;
  qs.pkSince = 0;
  qs.learnBlocks = 0;
  qs.count = 0;
  qs.sbPeak = 0;
  memset(qs.qrsBuf, 0, sizeof(qs.qrsBuf)); qs.qrsSum = 0; qs.qrsPos = 0;
  memset(qs.noiseBuf, 0, sizeof(qs.noiseBuf)); qs.noiseSum = 0; qs.noisePos = 0;
  fillRR();
}

int rt_qrs_detect(int x, int reset){
  if( reset ){
    resetDetector();
    return 0;
  }
  return rt_qrs_decide(rt_qrs_filter(x));
}

/* ---- the rate keeper ---- */

/* Forget the rate and its history; the next beat only starts a new first
** interval. */
static void forgetRate(void){
  hs.hr = 0;
  hs.haveBeat = 0;
  hs.intervals = 0;
  memset(hs.history, 0, sizeof(hs.history));
  hs.historySum = 0;
}

int rt_hr_update(int c, uint32_t t){
  if( c==RT_QRS_FOUND ){
    hs.sinceBeat = 0;
    if( hs.lastDetect<t && 60000/(t - hs.lastDetect)>RT_MAX_RATE ){
      hs.lastDetect = t;
      return 1;
    }
    if( hs.haveBeat && hs.lastBeat<t ){
      uint32_t gap = t - hs.lastBeat;
      hs.expectedBeat = t + gap/2;
      hs.historySum -= hs.history[0];
      memmove(hs.history, hs.history + 1, (RT_HISTORY-1)*sizeof(hs.history[0]));
      hs.history[RT_HISTORY-1] = (uint16_t)(60000/gap);
      hs.historySum += hs.history[RT_HISTORY-1];
      if( hs.intervals<RT_HISTORY ) hs.intervals++;
      hs.hr = hs.intervals==RT_HISTORY ? (uint16_t)((hs.historySum + 3)/RT_HISTORY) : 0;
    }
    hs.haveBeat = 1;
    hs.lastDetect = t;
    hs.lastBeat = t;
    return 1;
  }

  hs.sinceBeat++;
  if( hs.sinceBeat>RT_GIVE_UP ){
    hs.sinceBeat = 0;
    forgetRate();
    rt_qrs_detect(0, 1);
  }
  if( hs.expectedBeat!=0 && t>=hs.expectedBeat && hs.overdue==0 ){
    hs.overdue = 1;
    hs.expectedBeat = 0;
  }
  return -1;
}

int rt_hr_step(int16_t x, uint32_t t){
  if( x<-RT_IN_RANGE || x>RT_IN_RANGE ){
    forgetRate();
    rt_qrs_detect(0, 1);
    hs.lastBeat = 0;
    hs.lastDetect = 0;
    return -1;
  }
  return rt_hr_update(rt_qrs_detect(qrs_lowpass(&lowpass, x), 0), t);
}

/* Under the library's lock, as every entry of the library. */
int zel_ecg_realtime_hr(int16_t sample, int *beat){
  int r, rate;
  anasys_lock();
  r = rt_hr_step(sample, sampleClock);
  sampleClock = sampleClock + 1>=RT_COUNTER_WRAP ? 0 : sampleClock + 1;
  rate = hs.hr;
  anasys_unlock();
  if( beat ) *beat = r;
  return rate;
}

void rt_hr_restart(void){
  int32_t overdue = hs.overdue;
  rt_qrs_detect(0, 1);
  memset(&hs, 0, sizeof(hs));
  hs.overdue = overdue;
}

/* Under the library's lock, like every call that feeds the detector. A new
** stream (another device, or the same one opened again) keeps nothing of the
** last one: not its filter memory, nor its sample count. */
void zel_ecg_realtime_hr_restart(void){
  anasys_lock();
  rt_hr_restart();
  memset(&lowpass, 0, sizeof(lowpass));
  sampleClock = 0;
  anasys_unlock();
}

void rt_hr_clear_overdue(void){
  hs.overdue = 0;
}

const rt_qrs_state_t *rt_qrs_state(void){ return &qs; }
const rt_hr_state_t *rt_hr_state(void){ return &hs; }

void rt_hr_reset_all(void){
  memset(&qs, 0, sizeof(qs));
  memset(&hs, 0, sizeof(hs));
  memset(&lowpass, 0, sizeof(lowpass));
  sampleClock = 0;
}
