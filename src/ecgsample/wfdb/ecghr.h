#ifndef ECGHR_H
#define ECGHR_H

#include <QVector>
#include <QtGlobal>

#include <functional>

// The live heart rate of the drivers that feed lead II sample by sample: the
// RR intervals of the beats that the beat detector reports, and the rate from
// the most recent ones. One process-wide instance, GUI thread only.
class EcgHR
{
public:
    // One sample to a beat detector: true and the beat's RR interval (in
    // samples at 1000 per second) when it reports a beat on this sample.
    using BeatSource = std::function<bool(int sample, int *rr)>;

    EcgHR();
    virtual ~EcgHR();

    static EcgHR &instance();

    // An RR count below 4 is refused (the previous count stays): the long-RR
    // rule reads the last four intervals.
    void init(int sampleRate, int rrCount);
    void clearHeartRate() { m_heartRate = 0; }
    // A new signal (another device, or the same one opened again): the
    // intervals, the rate and the process-wide beat detector's learning of
    // the last signal are forgotten, as at program start. The next rate
    // comes from rrCount intervals of the new signal alone.
    void restart();
    quint16 getHeartRate() const { return m_heartRate; }
    void process(qint16 sample);

    // Where beats come from; an empty source means the process-wide detector.
    void setBeatSource(BeatSource source) { m_source = std::move(source); }

    const QVector<int> &rrList() const { return m_rrList; }
    int sampleRate() const { return m_sampleRate; }
    int rrCount() const { return m_rrCount; }
    int sinceLastBeat() const { return m_sinceLastBeat; }

    // The rate over these intervals: the long-RR rule or the trimmed mean.
    // Intervals that sum to nothing (or less) give 0; a rate beyond 16 bits
    // gives 65535.
    static quint16 calcHeartRate(const QVector<int> &rr, int sampleRate);

private:
    QVector<int> m_rrList;
    int m_sinceLastBeat = 0;
    int m_sampleRate = 1000;
    int m_rrCount = 12;
    quint16 m_heartRate = 0;
    BeatSource m_source;
};

#endif // ECGHR_H
