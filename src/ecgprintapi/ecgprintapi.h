#ifndef ECGPRINTAPI_H
#define ECGPRINTAPI_H

#include "uxmaskwidget.h"

#include <QStringList>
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

    // The print program's absolute path, unless a path was set: "Quillet"
    // beside the running program (the folder of its own executable), which
    // is where the installation puts it; else a copy in the program
    // directory (UxAppPath, which VELTRIN_APP_DIR may move) if there is one;
    // else, found nowhere, the path beside the running program. An empty
    // path returns to that default.
    static QString printProgram();
    static void setPrintProgram(const QString &path);
    // The choice of printProgram() for an installation folder (where the
    // running program is) and a program directory, without a set path.
    static QString printProgramIn(const QString &installDir, const QString &programDir);
    // Where printProgram() looks, in that order, as absolute paths: the set
    // path alone; else "Quillet" beside the running program, then the
    // program directory's copy unless that directory is the same folder.
    static QStringList printProgramPlaces();
    static QStringList printProgramPlacesIn(const QString &installDir, const QString &programDir);

    // Why the last print() returned false.
    enum Failure {
        NoFailure,
        ProgramMissing,   // no print program, or one that may not be run
        ProgramBusy,      // an earlier print program still ran (it is ended)
        NotHandedOver     // the request did not reach the segment, or the start failed
    };
    Failure failure() const { return m_failure; }

    // The warning the user sees when a request fails or times out.
    static QString failureText();
    // The warning for a print program that is missing or may not be run,
    // naming every place it was looked for (printProgramPlaces(): one or two).
    static QString programMissingText(const QStringList &places);
    // The warning for the last failure of print().
    QString failureMessage() const;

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
    // True: the program runs and the polling has started. False (failure()
    // says which): the print program is missing (nothing is written), the
    // request was not delivered, a print program was still running (it is
    // ended; the user asks again) or the program could not be started; the
    // overlay has closed itself.
    bool print(const QString &ecgName, const QString &printInfo, const QString &diagnoseInfo,
               bool preview, bool direct);

    // Test seam: the process id (0: none started) of the print program at
    // printProgram().
    void setProgramPid(qint64 pid)
    {
        m_programPid = pid;
        m_program = printProgram();
    }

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
    QString m_program;      // the print program started for the request
    QStringList m_places;   // where it was looked for
    Failure m_failure = NoFailure;
    QTimer m_timer;
    bool m_closing;
};

#endif // ECGPRINTAPI_H
