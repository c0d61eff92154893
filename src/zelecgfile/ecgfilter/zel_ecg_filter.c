/*
** The live filter library. See zel_ecg_filter.h for the interface.
**
** Histories. For every stage and lead the library keeps the last inputs x[k]
** and outputs y[k] (k samples ago, x[0] the current one) in a linear buffer
** whose write position moves one place towards the start per sample, so
** x[k] is buf[pos + k]. When the position would leave the buffer, the newest
** window - 1 values move to its end and writing continues at
** capacity - window: one block move every capacity - window samples instead
** of a modulo in every tap. Each window is longer than the farthest tap any
** filter of its stage reads.
*/
#include "zel_ecg_filter.h"
#include "zel_ecg_filter_taps.h"

#include <assert.h>
#include <pthread.h>
#include <stdio.h>
#include <string.h>

#define FILT_VERSION      "v2.0"
#define FILT_BANNER_NAME  "lib filter"
#define FILT_BANNER_VER   "1.1"

/* Input windows and buffer capacities per stage, and the output history's. */
#define IN0_WIN  24528   /* farthest tap: x[24524] of the 24525-sample moving mean */
#define IN0_CAP  49057
#define IN1_WIN    500   /* farthest tap: x[130] of the 131-tap FIR */
#define IN1_CAP   1003
#define IN2_WIN   4000   /* farthest tap: x[1920] of the comb */
#define IN2_CAP   8005
#define OUT_WIN     50   /* farthest tap: y[40] of the comb */
#define OUT_CAP    100

#define NLEAD ZEL_ECG_FILTER_LEADS

/* One term of a sparse coefficient list: the value at x[lag] or y[lag]. */
typedef struct filt_term {
  int lag;
  double v;
} filt_term;

/* y = (sum of b x - sum over lag >= 1 of a y) / a[lag 0]. The a list starts
** with lag 0. A true division (not a product with the reciprocal) keeps
** results exact where they can be: a constant comes out as itself, not one
** rounding step below it and then truncated to the integer below. */
typedef struct filt_sparse {
  int nB;
  const filt_term *aB;
  int nA;
  const filt_term *aA;
} filt_sparse;

/* A symmetric FIR of n taps (n odd). */
typedef struct filt_fir {
  int n;
  const double *aTap;
} filt_fir;

/* Per-lead state that is not a history. */
typedef struct filt_lead_state {
  double runSum;      /* moving mean: sum of the newest L-1 inputs (stage 0) */
  double e1, e2;      /* resonator: its last two estimates (stage 2) */
} filt_lead_state;

struct filt_desc;
typedef double (*filt_step)(const struct filt_desc *pFilt, const double *x,
                            const double *y, filt_lead_state *pState);

/* One filter: constant data. */
typedef struct filt_desc {
  const char *zName;
  int stage;          /* 0 high-pass, 1 low-pass, 2 mains */
  filt_step xStep;
  int delay;          /* nominal delay in samples, summed into D */
  int settle;         /* samples after a clear until the output no longer
                      ** depends on the histories before it (its memory) */
  double scale;       /* applied to the step's result before the next stage */
  const void *pCoef;  /* filt_sparse, filt_fir, the moving mean's length or
                      ** the resonator's 2 cos(2 pi f / 1000) */
} filt_desc;

/* ---------------------------------------------------------------- steps */

static double stepSparse(const filt_desc *pFilt, const double *x, const double *y,
                         filt_lead_state *pState){
  const filt_sparse *p = (const filt_sparse *)pFilt->pCoef;
  double acc = 0.0;
  int i;
  (void)pState;
  for(i=0; i<p->nB; i++) acc += p->aB[i].v * x[p->aB[i].lag];
  for(i=1; i<p->nA; i++) acc -= p->aA[i].v * y[p->aA[i].lag];
  return acc / p->aA[0].v;
}

