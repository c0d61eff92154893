#ifndef RECORDBUILDER_H
#define RECORDBUILDER_H

#include <QByteArray>
#include <QString>
#include <QVector>

class WfdbRecord;

// What a test record holds. The defaults describe the PTB excerpt's patient.
struct TestRecordOptions
{
    int leads = 12;                     // 6, 12, 15 or 18
    int seconds = 10;                   // longer records repeat the 10 s excerpt
    QByteArray patientId = "PTB-S0010";
    QByteArray name = "Patient 001";
    char gender = 'F';
    int age = 81;
    char ageUnit = 'Y';
    QByteArray department = "Cardiology";
    QByteArray bed = "12";
    QByteArray layout = "3x4";
    int leadSystem = 0;
    char race = 0;                      // registration letter: 'C', 'N', 'M', 'O'; 0 not given
    int weight = 0, height = 0;         // kg, cm; 0 not given
    // Measurements and texts of the analysis step.
    int hr = 75, pr = 160, qrs = 96, qt = 380, qtc = 410, pAxis = 50, qrsAxis = 30, tAxis = 40;
    float rv5 = 1.25f, sv1 = 0.75f;
    QByteArray results = "窦性心律";
    QByteArray minnesota = "1-2-1";

    // Sets hr, pr, qrs, qt, qtc, pAxis, qrsAxis and tAxis from eight values
    // in that order (a test table's row).
    void setIntervalsAndAxes(const QVector<int> &values)
    {
        Q_ASSERT(values.size() == 8);
        int *const members[] = { &hr, &pr, &qrs, &qt, &qtc, &pAxis, &qrsAxis, &tAxis };
        for (int i = 0; i < 8; ++i)
            *members[i] = values.at(i);
    }
};

// Record files made from the real PTB excerpt in tests/data, written through
// the same save steps the acquisition uses.
class RecordBuilder
{
public:
    // The 10 s, 15-lead excerpt of PTB record s0010_re (loaded once; aborts the
    // test program when the fixture is missing).
    static const WfdbRecord &ptbExcerpt();

    // Acquisition sample points: 19 int16 per sample (18 leads in microvolts and
    // a status word of 0). Positions 0-11 are the twelve standard leads; the
    // extra chest positions 12-14 and 15-17 carry the excerpt's Frank X, Y, Z
    // leads as stand-ins, since no real recording of those leads is at hand.
    static QVector<qint16> samplePoints(int seconds);

    // The packed waveform block of a record with this lead count: lead count + 1
    // int16 per sample, the status word last.
    static QVector<qint16> packedWaveform(int leads, int seconds);

    // Packs the first samples of 19-value sample points (as samplePoints lays
    // them out) for a lead count: 15 leads take V3R-V5R (positions 15-17)
    // after V6.
    static QVector<qint16> pack(const QVector<qint16> &points, int samples, int leads);

    // Writes a complete resting-ECG record to path through the save steps.
    static bool build(const QString &path, const TestRecordOptions &options = TestRecordOptions());
};

#endif // RECORDBUILDER_H
