#include "get_suggested_gain.h"

#include <assert.h>
#include <pthread.h>
#include <stdlib.h>
#include <string.h>

#define LIMB_FIRST  0    /* I, II, III, aVR, aVL, aVF */
#define LIMB_LAST   5
#define CHEST_FIRST 6    /* V1-V6, V7-V9, V3R-V5R */
#define CHEST_LAST  17
#define FIT_START   10   /* previous fit value before any call */

/* Process-wide state, guarded by gainMutex. */
static char zGainText[GAIN_TEXT_SIZE];
static int prevLimbFit = FIT_START;
static int prevChestFit = FIT_START;

static pthread_once_t gainOnce = PTHREAD_ONCE_INIT;
static pthread_mutex_t gainMutex;

static void initGainLock(void){
  comm_init_recursive_mutex(&gainMutex);
}

void get_suggested_gain_lock(void){
  pthread_once(&gainOnce, initGainLock);
  pthread_mutex_lock(&gainMutex);
}

void get_suggested_gain_unlock(void){
  pthread_mutex_unlock(&gainMutex);
}

/* One row of the layout table: name, rows, columns, rhythm strips, height in mm. */
typedef struct LayoutRatio {
  const char *zName;
  int rows;
  int cols;
  int strips;
  int heightMm;
} LayoutRatio;

static const LayoutRatio aLayout[] = {
  { "3x4",   3,  4, 0, 135 },
  { "3x4+1", 3,  4, 1, 135 },
  { "3x4+3", 3,  4, 3, 135 },
  { "6x2",   6,  2, 0, 135 },
  { "6x2+1", 6,  2, 1, 135 },
  { "6x2+3", 6,  2, 3, 190 },
  { "12x1",  12, 1, 0, 190 },
  { "6x3",   6,  3, 0, 135 },
  { "6x3+1", 6,  3, 1, 135 },
  { "9x2",   9,  2, 0, 135 },
  { "9x2+1", 9,  2, 1, 190 },
  { "5x3",   5,  3, 0, 135 },
  { "5x3+1", 5,  3, 1, 190 },
};

#define N_LAYOUT ((int)(sizeof(aLayout)/sizeof(aLayout[0])))
#define DEFAULT_ROW_MM 18

int get_waveform_ratio_mm(const char *zLayout){
  int i;
  for(i=0; zLayout && i<N_LAYOUT; i++){
    if( strcmp(zLayout, aLayout[i].zName)==0 ){
      return aLayout[i].heightMm/(aLayout[i].rows + aLayout[i].strips);
    }
  }
  ECG_ERROR("异常 layout:(%s) 未匹配上，请找出异常原因！", zLayout ? zLayout : "");
  return DEFAULT_ROW_MM;
}

/* The gain step for fit value f; rising (f >= prev) switches at 0.8 of the
** next higher step, falling at 0.7, so small wobbles do not flip the gain. */
static const char *gainForFit(float f, int prev){
  if( f>=(float)prev ){
    if( f<4.f ) return "2.5";
    if( f<8.f ) return "5";
    if( f<16.f ) return "10";
    if( f<32.f ) return "20";
    return "40";
  }
  if( f<3.5f ) return "2.5";
  if( f<7.f ) return "5";
  if( f<14.f ) return "10";
  if( f<28.f ) return "20";
  return "40";
}

/* The largest peak-to-peak span among positions first..last. */
static int largestSpan(const short *pFrames, int nFrame, int first, int last){
  int best = 0, pos, i;
  for(pos=first; pos<=last; pos++){
    int mx = pFrames[pos] + 1;   /* one above the minimum: every span is at least 1 */
    int mn = pFrames[pos];
    for(i=1; i<nFrame; i++){
      int v = pFrames[(size_t)i*ECG_SAMPLE_POINT_VALUES + pos];
      if( v>mx ) mx = v;
      if( v<mn ) mn = v;
    }
    if( mx - mn>best ) best = mx - mn;
  }
  return best;
}

const char *get_suggested_gain(const short *pFrames, int nFrame, int rowMm){
  float limbFit, chestFit;
  const char *zLimb, *zChest;

  if( pFrames==0 || nFrame<=0 ) return get_default_gain();
  limbFit = (float)rowMm*1000.f/(float)largestSpan(pFrames, nFrame, LIMB_FIRST, LIMB_LAST);
  chestFit = (float)rowMm*1000.f/(float)largestSpan(pFrames, nFrame, CHEST_FIRST, CHEST_LAST);

  get_suggested_gain_lock();
  zLimb = gainForFit(limbFit, prevLimbFit);
  prevLimbFit = (int)limbFit;
  zChest = gainForFit(chestFit, prevChestFit);
  prevChestFit = (int)chestFit;
  snprintf(zGainText, sizeof(zGainText), "%s,%s", zLimb, zChest);
  get_suggested_gain_unlock();
  return zGainText;
}

