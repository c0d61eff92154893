#ifndef ECGPRINTAPI_H
#define ECGPRINTAPI_H

#include "uxmaskwidget.h"

#include <QTimer>

class UxSharedMemory;
struct EcgPrintRequest;

// Hands one print or print-preview request to the print program and waits for
// it behind a half-transparent modal overlay over the main window.
//
// The request travels in the installation's shared segment
// (EcgPrintRequest::channelKey()); the print program
// answers there with status 1 (started), 2 (cancelled), 3 (finished) or
// 4 (failed), which the overlay polls. Status 2 or 3 closes the overlay after
// a short delay; status 4 emits sigPrintFailed() and closes it. While the
// print program started for this request runs (its process id, checked
// against its executable), status 1 counts towards timeoutPolls and status 0
// (a preview the user still looks at) towards the much longer waitingPolls;
// a print program gone without a final status fails at the next poll. Past
// either limit sigPrintTimeout() is emitted once and the overlay closes, so it
// never stays up for ever. One object serves one request and deletes itself
// when it closes.
class EcgPrintApi : public UxMaskWidget
{
    Q_OBJECT

public:
    // The waits of the channel are UxClock's PrintStatusPoll (1000 ms between
    // two reads of the status), PrintClose (300 ms from the final status to
    // the close) and PrintTimeout (60000 ms): the polls without a final
    // status before giving up are the time-out over the poll interval (60).
    static int timeoutPolls();
    // Polls of status 0 while the print program runs before giving up:
    // UxClock's PrintPreviewWait (30 minutes) over the poll interval.
    static int waitingPolls();

    // The print program's absolute path: "Quillet" in the program directory
    // unless a path was set. An empty path returns to that default.
    static QString printProgram();
    static void setPrintProgram(const QString &path);

    // The warning the user sees when a request fails or times out.
    static QString failureText();

    // The whole request as the main window makes it: an overlay over
    // mainWidget (may be null), the request handed over, and the warning
    // shown (a message box titled like mainWidget) when it fails at once or
    // later times out. Returns print()'s result.
    static bool submit(QWidget *mainWidget, const QString &ecgName, const QString &printInfo,
                       const QString &diagnoseInfo, bool preview, bool direct);

    explicit EcgPrintApi(QWidget *parent = nullptr);
    ~EcgPrintApi() override;

    // The window the overlay covers (its frame geometry).
    void setMainWidget(QWidget *widget);
    // Covers the main window (without one the geometry stays), shows and raises the overlay.
    void maskShow();

    // Writes the request into the segment and starts the print program.
    // True: the program runs and the polling has started. False: the request
    // was not delivered, a print program was still running (it is ended; the
    // user asks again) or the program could not be started; the overlay has
    // closed itself.
    bool print(const QString &ecgName, const QString &printInfo, const QString &diagnoseInfo,
               bool preview, bool direct);

    // Test seam: the print program's process id (0: none started).
    void setProgramPid(qint64 pid) { m_programPid = pid; }

signals:
    void sigPrintTimeout();
    void sigPrintFailed();
    // The print program's final status (EcgPrintRequest::Cancelled or
    // Finished), once, as the overlay starts to close.
    void sigPrintEnded(int status);

private slots:
    void readPrintStatus();

private:
    void timerInit();
    bool sharedMemoryInit();
    void sharedMemoryRelease();
    int writePrintRequest(const EcgPrintRequest &request);
    void readPrintRequest(EcgPrintRequest &request);
    void closeLater();
    bool programRuns() const;
    void giveUp(bool failed);

    QWidget *m_mainWidget;
    UxSharedMemory *m_sharedMemory;
    int m_pollCount;
    int m_waitCount = 0;
    qint64 m_programPid = 0;
    QTimer m_timer;
    bool m_closing;
};

#endif // ECGPRINTAPI_H
