/*
 * Log viewer page: on each show it imports the text log into the log database on a worker thread,
 * then lists the table through a UxSqlTableModel that the user filters by user, time range and
 * level, sorts by header clicks and exports to a file. m_thread runs one job at a time, either
 * import or export, and fills members of this page through pointers; m_queryThread computes an id
 * bound for range queries. Both report back by queued signals on the GUI thread. m_busy, the
 * pending flags and the model and query generations make sure that a request arriving during a job
 * or a query is run once the job or query ends, against the current model.
 */
#include "ecglog.h"
#include "ui_ecglog.h"

#include "ecglogdb.h"
#include "ecglogdbsql.h"
#include "ecglogexport.h"
#include "ecglogplan.h"
#include "ecglogthread.h"
#include "uxapplanguage.h"
#include "uxapppath.h"
#include "uxclock.h"
#include "uxdialogprovider.h"
#include "uxecgvocabulary.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "uxplot.h"
#include "uxshadowunderlay.h"
#include "uxqtcommon.h"
#include "uxsqltablemodel.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QSqlDriver>
#include <QStandardPaths>
#include <QTimer>

namespace {

const char timeFormat[] = "yyyy-MM-dd HH:mm:ss";
const char logDatabaseName[] = "ecglog";
const char textLogName[] = "log/ecg-log.txt";
// Delay in ms between the show and the start of the import.
const int importDelayMs = 200;  // lets the page paint before the wait box
const int headerMinimumHeight = 30;
const int comboRowHeight = 24;
const qreal shadowBlur = 10;
// Shares of the table's width for columns 0 to 3; the log text takes the rest.
const qreal columnShares[] = { 0.1, 0.2, 0.13, 0.16 };

// Paints each cell's background from the model (the level colours) under
// the style sheet's item look, whose border rule would otherwise leave the
// cell unpainted; hover and selection still draw over it.
class BackgroundDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QVariant background = index.data(Qt::BackgroundRole);
        // A cell without a background colour gets only the style's painting.
        if (background.canConvert<QColor>())
            painter->fillRect(option.rect, background.value<QColor>());
        QStyledItemDelegate::paint(painter, option, index);
    }
};

} // namespace

EcgLog::EcgLog(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::EcgLog)
    , m_thread(new EcgLogThread)
    , m_queryThread(new EcgLogThread)
{
    ui->setupUi(this);
    // Opens the database and connects the signals before the page can be shown, which schedules
    // the first import.
    ecgLogInit();
    setAttribute(Qt::WA_DeleteOnClose);
}

EcgLog::~EcgLog()
{
    // A running job writes into this page's members.
    m_thread->wait();
    delete m_thread;
    m_queryThread->wait();
    delete m_queryThread;
    // The page's wait box would otherwise stay on screen after the page is gone.
    if (m_busy)
        UxHintWindow::instance()->closeWaitBox();
    delete m_model;
    delete ui;
}

void EcgLog::ecgLogInit()
{
    EcgLogDb::instance()->open(UxAppPath::filePath(QLatin1String(logDatabaseName)));

    ui->pdtedit_end->setDateTime(UxClock::currentDateTime());
    const auto language = static_cast<QLocale::Language>(UxAppLanguage::instance()->localeLanguage());
    for (QDateTimeEdit *edit : { ui->pdtedit_start, ui->pdtedit_end }) {
        edit->setDisplayFormat(QLatin1String(timeFormat));
        edit->setCalendarPopup(true);
        UxQtCommon::setCalendarWidgetStyle(edit->calendarWidget(), language);
    }

    QTableView *table = ui->tableView;
    QHeaderView *header = table->horizontalHeader();
    header->setMinimumHeight(headerMinimumHeight);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setBackgroundRole(QPalette::Window);
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    header->setFont(bold);
    table->setFont(font());
    table->setItemDelegate(new BackgroundDelegate(table));

    connect(ui->pcbbox_user, QOverload<int>::of(&QComboBox::activated), this, &EcgLog::ecgLogUserChanged);
    connect(ui->pdtedit_start, &QDateTimeEdit::dateTimeChanged, this, &EcgLog::ecgLogDateTimeChanged);
    connect(ui->pdtedit_end, &QDateTimeEdit::dateTimeChanged, this, &EcgLog::ecgLogDateTimeChanged);
    for (QCheckBox *box : { ui->pchbox_debug, ui->pchbox_info, ui->pchbox_warn, ui->pchbox_error, ui->pchbox_fatal })
        connect(box, &QCheckBox::clicked, this, &EcgLog::ecgLogLogLevelChanged);
    connect(ui->pbtn_export, &QPushButton::clicked, this, &EcgLog::ecgLogExport);
    connect(header, &QHeaderView::sectionClicked, this, &EcgLog::sortByColumn);
    connect(m_thread, &EcgLogThread::sigEcgLogProcessMessage, this, &EcgLog::ecgLogProcessMessage,
            Qt::QueuedConnection);
    connect(m_thread, &EcgLogThread::sigEcgLogProcessFinished, this, &EcgLog::ecgLogProcessFinished,
            Qt::QueuedConnection);
    connect(m_queryThread, &EcgLogThread::sigEcgLogProcessFinished, this, &EcgLog::ecgLogQueryFinished,
            Qt::QueuedConnection);

    // Nothing to filter, sort or export before the first import.
    setBusy(true);
    m_busy = false;
}

