#ifndef QUILLET_H
#define QUILLET_H

#include "ecgprint.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class UxSharedMemory;
struct EcgPrintRequest;

// The print program's hidden main object: it attaches to the print channel
// that the workstation created, reads the one request, hands it to the
// progress window EcgPrint and writes the job's status back: 1 started,
// 2 cancelled, 3 finished, 4 failed. Every request that could be read gets a
// final status.
class Quillet : public QWidget
{
    Q_OBJECT

public:
    // The channel's key, the installation's (EcgPrintRequest::channelKey()).
    static QString channelKey();
    // The translation modules, in registration order.
    static QStringList translationModules();
    // The style-sheet mask: QPushButton, QLabel and QProgressBar.
    static const int StyleMask = 0x12000001;

    // The whole program: application, font, language, instance check, job,
    // event loop. prepare, when given, runs once the application exists and
    // before anything else (a test driver installs its answers there).
    // Returns the exit code.
    static int main(int argc, char *argv[], const std::function<void()> &prepare = {});

    explicit Quillet(QWidget *parent = nullptr);
    ~Quillet() override;

    bool sharedMemoryInit();
    void sharedMemoryDetach();
    static bool readConfig(int &language);
    void languageInit();
    void readPrintRequest(EcgPrintRequest &request);
    // Starts the job. False when there is nothing to run (no channel): the
    // program then ends without a status.
    bool init();
    void writePrintStatus(int status);

    // The progress window while it exists.
    EcgPrint *printWindow() const { return m_window; }

private slots:
    void printStart();
    void printCancel();
    void printFinished();
    void printFailed();

private:
    UxSharedMemory *m_sharedMemory = nullptr;
    QPointer<EcgPrint> m_window;
};

#endif // QUILLET_H
