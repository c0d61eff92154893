#ifndef ECGEXPORT_H
#define ECGEXPORT_H

#include "uxecgfile.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

class EcgExportThread;
class UxWindowChrome;

namespace Ui {
class EcgExport;
}

// One queued export request: the record file, the export settings text and
// the report's values text, held by value.
struct EcgExportRequest
{
    QString ecgPath;
    QString exportInfo;
    QString diagnoseInfo;
};

// The small frameless progress window through which stored reports are
// exported. exec opens the record into a facade of the window's own (never
// the process-wide one that review shows), checks that it is a standard
// resting ECG and runs the export on the window's worker, showing its
// progress; further requests can be queued and are worked off one after the
// other. When the last report has ended the window shows one warning naming
// every file that was not written (if any), or else one box naming the files
// written, folder by folder, then closes and deletes itself. Settings without
// a ticked format copy only the record file: the window says so before the
// first report starts.
//
// Closing the window while a report is being written (the window system,
// logout, exit) cancels the export: the file being written is finished, and
// the window closes once the worker has ended; the worker is never destroyed
// while it runs.
class EcgExport : public QWidget
{
    Q_OBJECT

public:
    // From the end of the last report to the close, ms.
    static const int kCloseDelay = 300;
    // Progress shown once the record was opened.
    static const int kProgressOpened = 10;

    explicit EcgExport(QWidget *parent = nullptr);
    ~EcgExport() override;

    // Starts the export of one report; false when nothing was started (a run
    // in progress, a record that cannot be opened or is not a standard
    // resting ECG).
    bool exec(const QString &ecgPath, const QString &exportInfo, const QString &diagnoseInfo);
    // Appends a request to the queue; the batch counts the queue's length.
    void addExportInfo(const QString &ecgPath, const QString &exportInfo, const QString &diagnoseInfo);
    // When false, the end of a report only emits sigEcgExportFinished.
    void setAutoFinish(bool on) { m_autoFinish = on; }

    // Page size in pixels of an exported page (see ExportPageSize).
    static QSize getScaleSize(double scaling, unsigned pageSize, unsigned orientation, int dpi);

    bool ecgFileOpen(const QString &path);
    void ecgFileClose();

    // For logout and exit, which cannot wait for the event loop: cancels a
    // running export, waits until the file in work is finished, reports any
    // file that was not written and closes the window. Drops the queue.
    void cancelAndClose();

    // For inspection.
    EcgExportThread *exportThread() const { return m_thread; }
    UxEcgFile *ecgFile() { return &m_file; }
    int requestCount() const { return m_requestCount; }
    int queuedCount() const { return m_requests.size(); }
    bool isBatchMode() const { return m_batchMode; }
    bool isCancelled() const { return m_cancelled; }
    QString reportId() const { return m_reportId; }
    // The lines of the failure warning collected so far: a file and why.
    QStringList failureLines() const { return m_failureLines; }
    // The files written so far.
    QStringList writtenFiles() const { return m_writtenFiles; }

signals:
    void sigEcgExportFinished();

public slots:
    void undoOperate();
    void ecgExportProgress(int progress);
    void ecgExportFinished();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initUi();
    void initThread();
    void retranslate();
    void readEcgFileInfo(int &ecgType, QString &checkTime, QString &patientId);
    void updateProgress(int progress);
    void collectFailures(const QString &ecgPath);
    void noticeRecordCopyOnly(const QString &checkTime, const QString &patientId, const QString &exportInfo);
    QString writtenText() const;
    void exportNext();
    // Shows the failure warning (once), then closes after delayMs.
    void finish(int delayMs);

    Ui::EcgExport *ui;
    UxWindowChrome *m_chrome = nullptr;
    UxEcgFile m_file;
    QList<EcgExportRequest> m_requests;
    int m_requestCount = 0;
    bool m_batchMode = false;
    bool m_cancelled = false;
    bool m_autoFinish = true;
    bool m_closeRequested = false;
    bool m_warned = false;
    bool m_ended = true;        // no report is in work, or its end has been handled
    bool m_endTaken = false;    // cancelAndClose handled the end the worker still signals
    QString m_reportId;
    QString m_ecgPath;
    QStringList m_failureLines;
    QStringList m_writtenFiles;
    bool m_copyNoticed = false;
    EcgExportThread *m_thread = nullptr;
};

#endif // ECGEXPORT_H