/* A symmetric FIR folds the mirrored inputs first, halving the products,
** and sums into four independent accumulators so that the additions do not
** wait on each other. */
static double stepFir(const filt_desc *pFilt, const double *x, const double *y,
                      filt_lead_state *pState){
  const filt_fir *p = (const filt_fir *)pFilt->pCoef;
  const double *b = p->aTap;
  int half = p->n / 2;       /* taps below the centre */
  const double *xr = x + p->n - 1;
  double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
  int k = 0;
  (void)y; (void)pState;
  for(; k+3<half; k+=4){
    s0 += b[k]   * (x[k]   + xr[-k]);
    s1 += b[k+1] * (x[k+1] + xr[-k-1]);
    s2 += b[k+2] * (x[k+2] + xr[-k-2]);
    s3 += b[k+3] * (x[k+3] + xr[-k-3]);
  }
  for(; k<half; k++) s0 += b[k] * (x[k] + xr[-k]);
  return (s0 + s1) + (s2 + s3) + b[half] * x[half];
}

/* Input minus the mean of the newest L inputs, with a running sum. */
static double stepMovingMean(const filt_desc *pFilt, const double *x, const double *y,
                             filt_lead_state *pState){
  int len = *(const int *)pFilt->pCoef;
  double out;
  (void)y;
  pState->runSum += x[0];
  out = x[0] - pState->runSum / len;
  pState->runSum -= x[len - 1];
  return out;
}

/* Adaptive resonator: its estimate e follows the mains sinusoid with the
** recursion e = c e1 - e2 and is nudged by 0.02 towards the input each
** sample, by the sign of the change of the output; the output is the input
** minus the estimate. */
static double stepResonator(const filt_desc *pFilt, const double *x, const double *y,
                            filt_lead_state *pState){
  double c = *(const double *)pFilt->pCoef;
  double e = c * pState->e1 - pState->e2;
  double out;
  (void)y;
  if( (x[0] - e) - (x[1] - pState->e1) < 0 ) e -= 0.02; else e += 0.02;
  out = x[0] - e;
  pState->e2 = pState->e1;
  pState->e1 = e;
  return out;
}

/* ---------------------------------------------------------------- filters */

/* Double moving-average high-pass of length N, every lag multiplied by P:
** the input delayed by (N-1)P minus the input smoothed twice by a moving
** average of N samples spaced P apart. With P = 1 it removes the baseline
** (3 dB corner at about 0.6 * 1000 / N Hz); with P = 20 it also removes
** 50 Hz and every harmonic, a comb of notches about as wide as that corner.
** Group delay (N-1)P samples. */
#define DMA_B(N, P) { {0, -1.0}, {((N)-1)*(P), (double)(N)*(N)}, \
  {(N)*(P), -(2.0*(N)*(N) - 2.0)}, {((N)+1)*(P), (double)(N)*(N)}, {2*(N)*(P), -1.0} }
#define DMA_A(N, P) { {0, (double)(N)*(N)}, {(P), -2.0*(N)*(N)}, {2*(P), (double)(N)*(N)} }

/* Double moving sum low-pass of length N: b = 1, -2, 1 at lags 0, N, 2N and
** a = K, -2K, K with K = N squared, the DC gain of the two sums, so that the
** stage passes a constant unchanged like every other low-pass. The response
** is sin^2(pi f N / 1000) / (N sin(pi f / 1000))^2: 3.1, 2.9, 2.9 and 2.5 dB
** down at 25, 35, 45 and 75 Hz for N = 13, 9, 7 and 4, with zeros at
** multiples of 1000 / N Hz. Group delay N-1 samples. */
#define DMS_B(N) { {0, 1.0}, {(N), -2.0}, {2*(N), 1.0} }
#define DMS_A(N) { {0, (double)(N)*(N)}, {1, -2.0*(N)*(N)}, {2, (double)(N)*(N)} }

