#include "ecgexportthread.h"

#include "uxdiag.h"
#include "uxworkerpriority.h"

EcgExportThread::EcgExportThread() : QThread(nullptr) {}

EcgExportThread::~EcgExportThread()
{
    // The owner waits for the finished signal; a thread is never destroyed running.
    wait();
    UX_DIAG() << "~EcgExportThread";
}

void EcgExportThread::setExportArg(int ecgType, const QString &checkTime, const QString &patientId,
                                   const QString &exportInfo, const QString &diagnoseInfo)
{
    m_ecgType = ecgType;
    m_checkTime = checkTime;
    m_patientId = patientId;
    m_exportInfo = exportInfo;
    m_diagnoseInfo = diagnoseInfo;
    m_armed = true;
}

void EcgExportThread::run()
{
    UxWorkerPriority::lowerCurrentThread(UxWorkerPriority::Work::UserJob); // the user waits for it
    if (m_armed)
        exportByType();
}

void EcgExportThread::exportByType()
{
    if (m_ecgType == 0)
        stdExport();
    else if (m_ecgType >= 1 && m_ecgType <= 7)
        unsupportedExport();
}

void EcgExportThread::unsupportedExport()
{
    m_failures.clear();
    m_written.clear();
    m_error = tr("心电报告不是常规心电！");
    m_result = Failed;
    emit sigThreadProcessProgress(100);
    emit sigThreadProcessFinished();
}

void EcgExportThread::stdExport()
{
    m_result = None;
    m_failures.clear();
    m_written.clear();
    m_error.clear();
    bool ok = false;
    // An exception (an exhausted heap, say) fails this export, never the
    // program: each writer's is caught by the exporter, this catches the rest.
    try {
        runStdExport(&ok);
    } catch (const std::exception &e) {
        UX_DIAG() << e.what();
        ok = false;
        m_error = StdExport::exceptionText(&e);
    } catch (...) {
        ok = false;
        m_error = StdExport::exceptionText(nullptr);
    }
    if (ok) {
        m_result = Exported;
        emit sigThreadProcessProgress(100);
    } else {
        m_result = Failed;
    }
    emit sigThreadProcessFinished();
}

void EcgExportThread::runStdExport(bool *done)
{
    bool ok = false;
    {
        StdExport exporter;
        exporter.setEcgFile(m_file);
        // Direct: the values reach the dialog in order with this thread's own.
        connect(&exporter, &StdExport::sigExportProgress, this, &EcgExportThread::sigThreadProcessProgress,
                Qt::DirectConnection);
        emit sigThreadProcessProgress(kProgressStart);
        ok = exporter.setExportArg(m_checkTime, m_patientId, m_exportInfo);
        if (ok) {
            emit sigThreadProcessProgress(kProgressSettings);
            ok = exporter.setDiagnoseArg(m_diagnoseInfo);
        }
        if (ok) {
            emit sigThreadProcessProgress(kProgressReport);
            exporter.setEcgPath(m_ecgPath);
            ok = exporter.exec(&m_cancel);
            m_failures = exporter.failures();
            m_written = exporter.writtenFiles();
        }
        if (!ok)
            m_error = exporter.errorString();
    }
    *done = ok;
}
