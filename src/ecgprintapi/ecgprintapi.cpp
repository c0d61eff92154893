/*
 * Finds the print program, hands it one request through the shared segment and then watches it
 * until it ends. print() picks the program from printProgramPlaces(), writes the request with
 * EcgPrintRequest, makes sure no earlier instance runs and starts the program detached, keeping
 * its process id; only then does the timer start. Each tick of that timer runs readPrintStatus(),
 * which closes the overlay on a final status, or goes through giveUp() when the program has gone
 * or a poll limit is passed. submit() wraps all of this for the main window and turns each failure
 * into a warning box.
 */
#include "ecgprintapi.h"

#include "appstartup.h"
#include "ecgprintrequest.h"
#include "uxapppath.h"
#include "uxclock.h"
#include "uxdiag.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "uxsharedmemory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

// Room for one record. The fixed fields take 18 bytes (status 4, three text lengths 12, two flags
// 2), so the three texts together may hold up to (102400 - 18) / 2 = 51191 UTF-16 units. A longer
// request is refused by the write, and print() reports NotHandedOver.
static const int segmentSize = 102400;
static const char printProgramName[] = "Quillet";

// Set by setPrintProgram(); while it is not empty it replaces the whole search in
// printProgramPlaces().
static QString programOverride;

int EcgPrintApi::timeoutPolls()
{
    // qMax keeps the divisor at least 1, so a poll interval of 0 never divides by zero. The
    // integer division rounds down, e.g. 60000 / 1000 = 60.
    const int poll = qMax(1, UxClock::delay(UxClock::PrintStatusPoll));
    return UxClock::delay(UxClock::PrintTimeout) / poll;
}

int EcgPrintApi::waitingPolls()
{
    const int poll = qMax(1, UxClock::delay(UxClock::PrintStatusPoll));
    // Same scheme for a preview: 30 minutes is 1800000 ms, which over 1000 ms is 1800 polls.
    return UxClock::delay(UxClock::PrintPreviewWait) / poll;
}