void EcgLog::showEvent(QShowEvent *event)
{
    UxPlot::setPageBackground(this);
    UxPlot::setBackgroundColor(ui->widget_body, QColor(QStringLiteral("#ebebeb")));
    // Behind the body, not on it: an effect on the body renders the whole
    // table again at each repaint (every sort, every scroll).
    UxShadowUnderlay::attach(ui->widget_body, QPointF(0, 0), QColor(QStringLiteral("#c2c3c3")), shadowBlur);
    updateColumnWidth();
    // Each show schedules one more import; one that arrives during a job only sets
    // m_importPending.
    QTimer::singleShot(importDelayMs, this, &EcgLog::ecgLogInfoToDb);
    event->accept();
}

void EcgLog::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    UxPlot::setPageBackground(this);
    UxPlot::setBackgroundColor(ui->widget_body, QColor(QStringLiteral("#ebebeb")));
    updateColumnWidth();
}

void EcgLog::closeEvent(QCloseEvent *event)
{
    // The page goes with its close: the workers must end first.
    m_thread->wait();
    m_queryThread->wait();
    QWidget::closeEvent(event);
}

// The viewer's own texts follow the language; the logged lines keep the
// language they were written in.
void EcgLog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setHeaders();
    }
    QWidget::changeEvent(event);
}

void EcgLog::setHeaders()
{
    if (!m_model)
        return;
    const QStringList headers = EcgLogExport::headers();
    for (int c = 0; c < headers.size(); ++c)
        m_model->setHeaderData(c, Qt::Horizontal, headers.at(c), Qt::EditRole);
}

void EcgLog::updateColumnWidth()
{
    // The widths follow the table's current width, so this runs again at each resize.
    const int w = ui->tableView->width();
    if (ui->tableView->model()) {
        for (int c = 0; c < 4; ++c)
            ui->tableView->setColumnWidth(c, int(w * columnShares[c]));
    }
    ui->tableView->horizontalHeader()->setStretchLastSection(true);
}

void EcgLog::setBusy(bool busy)
{
    m_busy = busy;
    // The controls are enabled only when no job runs and a model exists.
    const bool enabled = !busy && m_model;
    ui->widget_tool->setEnabled(enabled);
    for (QCheckBox *box : { ui->pchbox_debug, ui->pchbox_info, ui->pchbox_warn, ui->pchbox_error, ui->pchbox_fatal })
        box->setEnabled(enabled);
    ui->tableView->horizontalHeader()->setSectionsClickable(enabled);
    ui->tableView->horizontalHeader()->setEnabled(enabled);
}

void EcgLog::warning(const QString &text)
{
    UxHintWindow::instance()->messageBox(QString(), windowTitle(), text, UxMessageBox::Warning, UxMessageBox::Ok,
                                         QString());
}

void EcgLog::ecgLogInfoToDb()
{
    if (m_busy) {
        // Put off until the running job ends; ecgLogProcessFinished calls this function again.
        m_importPending = true;
        return;
    }
    m_importPending = false;
    setBusy(true);
    UxHintWindow::instance()->showWaitBox(tr("正在导入日志信息，请等待……"), QString());
    // The worker fills m_users and m_earliest through these pointers; they are read only in
    // ecgLogProcessFinished, after the thread has ended.
    m_thread->setEcgLogInfoToDb(UxAppPath::filePath(QLatin1String(textLogName)), &m_users, &m_earliest);
    m_thread->start(QThread::InheritPriority);
}

void EcgLog::ecgLogProcessMessage(const QString &text)
{
    UxHintWindow::instance()->setWaitText(text);
}