char *get_suggested_gain_copy(const short *pFrames, int nFrame, int rowMm, char *zOut){
  get_suggested_gain_lock();
  memcpy(zOut, get_suggested_gain(pFrames, nFrame, rowMm), GAIN_TEXT_SIZE);
  get_suggested_gain_unlock();
  return zOut;
}

const char *get_default_gain(void){
  get_suggested_gain_lock();
  snprintf(zGainText, sizeof(zGainText), "%s,%s", "10", "10");
  get_suggested_gain_unlock();
  return zGainText;
}

void get_suggested_gain_reset(void){
  get_suggested_gain_lock();
  prevLimbFit = FIT_START;
  prevChestFit = FIT_START;
  get_suggested_gain_unlock();
}

void get_gain_spread_frames(const short *pPacked, int nSample, int nLead, short *pFrames){
  int i, k;
  assert( nLead>=1 && nLead<ECG_SAMPLE_POINT_VALUES );
  memset(pFrames, 0, (size_t)nSample*ECG_SAMPLE_POINT_VALUES*sizeof(short));
  for(i=0; i<nSample; i++){
    const short *pIn = pPacked + (size_t)i*(nLead + 1);
    short *pOut = pFrames + (size_t)i*ECG_SAMPLE_POINT_VALUES;
    for(k=0; k<nLead; k++) pOut[k] = pIn[k];
    pOut[ECG_SAMPLE_POINT_VALUES - 1] = pIn[nLead];
  }
}

/* 1 for the lead counts a record can have. */
static int isRecordLeadCount(int nLead){
  return nLead==6 || nLead==12 || nLead==15 || nLead==18;
}

const char *get_suggested_gain_ecg(ecg_head_t *pHead){
  int secondMs = 0, nLead = 0, sizeTag = 0, nData = 0, nSample;
  const short *pWave;
  char zLayout[64];
  short *pFrames;
  const char *zGain;
  int rowMm;

  if( pHead==0 ){
    ECG_ERROR("ecg is null");
    return get_default_gain();
  }
  if( !ecg_get_int(pHead, ECG_NO_BASE_SECOND, &secondMs) ){
    ECG_ERROR("读取--ECG_NO_BASE_SECOND 失败");
    return get_default_gain();
  }
  pWave = (const short *)ecg_getopt_sized(pHead, ECG_NO_WAVEFORM_DATA, &nData);
  if( pWave==0 || !ecg_get_int(pHead, ECG_NO_WAVEFORM_SIZE, &sizeTag) ){
    ECG_ERROR("读取--ECG_NO_WAVEFORM_DATA 失败");
    return get_default_gain();
  }
  if( !ecg_get_int(pHead, ECG_NO_BASE_LEAD, &nLead) ){
    ECG_ERROR("读取--ECG_NO_BASE_LEAD 失败");
    return get_default_gain();
  }
  if( !ecg_get_text(pHead, ECG_NO_BASE_LAYOUT, zLayout, sizeof(zLayout)) ){
    ECG_ERROR("读取--ECG_NO_BASE_LAYOUT 失败");
    return get_default_gain();
  }
  /* A stored lead count is outside input: only the format's counts reach
  ** the divisor below (2^30 or 0x7fffffff would overflow it or make it 0). */
  if( !isRecordLeadCount(nLead) ){
    ECG_ERROR("不太可能到此处，请联系Pomtaro --- lead_count:(%d)", nLead);
    return get_default_gain();
  }
  nSample = sizeTag/(2*nLead + 2);
  /* The size tag must also agree with the block actually stored. */
  if( nSample!=secondMs || sizeTag<0 || sizeTag>nData ){
    ECG_ERROR("文件中计算的采集组个数与时间不匹配，请联系Pomtaro --- second_ms:(%d) element_count(%d)",
              secondMs, nSample);
    return get_default_gain();
  }
  rowMm = get_waveform_ratio_mm(zLayout);
  if( nLead==18 ){
    /* Deliberately twice, as this routine has always behaved: the
    ** hysteresis state moves twice, so the answer is judged against this
    ** record's own fit rather than against whatever the previous call saw. */
    get_suggested_gain(pWave, nSample, rowMm);
    return get_suggested_gain(pWave, nSample, rowMm);
  }
  if( nLead!=12 && nLead!=15 ){
    ECG_ERROR("不太可能到此处，请联系Pomtaro --- lead_count:(%d)", nLead);
    return get_default_gain();
  }
  pFrames = (short *)malloc((size_t)nSample*ECG_SAMPLE_POINT_VALUES*sizeof(short));
  if( pFrames==0 ) return get_default_gain();
  get_gain_spread_frames(pWave, nSample, nLead, pFrames);
  zGain = get_suggested_gain(pFrames, nSample, rowMm);
  free(pFrames);
  return zGain;
}