static bool isRunnable(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// The first runnable place, else the first: the one the installation means.
static QString chosenProgram(const QStringList &places)
{
    // Checked in order, so the installation's place wins over the program directory's copy
    // whenever both are runnable.
    for (const QString &place : places) {
        if (isRunnable(place))
            return place;
    }
    // When nothing is runnable, the first place is still returned so that executeCheck() fails on
    // it and the warning names it. An empty list gives an empty path.
    return places.value(0);
}

QString EcgPrintApi::printProgram()
{
    return chosenProgram(printProgramPlaces());
}

QString EcgPrintApi::printProgramIn(const QString &installDir, const QString &programDir)
{
    return chosenProgram(printProgramPlacesIn(installDir, programDir));
}

QStringList EcgPrintApi::printProgramPlaces()
{
    // The set path is made absolute against the current directory, because the running check
    // compares absolute executable paths.
    if (!programOverride.isEmpty())
        return { QFileInfo(programOverride).absoluteFilePath() };
    return printProgramPlacesIn(QCoreApplication::applicationDirPath(), UxAppPath::appDir());
}

// A folder as a path that names it once: through its links where it exists.
static QString folderIdentity(const QString &dir)
{
    const QFileInfo info(dir);
    // canonicalFilePath() is empty for a folder that does not exist. Such a folder is compared by
    // its cleaned absolute path instead, so "/opt/a/../b" and "/opt/b" still match.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QStringList EcgPrintApi::printProgramPlacesIn(const QString &installDir, const QString &programDir)
{
    // The print program belongs to the installation, beside Veltrin; the
    // program directory holds the data, and only an older layout a copy.
    const QString name = QLatin1String(printProgramName);
    QStringList places{ QFileInfo(QDir(installDir).filePath(name)).absoluteFilePath() };
    // When the program directory is the installation folder (also through a link), only one place
    // is listed, so the warning names it once.
    if (folderIdentity(programDir) != folderIdentity(installDir))
        places << QFileInfo(QDir(programDir).filePath(name)).absoluteFilePath();
    return places;
}

void EcgPrintApi::setPrintProgram(const QString &path)
{
    programOverride = path;
}

QString EcgPrintApi::failureText()
{
    return tr("打印异常，请检查打印机！");
}

QString EcgPrintApi::programMissingText(const QStringList &places)
{
    // One place, or none, gets the shorter text. The second form needs places.at(1), which exists
    // only from two entries on.
    if (places.size() < 2)
        return tr("打印程序“%1”不存在或无法运行，未能打印！").arg(QDir::toNativeSeparators(places.value(0)));
    return tr("打印程序不存在或无法运行（已查找“%1”和“%2”），未能打印！")
        .arg(QDir::toNativeSeparators(places.at(0)), QDir::toNativeSeparators(places.at(1)));
}

QString EcgPrintApi::failureMessage() const
{
    // ProgramMissing names the places stored by the last print(). Every other value, NoFailure
    // included, gets the general printer warning.
    return m_failure == ProgramMissing ? programMissingText(m_places) : failureText();
}

static void showFailure(QWidget *mainWidget, const QString &text = EcgPrintApi::failureText())
{
    UxHintWindow::instance()->messageBox(QString(), mainWidget ? mainWidget->windowTitle() : QString(), text,
                                         UxMessageBox::Warning, UxMessageBox::Ok);
}

bool EcgPrintApi::submit(QWidget *mainWidget, const QString &ecgName, const QString &printInfo,
                         const QString &diagnoseInfo, bool preview, bool direct)
{
    auto *api = new EcgPrintApi;
    api->setMainWidget(mainWidget);
    // The lambdas may run long after submit() returns. QPointer becomes null if the main window is
    // destroyed first, and showFailure() then uses an empty title instead of a dangling widget.
    const QPointer<QWidget> owner(mainWidget);
    // api is the context object, so these connections go away with the overlay.
    connect(api, &EcgPrintApi::sigPrintTimeout, api, [owner] { showFailure(owner); });
    connect(api, &EcgPrintApi::sigPrintFailed, api, [owner] { showFailure(owner); });
    // On this path print() has already closed the overlay; failureMessage() reads the reason it
    // stored.
    if (!api->print(ecgName, printInfo, diagnoseInfo, preview, direct)) {
        showFailure(owner, api->failureMessage());
        return false;
    }
    // Shown only after the program has started, so a failure at once never shows the overlay.
    api->maskShow();
    return true;
}

EcgPrintApi::EcgPrintApi(QWidget *parent)
    : UxMaskWidget(parent)
    , m_mainWidget(this)
    , m_sharedMemory(nullptr)
    , m_pollCount(0)
    , m_closing(false)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowModal);
    // Closing the overlay must never end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // A failed create is only logged. The segment object stays but is not attached, so the write
    // in print() returns a negative value and the request ends as NotHandedOver.
    if (!sharedMemoryInit())
        UX_DIAG() << QStringLiteral("init error.");
    // The timer is only prepared here; print() starts it.
    timerInit();
}

EcgPrintApi::~EcgPrintApi()
{
    sharedMemoryRelease();
    UX_DIAG() << QStringLiteral("~EcgPrintApi");
}

void EcgPrintApi::setMainWidget(QWidget *widget)
{
    m_mainWidget = widget ? widget : this;
}

void EcgPrintApi::maskShow()
{
    setMaskGeometry(m_mainWidget->frameGeometry(), nullptr);
    show();
    raise();
}

void EcgPrintApi::timerInit()
{
    // At least 1 ms, the same floor as the divisor in timeoutPolls() and waitingPolls(), so the
    // poll counts match the real wait.
    m_timer.setInterval(qMax(1, UxClock::delay(UxClock::PrintStatusPoll)));
    connect(&m_timer, &QTimer::timeout, this, &EcgPrintApi::readPrintStatus);
}

bool EcgPrintApi::sharedMemoryInit()
{
    m_sharedMemory = new UxSharedMemory;
    return m_sharedMemory->create(EcgPrintRequest::channelKey(), segmentSize, QSharedMemory::ReadWrite);
}

void EcgPrintApi::sharedMemoryRelease()
{
    if (!m_sharedMemory)
        return;
    m_sharedMemory->detach();
    delete m_sharedMemory;
    m_sharedMemory = nullptr;
}

int EcgPrintApi::writePrintRequest(const EcgPrintRequest &request)
{
    // Returns -1 without a segment object; otherwise it returns UxSharedMemory::write's byte count
    // or its negative error.
    return m_sharedMemory ? request.writeTo(m_sharedMemory) : -1;
}

void EcgPrintApi::readPrintRequest(EcgPrintRequest &request)
{
    // Without a segment the request keeps its defaults, status Waiting.
    if (m_sharedMemory)
        request = EcgPrintRequest::readFrom(m_sharedMemory);
}

