#ifndef UXECGFILE_H
#define UXECGFILE_H

#include <QByteArray>
#include <QMutex>
#include <QtNumeric>
#include <QVector>
#include <QtGlobal>

#include "uxecgvocabulary.h"

struct ecg_head_t;

// The records a record file is read into. Texts are byte strings holding the
// UTF-8 bytes of their tags; every other field is copied bit for bit. The
// comments give the tag that fills a field; a field whose tag is absent keeps
// the value the constructor gives it.
namespace uxecgst {

struct fileInfo_t
{
    QByteArray deviceModel;     // 2: 1-8 "Orvo-K2".."Orvo-K9", else "Veltrin"
    QByteArray softwareVersion; // 3
    QByteArray recordTime;      // 260 as 14 digits, year to second
    QByteArray serialNumber;    // 257
    qint32 leadCount = 0;       // 261
    qint32 fileType = -1;       // 259, the examination type
    qint32 leadSystem = 0;      // 265
    qint32 durationMs = 0;      // 263
    qint32 sampleRate = 0;      // 262
    qint32 singleRhythm = 0;    // 279
    qint32 threeRhythm1 = 0;    // 280
    qint32 threeRhythm2 = 0;    // 281
    qint32 threeRhythm3 = 0;    // 298
    qint32 tag3585 = 0;         // 3585, kept as found
    qint32 tag278 = 0;          // 278, kept as found
    qint32 paceSwitch = 0;      // 264
    qint32 mainsFilter = 0;     // 1027, Hz
    qint32 myoFilter = 0;       // 1026, Hz
    float baselineFilter = 0.f; // 1025, Hz
};

struct patientInfo_t
{
    QByteArray id;              // 513
    QByteArray name;            // 514
    QByteArray birthday;        // 516 as 14 digits; read only, never written back
    QByteArray department;      // 527
    QByteArray bedNumber;       // 528
    qint32 age = 0;             // 519, read only together with 520
    char ageUnit = 'U';         // 520: 'Y', 'M', 'D' (read also without 519)
    char gender = 'U';          // 515: 'M', 'F'
    char race = 'U';            // 521
    qint32 height = 0;          // 518
    qint32 weight = 0;          // 517, kg
};

struct measureInfo_t
{
    qint32 startMs = 0;         // 277, display start
    qint32 hr = 0;              // 1281
    qint32 pDuration = 0;       // 1294
    qint32 rr = 0;              // no tag: always 0 after a read, never written
    qint32 pr = 0;              // 1282
    qint32 qrs = 0;             // 1283
    qint32 qt = 0;              // 1284
    qint32 qtc = 0;             // 1285
    qint32 pAxis = 0;           // 1286
    qint32 qrsAxis = 0;         // 1287
    qint32 tAxis = 0;           // 1288
    float rv5 = 0.f;            // 1289, mV
    float sv1 = 0.f;            // 1290, mV
    QByteArray minnesota;       // 1537
    QByteArray diagnosis;       // 1539, one statement per line
};

// The RR interval in ms that every export states: the report's (reportRr,
// which the record does not keep), else the interval of the analysed rate,
// rounded; 0 (state none) when there is neither.
inline qint32 statedRr(const measureInfo_t &m, qint32 reportRr)
{
    if (reportRr > 0)
        return reportRr;
    return m.hr > 0 ? qint32(60000.0 / m.hr + 0.5) : 0;
}

// Which values of a measurement record are measurements, the one rule of
// every export and of the report page: a value that is not one is left out
// (or shown empty), never stated as 0.
// - A rate or duration of 0 is none: no beat was found, or the analysis
//   could not measure it.
// - The axes and the R and S amplitudes are measured on the QRS complexes:
//   a record without heart rate or QRS duration (a flat record, a report
//   without measurements) has none of them.
// - The P axis needs a P wave besides: none without P duration and PR.
// - RV5 and SV1 need their chest lead: a record of the limb leads alone
//   (6 leads) has neither.
// An axis of 0 degrees of a measured wave, and an amplitude of 0 mV of a
// measured QRS, are measurements. An amplitude that is no number is none.
struct statedValues_t
{
    bool hr = false;
    bool pDuration = false;
    bool pr = false;
    bool qrs = false;
    bool qt = false;
    bool qtc = false;
    bool pAxis = false;
    bool qrsAxis = false;
    bool tAxis = false;
    bool rv5 = false;
    bool sv1 = false;
    bool rv5PlusSv1 = false;    // both amplitudes
};

inline bool hasQrsMeasured(const measureInfo_t &m)
{
    return m.hr > 0 && m.qrs > 0;
}

inline bool hasPWave(const measureInfo_t &m)
{
    return m.pDuration > 0 || m.pr > 0;
}

// leadCount: the record's lead count (fileInfo_t::leadCount).
inline statedValues_t statedValues(const measureInfo_t &m, int leadCount)
{
    statedValues_t s;
    s.hr = m.hr > 0;
    s.pDuration = m.pDuration > 0;
    s.pr = m.pr > 0;
    s.qrs = m.qrs > 0;
    s.qt = m.qt > 0;
    s.qtc = m.qtc > 0;
    const bool qrsMeasured = hasQrsMeasured(m);
    s.pAxis = qrsMeasured && hasPWave(m);
    s.qrsAxis = qrsMeasured;
    s.tAxis = qrsMeasured;
    s.rv5 = qrsMeasured && UxEcgVocabulary::storedIndex(leadCount, LeadV5) >= 0 && qIsFinite(m.rv5);
    s.sv1 = qrsMeasured && UxEcgVocabulary::storedIndex(leadCount, LeadV1) >= 0 && qIsFinite(m.sv1);
    s.rv5PlusSv1 = s.rv5 && s.sv1 && qIsFinite(m.rv5 + m.sv1);
    return s;
}

struct drawInfo_t
{
    float speed = 25.f;         // 274, mm/s
    float limbGain = 10.f;      // 275, mm/mV
    float chestGain = 10.f;     // 301, mm/mV
    qint32 autoGain = 0;        // 300
    QByteArray layout;          // 276, a ReportLayout name
    qint32 speedIndex = Speed25; // PaperSpeed of speed, when 274 was read
    qint32 limbGainIndex = Gain10; // DisplayGain of limbGain, when 275 was read
    qint32 chestGainIndex = Gain10; // DisplayGain of chestGain, when 301 was read
    qint32 layoutIndex = -1;    // ReportLayout of layout, when 276 was read
    QByteArray templatePos;     // 1295
};

} // namespace uxecgst

