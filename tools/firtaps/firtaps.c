/*
** Designs the FIR low-pass filters of the live filter library and writes
** them as a C source file of constant tables:
**
**     veltrin_firtaps <output.c>
**
** Each filter is a Hamming-windowed sinc of odd length L, symmetric about
** its centre tap (L-1)/2, so its group delay is (L-1)/2 samples at every
** frequency. The sinc's corner is found by bisection so that the response
** is exactly 3 dB down at the filter's nominal cut-off, the same convention
** as the moving-sum low-passes of the library ("lpass 25" is 3.1 dB down at
** 25 Hz). The taps are then scaled to their required sum: 1, or for the
** crying-mode filter the reciprocal of the library's output scale.
**
** The design is plain double arithmetic with no input, so every run writes
** the same file. The written file lists each filter's measured response at
** the pass, cut-off and stop frequencies (computed from the taps).
*/
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#define FS_HZ        1000.0   /* samples per second the filters are made for */
#define MAX_TAPS     131
#define BISECT_STEPS 60       /* halves the corner interval to below 1e-15 Hz */

typedef struct FirSpec {
  const char *zSymbol;   /* C name of the table */
  const char *zName;     /* the library's filter name */
  int nTap;              /* odd */
  double cutoffHz;       /* response 3 dB down here */
  double tapSum;         /* sum of the written taps (DC gain of the table) */
} FirSpec;

/* The crying-mode filter's taps sum to this value; the library multiplies
** the filter's output by its reciprocal, -2.02321733634629, so that the
** stage's DC gain is 1. */
#define CRY_TAP_SUM (-0.494262273279)

static const FirSpec aSpec[] = {
  { "zel_ecg_fir_lpass100", "lpass 100", 113, 100.0, 1.0 },
  { "zel_ecg_fir_lpass150", "lpass 150", 113, 150.0, 1.0 },
  { "zel_ecg_fir_lpass250", "lpass 250", 113, 250.0, 1.0 },
  { "zel_ecg_fir_lpass350", "lpass 350", 113, 350.0, 1.0 },
  { "zel_ecg_fir_lpasscry", "lpass cry", 131,  40.0, CRY_TAP_SUM },
};

/* Magnitude of the response of the n taps at f Hz, relative to the DC gain. */
static double response(const double *aTap, int n, double f){
  double re = 0.0, im = 0.0, dc = 0.0;
  int k;
  for(k=0; k<n; k++){
    double w = 2.0*M_PI*f*k/FS_HZ;
    re += aTap[k]*cos(w);
    im -= aTap[k]*sin(w);
    dc += aTap[k];
  }
  return sqrt(re*re + im*im)/fabs(dc);
}

static double db(double g){ return 20.0*log10(g); }

/* Windowed sinc of n taps with its 6 dB corner at fcHz, taps summing to 1. */
static void windowedSinc(double *aTap, int n, double fcHz){
  double nu = fcHz/FS_HZ;         /* corner in cycles per sample */
  double m = (n - 1)/2.0;         /* centre tap */
  double sum = 0.0;
  int k;
  /* Compute one half and mirror it, so that the symmetry is exact. */
  for(k=0; k<=n/2; k++){
    double t = k - m;
    double s = t==0.0 ? 2.0*nu : sin(2.0*M_PI*nu*t)/(M_PI*t);
    double w = 0.54 - 0.46*cos(2.0*M_PI*k/(n - 1));
    aTap[k] = aTap[n - 1 - k] = s*w;
  }
  for(k=0; k<n; k++) sum += aTap[k];
  for(k=0; k<n; k++) aTap[k] /= sum;
}

/* Design one filter: the sinc corner between 1 Hz and Nyquist whose response
** at the nominal cut-off is 1/sqrt(2). The response at a fixed frequency
** grows with the corner, so bisection converges. */
static void design(const FirSpec *p, double *aTap){
  double lo = 1.0, hi = FS_HZ/2.0;
  int i, k;
  for(i=0; i<BISECT_STEPS; i++){
    double mid = 0.5*(lo + hi);
    windowedSinc(aTap, p->nTap, mid);
    if( response(aTap, p->nTap, p->cutoffHz) < M_SQRT1_2 ) lo = mid; else hi = mid;
  }
  windowedSinc(aTap, p->nTap, 0.5*(lo + hi));
  for(k=0; k<p->nTap; k++) aTap[k] *= p->tapSum;
}

/* Lowest attenuation in dB from fromHz up to Nyquist, on a 0.25 Hz grid. */
static double stopAttenuation(const double *aTap, int n, double fromHz){
  double worst = 1e9, f;
  for(f=fromHz; f<=FS_HZ/2.0; f+=0.25){
    double a = -db(response(aTap, n, f));
    if( a<worst ) worst = a;
  }
  return worst;
}

/* Lowest frequency above the cut-off from which the attenuation stays at
** least atDb up to Nyquist, on a 1 Hz grid; Nyquist when it never does. */
static double stopEdge(const double *aTap, int n, double cutoffHz, double atDb){
  double f;
  for(f=ceil(cutoffHz); f<FS_HZ/2.0; f+=1.0){
    if( stopAttenuation(aTap, n, f)>=atDb ) return f;
  }
  return FS_HZ/2.0;
}

int main(int argc, char **argv){
  FILE *out;
  size_t i;
  int k;
  if( argc!=2 ){
    fprintf(stderr, "usage: %s <output.c>\n", argv[0]);
    return 2;
  }
  out = fopen(argv[1], "w");
  if( out==0 ){
    perror(argv[1]);
    return 1;
  }
  fprintf(out, "/* Written by tools/firtaps at build time; do not edit. */\n");
  fprintf(out, "#include \"zel_ecg_filter_taps.h\"\n");
  for(i=0; i<sizeof(aSpec)/sizeof(aSpec[0]); i++){
    const FirSpec *p = &aSpec[i];
    double aTap[MAX_TAPS];
    double sum = 0.0;
    design(p, aTap);
    for(k=0; k<p->nTap; k++) sum += aTap[k];
    fprintf(out, "\n/* \"%s\": %d taps, 3 dB down at %.0f Hz, taps sum to %.12g.\n",
            p->zName, p->nTap, p->cutoffHz, sum);
    fprintf(out, "** Response: %.3f dB at 10 Hz, %.3f dB at %.0f Hz;"
            " at least 40 dB down from %.0f Hz, %.1f dB down from %.0f Hz on. */\n",
            db(response(aTap, p->nTap, 10.0)), db(response(aTap, p->nTap, p->cutoffHz)),
            p->cutoffHz, stopEdge(aTap, p->nTap, p->cutoffHz, 40.0),
            stopAttenuation(aTap, p->nTap, p->cutoffHz + 40.0), p->cutoffHz + 40.0);
    fprintf(out, "const double %s[%d] = {\n", p->zSymbol, p->nTap);
    for(k=0; k<p->nTap; k++){
      fprintf(out, "  %.17g,%s", aTap[k], (k % 3)==2 || k==p->nTap-1 ? "\n" : "");
    }
    fprintf(out, "};\n");
  }
  if( fclose(out)!=0 ){
    perror(argv[1]);
    return 1;
  }
  return 0;
}