static const filt_term bHp960[] = DMA_B(960, 1),   aHp960[] = DMA_A(960, 1);
static const filt_term bHp1920[] = DMA_B(1920, 1), aHp1920[] = DMA_A(1920, 1);
static const filt_term bHp854[] = DMA_B(854, 1),   aHp854[] = DMA_A(854, 1);
static const filt_term bComb48[] = DMA_B(48, 20),  aComb48[] = DMA_A(48, 20);
static const filt_term bLp13[] = DMS_B(13), aLp13[] = DMS_A(13);
static const filt_term bLp9[] = DMS_B(9),   aLp9[] = DMS_A(9);
static const filt_term bLp7[] = DMS_B(7),   aLp7[] = DMS_A(7);
static const filt_term bLp4[] = DMS_B(4),   aLp4[] = DMS_A(4);
/* Second-order 50 Hz notch: zeros on the unit circle, poles at radius 0.9953. */
static const filt_term bNotch50[] = { {0, 0.9953097096346}, {1, -1.89319157016}, {2, 0.9953097096346} };
static const filt_term aNotch50[] = { {0, 1.0}, {1, -1.89319157016}, {2, 0.9906194192693} };

#define SPARSE(b, a) { (int)(sizeof(b)/sizeof(b[0])), b, (int)(sizeof(a)/sizeof(a[0])), a }
static const filt_sparse coHp960 = SPARSE(bHp960, aHp960);
static const filt_sparse coHp1920 = SPARSE(bHp1920, aHp1920);
static const filt_sparse coHp854 = SPARSE(bHp854, aHp854);
static const filt_sparse coComb48 = SPARSE(bComb48, aComb48);
static const filt_sparse coLp13 = SPARSE(bLp13, aLp13);
static const filt_sparse coLp9 = SPARSE(bLp9, aLp9);
static const filt_sparse coLp7 = SPARSE(bLp7, aLp7);
static const filt_sparse coLp4 = SPARSE(bLp4, aLp4);
static const filt_sparse coNotch50 = SPARSE(bNotch50, aNotch50);

static const filt_fir coFir100 = { ZEL_ECG_FIR_TAPS, zel_ecg_fir_lpass100 };
static const filt_fir coFir150 = { ZEL_ECG_FIR_TAPS, zel_ecg_fir_lpass150 };
static const filt_fir coFir250 = { ZEL_ECG_FIR_TAPS, zel_ecg_fir_lpass250 };
static const filt_fir coFir350 = { ZEL_ECG_FIR_TAPS, zel_ecg_fir_lpass350 };
static const filt_fir coFirCry = { ZEL_ECG_FIR_CRY_TAPS, zel_ecg_fir_lpasscry };

static const int coMean4805 = 4805;
static const int coMean24525 = 24525;
static const double coRes60 = 1.859552971776504;   /* 2 cos(2 pi 60 / 1000) */