// The object facade over one record file.
//
// A facade reads a file into four plain records, a copy of the waveform and a
// few texts (load, or open then readAll); it can keep one file's container
// open, write changed patient, measurement and display tags into it and save
// it (the save replaces the file through a temporary file, so a failed save
// leaves the old file intact).
//
// Threads: every operation takes the facade's own recursive lock, so two
// threads never interleave inside one facade. A caller that reads the records
// by reference or keeps the waveform pointer across several calls (a painter,
// an export job that opens, updates and paints) holds UxEcgFile::Locker for
// the whole sequence; that is how the process-wide instance passes between
// the GUI thread and a worker thread. Local facades need no locking beyond
// their owner's.
//
// Messages are diagnostic lines on standard output, prefixed
// "[source file,line,operation] ".
class UxEcgFile
{
public:
    UxEcgFile();
    virtual ~UxEcgFile();

    // The process-wide facade, created on first use, alive until exit.
    static UxEcgFile *instance();

    // Holds a facade's lock for a sequence of calls.
    class Locker
    {
    public:
        explicit Locker(UxEcgFile *file) : m_file(file) { m_file->m_mutex.lock(); }
        ~Locker() { m_file->m_mutex.unlock(); }

    private:
        Q_DISABLE_COPY(Locker)
        UxEcgFile *m_file;
    };

    // Loads and keeps the file's container (path in the local 8-bit encoding).
    // 1 on success. A missing file gives 0 and keeps the previous container;
    // a file that fails to load gives 0 and leaves none kept. The records are
    // not touched.
    int open(const char *path);
    // Clears the records and fills them from the kept container.
    void readAll();
    // Reads a file into the records without keeping it; the kept container of
    // open is not affected. The records change only on success.
    bool load(const char *path);
    // Writes the kept container to path; false without one, with a null path,
    // when the write fails or when an update since open failed to store a
    // field (the container is then marked and never written; open again).
    bool save(const char *path);
    // Frees the kept container.
    void close();
    // True while a container is kept.
    bool isOpen() const;

