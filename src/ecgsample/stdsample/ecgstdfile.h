#ifndef ECGSTDFILE_H
#define ECGSTDFILE_H

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>
#include <thread>

class EcgStatementTexts;

// The global measurements of one analysis.
struct EcgMeasureResult
{
    qint32 hr = 0;       // beats per minute
    qint32 pr = 0;       // ms
    qint32 qrs = 0;      // ms
    qint32 qt = 0;       // ms
    qint32 qtc = 0;      // ms
    qint32 pAxis = 0;    // degrees
    qint32 tAxis = 0;    // degrees
    qint32 qrsAxis = 0;  // degrees
    float rv5 = 0;       // mV
    float sv1 = 0;       // mV
};

// The record writer: turns one standard resting-ECG recording into a record
// file. The acquisition screen hands it the settings and the patient, starts a
// recording and feeds every batch of packed samples (lead count + 1 signed
// 16-bit values per sample at 1000 samples per second, status word last; 15
// leads carry V3R-V5R after V6). When the configured length is collected the
// writer analyses the last 10 s, stores measurements and texts, writes the
// waveform and moves the record to "<save path>/<yyyyMMddhhmmss>.zelecg".
// The save folder may be shared (two workstations, two program folders):
// a record never replaces a file there. When its second's name is taken,
// it is kept as "<yyyyMMddhhmmss>_2.zelecg" (then _3, ...); its time and
// patient are read from inside it, whatever its name.
// A record holds only samples of settled live filters: samples a filter
// gave within its settling time after a clear (EcgFilter::unsettledSamples)
// restart the record's time after them, as a data loss does. A record's
// recording time (its name, its stored time and a quick ECG's patient id)
// is that of its first kept sample: the start's reading of the clock plus
// the samples received before it (after a data loss, the clock's reading
// at the loss plus the samples since).
//
// The record under construction is "tmp/tmp.zelecg" below the program
// directory. Every failure of a save step, of the analysis's save or of the
// move is reported through sigSaveFileFailed and ends the recording; only a
// record that is complete and verified in its day folder is signalled as
// saved. GUI thread only, except the last steps of a save: once the
// configured length is collected (state Writing) the analysis, the
// waveform's writing and the move run on a thread of their own, and the
// outcome is signalled back on the GUI thread, so that the sweep and the
// rest of the window go on meanwhile.
class EcgStdFile : public QObject
{
    Q_OBJECT

public:
    enum SaveState { Idle = 0, Recording = 1, StopRequested = 2, Finished = 3, Writing = 4 };

    static EcgStdFile *instance();
    ~EcgStdFile() override;

    void setEcgSettingInfo(const QString &savePath, int leadCount, int sampleTime, int leadSystem,
                           int paceSwitch, int diagnosisSwitch, int minnesotaSwitch);
    // rhythmLeads points at three lead indexes (null keeps the current ones).
    void setEcgBrowseInfo(float speed, float limbGain, float chestGain, const QString &layout,
                          int singleRhythm, const int *rhythmLeads);
    // baseline in hundredths of a hertz (30 = 0.3 Hz).
    void setEcgFilterInfo(int frequency, int baseline, int myoelectricity);
    void setPatientInfo(const QString &id, const QString &name, const QString &gender, int age,
                        const QString &ageUnit, const QString &birthday, const QString &department,
                        const QString &bedNumber, const QString &race, int height = -1, double weight = -1);
    void setPatientId(const QString &id);
    void setSoftwareInfo(const QString &version, const QString &date);
    void updateEcgGainInfo(float limbGain, float chestGain);
    void updateAutoGainSign(int autoGain);

    // Starts a recording. False (and sigSaveFileFailed, except for a lead
    // count other than 6, 12, 15 or 18) when the record cannot be created.
    // With idFromStartTime the patient id becomes the start second
    // (yyyyMMddHHmmss), the very second the record is named by: the second
    // of the first kept sample, which patientId() gives once it has come
    // (the press's second until then).
    bool startSave(bool idFromStartTime = false);
    QString patientId() const { return m_patientId; }
    // Data beyond the configured length, or while the record is written, is
    // dropped.
    void ecgDataSave(const char *data, int length);
    void ecgDataLoss();
    // Drops the recording at the next ecgDataSave(); a recording already
    // complete (Writing) is saved all the same.
    void stopSave();
    // Recording or writing the record.
    bool isSaving() const { return m_saveState == Recording || m_saveState == Writing; }
    // Waits for a record being written and signals its outcome now.
    void waitForWriting();
    int saveState() const { return m_saveState; }
    // Recording, but no sample kept yet: the live filters have not settled
    // since their last clear (sigFilterWait).
    bool waitingForFilters() const { return m_filterWait; }

