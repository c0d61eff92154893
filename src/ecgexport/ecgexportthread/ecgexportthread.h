#ifndef ECGEXPORTTHREAD_H
#define ECGEXPORTTHREAD_H

#include "stdexport.h"

#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>

#include <atomic>

class UxEcgFile;

// Runs the export of one report off the GUI thread. The export dialog hands
// it the record facade it opened (owned by the dialog, never the process-wide
// one), the record path and the request's texts, then starts it. Only the
// standard resting ECG (type 0) has an exporter, StdExport, made anew for
// each run; types 1 to 7 fail at once with progress 100.
//
// The owner writes the request only while the thread is not running and
// reads result(), failures() and errorString() after sigThreadProcessFinished.
// The cancel flag is the one value crossing threads during a run.
class EcgExportThread : public QThread
{
    Q_OBJECT

public:
    enum Result { None = 0, Exported = 1, Failed = 2 };

    // Progress before each step of a standard export; StdExport goes on from 35.
    static constexpr int kProgressStart = 15;
    static constexpr int kProgressSettings = 20;
    static constexpr int kProgressReport = 25;

    EcgExportThread();
    ~EcgExportThread() override;

    // The facade holding the opened record (not owned).
    void setEcgFile(UxEcgFile *file) { m_file = file; }
    void setEcgPath(const QString &path) { m_ecgPath = path; }
    // Stores the request and arms the thread; start() then runs it.
    void setExportArg(int ecgType, const QString &checkTime, const QString &patientId, const QString &exportInfo,
                      const QString &diagnoseInfo);
    // Asks the running export to stop after the file being written. Never
    // cleared: every later run stops at its first check.
    void setCancel() { m_cancel = true; }
    bool isCancelled() const { return m_cancel; }

    bool isArmed() const { return m_armed; }
    int result() const { return m_result; }
    // The files the last run did not write.
    QVector<StdExportFailure> failures() const { return m_failures; }
    // The files the last run wrote.
    QStringList writtenFiles() const { return m_written; }
    // Why the last run failed as a whole (settings, report text), else empty.
    QString errorString() const { return m_error; }

signals:
    void sigThreadProcessProgress(int progress);
    void sigThreadProcessMessage(const QString &message);
    void sigThreadProcessFinished();

protected:
    void run() override;

private:
    void exportByType();
    void stdExport();
    void runStdExport(bool *ok);
    void unsupportedExport();

    UxEcgFile *m_file = nullptr;
    bool m_armed = false;
    std::atomic<int> m_result{None};
    std::atomic<bool> m_cancel{false};
    int m_ecgType = -1;
    QString m_checkTime;
    QString m_patientId;
    QString m_exportInfo;
    QString m_diagnoseInfo;
    QString m_ecgPath;
    QVector<StdExportFailure> m_failures;
    QStringList m_written;
    QString m_error;
};

#endif // ECGEXPORTTHREAD_H
