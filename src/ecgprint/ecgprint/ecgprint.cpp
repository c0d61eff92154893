/*
 * Drives one print request from start to close. exec opens the record into m_file, reads its type,
 * id and time, then either opens the preview, prints at once, or asks for a printer or PDF file
 * first; each job runs on the EcgPrintThread, whose progress and finished signals reach
 * printProgress and printFinished. The flags m_inPreview, m_jobStarted and m_ended decide how each
 * event is handled: finish checks m_ended, so only the first call sends a final signal, and then
 * closes the window. The destructor waits for the worker before it deletes the printer the worker
 * paints into.
 */
#include "ecgprint.h"
#include "ui_ecgprint.h"

#include "ecgprintthread.h"
#include "uxapppath.h"
#include "uxdiag.h"
#include "uxdialogprovider.h"
#include "uxjsonfile.h"
#include "uxplot.h"
#include "uxprintpreviewdialog.h"
#include "uxqtcommon.h"
#include "uxecgvocabulary.h"
#include "uxwindowchrome.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>

EcgPrint::EcgPrint(QWidget *parent)
    : QWidget(parent), ui(new Ui::EcgPrint), m_printer(new QPrinter(QPrinter::HighResolution))
{
    // initUi and updateStyle use the widgets that setupUi creates, so it must run first.
    ui->setupUi(this);
    // Sets the printer's output format, which exec later reads to choose between the PDF file
    // dialog and the printer dialog.
    choosePrinter(m_printer);
    initUi();
    initThread();
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowCloseButtonHint);
    // The delayed close in finish therefore deletes the window, which is why exec checks a
    // QPointer after the preview's loop returns.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowModal);
    setWindowTitle(tr("心电文件打印"));
    ui->plabel_title->setText(windowTitle());
}

EcgPrint::~EcgPrint()
{
    // The worker paints into the printer: it ends before the printer goes.
    m_thread->wait();
    delete m_thread;
    delete m_printer;
    m_file.close();
    UX_DIAG() << "~EcgPrint";
    delete ui;
}

bool EcgPrint::choosePrinter(QPrinter *printer)
{
    const QStringList names = QPrinterInfo::availablePrinterNames();
    if (names.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        return false;
    }
    const QString preferred = QPrinterInfo::defaultPrinterName();
    printer->setOutputFormat(QPrinter::NativeFormat);
    // For example, with queues "a" and "b" and default "b", "b" is chosen; with a default "c" that
    // is not listed, "a" is chosen.
    printer->setPrinterName(names.contains(preferred) ? preferred : names.first());
    return true;
}

QString EcgPrint::exportDirectory()
{
    QJsonDocument doc;
    if (UxJsonFile::read(UxAppPath::configFile(QStringLiteral("corvane.json")), &doc)) {
        // A missing key at any level yields an empty string, which leads to the home directory
        // below.
        const QString dir = doc.object()
                                .value(QStringLiteral("CorvaneSettingExport")).toObject()
                                .value(QStringLiteral("StdEcgExport")).toObject()
                                .value(QStringLiteral("ExportPath")).toString();
        // A configured path that is not an existing directory also falls back to the home
        // directory.
        if (!dir.isEmpty() && QFileInfo(dir).isDir())
            return dir;
    }
    return QDir::homePath();
}

QString EcgPrint::pdfProposal(const QString &patientId, const QString &recordTime)
{
    QString base = patientId;
    // Patient id "P1" and time "0930" give "P1_0930.pdf"; an empty id gives "0930.pdf", with no
    // leading underscore.
    if (!recordTime.isEmpty())
        base += (base.isEmpty() ? QString() : QStringLiteral("_")) + recordTime;
    return QDir(exportDirectory()).filePath(UxAppPath::safeFileName(base) + QStringLiteral(".pdf"));
}

void EcgPrint::initUi()
{
    QFont font = this->font();
    font.setWeight(75);
    font.setPointSize(font.pointSize() + 1);
    ui->plabel_title->setFont(font);
    ui->plabel_title->setMinimumHeight(28);
    ui->ppbar_progress->setRange(0, 100);
    ui->ppbar_progress->setValue(0);

    m_chrome = new UxWindowChrome(this);
    m_chrome->setShadow(QPointF(0, 0), QColor(QStringLiteral("#841f375d")), 5);
    m_chrome->setBackground(ui->body_widget, UxPlot::TopBottomEdges, 5, UxEcgVocabulary::pageFillColor(),
                            UxEcgVocabulary::pageEdgeColor(), UxEcgVocabulary::pageFillColor());
}

