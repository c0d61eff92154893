/*
 * Drives the export progress window. exec opens a record into the window's own facade, reads its
 * type, time and patient id, and starts the worker; the worker's progress and finished signals
 * come back through queued connections to ecgExportProgress and ecgExportFinished. After each
 * finished signal, exportNext takes the queued requests from addExportInfo one at a time, but only
 * when auto-finish is on or a close was asked for. collectFailures gathers each run's failures and
 * written files, and finish shows one summary box and closes. m_ended and m_endTaken keep a
 * finished signal that is still queued from being handled a second time once cancelAndClose has
 * already waited for the worker.
 */
#include "ecgexport.h"
#include "ui_ecgexport.h"

#include "ecgexportthread.h"
#include "stdexport.h"
#include "exportpagesize.h"
#include "uxdiag.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "uxecgvocabulary.h"
#include "uxplot.h"
#include "uxwindowchrome.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTimer>

EcgExport::EcgExport(QWidget *parent) : QWidget(parent), ui(new Ui::EcgExport)
{
    ui->setupUi(this);
    // The worker exists before the cancel button is wired, since undoOperate and closeEvent use
    // m_thread directly.
    initThread();
    initUi();
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowModal);
    retranslate();
}

EcgExport::~EcgExport()
{
    // The worker reads the facade below: it ends first.
    delete m_thread;
    ecgFileClose();
    UX_DIAG() << "~EcgExport";
    delete ui;
}

void EcgExport::initThread()
{
    m_thread = new EcgExportThread;
    m_thread->setEcgFile(&m_file);
    connect(m_thread, &EcgExportThread::sigThreadProcessProgress, this, &EcgExport::ecgExportProgress);
    connect(m_thread, &EcgExportThread::sigThreadProcessFinished, this, &EcgExport::ecgExportFinished);
}

void EcgExport::initUi()
{
    QFont font = this->font();
    // 75 is QFont::Bold on Qt 5's weight scale.
    font.setWeight(75);
    font.setPointSize(font.pointSize() + 1);
    ui->plabel_title->setFont(font);
    ui->ppbar_progress->setRange(0, 100);
    ui->ppbar_progress->setValue(0);
    connect(ui->pbtn_cancel, &QPushButton::clicked, this, &EcgExport::undoOperate);

    m_chrome = new UxWindowChrome(this);
    m_chrome->setShadow(QPointF(0, 0), QColor(QStringLiteral("#841f375d")), 5);
    m_chrome->setBackground(ui->body_widget, UxPlot::TopBottomEdges, 5, UxEcgVocabulary::pageFillColor(),
                            UxEcgVocabulary::pageEdgeColor(), UxEcgVocabulary::pageFillColor());
}

void EcgExport::retranslate()
{
    setWindowTitle(tr("心电文件导出"));
    ui->plabel_title->setText(windowTitle());
}

void EcgExport::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}

QSize EcgExport::getScaleSize(double scaling, unsigned pageSize, unsigned orientation, int dpi)
{
    return ExportPageSize::scaleSize(scaling, pageSize, orientation, dpi);
}

bool EcgExport::ecgFileOpen(const QString &path)
{
    // QFile::encodeName gives the path in the file system's local 8-bit encoding, which the
    // facade's open takes as a C string.
    if (!m_file.open(QFile::encodeName(path).constData())) {
        UX_DIAG() << "心电文件打开失败！-- " << path;
        return false;
    }
    m_file.readAll();
    return true;
}

void EcgExport::ecgFileClose()
{
    m_file.close();
}

void EcgExport::readEcgFileInfo(int &ecgType, QString &checkTime, QString &patientId)
{
    ecgType = m_file.fileInfo().fileType;
    checkTime = QString::fromUtf8(m_file.fileInfo().recordTime);
    patientId = QString::fromUtf8(m_file.patientInfo().id);
}