    uxecgst::fileInfo_t &fileInfo() { return m_fileInfo; }
    uxecgst::patientInfo_t &patientInfo() { return m_patientInfo; }
    uxecgst::measureInfo_t &measureInfo() { return m_measureInfo; }
    uxecgst::drawInfo_t &drawInfo() { return m_drawInfo; }
    const uxecgst::fileInfo_t &fileInfo() const { return m_fileInfo; }
    const uxecgst::patientInfo_t &patientInfo() const { return m_patientInfo; }
    const uxecgst::measureInfo_t &measureInfo() const { return m_measureInfo; }
    const uxecgst::drawInfo_t &drawInfo() const { return m_drawInfo; }

    // The waveform copy (lead count + 1 values per sample, the status word
    // last) and its length in 16-bit values; null and 0 when there is none.
    // The pointer stays valid until the next load or readAll or the facade's
    // destruction.
    void waveData(const qint16 *&samples, qint32 &length) const;

    // Recording time as "yyyy-mm-dd hh:mm:ss", empty without one.
    const QByteArray &createTime() const { return m_createTime; }
    // The custom labels of a 12-lead record joined by ",", else empty.
    const QByteArray &leadNames() const { return m_leadNames; }
    // The ST matrix text of tag 1292.
    const QByteArray &stMatrix() const { return m_stMatrix; }

    // The P, QRS and T wave boundaries of the beat (ms from the beat's
    // start) that the ST matrix gives, in Wave order: for each wave whether
    // it is given, its onset and its offset (onset + duration).
    enum Wave { WaveP = 0, WaveQrs, WaveT, WaveCount };
    struct WaveBoundary
    {
        bool given = false;
        int onset = 0;
        int offset = 0;
    };
    // Matrix texts shorter than this hold no wave rows.
    static constexpr int kMinStMatrixLength = 100;
    QVector<WaveBoundary> waveBoundaries() const { return waveBoundaries(m_stMatrix); }
    // The one reading of a matrix text: a row is a line whose fields are
    // separated by single blanks, the label's two words ("P Ons", "QRS Dur")
    // first and the value the fourth field, at most nine digits and nothing
    // else. A wave is given when both its onset and its duration row are.
    static QVector<WaveBoundary> waveBoundaries(const QByteArray &stMatrix);

    // Writers into the kept container (memory only: save writes the file).
    // Without a kept container they print a message and change nothing.
    // The birthday is never written. Each returns true when every tag was
    // stored; after a false one the container is marked and save fails.
    bool updatePatientInfo(const uxecgst::patientInfo_t &info);
    bool updateMeasureInfo(const uxecgst::measureInfo_t &info);
    // A null layout or templatePos leaves that tag as it is.
    bool updateDrawInfo(float speed, float limbGain, float chestGain, qint32 autoGain,
                        const char *layout, const char *templatePos);
    // Turns the kept container into the record of a comparison view: lead
    // count, layout, start 0 and the given waveform bytes.
    bool updateEcgCompare(qint32 leadCount, const char *layout, const void *samples,
                          qint32 sizeBytes);

    // Suggested limb and chest gains (mm/mV) of the loaded waveform for rows
    // of rowMm millimetres. True when both were computed; the outputs are
    // untouched otherwise.
    bool getAutoGain(float &limbGain, float &chestGain, int rowMm);

    // Tables of paper speeds (mm/s, PaperSpeed), gains (mm/mV, DisplayGain)
    // and report layouts (ReportLayout); -1, 0 or empty outside them. They
    // are UxEcgVocabulary's, under the names the record readers use.
    static int speedIndex(float speed);
    static int gainIndex(float gain);
    static float speedValue(int index);
    static float gainValue(int index);
    static int layoutIndex(const QByteArray &name);
    static QByteArray layoutName(int index);
    // The ReportLayout for a lead count and the layout choice of the settings.
    static int layoutIndexByLead(int leadCount, int choice);
    // True for a status word whose two top bits are 01 (pacemaker mark).
    static bool isMarkSample(quint16 status);

private:
    Q_DISABLE_COPY(UxEcgFile)

    void clearAll();
    void fillFrom(ecg_head_t *head, const char *operation);

    mutable QRecursiveMutex m_mutex;
    ecg_head_t *m_head = nullptr;
    uxecgst::fileInfo_t m_fileInfo;
    uxecgst::patientInfo_t m_patientInfo;
    uxecgst::measureInfo_t m_measureInfo;
    uxecgst::drawInfo_t m_drawInfo;
    QByteArray m_createTime;
    QByteArray m_leadNames;
    QVector<qint16> m_wave;
    QByteArray m_stMatrix;
};

#endif // UXECGFILE_H