void EcgPrint::initThread()
{
    // Has no parent and is deleted in the destructor; it prints from this window's own facade.
    m_thread = new EcgPrintThread;
    m_thread->setEcgFile(&m_file);
    connect(m_thread, &EcgPrintThread::sigThreadProcessProgress, this, &EcgPrint::printProgress);
    connect(m_thread, &EcgPrintThread::sigThreadProcessFinished, this, &EcgPrint::printFinished);
}

void EcgPrint::updateStyle()
{
    UxQtCommon::setStyleSheetIfChanged(ui->top_widget, QStringLiteral("background-color:#FFFFFF;color:#474747;"));
}

void EcgPrint::showEvent(QShowEvent *event)
{
    // At its first show it is centred on its parent, or on the screen when it
    // has none (as in the print program); the file and print dialogs then
    // open centred on it. Later shows keep where the user dragged it.
    if (!m_placed) {
        // Set before the move, so only the first show centres the window.
        m_placed = true;
        UxQtCommon::moveToCenter(this, parentWidget());
    }
    QWidget::showEvent(event);
    updateStyle();
}

void EcgPrint::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateStyle();
}

void EcgPrint::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setWindowTitle(tr("心电文件打印"));
        ui->plabel_title->setText(windowTitle());
    }
    QWidget::changeEvent(event);
}

void EcgPrint::closeEvent(QCloseEvent *event)
{
    // A close from the window system during a job waits for its end; the job
    // then reports as usual.
    if (m_jobStarted && !m_ended) {
        // Calling printFinished here sends the final signal before the close. A finished call
        // still queued from the worker then reaches finish with m_ended set and sends nothing
        // more.
        m_thread->wait();
        printFinished();
    }
    QWidget::closeEvent(event);
}

void EcgPrint::finish(void (EcgPrint::*signal)())
{
    if (m_ended)
        return;
    m_ended = true;
    emit(this->*signal)();
    // The timer uses this window as its context, so the lambda does not run if the window is
    // already gone. The preview is closed first so that its exec loop returns.
    QTimer::singleShot(kCloseDelay, this, [this]() {
        if (m_preview)
            m_preview->close();
        close();
    });
}

bool EcgPrint::exec(const QString &ecgName, const QString &printInfo, const QString &diagnoseInfo, bool preview,
                    bool direct)
{
    if (!ecgFileOpen(ecgName)) {
        UX_DIAG() << "心电文件打开失败！-- " << ecgName;
        finish(&EcgPrint::sigPrintFailed);
        return false;
    }
    readEcgFileInfo();
    // Only type 0 records have a print job; empty settings leave nothing to print with.
    if (m_ecgType != 0 || printInfo.isEmpty()) {
        UX_DIAG() << "nothing to print: type" << m_ecgType << "settings" << printInfo.size();
        finish(&EcgPrint::sigPrintFailed);
        return false;
    }
    ui->plabel_id->setText(m_reportId);
    m_printInfo = printInfo;
    m_diagnoseInfo = diagnoseInfo;
    // The proposed name becomes the default offered by askPdfFile.
    if (m_printer->outputFormat() == QPrinter::PdfFormat)
        m_printer->setOutputFileName(pdfProposal(m_reportId, m_recordTime));

    if (preview) {
        hide();
        m_preview = new UxPrintPreviewDialog(m_printer, this);
        connect(m_preview, &UxPrintPreviewDialog::paintRequested, this, &EcgPrint::paintRequested);
        connect(m_preview, &UxPrintPreviewDialog::sigClose, this, &EcgPrint::closeWindow);
        // The preview's first paint request is then run synchronously (see paintRequested).
        m_inPreview = true;
        QPointer<EcgPrint> self(this);
        m_preview->exec();
        // A job from the preview may have ended and closed this window
        // inside the dialog's loop.
        if (!self)
            return true;
        // Closed by Escape or the window system: that too is a cancellation.
        if (!m_jobStarted)
            closeWindow();
        return true;
    }
    if (direct) {
        // A PDF printer still asks for its file before a direct print; cancelling that dialog
        // cancels the request.
        if (m_printer->outputFormat() == QPrinter::PdfFormat && !askPdfFile()) {
            finish(&EcgPrint::sigPrintCancel);
            return true;
        }
        startPrint(m_printer, false);
        return true;
    }

    // The window makes way for the dialog, which opens centred on it, and
    // comes back where it was.
    hide();
    const bool accepted = m_printer->outputFormat() == QPrinter::PdfFormat
                              ? askPdfFile()
                              : UxDialogProvider::instance()->printDialog(m_printer, this);
    if (!accepted) {
        finish(&EcgPrint::sigPrintCancel);
        return true;
    }
    // Shown again before the job starts, so its progress is visible.
    show();
    startPrint(m_printer, false);
    return true;
}

