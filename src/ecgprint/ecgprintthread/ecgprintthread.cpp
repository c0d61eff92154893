#include "ecgprintthread.h"

#include "stdprint.h"
#include "uxdiag.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A new empty file beside target under a name that never looks like the
// finished document (hidden, ending in ".part"), made with the mode any new
// file of the user gets (0666 less the umask). Its path, or empty when none
// could be made. What a killed job left for the same target goes first: one
// print program runs per installation at a time.
QString reserveTemporary(const QString &target)
{
    const QFileInfo info(target);
    const QRegularExpression leftover(QStringLiteral("^\\.%1\\.[0-9a-f]{8}\\.part$")
                                          .arg(QRegularExpression::escape(info.fileName())));
    for (const QString &name : info.absoluteDir().entryList(QDir::Files | QDir::Hidden)) {
        if (leftover.match(name).hasMatch())
            QFile::remove(info.absoluteDir().filePath(name));
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = info.absoluteDir().filePath(
            QStringLiteral(".%1.%2.part").arg(info.fileName()).arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                     QLatin1Char('0')));
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST)
            break;
    }
    return QString();
}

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
    QString fileError;
    if (ok) {
        emit sigThreadProcessProgress(kProgressReport);
        // A PDF is painted into a temporary beside the chosen file and takes
        // its name only when whole: a job that fails, or a print program that
        // is killed, never leaves a short or empty document under that name.
        const QString target = m_printer && m_printer->outputFormat() == QPrinter::PdfFormat
                                   ? m_printer->outputFileName()
                                   : QString();
        const QString temporary = target.isEmpty() ? QString() : reserveTemporary(target);
        if (!target.isEmpty() && temporary.isEmpty()) {
            ok = false;
            fileError = QStringLiteral("cannot write beside %1").arg(target);
        } else {
            if (!temporary.isEmpty())
                m_printer->setOutputFileName(temporary);
            ok = print.print(m_printer, kProgressReport);
            if (!temporary.isEmpty()) {
                m_printer->setOutputFileName(target);
                if (ok && std::rename(QFile::encodeName(temporary).constData(),
                                      QFile::encodeName(target).constData()) != 0) {
                    ok = false;
                    fileError = QStringLiteral("cannot replace %1").arg(target);
                }
                if (!ok)
                    QFile::remove(temporary);
            }
        }
    }
    if (!ok)
        m_error = fileError.isEmpty() ? print.errorString() : fileError;
    m_result = ok ? Printed : Failed;
    emit sigThreadProcessFinished();
}