/* The filters. The delay column is the nominal delay that D sums; the
** waveform's group delay is N-1 for the moving-average and moving-sum
** forms, (N-1)P for the comb, 56 and 65 for the FIRs, 0 for the moving
** means, and about 0 for the notches away from their frequency.
**
** The settle column is each filter's memory: the farthest input its output
** depends on. A cleared history reads as zeros, so for that many samples
** after a clear the output is that of a signal that was 0 before the clear
** (a flat start, then a step where the signal comes in), and from the next
** sample on it is exactly what a filter that had run all along gives. The
** forms above are finite responses computed recursively: 2(N-1)P for a
** double moving average or sum (N taps spaced P, twice), L-1 for the moving
** mean of L, n-1 for an n-tap FIR. The 60 Hz resonator reads one earlier
** input (its estimates survive a clear). The crying-mode notch has poles at
** radius 0.9953: its start-up falls by e every 213 samples and is below
** 1/10000 of the step after 2000. Stages run in series, so a chain settles
** in the sum of its filters' figures: 3838 + 16 + 1880 = 5734 samples
** (5.7 s) for the default "hpass 0.3", "lpass 35", "comb 50 0.6". */
static const filt_desc fHp06   = { "hpass 0.6",   0, stepSparse, 960, 2 * 959, 1.0, &coHp960 };
static const filt_desc fHp03   = { "hpass 0.3",   0, stepSparse, 1920, 2 * 1919, 1.0, &coHp1920 };
static const filt_desc fHp005  = { "hpass 0.05",  0, stepMovingMean, 0, 4805 - 1, 1.0, &coMean4805 };
static const filt_desc fHp001  = { "hpass 0.01",  0, stepMovingMean, 0, 24525 - 1, 1.0, &coMean24525 };
static const filt_desc fHpCry  = { "hpass cry",   0, stepSparse, 854, 2 * 853, 1.0, &coHp854 };
static const filt_desc fLp25   = { "lpass 25",    1, stepSparse, 13, 2 * 12, 1.0, &coLp13 };
static const filt_desc fLp35   = { "lpass 35",    1, stepSparse, 9, 2 * 8, 1.0, &coLp9 };
static const filt_desc fLp45   = { "lpass 45",    1, stepSparse, 7, 2 * 6, 1.0, &coLp7 };
static const filt_desc fLp75   = { "lpass 75",    1, stepSparse, 4, 2 * 3, 1.0, &coLp4 };
static const filt_desc fLp100  = { "lpass 100",   1, stepFir, 56, ZEL_ECG_FIR_TAPS - 1, 1.0, &coFir100 };
static const filt_desc fLp150  = { "lpass 150",   1, stepFir, 56, ZEL_ECG_FIR_TAPS - 1, 1.0, &coFir150 };
static const filt_desc fLp250  = { "lpass 250",   1, stepFir, 56, ZEL_ECG_FIR_TAPS - 1, 1.0, &coFir250 };
static const filt_desc fLp350  = { "lpass 350",   1, stepFir, 56, ZEL_ECG_FIR_TAPS - 1, 1.0, &coFir350 };
static const filt_desc fLpCry  = { "lpass cry",   1, stepFir, 62, ZEL_ECG_FIR_CRY_TAPS - 1, -2.02321733634629,
                                   &coFirCry };
static const filt_desc fComb50 = { "comb 50 0.6", 2, stepSparse, 960, 2 * 47 * 20, 1.0, &coComb48 };
static const filt_desc fTrap60 = { "trap 60",     2, stepResonator, 1, 1, 1.0, &coRes60 };
static const filt_desc fTrapCry = { "trap cry",   2, stepSparse, 1, 2000, 1.0, &coNotch50 };

/* ---------------------------------------------------------------- state */

static double aIn0[NLEAD][IN0_CAP];     /* about 5.5 MB */
static double aIn1[NLEAD][IN1_CAP];
static double aIn2[NLEAD][IN2_CAP];
static double aOut[ZEL_ECG_FILTER_STAGES][NLEAD][OUT_CAP];
/* Nonzero once a stage's histories of a lead have taken a sample since they
** were last cleared: clean histories are all zero already, and clearing them
** again would write (and on first use fault in) megabytes for nothing. */
static unsigned char aDirty[ZEL_ECG_FILTER_STAGES][NLEAD];
static int aInPos[ZEL_ECG_FILTER_STAGES][NLEAD];    /* index of x[0] */
static int aOutPos[ZEL_ECG_FILTER_STAGES][NLEAD];   /* index of y[0] */
static filt_lead_state aLeadState[NLEAD];
/* Samples each lead has passed since its histories were last cleared (or
** scrambled by init), up to ZEL_ECG_FILTER_AGE_MAX. */
static int aAge[NLEAD];

static const filt_desc *apCurrent[ZEL_ECG_FILTER_STAGES];  /* null: stage off */
static int nDelay;                                         /* D */
static int32_t aStatus[ZEL_ECG_FILTER_STATUS_LINE];
static int iStatus;                                        /* next slot to write */

/* Created once for the process; init never re-creates it under a thread
** that might hold it. */
static pthread_mutex_t filtMutex = PTHREAD_MUTEX_INITIALIZER;

static const int aInWin[ZEL_ECG_FILTER_STAGES] = { IN0_WIN, IN1_WIN, IN2_WIN };
static const int aInCap[ZEL_ECG_FILTER_STAGES] = { IN0_CAP, IN1_CAP, IN2_CAP };

