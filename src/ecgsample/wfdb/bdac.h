#ifndef BDAC_H
#define BDAC_H

#include "beatclassifier.h"
#include "qrsdetect.h"

#include <functional>
#include <utility>

// The live beat detector and classifier: one ECG sample at a time at 1000
// samples per second. Each detected beat waits in a queue until 600 ms of
// signal after its R wave have arrived, is cut into a one-second window at
// 500 points per second (R wave at point 200) and classified.
//
// All state is this one object. The program uses one process-wide instance
// (BeatDetectAndClassify), put in its initial state before its first sample
// and again whenever a device starts streaming (EcgHR::restart); tests and
// measurements make their own.
class BeatDetector
{
public:
    static constexpr int kQueueSize = 10;
    static constexpr int kReadyDelay = 600;
    static constexpr int kMaxAdjust = 80;

    BeatDetector();
    void reset();

    // Returns 0 when no beat is reported on this sample, otherwise the delay
    // in samples from the reported beat's R wave to this sample. type and
    // match are written only when a beat leaves the queue; rr too when it is
    // not null.
    int process(int sample, int *type, int *match, int *rr = nullptr);

    // The classifier's eight most recent RR intervals, newest first.
    const int *recentRRs() const { return m_classifier.recentRRs(); }

    int queueCount() const { return m_queueCount; }
    const int *queue() const { return m_queue; }
    const int *beatWindow() const { return m_beat; }
    QrsDetector &qrs() { return m_qrs; }
    BeatClassifier &classifier() { return m_classifier; }

    // Stand-ins for the two stages around the queue, so the queue can be
    // driven with chosen detection delays and chosen verdicts without a
    // signal. detect gets each sample and answers a delay or 0; classify
    // gets what the classifier would. Unset (the default, and always in the
    // program) the real QRS detector and classifier run.
    struct Stages
    {
        std::function<int(int sample)> detect;
        std::function<int(int *beat, int rr, int noise, int *match, int *fidAdjust)> classify;
    };
    void setStages(Stages stages) { m_stages = std::move(stages); }

    // The instance behind BeatDetectAndClassify.
    static BeatDetector &processWide();

private:
    int noBeat(int sample);

    QrsDetector m_qrs;
    LowFreqNoise m_noise;
    BeatClassifier m_classifier;
    int m_ring[1000];
    int m_ringIndex;
    int m_rrCount;
    int m_queue[kQueueSize];
    int m_queueCount;
    int m_beat[kBeatLength];
    bool m_firstBeat;
    Stages m_stages;
};

// The process-wide detector (GUI thread only).
int BeatDetectAndClassify(int sample, int *beatType, int *beatMatch, int *rr = nullptr);
const int *getRecentRRs();

#endif // BDAC_H
