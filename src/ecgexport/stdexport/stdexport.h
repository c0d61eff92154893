#ifndef STDEXPORT_H
#define STDEXPORT_H

#include "uxreportsettings.h"
#include "diagnoseinfo.h"
#include "stdecgexportarg.h"

#include <QFile>
#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <atomic>
#include <exception>
#include <functional>

class UxEcgFile;

// One file of a run that was not written, and why (in the user's language).
struct StdExportFailure
{
    QString fileName;   // the target path
    QString reason;

    bool operator==(const StdExportFailure &other) const
    {
        return fileName == other.fileName && reason == other.reason;
    }
};

// Writes one standard resting-ECG report in every format the export settings
// name. Call order: setEcgFile, setExportArg, setDiagnoseArg, setEcgPath,
// exec; one object per run, used by one thread.
//
// The record: the caller opens the record file into a facade of its own
// (never the process-wide one that review shows) and hands it over with
// setEcgFile; setDiagnoseArg writes the report's values into that facade, in
// memory only, and every writer reads it there. The stored record file is
// never rewritten by an export.
//
// Files: every target is "<export folder>/<file name><suffix>", the file name
// made by the naming rule from the patient id and the record time, cleaned so
// that it always names a file inside the export folder. Each file is written
// whole (a temporary file renamed over the target), so a failed or cancelled
// export leaves no partial file and an earlier file survives a failure.
//
// Outcome: each writer returns true when its file was written; on false it
// has set writerError(). exec collects the failed files with their reasons
// (failures()) and goes on with the next format.
class StdExport : public QObject
{
    Q_OBJECT

public:
    // Kind codes of the formats: the bits of the settings' format bit set.
    enum FormatKind {
        FormatPdf = 1,
        FormatPng = 2,
        FormatJpg = 4,
        FormatXml = 8,
        FormatHl7 = 16,
        FormatDicom = 32,
        FormatPngWave = 64,
        FormatJpgWave = 128,
        FormatIni = 256,
        FormatJson = 512,
        FormatXmlNotWave = 1024
    };

    // One export format: its name in the settings' "Format" list, its kind
    // code and the suffix added to the base name.
    struct ExportFormat
    {
        const char *name;
        int kind;
        const char *suffix;
    };
    // The eleven formats in bit order.
    static const QVector<ExportFormat> &exportFormats();
    // The format of a name (case-sensitive); null for any other name.
    static const ExportFormat *findFormat(const QString &name);

    // Progress of exec: before the first format, and at the end.
    static constexpr int kProgressStart = 35;
    static constexpr int kProgressEnd = 100;
    // Longest file name (UTF-8 bytes, suffix not counted).
    static constexpr int kMaxNameBytes = 200;
    // Resolution used when the settings give none that a page can have.
    // A page file may be drawn coarser than a printer can print (the print
    // job's lowest is 72); the rest is the settings codec's.
    static constexpr int kDefaultDpi = UxReportSettings::kDefaultDpi;
    static constexpr int kMinDpi = 50;
    static constexpr int kMaxDpi = UxReportSettings::kMaxDpi;

    explicit StdExport(QObject *parent = nullptr);
    ~StdExport() override;

    // The facade the report is written into and read from (not owned; it
    // keeps the opened record). Without one nothing can be exported.
    void setEcgFile(UxEcgFile *file) { m_file = file; }
    UxEcgFile *ecgFile() const { return m_file; }

    // Reads the export settings text. False, with errorString(), for an empty
    // text or one that is not JSON; exportArg() is then unchanged.
    bool setExportArg(const QString &checkTime, const QString &patientId, const QString &exportInfo);
    bool updateExportInfo(const QString &checkTime, const QString &patientId, const QString &exportInfo);

    // Reads the report text and writes its values into the facade. An empty
    // text is no error: the record is exported as stored, without signature.
    // False, with errorString() and the facade untouched, for text that is
    // not JSON or a facade that refused a value.
    bool setDiagnoseArg(const QString &diagnoseInfo);

    void setEcgPath(const QString &path) { m_ecgPath = path; }
    QString ecgPath() const { return m_ecgPath; }

    // Writes every format of the settings. cancel (may be null) is read
    // before the first format and between formats: a cancel finishes the file
    // being written and skips the rest. Emits sigExportProgress 35, then
    // k * 65 / n + 35 after the k-th of n names. True when no file failed (a
    // cancel counts as success); false when a file failed or the run could
    // not start (no facade, no export folder); see failures() and
    // errorString().
    bool exec(const std::atomic<bool> *cancel = nullptr);

