#ifndef QRSDETECT_H
#define QRSDETECT_H

// The live QRS detector: band-pass filter, derivative and moving-window
// integration, adaptive thresholds over running means of peak heights,
// search-back and a baseline-shift check, all for 1000 samples per second.
// Every step is integer arithmetic; one object holds the whole state.
class QrsDetector
{
public:
    // Delay reported for a detection on the current peak: the integration
    // window (80) plus the filter delay (251).
    static constexpr int kDirectDelay = 331;
    static constexpr int kFilterDelay = 251;
    static constexpr int kHoldOff = 160;

    QrsDetector();
    void reset();

    // One sample; returns 0 or the delay in samples from the detected R wave
    // to this sample.
    int qrsDetect(int sample);
    // The decision part of qrsDetect: newPeak is what the peak finder and the
    // hold-off passed on for this sample (0 for none), sample the raw value
    // for the baseline check.
    int detectPeak(int newPeak, int sample);
    // One step of the filter chain; returns the integrator output (0..32000).
    int qrsFilter(int sample);

    // The stages of the chain, exposed so that each can be checked alone.
    int lowPass(int x);
    int highPass(int x);
    int derivative(int x);
    int integrate(int x);
    // Peak finder and hold-off over the integrator output.
    int peak(int d);
    int holdOff(int p);

    int threshold() const { return m_threshold; }
    int learningPeriods() const { return m_learnCount; }
    int qrsMean() const { return m_qrsMean; }
    int noiseMean() const { return m_noiseMean; }
    int searchBackLimit() const { return m_searchBackLimit; }
    const int *qrsPeaks() const { return m_qrsPeaks; }
    const int *rrIntervals() const { return m_rr; }

private:
    bool baselineCheck();
    void updateThreshold();
    void acceptQrs(int peak, int rr);
    void forgetSince();

    // Filter chain.
    int m_lp[50];
    int m_lpIndex;
    int m_y1, m_y2;
    int m_hp[125];
    int m_hpIndex;
    int m_hpSum;
    int m_deriv[10];
    int m_derivIndex;
    int m_mwi[80];
    int m_mwiIndex;
    int m_mwiSum;
    // Raw-signal derivative and its history for the baseline check.
    int m_raw[10];
    int m_rawIndex;
    int m_rawDeriv[431];
    int m_rawDerivIndex;

    // Detector.
    int m_qrsPeaks[8];
    int m_noisePeaks[8];
    int m_rr[8];
    int m_resetPeaks[8];
    int m_qrsMean;
    int m_noiseMean;
    int m_threshold;
    int m_learnCount;
    int m_count;
    int m_searchBackLimit;
    int m_searchBackPeak;
    int m_searchBackPos;
    int m_largestRawDeriv;
    int m_secondCount;
    int m_secondMax;
    int m_resetCount;
    int m_holdCount;
    int m_heldPeak;
    int m_peakMax;
    int m_sinceMax;
    int m_prevInput;
};

#endif // QRSDETECT_H
