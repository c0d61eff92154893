#include "ecgprintthread.h"

#include "exportfile.h"
#include "stdprint.h"
#include "uxdiag.h"
#include "uxworkerpriority.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>

namespace {

// Removes what killed jobs left beside target: the part files of the
// folder that no live writer holds, and the hidden temporaries of the same
// target under the name earlier versions gave them.
void removeLeftovers(const QString &target)
{
    const QFileInfo info(target);
    ExportFile::removeExportLeftovers(info.absolutePath());
    const QRegularExpression earlier(QStringLiteral("^\\.%1\\.[0-9a-f]{8}\\.part$")
                                         .arg(QRegularExpression::escape(info.fileName())));
    for (const QString &name : info.absoluteDir().entryList(QDir::Files | QDir::Hidden)) {
        if (earlier.match(name).hasMatch())
            QFile::remove(info.absoluteDir().filePath(name));
    }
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
    UxWorkerPriority::lowerCurrentThread(UxWorkerPriority::Work::UserJob); // the user waits for it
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
        // A PDF is painted into a part file beside the chosen file and takes
        // its name only when whole: a job that fails never leaves a short or
        // empty document under that name, and a killed one a part file that
        // the next job, export or start removes.
        const QString target = m_printer && m_printer->outputFormat() == QPrinter::PdfFormat
                                   ? m_printer->outputFileName()
                                   : QString();
        if (target.isEmpty()) {
            ok = print.print(m_printer, kProgressReport);
        } else {
            removeLeftovers(target);
            bool begun = false;
            bool painted = false;
            QString error;
            ok = ExportFile::writeWhole(target, [&](const QString &part) {
                begun = true;
                m_printer->setOutputFileName(part);
                painted = print.print(m_printer, kProgressReport);
                m_printer->setOutputFileName(target);
                return painted;
            }, &error);
            if (!ok && !begun)
                fileError = QStringLiteral("cannot write beside %1: %2").arg(target, error);
            else if (!ok && painted)
                fileError = QStringLiteral("cannot replace %1: %2").arg(target, error);
        }
    }
    if (!ok)
        m_error = fileError.isEmpty() ? print.errorString() : fileError;
    m_result = ok ? Printed : Failed;
    emit sigThreadProcessFinished();
}
