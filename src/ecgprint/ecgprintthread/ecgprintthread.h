#ifndef ECGPRINTTHREAD_H
#define ECGPRINTTHREAD_H

#include <QString>
#include <QThread>

#include <atomic>

class QPrinter;
class UxEcgFile;

// Runs one print job for the progress window: a standard resting ECG (type 0)
// through StdPrint, on this thread (start) or at once on the caller's thread
// (runNow, for the preview's pages, which must be complete when its request
// returns). Types 1 to 7 have no print job: they fail with progress 100.
//
// The window writes the job's values only while the thread is not running.
class EcgPrintThread : public QThread
{
    Q_OBJECT

public:
    enum Result { None = 0, Printed = 1, Failed = 2 };

    EcgPrintThread();
    ~EcgPrintThread() override;

    // The record facade the jobs print (not owned).
    void setEcgFile(UxEcgFile *file) { m_file = file; }
    // Stores the job and arms the thread; start() then runs it.
    void setPrintArg(QPrinter *printer, int ecgType, const QString &printInfo, const QString &diagnoseInfo);
    // Stores the job without arming and runs it here, returning at its end.
    void runNow(QPrinter *printer, int ecgType, const QString &printInfo, const QString &diagnoseInfo);

    bool isArmed() const { return m_armed; }
    // The last job's outcome.
    int result() const { return m_result; }
    // Why the last job failed.
    QString errorString() const { return m_error; }

signals:
    void sigThreadProcessProgress(int progress);
    void sigThreadProcessFinished();

protected:
    void run() override;

private:
    void store(QPrinter *printer, int ecgType, const QString &printInfo, const QString &diagnoseInfo);
    void process();
    void stdPrint();

    UxEcgFile *m_file = nullptr;
    QPrinter *m_printer = nullptr;
    int m_ecgType = -1;
    QString m_printInfo;
    QString m_diagnoseInfo;
    bool m_armed = false;
    std::atomic<int> m_result{None};
    QString m_error;
};

#endif // ECGPRINTTHREAD_H