    QString tempPath() const { return m_tempPath; }
    // The last finished record's path: the name this writer's record took.
    QString finalPath() const { return m_finalPath; }

    // Analyses valueCount signed 16-bit values of lead count + 1 values per
    // sample (15 and 18 leads are repacked to the 12 standard leads). Fills
    // *result and appends to both texts.
    void ecgDiagnosis(int leadCount, const qint16 *samples, int valueCount, EcgMeasureResult *result,
                      QString *minnesota, QString *statements);

    // Re-analyses 10 s of a stored record from start (ms). True with the
    // ReanalysisInfo text in *result; false, *result unchanged, when the
    // record cannot be read or holds less than 10 s from start.
    bool ecgAgainDiagnosis(const QString &path, int start, QString *result);

    static QString getReanalysisInfo(const EcgMeasureResult &measure, const QString &minnesota,
                                     const QString &statements);

    // Sets the display start (ms) of a record; false when it cannot be
    // loaded or written.
    static bool saveDisplayPosition(const QString &path, int startMs);

    // (Re)reads the statement texts of the current language; the reload runs
    // only when the language setting changed.
    void getDbEcgDiagnosis();
    void updateDbEcgDiagnosis();
    int languageIndex() const { return m_languageIndex; }
    const EcgStatementTexts &statementTexts() const;

    // Test seam: the copy into the day folder stops after this many bytes as
    // a full disk would (-1, the default, for no limit).
    static void setCopyByteLimitForTest(qint64 bytes);
    // Test seam: records take their names in the day folder by link()
    // alone, as on a filesystem that refuses the no-replace rename (NFS).
    static void setLinkOnlyForTest(bool linkOnly);

signals:
    void sigSaveFileTimeHint(int times);
    // The recording waits for the live filters to settle (true) before it
    // keeps its first sample; false once it keeps samples or has ended.
    void sigFilterWait(bool waiting);
    // The finished record's path, the name it took in the save folder.
    void sigSaveFileFinished(const QString &fileName);
    // A recording that could not be saved; text is for the user.
    void sigSaveFileFailed(const QString &text);

private:
    EcgStdFile();

    QString getTableName();
    bool createEcgFile();
    bool saveDeviceInfo();
    bool writePatientInfo();
    bool saveDiagnosisInfo();
    bool finishSave(QString *failure);
    void writingDone(int id);
    bool moveEcgFile();
    QString getEcgFileName(bool *ok);
    bool stampStartTime(qint64 sample);
    void setFilterWait(bool waiting);
    void failSave(const QString &text);
    void releaseBuffer();
    static void printHint(const QString &text);

    // The statement texts are the writer's own: only their reader sees them.
    std::unique_ptr<EcgStatementTexts> m_texts;
    int m_languageIndex = 0;

    QByteArray m_buffer;                // the exam buffer
    std::thread m_writingThread;        // the last steps of a save
    int m_writingId = 0;
    bool m_writingOk = false;           // set by the thread, read after its join
    QString m_writingFailure;
    QString m_tempPath;
    QString m_finalPath;
    int m_bytesPerSample = 0;
    int m_saveState = Idle;
    int m_filled = 0;
    int m_total = 0;
    int m_lastHint = 0;
    bool m_dataLoss = false;
    bool m_filterWait = false;          // as last signalled by sigFilterWait
    bool m_idFromStartTime = false;     // the patient id is the record's start second
    QDateTime m_anchorTime;             // a reading of the clock: the start's, a data loss's
    qint64 m_anchorSamples = 0;         // samples received since that reading

    QString m_savePath = QStringLiteral("./");
    int m_leadCount = 12;
    int m_sampleTime = 10;              // s
    int m_leadSystem = 0;
    int m_paceSwitch = 0;
    int m_diagnosisSwitch = 1;
    int m_minnesotaSwitch = 1;
    float m_speed = 25;                 // mm/s
    float m_limbGain = 10;              // mm/mV
    float m_chestGain = 10;             // mm/mV
    int m_autoGain = 0;
    QString m_layout;
    int m_singleRhythm = 0;
    int m_threeRhythm[3] = { 0, 1, 2 };
    int m_frequency = 50;               // Hz
    int m_baseline = 30;                // hundredths of a hertz
    int m_myoelectricity = 35;          // Hz
    QString m_timeText;
    QString m_patientId;
    QString m_name;
    QString m_gender = QStringLiteral("U");
    int m_age = 0;
    QString m_ageUnit = QStringLiteral("U");
    QString m_birthday;
    QString m_department;
    QString m_bedNumber;
    QString m_race = QStringLiteral("U");
    int m_height = -1;                  // cm; 0 or less: not given
    double m_weight = -1;               // kg; 0 or less: not given
    QString m_softwareVersion;
    QString m_softwareDate;
};

#endif // ECGSTDFILE_H
