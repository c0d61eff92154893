#ifndef ECGTOHL7_H
#define ECGTOHL7_H

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QVector>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class TiXmlElement;
class UxEcgFile;

// Writes one stored resting-ECG record (examination type 0) or rhythm record
// (type 7) of 6, 12, 15 or 18 leads as an HL7 version 3 annotated-ECG
// document (".aECG"): patient, device, filters, the rhythm waveform of every
// lead, the representative beat of every lead, the global measurements, the
// interpretation statements and the P, QRS and T wave boundaries.
//
// The document follows HL7's annotated-ECG message type of 2003-12 (root
// element AnnotatedECG, PORT_MT020001): every element is built here, in the
// order that message type gives, so the writer reads no schema or template
// file at run time and reads or writes nothing beside the program.
//
// Threads: one object per conversion, used by one thread; it reads the record
// through its own UxEcgFile, never the one the screen shows. The R-wave
// detection takes the analysis library's lock for each call; the writer holds
// no lock of its own. stop() may be called from another thread.
//
// The document is written whole or not at all: it goes to a part file beside
// the target that is renamed over it (ExportFile::writeWhole), and a killed
// conversion leaves only that part file, which the next export removes. start() returns the outcome and,
// for a failure, a reason in the user's language; log lines for developers go
// to standard output as "[file,line,function] message".
class EcgToHl7
{
    Q_DECLARE_TR_FUNCTIONS(EcgToHl7)

public:
    enum Outcome {
        Written,            // the document is saved at the output path
        Stopped,            // stop() was called; nothing written
        RecordUnreadable,   // the record file is missing or does not load
        UnsupportedType,    // examination type other than 0 and 7
        UnsupportedLeads,   // lead count other than 6, 12, 15, 18
        NoRecordTime,       // the record has no 14-digit recording time
        WriteFailed,        // the document could not be saved
    };
    struct Result
    {
        Outcome outcome = Written;
        QString reason;     // empty for Written
        bool ok() const { return outcome == Written; }
    };

    // Paths in the local 8-bit encoding.
    EcgToHl7(const char *ecgPath, const char *outputPath);
    virtual ~EcgToHl7();

    // The report's RR interval in ms, which the record file does not keep;
    // 0 (the default) states none.
    void setRrInterval(int ms) { m_rr = ms; }
    // Runs the whole conversion synchronously; call once.
    Result start();
    // Makes a running conversion end before its next step (from any thread).
    void stop();
    unsigned progress() const { return m_progress.load(); }

    // Lead codes of the sequences for a lead count (empty for other counts).
    static std::vector<std::string> leadCodes(int leadCount);

    // A text as XML 1.0 can carry it: UTF-8 with the characters XML cannot
    // hold (control characters other than tab, line feed and carriage return,
    // U+FFFE, U+FFFF) dropped.
    static std::string xmlText(const QByteArray &utf8);

    // The manufacturer named in every document.
    static const char *manufacturerName();

private:
    EcgToHl7(const EcgToHl7 &) = delete;
    EcgToHl7 &operator=(const EcgToHl7 &) = delete;

    Result fail(Outcome outcome, const QString &reason);
    void setConvertProgress(unsigned value);
    bool running() const { return m_running.load(); }
    Result genaralHL7();
    Result saveHL7(const TiXmlElement &root);

    // The document from its root to the rhythm series' filter settings;
    // *rhythmSeries receives the series, to which the waveforms, the
    // annotations and the derived beats are appended.
    std::unique_ptr<TiXmlElement> buildDocument(TiXmlElement **rhythmSeries) const;
    void addPatient(TiXmlElement *person) const;
    void addDevice(TiXmlElement *device) const;
    void addControlVariables(TiXmlElement *series) const;

    void addRhythmSequenceSet(TiXmlElement *component);
    void addAnnotationSet(TiXmlElement *subjectOf);
    void addDerivedSeries(TiXmlElement *derivation);
    void addLeadSequences(TiXmlElement *sequenceSet, const std::vector<std::string> &digits);
    std::vector<std::string> rhythmDigits() const;
    std::vector<std::string> beatDigits() const;
    // The samples of lead k (from 0) of the record; empty when it has none.
    QVector<qint16> leadSamples(int k) const;
    std::string incrementText() const;
    // The length of the rhythm waveform, and the time stamp that far after
    // the recording time (with milliseconds when they are not whole seconds).
    qint64 rhythmMilliseconds() const;
    std::string timeAfter(qint64 ms) const;

    std::string m_ecgPath;
    std::string m_outputPath;
    std::unique_ptr<UxEcgFile> m_record;
    std::atomic<bool> m_running { false };
    std::atomic<unsigned> m_progress { 0 };

    // Values of the record used throughout the fill.
    std::string m_recordTime;
    std::string m_patientId;
    int m_rr = 0;
};

#endif // ECGTOHL7_H