bool EcgPrintApi::print(const QString &ecgName, const QString &printInfo, const QString &diagnoseInfo,
                        bool preview, bool direct)
{
    m_pollCount = 0;
    m_waitCount = 0;
    m_failure = NoFailure;
    m_places = printProgramPlaces();
    // m_program keeps the exact path that is started, because programRuns() later looks for the
    // process id only among instances of that executable.
    m_program = chosenProgram(m_places);
    const QString &program = m_program;
    if (!AppStartUp::executeCheck(program)) {
        // Nothing to hand the request to: said as such, not as a printer
        // fault, with every place it was looked for.
        UX_DIAG() << QStringLiteral("print program missing: ") << m_places.join(QStringLiteral(", "));
        m_failure = ProgramMissing;
        close();
        return false;
    }
    // Written before the program starts, so the request is already in place when the started
    // program first reads the segment.
    const bool delivered =
        writePrintRequest(EcgPrintRequest::request(ecgName, printInfo, diagnoseInfo, preview, direct)) >= 0;

    if (AppStartUp::executeRunCheck(program)) {
        // An earlier print program still holds the printer and, perhaps, the
        // segment: end it, and let the user ask again.
        AppStartUp::executeKill(program);
        m_failure = ProgramBusy;
        close();
        return false;
    }
    // m_programPid receives the new process id, which programRuns() depends on.
    if (!delivered || !AppStartUp::startDetached(program, QStringList(), QString(), &m_programPid)) {
        UX_DIAG() << QStringLiteral("print request not handed over: ") << program;
        m_failure = NotHandedOver;
        close();
        return false;
    }
    m_timer.start();
    return true;
}

bool EcgPrintApi::programRuns() const
{
    // A process id alone could be reused by another process. Requiring it among the instances of
    // m_program makes a pid of 0, or a reused one, count as not running.
    return m_programPid > 0 && AppStartUp::runningProcesses(m_program).contains(m_programPid);
}

void EcgPrintApi::giveUp(bool failed)
{
    if (!failed)
        UX_DIAG() << QStringLiteral("ECG printing timeout.");
    // m_closing is set before the signal, so any poll delivered while the slots run returns at
    // once and the signal comes only once.
    m_closing = true;
    m_timer.stop();
    if (failed)
        emit sigPrintFailed();
    else
        emit sigPrintTimeout();
    closeLater();
}

void EcgPrintApi::closeLater()
{
    m_closing = true;
    m_timer.stop();
    // The timer stops at once; the close follows PrintClose later and is dropped if the overlay is
    // destroyed first.
    QTimer::singleShot(UxClock::delay(UxClock::PrintClose), this, &QWidget::close);
}

void EcgPrintApi::readPrintStatus()
{
    if (m_closing)
        return;
    // Whether the print program runs is asked before its status is read: a
    // program that wrote its final status and then ended between the two
    // reads is never taken for one that died without a status.
    const bool runs = programRuns();
    EcgPrintRequest request;
    readPrintRequest(request);
    // Any status other than 2, 3 and 4 takes the default branch; values outside 0 to 4 are counted
    // like Started.
    switch (request.status) {
    case EcgPrintRequest::Cancelled:
        UX_DIAG() << QStringLiteral("ECG print cancel.");
        closeLater();
        // Emitted after closeLater() has set m_closing, so no later poll can emit it again.
        emit sigPrintEnded(request.status);
        break;
    case EcgPrintRequest::Finished:
        UX_DIAG() << QStringLiteral("ECG printing completed.");
        closeLater();
        emit sigPrintEnded(request.status);
        break;
    case EcgPrintRequest::Failed:
        UX_DIAG() << QStringLiteral("ECG printing failed.");
        giveUp(true);
        break;
    default:
        // Checked first, so a dead program fails at once whatever its last non-final status, even
        // on the very first poll.
        if (!runs) {
            // Gone without a final status (crashed or killed).
            UX_DIAG() << QStringLiteral("ECG print program ended without a status.");
            giveUp(true);
        } else if (request.status == EcgPrintRequest::Waiting) {
            // The print program runs and has started no job: a preview is open.
            if (++m_waitCount > waitingPolls())
                giveUp(false);
        } else if (++m_pollCount > timeoutPolls()) {
            giveUp(false);
        }
        break;
    }
    // The status is logged between separator lines on every poll, including the one that closes.
    UX_DIAG() << QString(38, QLatin1Char('*'));
    UX_DIAG() << request.status;
    UX_DIAG() << QString(37, QLatin1Char('*'));
}