/* The input history buffer of a stage and lead (aInCap[stage] values). */
static double *inBuffer(int stage, int lead){
  switch( stage ){
    case 0:  return aIn0[lead];
    case 1:  return aIn1[lead];
    default: return aIn2[lead];
  }
}

/* Move the write position *pPos of a buffer one place towards its start,
** shifting the newest win - 1 values to the end when it is at the start. */
static void do_filt_buffer_shift(double *buf, int cap, int win, int *pPos){
  if( *pPos==0 ){
    memmove(buf + cap - win + 1, buf, (size_t)(win - 1) * sizeof(double));
    *pPos = cap - win;
  }else{
    *pPos -= 1;
  }
  assert( *pPos>=0 && *pPos + win <= cap );
}

/* Zero one stage's histories of one lead, and the running sum of stage 0. */
static void clearStageLead(int stage, int lead){
  if( aDirty[stage][lead] ){
    memset(inBuffer(stage, lead), 0, (size_t)aInCap[stage] * sizeof(double));
    memset(aOut[stage][lead], 0, sizeof(aOut[stage][lead]));
    aDirty[stage][lead] = 0;
  }
  if( stage==0 ) aLeadState[lead].runSum = 0.0;
  aAge[lead] = 0;
}

static void clearStage(int stage){
  int lead;
  for(lead=0; lead<NLEAD; lead++) clearStageLead(stage, lead);
}

/* Install pFilt (null: off) in a stage; its histories are cleared when the
** filter changes. Called with the mutex held. */
static void installFilter(int stage, const filt_desc *pFilt, const char *zCaller){
  assert( pFilt==0 || pFilt->stage==stage );
  if( apCurrent[stage]==pFilt ) return;
  clearStage(stage);
  apCurrent[stage] = pFilt;
  printf("%s clear buffer!\n", zCaller);
}

static int recomputeDelay(void){
  int d = 0, s;
  for(s=0; s<ZEL_ECG_FILTER_STAGES; s++){
    if( apCurrent[s] ) d += apCurrent[s]->delay;
  }
  assert( d < ZEL_ECG_FILTER_STATUS_LINE );
  return d;
}

/* ---------------------------------------------------------------- selection */

/* The selectable values of each kind. A value that is not here switches its
** stage off; null stands for "none". */
typedef struct filt_choice {
  int kind;
  int value;
  const filt_desc *pFilt;
} filt_choice;

static const filt_choice aChoice[] = {
  { ZEL_ECG_FILTER_KIND_HPASS,   0, &fHp001 },   /* 0 is the slowest high-pass, not none */
  { ZEL_ECG_FILTER_KIND_HPASS,  10, &fHp001 },
  { ZEL_ECG_FILTER_KIND_HPASS,  50, &fHp005 },
  { ZEL_ECG_FILTER_KIND_HPASS, 300, &fHp03 },
  { ZEL_ECG_FILTER_KIND_HPASS, 600, &fHp06 },
  { ZEL_ECG_FILTER_KIND_LPASS,   0, 0 },
  { ZEL_ECG_FILTER_KIND_LPASS,  25, &fLp25 },
  { ZEL_ECG_FILTER_KIND_LPASS,  35, &fLp35 },
  { ZEL_ECG_FILTER_KIND_LPASS,  45, &fLp45 },
  { ZEL_ECG_FILTER_KIND_LPASS,  75, &fLp75 },
  { ZEL_ECG_FILTER_KIND_LPASS, 100, &fLp100 },
  { ZEL_ECG_FILTER_KIND_LPASS, 150, &fLp150 },
  { ZEL_ECG_FILTER_KIND_LPASS, 250, &fLp250 },
  { ZEL_ECG_FILTER_KIND_LPASS, 350, &fLp350 },
  { ZEL_ECG_FILTER_KIND_TRAP,    0, 0 },
  { ZEL_ECG_FILTER_KIND_TRAP,   50, &fComb50 },
  { ZEL_ECG_FILTER_KIND_TRAP,   60, &fTrap60 },
};