void EcgLog::ecgLogProcessFinished()
{
    m_thread->wait(); // the run returns right after its signal
    // m_thread serves import and export alike; m_exportPending tells which of them ended.
    if (m_exportPending) {
        m_exportPending = false;
        // The file is written only when the worker's run succeeded, and then on the GUI thread
        // from m_exportRows.
        const bool written = m_thread->ok() && logExportFormat();
        UxHintWindow::instance()->closeWaitBox();
        setBusy(false);
        if (!written)
            warning(tr("导出日志异常！"));
        else
            UxHintWindow::instance()->messageBox(QString(), windowTitle(),
                                                 tr("日志已导出到：") + QLatin1Char('\n')
                                                     + QDir::toNativeSeparators(m_exportFile),
                                                 UxMessageBox::Information, UxMessageBox::Ok, QString());
    } else {
        // The empty first entry is selected after each import.
        const QStringList list = QStringList(QString()) + m_users;
        UxComboBox *combo = ui->pcbbox_user;
        combo->setReadOnly(true);
        combo->setTextAlignment(Qt::AlignCenter);
        combo->setItemAlignment(Qt::AlignLeft);
        combo->clear();
        combo->insertItems(0, list);
        combo->setCurrentIndex(0);
        UxQtCommon::setComboboxHeight(combo, comboRowHeight);

        // Replaced first, so that the start time's change filters the new
        // model (and not the old one, whose rows are out of date).
        auto *model = new UxSqlTableModel(this, EcgLogDb::instance()->database());
        model->setTable(EcgLogDbSql::instance()->ecgLogTableName());
        model->setEditStrategy(QSqlTableModel::OnManualSubmit);
        model->setSort(UxSqlTableModel::IdColumn, Qt::DescendingOrder);
        model->select();
        ui->tableView->setModel(model);
        ui->tableView->horizontalHeader()->setSortIndicator(UxSqlTableModel::IdColumn, Qt::DescendingOrder);
        delete m_model;
        m_model = model;
        setHeaders();
        // A query bound that was computed against the old model now differs in generation and is
        // run again in ecgLogQueryFinished.
        ++m_modelGeneration;
        m_filter = EcgLogFilter();
        m_filtered = false;
        m_sortColumn = UxSqlTableModel::IdColumn;
        m_sortOrder = Qt::DescendingOrder;
        // The new model shows all rows, so a query that was waiting for the job is dropped.
        m_queryWaiting = false;

        // The earliest time opens the range; its change would filter the new
        // model at once, which must show every row.
        {
            const QSignalBlocker blocker(ui->pdtedit_start);
            // An invalid m_earliest leaves the start time as it was.
            const QDateTime earliest = QDateTime::fromString(m_earliest, QLatin1String(timeFormat));
            if (earliest.isValid())
                ui->pdtedit_start->setDateTime(earliest);
        }
        updateColumnWidth();
        UxHintWindow::instance()->closeWaitBox();
        setBusy(false);
    }
    // Emitted after either kind of job.
    emit sigJobFinished();
    // An import requested during the job comes first; otherwise a query that came in during an
    // export runs now, unless the query thread still works.
    if (m_importPending)
        ecgLogInfoToDb();
    else if (m_queryWaiting && !m_queryRunning)
        ecgLogQueryFinished();
}

EcgLogFilter EcgLog::currentFilter() const
{
    EcgLogFilter filter;
    filter.user = ui->pcbbox_user->currentText().trimmed();
    filter.start = ui->pdtedit_start->dateTime().toString(QLatin1String(timeFormat));
    filter.end = ui->pdtedit_end->dateTime().toString(QLatin1String(timeFormat));
    const QCheckBox *boxes[] = { ui->pchbox_debug, ui->pchbox_info, ui->pchbox_warn, ui->pchbox_error,
                                 ui->pchbox_fatal };
    // Box i maps to levelWords().at(i), so the two lists must keep the same order.
    for (int i = 0; i < 5; ++i) {
        if (boxes[i]->isChecked())
            filter.levels.append(EcgLogFilter::levelWords().at(i));
    }
    return filter;
}

void EcgLog::ecgLogQuery()
{
    // A change during a job is ignored here; the controls are disabled then anyway.
    if (!m_model || m_busy)
        return;
    runQuery(currentFilter(), true, m_sortColumn, m_sortOrder);
}

bool EcgLog::queryPending() const
{
    return m_queryRunning || m_queryWaiting;
}

void EcgLog::runQuery(const EcgLogFilter &filter, bool filtered, int column, Qt::SortOrder order)
{
    // The choice is stored before anything else, so a run that is put off later uses the latest
    // choice.
    m_filter = filter;
    m_filtered = filtered;
    m_sortColumn = column;
    m_sortOrder = order;
    if (m_queryRunning) {
        // Only the last choice made during a running query is kept; ecgLogQueryFinished runs it.
        m_queryWaiting = true;
        return;
    }
    m_queryWaiting = false;
    // A filtered query that EcgLogPlan says needs a range walk first gets its id bound on the
    // query thread; any other query selects at once.
    if (filtered && EcgLogPlan::walksIntoRange(EcgLogDb::instance()->database(), filter, column, order)) {
        // The generation marks which model the bound belongs to.
        m_queryGeneration = m_modelGeneration;
        m_queryRunning = true;
        m_queryThread->setEcgLogIdBound(filter, order);
        m_queryThread->start(QThread::InheritPriority);
        return;
    }
    showSelection(filter, filtered, column, order);
}

