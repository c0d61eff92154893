#ifndef ECGPRINT_H
#define ECGPRINT_H

#include "uxecgfile.h"
#include "uxprintpreviewdialog.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

class UxWindowChrome;
class EcgPrintThread;
class QPrinter;

namespace Ui {
class EcgPrint;
}

// The print program's small progress window and the controller of one print
// request: it loads the record once into a facade of its own, then shows the
// print preview, prints directly, or asks for a printer first, running each
// job on its worker and showing its progress.
//
// Every request ends with exactly one final signal: sigPrintFinished (job
// printed), sigPrintFailed (record missing or unreadable, not a standard ECG,
// no settings, or a failed job) or sigPrintCancel (preview closed without a
// print in any way, printer or PDF file dialog cancelled). The window then
// closes 300 ms later and deletes itself.
//
// The printer: the default queue of the system when it lists one (else the
// first one listed); without any, a PDF printer whose file is asked for each
// print.
class EcgPrint : public QWidget
{
    Q_OBJECT

public:
    // From a final signal to the close, ms.
    static const int kCloseDelay = 300;

    explicit EcgPrint(QWidget *parent = nullptr);
    ~EcgPrint() override;

    // Runs the print flow for one request. True when a preview, a print or
    // the printer dialog was reached; false when the request failed before.
    bool exec(const QString &ecgName, const QString &printInfo, const QString &diagnoseInfo, bool preview,
              bool direct);

    QPrinter *printer() const { return m_printer; }
    EcgPrintThread *printThread() const { return m_thread; }
    UxPrintPreviewDialog *previewDialog() const { return m_preview; }
    int ecgType() const { return m_ecgType; }
    QString reportId() const { return m_reportId; }
    // The record the jobs print: loaded once, changed only in memory.
    UxEcgFile *ecgFile() { return &m_file; }
    // Whether the final signal has been sent.
    bool hasEnded() const { return m_ended; }

    // Points printer at the default queue (else the first one); without a
    // queue makes it a PDF printer. True when a queue was found.
    static bool choosePrinter(QPrinter *printer);
    // The PDF file proposed for a record: patient id and record time,
    // made safe as a file name, in the export directory.
    static QString pdfProposal(const QString &patientId, const QString &recordTime);
    // The export directory of the settings, the home directory without one.
    static QString exportDirectory();

signals:
    void sigPrintStart();
    void sigPrintCancel();
    void sigPrintFinished();
    void sigPrintFailed();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void closeWindow();
    void paintRequested(QPrinter *printer);
    void printProgress(int progress);
    void printFinished();

private:
    bool ecgFileOpen(const QString &path);
    void readEcgFileInfo();
    void startPrint(QPrinter *printer, bool synchronous);
    void initUi();
    void initThread();
    void updateStyle();
    // Sends the one final signal and closes after kCloseDelay.
    void finish(void (EcgPrint::*signal)());
    bool askPdfFile();

    Ui::EcgPrint *ui;
    QPrinter *m_printer;
    UxEcgFile m_file;
    int m_ecgType = -1;
    QString m_reportId;
    QString m_recordTime;
    QString m_printInfo;
    QString m_diagnoseInfo;
    bool m_inPreview = false;
    bool m_jobStarted = false;
    bool m_ended = false;
    bool m_placed = false;     // centred at the first show
    EcgPrintThread *m_thread = nullptr;
    QPointer<UxPrintPreviewDialog> m_preview;
    // Dragging, drop shadow and page background, as the export dialog has them.
    UxWindowChrome *m_chrome = nullptr;
};

#endif // ECGPRINT_H
