#include "ecgprintthread.h"

#include "stdprint.h"
#include "uxdiag.h"

namespace {

// Progress after each step of a standard job; the painter's part follows.
const int kProgressStart = 15;
const int kProgressSettings = 20;
const int kProgressReport = 25;

} // namespace

EcgPrintThread::EcgPrintThread() : QThread(nullptr) {}

EcgPrintThread::~EcgPrintThread()
{
    // A running job paints into the window's printer: it is finished first.
    wait();
    UX_DIAG() << "~EcgPrintThread";
}

void EcgPrintThread::store(QPrinter *printer, int ecgType, const QString &printInfo, const QString &diagnoseInfo)
{
    m_printer = printer;
    m_ecgType = ecgType;
    m_printInfo = printInfo;
    m_diagnoseInfo = diagnoseInfo;
}

void EcgPrintThread::setPrintArg(QPrinter *printer, int ecgType, const QString &printInfo,
                                 const QString &diagnoseInfo)
{
    store(printer, ecgType, printInfo, diagnoseInfo);
    m_armed = true;
}

void EcgPrintThread::runNow(QPrinter *printer, int ecgType, const QString &printInfo, const QString &diagnoseInfo)
{
    store(printer, ecgType, printInfo, diagnoseInfo);
    process();
}

void EcgPrintThread::run()
{
    if (m_armed)
        process();
}

void EcgPrintThread::process()
{
    if (m_ecgType == 0) {
        stdPrint();
    } else if (m_ecgType >= 1 && m_ecgType <= 7) {
        m_error = QStringLiteral("no print job for record type %1").arg(m_ecgType);
        m_result = Failed;
        emit sigThreadProcessProgress(100);
        emit sigThreadProcessFinished();
    }
}

void EcgPrintThread::stdPrint()
{
    m_result = None;
    m_error.clear();
    StdPrint print;
    print.setEcgFile(m_file);
    // Relayed as it comes, so the values reach the window in order with the
    // thread's own.
    connect(&print, &StdPrint::sigPrintProgress, this, &EcgPrintThread::sigThreadProcessProgress,
            Qt::DirectConnection);

    emit sigThreadProcessProgress(kProgressStart);
    bool ok = print.setPrintArg(m_printInfo);
    if (ok) {
        emit sigThreadProcessProgress(kProgressSettings);
        ok = print.setDiagnoseArg(m_diagnoseInfo);
    }
    if (ok) {
        emit sigThreadProcessProgress(kProgressReport);
        ok = print.print(m_printer, kProgressReport);
    }
    if (!ok)
        m_error = print.errorString();
    m_result = ok ? Printed : Failed;
    emit sigThreadProcessFinished();
}
