#ifndef ECGAVERAGEALGORITHM_H
#define ECGAVERAGEALGORITHM_H

#include <QString>
#include <QVector>
#include <QtGlobal>

// The median-beat positions of the analysed lead, in samples of that lead
// (one sample per millisecond at 1000 Hz). start and end bound the beat
// window the markers may move in. Filled by EcgAverageAlgorithm::getTemplatePos;
// the caller owns it.
struct EcgTemplatePos
{
    qint32 hr = 0;      // beats per minute
    qint32 rr = 0;      // mean RR interval, samples
    qint32 start = 0;   // beat window start
    qint32 end = 0;     // beat window end
    qint32 pOn = 0;
    qint32 pOff = 0;
    qint32 qrsOn = 0;
    qint32 qrsOff = 0;
    qint32 tOn = 0;
    qint32 tOff = 0;
};

// Where the R waves of a lead come from. The default source runs the
// analysis library's detector (under the library's lock); tests install a
// source that hands in chosen positions.
//
// detect() answers as the detector does: false when it fails; otherwise the
// position array as the detector hands it out (ascending, zero-filled behind
// the last valid position), count the number of complexes (which may exceed
// the valid positions) and rrAverage the mean RR in samples.
class EcgRWaveSource
{
public:
    virtual ~EcgRWaveSource();
    virtual bool detect(const qint16 *samples, int count, QVector<int> &positions, int &complexCount,
                        int &rrAverage) = 0;

    // The installed source; the detector's when none is installed.
    static EcgRWaveSource *instance();
    // Installs a source (not owned; null restores the detector's).
    static void setInstance(EcgRWaveSource *source);

    // The valid R positions of a detection: the leading entries within the
    // count that lie inside the lead (after sample 0, before leadLength). The
    // detector zero-fills its array behind the last complex it could place
    // an R wave in, so the count alone overstates them.
    static QVector<int> validPositions(const QVector<int> &positions, int complexCount, int leadLength);
};

// One lead's averaged beat: the mean of the beats 2 .. N-1 (the first and the
// last beat are left out), each taken from lead-in samples before its R wave.
struct EcgAveragedBeat
{
    QVector<qint16> samples;    // window samples
    QVector<int> rPositions;    // the valid R positions of the detection
    int rr = 0;                 // the mean RR the window is made from, samples
    int window = 0;             // W = RR + RR / 10
    int leadIn = 0;             // D = 2 W / 5
    int beats = 0;              // beats that went into the mean
};

// Finds the fiducial points of one beat of one lead: R wave and beat window,
// heart rate, QRS onset and offset, P wave and T wave. Plain arithmetic over
// signed 16-bit samples; no user interface, diagnostic lines only.
//
// Every read stays inside the lead: a search window reaching outside it is
// cut to the lead, a level test that would read before the first or past the
// last sample is not level, and a single sample outside the lead reads as the
// nearest sample of the lead.
//
// The process-wide instance is not locked: GUI thread only, one run at a time
// (the detector it calls takes the analysis library's lock itself).
class EcgAverageAlgorithm
{
public:
    // The result of a run: every field is 0 before process() starts.
    struct Result
    {
        qint32 windowStart = 0; // R - 0.4 RR
        qint32 windowEnd = 0;   // R + 0.6 RR
        qint32 rPosition = 0;   // the second R wave of the lead
        qint32 rr = 0;          // mean RR, samples
        qint32 hr = 0;          // beats per minute
        qint32 qrsOn = 0;
        qint32 pSearch = 0;
        qint32 pOn = 0;
        qint32 pOff = 0;
        qint32 qrsOff = 0;
        qint32 tSearch = 0;
        qint32 tOn = 0;
        qint32 tOff = 0;
        // QRS shape flags (0 or 1): each stands for exactly one branch of the
        // shape classification and steers the onset and offset searches.
        qint32 flag104 = 0;
        qint32 flag102 = 0;
        qint32 flag106 = 0;
        qint32 flag105 = 0;
        qint32 flag103 = 0;
        qint32 flag101 = 0;
        qint32 energyOnset = 0;
        qint32 pPositive = 0;
        qint32 pNegative = 0;
        qint32 pBiphasic = 0;
        qint32 tPositive = 0;
        qint32 tNegative = 0;
        qint32 tBiphasic = 0;
    };