/* The name each kind's selection goes by in the messages, indexed by kind - 1. */
static const char *const azSetter[ZEL_ECG_FILTER_STAGES] = {
  "do_set_hpass_filter", "do_set_lpass_filter", "do_set_trap_filter"
};

/* Crying mode: every stage starts afresh, even one that already had its
** crying-mode filter. Called with the mutex held. */
static void setCryMode(void){
  int s;
  for(s=0; s<ZEL_ECG_FILTER_STAGES; s++) clearStage(s);
  apCurrent[0] = &fHpCry;
  apCurrent[1] = &fLpCry;
  apCurrent[2] = &fTrapCry;
  printf("set cry mode filter!\n");
}

/* Select the filter of value for kind (1-3), called with the mutex held.
** Returns 0, or -1 for a value outside the table (the stage goes off). */
static int selectFilter(int kind, int value){
  const char *zSetter = azSetter[kind - 1];
  size_t i;
  if( kind==ZEL_ECG_FILTER_KIND_LPASS && value==ZEL_ECG_FILTER_CRY_MODE ){
    setCryMode();
    return 0;
  }
  if( kind==ZEL_ECG_FILTER_KIND_LPASS && value==ZEL_ECG_FILTER_NO_CRY_MODE ){
    printf("set no cry mode filter!\n");
    return 0;
  }
  for(i=0; i<sizeof(aChoice)/sizeof(aChoice[0]); i++){
    if( aChoice[i].kind==kind && aChoice[i].value==value ){
      installFilter(kind - 1, aChoice[i].pFilt, zSetter);
      return 0;
    }
  }
  printf("%s enter_default!\n", zSetter);
  installFilter(kind - 1, 0, zSetter);
  return -1;
}

int ZEL_ECG_FILTER_set_filter(int16_t kind, int16_t value){
  const char *azName[ZEL_ECG_FILTER_STAGES];
  int rc, s, d;

  printf("%s:%d,%d\n", __func__, kind, value);
  if( kind<ZEL_ECG_FILTER_KIND_HPASS || kind>ZEL_ECG_FILTER_KIND_TRAP ){
    printf("%s enter_default!\n", __func__);
    return -1;
  }
  pthread_mutex_lock(&filtMutex);
  rc = selectFilter(kind, value);
  for(s=0; s<ZEL_ECG_FILTER_STAGES; s++){
    azName[s] = apCurrent[s] ? apCurrent[s]->zName : "NULL";
  }
  d = nDelay = recomputeDelay();
  pthread_mutex_unlock(&filtMutex);

  printf("current_filt_array:");
  for(s=0; s<ZEL_ECG_FILTER_STAGES; s++) printf("[%d]:%s ", s, azName[s]);
  printf("\ncurrent_filt_array done!, delay:%d\n", d);
  return rc;
}

/* ---------------------------------------------------------------- entries */

int ZEL_ECG_FILTER_init(void){
  int s, lead;
  printf("\033[34m==== project: %s, version: %s, built %s %s ====\033[0m\n",
         FILT_BANNER_NAME, FILT_BANNER_VER, __DATE__, __TIME__);
  for(s=0; s<ZEL_ECG_FILTER_STAGES; s++){
    for(lead=0; lead<NLEAD; lead++){
      aInPos[s][lead] = aInCap[s] - aInWin[s] + 1;
      aOutPos[s][lead] = OUT_CAP - OUT_WIN + 1;
    }
  }
  for(lead=0; lead<NLEAD; lead++){
    aLeadState[lead].runSum = 0.0;
    aAge[lead] = 0;
  }
  memset(aStatus, 0, sizeof(aStatus));
  iStatus = 0;
  nDelay = 0;
  ZEL_ECG_FILTER_set_filter(ZEL_ECG_FILTER_KIND_HPASS, 600);
  ZEL_ECG_FILTER_set_filter(ZEL_ECG_FILTER_KIND_TRAP, 50);
  ZEL_ECG_FILTER_set_filter(ZEL_ECG_FILTER_KIND_LPASS, 25);
  return 0;
}

