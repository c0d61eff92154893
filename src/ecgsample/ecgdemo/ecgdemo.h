#ifndef ECGDEMO_H
#define ECGDEMO_H

#include <QObject>
#include <QString>
#include <QVector>

struct EcgSamplePoint;

// The demonstration source: plays a stored record file in place of an
// acquisition device. The live sweep loads "demodata/demo_<leads>.zelecg" and
// pulls sample records from it on every read tick, as it pulls them from a
// device; the record plays in an endless loop, with one empty tick at each
// wrap. Demonstration samples are shown only, never recorded. GUI thread only.
class EcgDemo : public QObject
{
    Q_OBJECT

public:
    // Results of getStdEcgData besides the number of records written.
    enum ReadResult { BadArgumentOrWrap = -1, NotLoaded = -2, LoadFailed = -3 };

    explicit EcgDemo(QObject *parent = nullptr);
    ~EcgDemo() override;

    // Loads the record at path, which must be of the expected examination
    // type. A failure leaves the source not loaded and the reason in
    // errorText(); a second load replaces the first.
    void loadFile(const QString &path, int expectedType);

    // Writes the next count records into records. Returns count; -1 for a
    // null array or a negative count, at the end of the waveform (the next
    // call starts again from the first sample) and for a record without
    // waveform or with an unknown lead count; -2 while nothing is loaded.
    int getStdEcgData(EcgSamplePoint *records, int count);

    // The record's measured heart rate, 0 when it has none.
    int getHeartRate() const { return m_heartRate; }
    int leadCount() const { return m_leadCount; }
    bool isLoaded() const { return m_loaded; }
    QString errorText() const { return m_errorText; }

private:
    void readSamples(EcgSamplePoint *records, int count, int valuesPerSample);

    int m_type = 0;
    int m_leadCount = 12;
    int m_sampleRate = 1000;    // kept, not used: the caller paces the play
    int m_duration = 10000;     // ms, kept, not used
    int m_heartRate = 0;
    QVector<qint16> m_waveform; // lead count + 1 values per sample, status word last
    int m_readPosition = 0;     // index of the next value to play
    QString m_errorText;
    bool m_loaded = false;
};

#endif // ECGDEMO_H
