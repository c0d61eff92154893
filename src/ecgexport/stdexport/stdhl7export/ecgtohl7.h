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

class SchemaDtVoc;
class SchemaMt;
class TiXmlElement;
class UxEcgFile;

// Writes one stored resting-ECG record (examination type 0) or rhythm record
// (type 7) of 6, 12, 15 or 18 leads as an HL7 version 3 annotated-ECG
// document (".aECG"): patient, device, filters, the rhythm waveform of every
// lead, the representative beat of every lead, the global measurements, the
// interpretation statements and the P, QRS and T wave boundaries.
//
// The element skeleton is not written here: it is built at run time from
// HL7's three annotated-ECG schemas of 2003-12 (message type PORT_MT020001,
// data types, vocabulary) at the paths setSchemaPath gives, then filled with
// the record's values in one walk over the tree. The program carries the
// schemas as resources (":/hl7schema/"); layOutSchemas copies them into a
// folder, which the export driver does for the folder "hl7schema" beside the
// program. Replacing those copies changes the structure of the documents.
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
        SchemaUnreadable,   // a schema file is missing, malformed or has no declaration
        SchemaNotIncluded,  // a data-type or vocabulary file the message type does not include
        NoRootTemplate,     // the message type declares no template for its root type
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

    // Sets each schema path that is not null (8-bit texts in the local
    // encoding): the message type, the data types, the vocabulary.
    void setSchemaPath(const char *mtPath, const char *dtPath, const char *vocPath);
    // The report's RR interval in ms, which the record file does not keep;
    // 0 (the default) states the interval of the analysed rate instead.
    void setRrInterval(int ms) { m_rr = ms; }
    // Runs the whole conversion synchronously; call once.
    Result start();
    // Makes a running conversion end before its next step (from any thread).
    void stop();
    unsigned progress() const { return m_progress.load(); }

    // The file names of the three schemas, in the order of setSchemaPath:
    // "PORT_MT020001.xsd", "datatypes.xsd", "voc.xsd".
    static const std::vector<std::string> &schemaNames();
    // Copies each of the carried schemas that folder lacks into it (written
    // whole, owner-only), making the folder first, owner-only too; a folder
    // of this user's that others may enter is closed. Files already there
    // are kept as they are, except a copy of this user's that others may
    // change and that holds the carried bytes: it is laid out again. False,
    // with a reason in the user's language in *error (may be null), when the
    // folder cannot be made or a copy cannot be written.
    static bool layOutSchemas(const QString &folder, QString *error = nullptr);

    // The skeleton of a document: a copy of the root type's template, named
    // after the root element, expanded (expandDocument). Null when the root
    // type has no template or the expansion runs past its bounds. The caller
    // owns the result.
    static TiXmlElement *buildSkeleton(const SchemaMt &mt, const SchemaDtVoc &dt);
    // Replaces each placeholder child of root by its expansion, in place: the
    // message-type template of its type (itself expanded the same way), else
    // the data-type template of its type (the base type's for a restriction,
    // its own placeholders replaced by data types without children). A
    // placeholder of neither kind stays. A message type is not expanded again
    // inside its own expansion (the schema's series derive from series): it
    // stays a placeholder there. False, with root partly expanded, when
    // message types lie inside each other deeper than
    // SchemaFile::kMaxTypeDepth or the skeleton would grow past
    // SchemaFile::kMaxTemplateItems elements and attributes (a copy is
    // counted before it is made, so a schema whose types fan out stops at
    // once).
    static bool expandDocument(TiXmlElement *root, const SchemaMt &mt, const SchemaDtVoc &dt);
    // The expansion of one placeholder into *out (out's name stays empty when
    // the placeholder names no message type, or one being expanded); false
    // past the bounds, which budget (elements and attributes still allowed)
    // and path carry through the expansion.
    static bool expandElement(const TiXmlElement &placeholder, TiXmlElement *out, const SchemaMt &mt,
                              const SchemaDtVoc &dt, std::vector<std::string> *path = nullptr,
                              long *budget = nullptr);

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
    Result schemaDtVocParse();
    Result genaralHL7();
    Result saveHL7(const TiXmlElement &root);

    // The fill walk over the skeleton (see ecgtohl7.cpp).
    void fillElement(TiXmlElement *element, bool isRoot);
    bool fillChild(TiXmlElement *parent, TiXmlElement *child);
    void fillPatient(TiXmlElement *person) const;
    void fillDevice(TiXmlElement *device) const;
    void fillOrganization(TiXmlElement *organization) const;
    void replaceControlVariables(TiXmlElement *placeholder) const;
    // The document's id: the examination and the content it states.
    std::string documentId(const std::string &content) const;

    void addRhythmSequenceSet(TiXmlElement *component);
    void addAnnotationSet(TiXmlElement *subjectOf);
    // False, with nothing appended, when no lead has a representative beat.
    bool addDerivedSeries(TiXmlElement *derivation);
    void addLeadSequences(TiXmlElement *sequenceSet, const std::vector<std::string> &digits);
    std::vector<std::string> rhythmDigits() const;
    // The representative beat of every lead, averaged at one set of beat
    // positions (those of the analysis lead); an empty text for a lead
    // without samples. Empty when there is no beat.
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
    std::string m_mtPath;
    std::string m_dtPath;
    std::string m_vocPath;
    std::unique_ptr<SchemaMt> m_mt;
    std::unique_ptr<SchemaDtVoc> m_dtVoc;
    std::unique_ptr<UxEcgFile> m_record;
    std::atomic<bool> m_running { false };
    std::atomic<unsigned> m_progress { 0 };

    // Values of the record used throughout the fill.
    std::string m_recordTime;
    std::string m_patientId;
    int m_rr = 0;
};

#endif // ECGTOHL7_H