bool EcgExport::exec(const QString &ecgPath, const QString &exportInfo, const QString &diagnoseInfo)
{
    // Outside a batch, each exec is a batch of one, so the text says one report. In a batch,
    // exportNext has set m_batchMode and m_requestCount keeps the count from addExportInfo.
    if (!m_batchMode)
        m_requestCount = 1;
    // A run in progress refuses a second one before the record is opened, so the facade the worker
    // reads is left alone.
    if (!m_thread || m_thread->isRunning())
        return false;
    if (!ecgFileOpen(ecgPath))
        return false;
    int ecgType = -1;
    QString checkTime;
    QString patientId;
    readEcgFileInfo(ecgType, checkTime, patientId);
    m_reportId = patientId;
    m_ecgPath = ecgPath;
    // The id and 10 % show even for a record that is rejected just below; in a batch, exportNext
    // then lists it as a failure.
    updateProgress(kProgressOpened);
    // Only type 0 reaches the worker; any other type returns false without starting it.
    if (ecgType != 0)
        return false;
    noticeRecordCopyOnly(checkTime, patientId, exportInfo);
    m_thread->setEcgPath(ecgPath);
    m_thread->setExportArg(ecgType, checkTime, patientId, exportInfo, diagnoseInfo);
    // Cleared before start, so cancelAndClose knows this run's end is still to come.
    m_ended = false;
    m_thread->start(QThread::InheritPriority);
    return true;
}

// Settings without a ticked format write nothing but a copy of the record
// file: the user learns so before the first report of the window starts.
void EcgExport::noticeRecordCopyOnly(const QString &checkTime, const QString &patientId,
                                     const QString &exportInfo)
{
    if (m_copyNoticed)
        return;
    StdExport settings;
    // Only settings that parse and have an empty format list lead to the notice; settings that do
    // not parse raise no notice here.
    if (!settings.setExportArg(checkTime, patientId, exportInfo) || !settings.exportArg().format.isEmpty())
        return;
    // Set before the box shows, so later reports in the same window never repeat it.
    m_copyNoticed = true;
    UxHintWindow::instance()->messageBox(
        QString(), windowTitle(),
        tr("未勾选导出格式：只把心电记录文件复制到导出目录。") + QLatin1Char('\n')
            + QDir::toNativeSeparators(settings.exportArg().exportPath),
        UxMessageBox::Information, UxMessageBox::Ok);
}

void EcgExport::addExportInfo(const QString &ecgPath, const QString &exportInfo, const QString &diagnoseInfo)
{
    m_requests.append({ecgPath, exportInfo, diagnoseInfo});
    // takeFirst in exportNext shrinks the queue but not this count, which the batch progress bar
    // divides by.
    m_requestCount = m_requests.size();
}

void EcgExport::ecgExportProgress(int progress)
{
    updateProgress(progress);
}

void EcgExport::updateProgress(int progress)
{
    if (m_cancelled)
        return;
    // Worked batch example for the bar below: with m_requestCount 3 and 2 requests left after
    // takeFirst, (3 - 2 - 1) * 100 / 3 gives 0; with none left it gives 66. The bar counts
    // finished reports, not the running report's own progress.
    ui->plabel_text->setText(tr("正在导出 %1 份心电报告，请等待…").arg(m_requestCount));
    ui->plabel_id->setText(m_reportId);
    ui->plabel_progress->setText(QStringLiteral("%1%").arg(progress));
    // Not yet exported: the queued reports, and the one in work until its
    // export has reached 100 %.
    ui->plabel_number->setText(QString::number(m_requests.size() + (progress < 100 ? 1 : 0)));
    if (m_batchMode && m_requestCount > 0)
        ui->ppbar_progress->setValue((m_requestCount - m_requests.size() - 1) * 100 / m_requestCount);
    else
        ui->ppbar_progress->setValue(progress);
}

void EcgExport::undoOperate()
{
    // From here on updateProgress returns at once, so late progress values from the worker cannot
    // overwrite the cancel text.
    m_cancelled = true;
    ui->plabel_text->setText(tr("正在取消报告导出，请等待…"));
    m_thread->setCancel();
    // With the queue empty, exportNext ends the window after the running report instead of
    // starting another.
    m_requests.clear();
}

void EcgExport::collectFailures(const QString &ecgPath)
{
    // Written files are gathered after every run, failed or not, so the final box can name them
    // next to the failures.
    m_writtenFiles += m_thread->writtenFiles();
    if (m_thread->result() != EcgExportThread::Failed)
        return;
    const QVector<StdExportFailure> failures = m_thread->failures();
    for (const StdExportFailure &f : failures)
        m_failureLines.append(QDir::toNativeSeparators(f.fileName) + QStringLiteral(" -- ") + f.reason);
    // A failed run with no per-file failure failed as a whole (settings, report text or an
    // exception), so the record itself is listed with the worker's reason.
    if (failures.isEmpty())
        m_failureLines.append(QDir::toNativeSeparators(ecgPath) + QStringLiteral(" -- ") + m_thread->errorString());
}

