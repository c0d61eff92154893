/*
 * Quillet::main builds the application, registers the translation modules and reads the language,
 * then checks that no other copy runs. After that, init attaches to the shared-memory channel,
 * reads the one print request and hands it to an EcgPrint window. The window's four signals are
 * wired to slots that write a status record back into the same channel. sharedMemoryInit has to
 * run before any status write, because writePrintStatus does nothing without a channel. The
 * program quits through a queued quit when the window is destroyed, and the destructor detaches
 * from the channel.
 */
#include "quillet.h"

#include "ecgprint.h"
#include "ecgprintrequest.h"
#include "uxappfont.h"
#include "uxapplanguage.h"
#include "uxapppath.h"
#include "uxdiag.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "uxqss.h"
#include "uxsharedmemory.h"
#include "uxsingleinstance.h"

#include <QApplication>

QStringList Quillet::translationModules()
{
    // Qt's own texts (the print dialog, context menus) after the program's modules.
    return {QStringLiteral("ecgpreviewexport"), QStringLiteral("ecgprint"), QStringLiteral("uxcustom"),
            QStringLiteral("uxhintwindow"), QStringLiteral("quillet"), QStringLiteral("qtbase")};
}

int Quillet::main(int argc, char *argv[], const std::function<void()> &prepare)
{
    QApplication app(argc, argv);
    // The program ends when its progress window is gone, not when the last
    // window closes: the preview closing leaves the hidden progress window
    // behind while the job goes on.
    app.setQuitOnLastWindowClosed(false);
    UxAppPath::enterAppDir();
    UxAppFont::apply();
    // prepare runs after the working directory and font are set, but before the language is read
    // and the instance check is made.
    if (prepare)
        prepare();

    Quillet quillet;
    // The language is set before the instance check, so the warning below is already shown in the
    // chosen language.
    quillet.languageInit();
    UxSingleInstance instance(UxSingleInstance::programKey(QStringLiteral("quillet")));
    // When another instance is reported, this one reads no request and exits with 0. blockedText
    // replaces the waiting message when the instance is blocked.
    if (instance.isRunning()) {
        UxHintWindow::instance()->messageBox(QString(), tr("Meridel软件"),
                                             QStringLiteral("\n")
                                                 + (instance.isBlocked() ? instance.blockedText()
                                                                         : tr("打印进行中，请等待……"))
                                                 + QStringLiteral("\n\n"),
                                             UxMessageBox::Warning, UxMessageBox::Ok, QString());
        // No print program of this installation runs: the request waiting
        // in the channel fails at once instead of waiting for its time-out.
        if (instance.isBlocked() && quillet.sharedMemoryInit())
            quillet.writePrintStatus(EcgPrintRequest::Failed);
        return 0;
    }
    // An empty request has already had Failed written inside init, so the program only has to end
    // here.
    if (!quillet.init())
        return 0;
    UxQss qss;
    app.setStyleSheet(qss.defaultStyle(StyleMask));
    // The window may already have gone inside the preview's own loop.
    if (!quillet.printWindow())
        return 0;
    return app.exec();
}

QString Quillet::channelKey()
{
    return EcgPrintRequest::channelKey();
}

Quillet::Quillet(QWidget *parent) : QWidget(parent) {}

Quillet::~Quillet()
{
    sharedMemoryDetach();
}

bool Quillet::sharedMemoryInit()
{
    // The channel is opened ReadWrite because the request is read from the same segment the
    // statuses are written to. The object is kept even when open fails, so the destructor still
    // detaches and deletes it.
    m_sharedMemory = new UxSharedMemory;
    return m_sharedMemory->open(channelKey(), QSharedMemory::ReadWrite);
}

void Quillet::sharedMemoryDetach()
{
    // No channel was opened on the other-instance path, so the destructor has nothing to release.
    if (!m_sharedMemory)
        return;
    m_sharedMemory->detach();
    delete m_sharedMemory;
    // Clearing the pointer makes later writePrintStatus calls and a second detach do nothing.
    m_sharedMemory = nullptr;
}

bool Quillet::readConfig(int &language)
{
    return UxAppLanguage::readConfig(language);
}

void Quillet::languageInit()
{
    UxAppLanguage *keeper = UxAppLanguage::instance();
    for (const QString &module : translationModules())
        keeper->addModule(module);
    int language = 0;
    readConfig(language); // on failure Chinese
    keeper->setLanguage(language);
}

void Quillet::readPrintRequest(EcgPrintRequest &request)
{
    request = EcgPrintRequest::readFrom(m_sharedMemory);
    UX_DIAG() << request.status << " " << request.ecgName << " " << request.printInfo << " "
              << request.diagnoseInfo << " " << (request.preview ? "true" : "false") << " "
              << (request.direct ? "true" : "false");
}

bool Quillet::init()
{
    if (!sharedMemoryInit()) {
        UX_DIAG() << "init error.";
        return false;
    }
    EcgPrintRequest request;
    readPrintRequest(request);
    // An empty printInfo counts as no request. Failed is written so the waiting side gets a final
    // status rather than waiting for its time-out.
    if (request.printInfo.isEmpty()) {
        UX_DIAG() << "no print request";
        writePrintStatus(EcgPrintRequest::Failed);
        return false;
    }

    auto *window = new EcgPrint;
    m_window = window;
    connect(window, &EcgPrint::sigPrintStart, this, &Quillet::printStart);
    connect(window, &EcgPrint::sigPrintCancel, this, &Quillet::printCancel);
    connect(window, &EcgPrint::sigPrintFinished, this, &Quillet::printFinished);
    connect(window, &EcgPrint::sigPrintFailed, this, &Quillet::printFailed);
    // The quit is queued so an event loop delivers it. If the window goes before app.exec starts,
    // a direct quit would find no loop running.
    connect(window, &QObject::destroyed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    window->setWindowFlags(window->windowFlags() | Qt::WindowStaysOnTopHint);
    window->show();
    // This call can run a loop of its own for the preview, and the window may be destroyed inside
    // it. That is why main checks printWindow afterwards.
    window->exec(request.ecgName, request.printInfo, request.diagnoseInfo, request.preview, request.direct);
    return true;
}

void Quillet::writePrintStatus(int status)
{
    // Without a channel no status is written, so status calls made before sharedMemoryInit or
    // after sharedMemoryDetach have no effect.
    if (!m_sharedMemory)
        return;
    EcgPrintRequest::statusRecord(status).writeTo(m_sharedMemory);
}

void Quillet::printStart()
{
    writePrintStatus(EcgPrintRequest::Started);
}

void Quillet::printCancel()
{
    writePrintStatus(EcgPrintRequest::Cancelled);
}

void Quillet::printFinished()
{
    writePrintStatus(EcgPrintRequest::Finished);
}

void Quillet::printFailed()
{
    writePrintStatus(EcgPrintRequest::Failed);
}