    EcgAverageAlgorithm();
    virtual ~EcgAverageAlgorithm();

    static EcgAverageAlgorithm *instance();

    // Runs the five steps over lead (as handed in: the template window
    // negates its samples first) at rate samples per second; stops at the
    // first step that fails. True when all succeed.
    bool process(const QVector<qint16> &lead, int rate);
    // Copies the result into pos; meaningful after a successful process().
    void getTemplatePos(EcgTemplatePos *pos) const;

    const Result &result() const { return m_r; }
    int sampleRate() const { return m_rate; }

    // The lead's averaged beat (see EcgAveragedBeat). A beat whose window
    // [R - D, R - D + W) is not wholly inside the strip is left out. False,
    // with a diagnostic line, when the detector fails, finds five valid R
    // waves or fewer, or no beat is left.
    static bool averageBeat(const QVector<qint16> &strip, EcgAveragedBeat *beat);
    // The averaging alone, over R waves already found (the valid positions of
    // a detection) and their mean RR, rr, in samples: the one averaged beat of
    // the program, which the template window and the HL7 writer both show.
    // n samples from samples on; a beat whose window is not wholly inside
    // them is left out. False, without a diagnostic line, for five R waves or
    // fewer, rr <= 0 or no beat left; beat->beats tells how many went in.
    static bool averageBeatAt(const qint16 *samples, int n, const QVector<int> &rWaves, int rr,
                              EcgAveragedBeat *beat);
    // Every lead averaged at the beats that averageBeat() finds in
    // leads[reference], so that each lead's beat starts the same time before
    // the same R waves (the representative beat of the DICOM and HL7 files).
    // An empty lead, or one whose beats cannot be averaged, has an empty
    // entry. Empty, with averageBeat()'s diagnostic line, when the reference
    // lead has no beat.
    static QVector<QVector<qint16>> averageLeadsAt(const QVector<QVector<qint16>> &leads, int reference);

    // The steps and searches, over the lead of the last setLead() (process()
    // forgets its lead when it returns). They read and set the flags of the
    // current result; tests reach them one by one.
    void setLead(const QVector<qint16> &lead, int rate);
    Result &mutableResult() { return m_r; }
    int baseline() const { return m_baseline; }
    int maxIndex(int a, int b) const;
    int minIndex(int a, int b) const;
    bool isLevel(int i, int tolerance) const;
    bool isForwardLevel(int i) const;
    double rrFraction(double x, int hr) const;
    int qrsShapeType();
    int qrsOnset(int r, int hr) const;
    // The trough that ends the fall after the R wave at r, searched up to e.
    int firstTrough(int r, int e) const;
    int qrsOffset(int r, int qrsOn, int hr) const;
    int pWaveSearch(int q) const;
    void pWaveType(int p);
    int pWaveOnset(int p, int hr) const;
    int pWaveOffset(int p, int hr) const;
    int tWaveSearch(int qOff, int hr) const;
    void tWaveType(int t, int r);
    int tWaveOnset(int t, int r) const;
    int tWaveOffset(int t, int r) const;

    // The diagnostic lines of the R-wave step.
    static QString detectorFailedText();
    static QString tooFewText(int count);

private:
    Q_DISABLE_COPY(EcgAverageAlgorithm)

    bool ecgRWaveInfo(int rate);
    bool ecgQrsWaveInfo();
    bool ecgPWaveInfo();
    bool ecgQrsEndInfo();
    bool ecgTWaveInfo();

    int at(int i) const;                // sample i, the nearest one outside the lead
    int mean5(int first) const;         // mean of the five samples from first on
    bool inLead(int i) const { return i >= 0 && i < m_n; }

    int m_rate = 1000;
    Result m_r;
    QVector<qint16> m_lead;             // the lead of the current run (shared, not copied)
    const qint16 *m_p = nullptr;        // its samples
    int m_n = 0;
    int m_baseline = 0;                 // mean of samples 5 to 9
};

#endif // ECGAVERAGEALGORITHM_H