bool EcgPrint::askPdfFile()
{
    QString name = UxDialogProvider::instance()->saveFileName(this, tr("导出到PDF"), m_printer->outputFileName(),
                                                              QStringLiteral("*.pdf"));
    if (name.isEmpty())
        return false;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pdf");
    m_printer->setOutputFileName(name);
    return true;
}

bool EcgPrint::ecgFileOpen(const QString &path)
{
    if (path.isEmpty())
        return false;
    // The lock is held through both the open and the full read.
    UxEcgFile::Locker lock(&m_file);
    if (m_file.open(QFile::encodeName(path).constData()) != 1)
        return false;
    m_file.readAll();
    return true;
}

void EcgPrint::readEcgFileInfo()
{
    UxEcgFile::Locker lock(&m_file);
    m_ecgType = m_file.fileInfo().fileType;
    m_reportId = QString::fromUtf8(m_file.patientInfo().id);
    m_recordTime = QString::fromLatin1(m_file.fileInfo().recordTime);
}

void EcgPrint::startPrint(QPrinter *printer, bool synchronous)
{
    // Does nothing without a worker, while a job is running, or after the final signal. The
    // synchronous path sets no m_jobStarted and sends no sigPrintStart: it only paints pages for
    // the preview.
    if (!m_thread || m_thread->isRunning() || m_ended)
        return;
    if (synchronous) {
        m_thread->runNow(printer, m_ecgType, m_printInfo, m_diagnoseInfo);
        return;
    }
    // Set before the start, so closeWindow and closeEvent know a job is out and leave the report
    // to its end.
    m_jobStarted = true;
    emit sigPrintStart();
    m_thread->setPrintArg(printer, m_ecgType, m_printInfo, m_diagnoseInfo);
    m_thread->start();
}

void EcgPrint::paintRequested(QPrinter *printer)
{
    if (m_inPreview) {
        // runNow emits the finished signal on this thread; m_inPreview is still true then, so
        // printFinished returns without ending the request. Clearing it afterwards makes the next
        // request, the print from the preview, run as a real job.
        startPrint(printer, true);
        m_inPreview = false;
        return;
    }
    show();
    startPrint(printer, false);
}

void EcgPrint::printProgress(int progress)
{
    ui->plabel_text->setText(tr("正在生成心电报告打印文档，请等待…"));
    ui->plabel_id->setText(m_reportId);
    ui->ppbar_progress->setValue(progress);
}

void EcgPrint::printFinished()
{
    if (m_inPreview)
        return;
    if (m_thread->isRunning())
        m_thread->wait(); // the finished signal is the job's last act
    const bool printed = m_thread->result() == EcgPrintThread::Printed;
    if (!printed)
        UX_DIAG() << "print failed: " << m_thread->errorString();
    ui->plabel_text->setText(printed ? tr("正在打印心电报告，请等待…") : tr("打印异常，请检查打印机！"));
    // A failed job ends as sigPrintFailed, with the label telling the user to check the printer.
    finish(printed ? &EcgPrint::sigPrintFinished : &EcgPrint::sigPrintFailed);
}

void EcgPrint::closeWindow()
{
    // The preview's close while a job from it runs: the job's end reports.
    if (m_jobStarted)
        return;
    finish(&EcgPrint::sigPrintCancel);
}