const char *ZEL_ECG_FILTER_get_version(void){
  return FILT_VERSION;
}

int ZEL_ECG_FILTER_clear_lead(int16_t lead){
  int s;
  if( lead<0 || lead>=NLEAD ){
    printf("lead_num out of range!:%d\n", lead);
    return -1;
  }
  pthread_mutex_lock(&filtMutex);
  for(s=0; s<ZEL_ECG_FILTER_STAGES; s++) clearStageLead(s, lead);
  pthread_mutex_unlock(&filtMutex);
  return 0;
}

int32_t ZEL_ECG_FILTER_process(int32_t sample, int16_t lead){
  double v = (double)sample;
  int s;
  if( lead<0 || lead>=NLEAD ) return -1;
  pthread_mutex_lock(&filtMutex);
  for(s=0; s<ZEL_ECG_FILTER_STAGES; s++){
    const filt_desc *pFilt = apCurrent[s];
    double *xBuf, *yBuf, y;
    if( pFilt==0 ) continue;
    xBuf = inBuffer(s, lead);
    yBuf = aOut[s][lead];
    aDirty[s][lead] = 1;
    do_filt_buffer_shift(xBuf, aInCap[s], aInWin[s], &aInPos[s][lead]);
    xBuf[aInPos[s][lead]] = v;
    do_filt_buffer_shift(yBuf, OUT_CAP, OUT_WIN, &aOutPos[s][lead]);
    y = pFilt->xStep(pFilt, xBuf + aInPos[s][lead], yBuf + aOutPos[s][lead], &aLeadState[lead]);
    yBuf[aOutPos[s][lead]] = y;
    v = y * pFilt->scale;
  }
  if( aAge[lead]<ZEL_ECG_FILTER_AGE_MAX ) aAge[lead]++;
  pthread_mutex_unlock(&filtMutex);
  /* Converting a double outside the int32 range is undefined: a sample at
  ** the very end of the range that a filter overshoots saturates instead. */
  if( v>=2147483647.0 ) return INT32_MAX;
  if( v<=-2147483648.0 ) return INT32_MIN;
  return (int32_t)v;
}

int32_t ZEL_ECG_FILTER_delay_status(int32_t status){
  int32_t out;
  pthread_mutex_lock(&filtMutex);
  aStatus[iStatus] = status;
  out = aStatus[(iStatus - nDelay + ZEL_ECG_FILTER_STATUS_LINE) % ZEL_ECG_FILTER_STATUS_LINE];
  iStatus = (iStatus + 1) % ZEL_ECG_FILTER_STATUS_LINE;
  pthread_mutex_unlock(&filtMutex);
  return out;
}

int ZEL_ECG_FILTER_get_delay(void){
  int d;
  pthread_mutex_lock(&filtMutex);
  d = nDelay;
  pthread_mutex_unlock(&filtMutex);
  return d;
}

int ZEL_ECG_FILTER_get_settle(void){
  int n = 0, s;
  pthread_mutex_lock(&filtMutex);
  for(s=0; s<ZEL_ECG_FILTER_STAGES; s++){
    if( apCurrent[s] ) n += apCurrent[s]->settle;
  }
  pthread_mutex_unlock(&filtMutex);
  return n;
}

int ZEL_ECG_FILTER_get_age(int16_t lead){
  int n;
  if( lead<0 || lead>=NLEAD ) return -1;
  pthread_mutex_lock(&filtMutex);
  n = aAge[lead];
  pthread_mutex_unlock(&filtMutex);
  return n;
}

const char *ZEL_ECG_FILTER_get_stage_name(int stage){
  const char *z;
  if( stage<0 || stage>=ZEL_ECG_FILTER_STAGES ) return 0;
  pthread_mutex_lock(&filtMutex);
  z = apCurrent[stage] ? apCurrent[stage]->zName : 0;
  pthread_mutex_unlock(&filtMutex);
  return z;
}