void EcgExport::ecgExportFinished()
{
    // cancelAndClose already waited for this run and collected its results; this is that run's
    // late finished signal, consumed once and ignored.
    if (m_endTaken) {
        m_endTaken = false;
        return;
    }
    m_ended = true;
    // The finished signal is sent just before run() returns.
    m_thread->wait();
    collectFailures(m_ecgPath);
    // With auto-finish off the caller decides what follows, but a close request still carries on
    // to exportNext so the window ends.
    if (!m_autoFinish && !m_closeRequested) {
        emit sigEcgExportFinished();
        return;
    }
    exportNext();
}

void EcgExport::exportNext()
{
    // An empty queue or a close request ends the batch: the bar fills and the summary shows. The
    // window closes at once on a close request, else after kCloseDelay ms.
    if (m_requests.isEmpty() || m_closeRequested) {
        m_requests.clear();
        ui->ppbar_progress->setValue(100);
        m_batchMode = false;
        emit sigEcgExportFinished();
        finish(m_closeRequested ? 0 : kCloseDelay);
        return;
    }
    m_batchMode = true;
    const EcgExportRequest request = m_requests.takeFirst();
    // A false here stops the whole batch, and the rest of the queue is dropped rather than
    // skipped.
    if (!exec(request.ecgPath, request.exportInfo, request.diagnoseInfo)) {
        m_failureLines.append(QDir::toNativeSeparators(request.ecgPath) + QStringLiteral(" -- ")
                              + tr("心电报告格式异常或不是常规心电！"));
        m_batchMode = false;
        m_requests.clear();
        emit sigEcgExportFinished();
        finish(0);
    }
}

void EcgExport::finish(int delayMs)
{
    // m_warned lets only the first call show a box. A close request suppresses the plain
    // written-files box but not the failure warning.
    if (!m_failureLines.isEmpty() && !m_warned) {
        m_warned = true;
        UxHintWindow::instance()->messageBox(QString(), windowTitle(),
                                             tr("以下心电报告文件导出失败：") + QLatin1Char('\n')
                                                 + m_failureLines.join(QLatin1Char('\n'))
                                                 + (m_writtenFiles.isEmpty() ? QString()
                                                                             : QStringLiteral("\n\n") + writtenText()),
                                             UxMessageBox::Warning, UxMessageBox::Ok);
    } else if (!m_warned && !m_closeRequested && !m_writtenFiles.isEmpty()) {
        m_warned = true;
        UxHintWindow::instance()->messageBox(QString(), windowTitle(), writtenText(), UxMessageBox::Information,
                                             UxMessageBox::Ok);
    }
    // The single-shot timer has this widget as its context, so it is dropped if the widget is
    // deleted before it fires.
    if (delayMs <= 0)
        close();
    else
        QTimer::singleShot(delayMs, this, &QWidget::close);
}

// The files written, folder by folder: each folder once, its files below it.
QString EcgExport::writtenText() const
{
    QStringList folders;
    QMap<QString, QStringList> names;
    for (const QString &path : m_writtenFiles) {
        const QFileInfo file(path);
        const QString folder = QDir::toNativeSeparators(file.absolutePath());
        // folders keeps first-seen order; the QMap alone would list the folders sorted by name.
        if (!names.contains(folder))
            folders << folder;
        names[folder] << file.fileName();
    }
    QString text = tr("已导出以下文件：");
    for (const QString &folder : qAsConst(folders)) {
        text += QLatin1Char('\n') + folder;
        for (const QString &name : names.value(folder))
            text += QStringLiteral("\n    ") + name;
    }
    return text;
}

void EcgExport::cancelAndClose()
{
    // While the run's end is unhandled, this blocks until the worker stops, since no event loop
    // turn will deliver its finished signal before the caller moves on.
    if (!m_ended) {
        m_closeRequested = true;
        undoOperate();
        m_thread->wait();
        // The worker's finished signal, still queued, finds the end handled.
        m_ended = true;
        m_endTaken = true;
        collectFailures(m_ecgPath);
        ui->ppbar_progress->setValue(100);
        m_batchMode = false;
        emit sigEcgExportFinished();
    }
    m_requests.clear();
    finish(0);
}

void EcgExport::closeEvent(QCloseEvent *event)
{
    // The close is refused while the worker runs. The finished signal then reaches exportNext,
    // which, with m_closeRequested set, calls finish(0) and closes again; this time the worker has
    // stopped.
    if (m_thread->isRunning()) {
        // The file being written is finished; the end of the run closes the window.
        m_closeRequested = true;
        undoOperate();
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