    // The writers: one file each, true when it was written whole.
    bool reportExport(const QString &format, const QString &fileName);
    bool textExport(const QString &fileName, int kind);
    // The DICOM and HL7 writers. Each gets the record with the report's
    // values as a file of its own (RecordCopy), writes fileName whole (the
    // DICOM writer through its own temporary file, since an update of the
    // examination's earlier file reads that file), and on failure returns
    // writerFailed(reason). The DICOM writer also gets the institution of
    // the settings, the doctor of a signed report, the report's RR and its
    // last change (the time it was signed, which every save does). A
    // DICOM file written under a name of its own (the file at fileName is
    // not this recording's and stays) or whose values had to be cut to
    // their length is written and still counted as failed under fileName,
    // its reason naming the file written and the cut fields.
    bool dicomExport(const QString &fileName);
    // The HL7 writer also gets the report's RR and the schema copies in the
    // folder "hl7schema" beside the program, laid out from the carried ones
    // where missing (EcgToHl7::layOutSchemas).
    bool hl7Export(const QString &fileName);
    // The record file as it is stored, copied to fileName (no report values).
    bool recordCopy(const QString &fileName);

    // The naming rule: for each {"Mode", "Delimit"} of nameMode, the patient
    // id (mode 1) or the check time (mode 2), then the delimiter. The result
    // is cleaned by cleanFileName.
    static QString getExportFileName(const QJsonArray &nameMode, const QString &checkTime,
                                     const QString &patientId);
    // A name made safe as one file name: path separators, ': * ? " < > |' and
    // control characters become "_", and it is cut to kMaxNameBytes of UTF-8
    // at a character boundary. "." and ".." give an empty name (the caller
    // then takes the record's base name); other leading dots become "_", so
    // the file is never hidden.
    static QString cleanFileName(const QString &name);
    // The record file's name without directory and without any suffix from
    // the first ".".
    static QString recordBaseName(const QString &ecgPath);
    // Whether target names a file directly inside folder.
    static bool insideFolder(const QString &folder, const QString &target);

    // Writes target whole (ExportFile::writeWhole): write() is handed a new
    // path in target's folder and writes the complete file there; on true
    // that file replaces target, on false (or a failed rename) it is removed
    // and target stays as it was. error (may be null) receives the reason of
    // a failed rename.
    static bool writeWhole(const QString &target, const std::function<bool(const QString &partPath)> &write,
                           QString *error = nullptr);

    // The record held by a facade, saved with its in-memory changes into a
    // unique temporary folder, for writers that read a record file (and
    // their own temporary files); the folder is locked while the object
    // lives and removed when it goes, and a killed export's folder is
    // removed by the next export (ExportFile).
    class RecordCopy
    {
    public:
        explicit RecordCopy(UxEcgFile *file);
        bool isValid() const { return !m_path.isEmpty(); }
        QString path() const { return m_path; }
        QString folder() const { return m_dir.path(); }
        QString errorString() const { return m_error; }

    private:
        Q_DISABLE_COPY(RecordCopy)
        QTemporaryDir m_dir;
        QFile m_lock;
        QString m_path;
        QString m_error;
    };

    const StdEcgExportArg &exportArg() const { return m_exportArg; }
    const diagnoseInfo_t &diagnoseArg() const { return m_diagnoseArg; }
    // The files of the last exec that were not written.
    const QVector<StdExportFailure> &failures() const { return m_failures; }
    // The files the last exec wrote, in the order written.
    const QStringList &writtenFiles() const { return m_written; }
    // Why the last failing step failed (settings, report text, exec start).
    QString errorString() const { return m_error; }
    // Why the last writer failed.
    QString writerError() const { return m_writerError; }

    // The reason a DICOM or HL7 file fails until its writer exists.
    static QString formatUnavailableText();
    // The reason of a file or an export that an exception ended (null: one
    // of no standard type): the heap exhausted, or the exception's text.
    static QString exceptionText(const std::exception *e);

signals:
    void sigExportProgress(int progress);

protected:
    // Records reason as the current writer's failure; returns false.
    bool writerFailed(const QString &reason);
    // Writes one file of format by its writer.
    virtual bool writeFormat(const ExportFormat &format, const QString &fileName);

private:
    bool fail(const QString &error);
    // writeFormat, with an exception (an exhausted heap, say) failing that
    // file only: the export goes on with the next format.
    bool writeCaught(const ExportFormat &format, const QString &fileName);

    StdEcgExportArg m_exportArg;
    diagnoseInfo_t m_diagnoseArg;
    QString m_ecgPath;
    UxEcgFile *m_file = nullptr;
    QVector<StdExportFailure> m_failures;
    QStringList m_written;
    QString m_error;
    QString m_writerError;
};

#endif // STDEXPORT_H