void EcgLog::showSelection(const EcgLogFilter &filter, bool filtered, int column, Qt::SortOrder order)
{
    // An unfiltered selection keeps the model's present filter and changes only the sort.
    if (filtered)
        m_model->setLogFilter(filter);
    m_model->setSort(column, order);
    m_model->select();
}

void EcgLog::ecgLogQueryFinished()
{
    m_queryThread->wait(); // the run returns right after its signal
    m_queryRunning = false;
    // During a job nothing reads the table; the choice follows the job.
    if (!m_model || m_busy) {
        // Kept for ecgLogProcessFinished, which runs it once the job ends.
        m_queryWaiting = true;
        return;
    }
    // A newer choice, or a model replaced by an import, makes the computed bound stale, so the
    // query runs again.
    if (m_queryWaiting || m_queryGeneration != m_modelGeneration) {
        runQuery(m_filter, m_filtered, m_sortColumn, m_sortOrder);
        return;
    }
    // Without its bound the selection is the same, only slower to read.
    const EcgLogFilter bounded = m_queryThread->ok() ? m_queryThread->boundFilter() : m_filter;
    showSelection(bounded, true, m_sortColumn, m_sortOrder);
}

void EcgLog::ecgLogUserChanged()
{
    ecgLogQuery();
}

void EcgLog::ecgLogLogLevelChanged()
{
    ecgLogQuery();
}

void EcgLog::ecgLogDateTimeChanged()
{
    const QDateTime start = ui->pdtedit_start->dateTime();
    const QDateTime end = ui->pdtedit_end->dateTime();
    // An end before the start only warns; the table keeps its last selection.
    if (end < start) {
        const QString indent = QStringLiteral("        ");
        warning(tr("时间设置异常！") + QLatin1Char('\n') + indent + tr("开始时间：")
                + start.toString(QLatin1String(timeFormat)) + QLatin1Char('\n') + indent + tr("结束时间：")
                + end.toString(QLatin1String(timeFormat)) + QLatin1Char('\n'));
        return;
    }
    // Changes before the first import only set the edit.
    if (m_model)
        ecgLogQuery();
}

void EcgLog::sortByColumn(int column)
{
    if (!m_model || m_busy)
        return;
    const QHeaderView *header = ui->tableView->horizontalHeader();
    // The header turns its indicator before this slot runs.
    const Qt::SortOrder order = header->sortIndicatorSection() == column ? header->sortIndicatorOrder()
                                                                          : Qt::AscendingOrder;
    runQuery(m_filter, m_filtered, column, order);
}

void EcgLog::ecgLogExport()
{
    if (!m_model || m_busy)
        return;
    // The dialog starts in the folder of the last export, else in the
    // user's documents (else home), never beside the program.
    static QString lastFolder;
    QString folder = lastFolder;
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QString selectedFilter;
    QString name = UxDialogProvider::instance()->saveFileName(
        this, tr("导出日志"),
        QDir(folder).filePath(UxClock::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"))),
        EcgLogExport::dialogFilter(), &selectedFilter, QFileDialog::Options());
    if (name.isEmpty())
        return;
    lastFolder = QFileInfo(name).absolutePath();
    m_exportFile = EcgLogExport::withFilterSuffix(name, selectedFilter);
    // Makes ecgLogProcessFinished take the export branch when the job ends.
    m_exportPending = true;
    setBusy(true);
    UxHintWindow::instance()->showWaitBox(tr("正在导出日志信息，请等待……"), QString());
    // The rows go out in the order the table shows them.
    const QHeaderView *header = ui->tableView->horizontalHeader();
    // The export uses the controls' present filter and the header's indicator, not the last stored
    // query choice.
    m_thread->setEcgLogExport(&m_exportRows, &m_exportColumnCount, currentFilter(), header->sortIndicatorSection(),
                              header->sortIndicatorOrder());
    m_thread->start(QThread::InheritPriority);
}

bool EcgLog::logExportFormat()
{
    const EcgLogExport::Format format = EcgLogExport::formatFor(m_exportFile);
    // A name for which formatFor finds no format fails before anything is written.
    if (format == EcgLogExport::NoFormat)
        return false;
    const bool ok = EcgLogExport::write(format, m_exportFile, m_exportRows, m_exportColumnCount,
                                        UxClock::currentDateTime());
    // The rows are freed once the file is written, because an export of the whole log can be
    // large.
    m_exportRows.clear();
    return ok;
}
