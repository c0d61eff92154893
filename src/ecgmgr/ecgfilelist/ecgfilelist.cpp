#include "ecgfilelist.h"
#include "ui_ecgfilelist.h"

#include "diagnoseinfo.h"
#include "ecgfiledb.h"
#include "ecgreportdiagnose.h"
#include "ecgsession.h"
#include "uxclock.h"
#include "uxecgvocabulary.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "uxpagewidget.h"
#include "uxplot.h"
#include "uxregistrationtext.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QEvent>
#include <QDebug>
#include <QFile>
#include <QFontMetrics>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QTableWidgetItem>
#include <QTimer>

// qDebug puts the blank between the prefix and the values.
#define ECGFILELIST_LOG(operation)                                                                       \
    qDebug().noquote() << QStringLiteral("[ecgmgr/ecgfilelist/ecgfilelist,%1,%2]").arg(__LINE__).arg( \
        QLatin1String(operation))

namespace {

enum Column {
    ColStatus, ColPid, ColName, ColGender, ColAge, ColCategory, ColItem, ColExaminationDoctor,
    ColExaminationTime, ColDiagnosticDoctor, ColDiagnosticTime, ColHospitalSection, ColWard, ColBedNo,
    ColBirthdate, ColPatientSource, ColApplicationNo, ColApplicationDept, ColApplicationDoctor,
    ColApplicationTime, ColumnCount
};

// Share of the table width per column; together far more than the width, so
// the table scrolls horizontally.
const double columnShares[ColumnCount] = {0.10, 0.16, 0.10, 0.07, 0.07, 0.10, 0.08, 0.15, 0.16, 0.15,
                                          0.16, 0.20, 0.15, 0.15, 0.09, 0.10, 0.26, 0.15, 0.15, 0.16};

const int rowHeight = 27;          // px
const int headerMinimumHeight = 30; // px
const int headerFontWeight = 75;   // bold
const int statusCellSpacing = 6;   // px
const char blankStatusText[] = "   ";

// The status cell's labels, found by name.
const char statusIconName[] = "label_status_icon";
const char statusTextName[] = "label_status_text";

const char imageDir[] = ":/uxcustom/images/ecgmgr/";

// Status texts and icons by checkStatus; the last entry stands for any
// other value.
const char *const statusTexts[] = {QT_TRANSLATE_NOOP("EcgFileList", "已登记"),
                                   QT_TRANSLATE_NOOP("EcgFileList", "已检查"),
                                   QT_TRANSLATE_NOOP("EcgFileList", "已诊断"),
                                   QT_TRANSLATE_NOOP("EcgFileList", "已审核")};
const char *const statusIcons[] = {"label_checkin", "label_examine", "label_diagnose", "label_review"};
const char spaceIcon[] = "label_space";
const int statusCount = 4;

const int categoryCount = ExaminationTypeCount;

const char *const itemTexts[] = {"6", "12", "15", "18"};
const int itemCount = 4;

// Names of the finished job by mode 1-4 for the diagnostic line.
const char *const processNames[] = {"", "导入报告", "更新报告", "查询报告", "检索报告"};

QString imagePath(const char *name)
{
    return QLatin1String(imageDir) + QLatin1String(name) + QLatin1String(".png");
}

bool isPageSize(int rows)
{
    return rows == 20 || rows == 30 || rows == 50 || rows == 100;
}

bool isKnownStatus(int status)
{
    return status >= 0 && status < statusCount;
}

// The record file of a report: directory, "/", file name.
QString reportPath(const EcgReportInfo &report)
{
    return report.filePath + QLatin1Char('/') + report.fileName;
}

} // namespace

EcgFileList::EcgFileList(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::EcgFileList)
{
    ui->setupUi(this);
    ecgReportList.clear();
    initPopMenu();
    connect(ui->widget_page, &UxPageWidget::sigPageShowChanged, this, &EcgFileList::pageShowChanged);
    connect(ui->widget_page, &UxPageWidget::sigPageInfoChanged, this, &EcgFileList::pageInfoChanged);
    initTableRows();
    initTableSettings();
    connect(ui->tableWidget, &QAbstractItemView::doubleClicked, this, &EcgFileList::ecgFileOperate);

    QFont headerFont = font();
    headerFont.setWeight(headerFontWeight);
    for (int c = 0; c < ColumnCount; ++c) {
        if (QTableWidgetItem *header = ui->tableWidget->horizontalHeaderItem(c))
            header->setFont(headerFont);
    }
    ui->tableWidget->setFont(font());

    connect(&ecgFileThread, &EcgFileThread::sigEcgRecordProcessMessage, this,
            &EcgFileList::sigEcgRecordProcessMessage);
    connect(&ecgFileThread, &EcgFileThread::sigEcgRecordProcessFinished, this,
            &EcgFileList::ecgRecordProcessFinished);
    connect(&ecgFileThread, &EcgFileThread::sigEcgReportsPageRead, this, &EcgFileList::ecgReportsPageRead);
    // The worker's writes that name a user (examination doctor, diagnosing
    // login) run on the GUI thread, where the session lives.
    ecgFileThread.setSessionSource([] {
        const EcgSession *session = EcgSession::instance();
        return EcgFileThread::SessionUser{session->getLoginUser(), session->getUserName()};
    });
}

EcgFileList::~EcgFileList()
{
    // A running job writes recordTotal and ecgReportList: stop its scan and
    // wait for it before anything of this object goes.
    ecgFileThread.requestInterruption();
    ecgFileThread.wait();
    delete popMenu;
    delete compareMenu;
    ecgReportList.clear();
    delete ui;
}

// ---------------------------------------------------------------- form

void EcgFileList::initPopMenu()
{
    popMenu = new QMenu(this);
    popMenu->setObjectName(QStringLiteral("popMenu"));
    compareMenu = new QMenu(this);
    compareMenu->setObjectName(QStringLiteral("compareMenu"));
    compareMenu->setIcon(QIcon(imagePath("ecg_compare")));

    struct Entry
    {
        QAction **field;
        const char *name;
        const char *icon;
    };
    const Entry entries[] = {
        {&actionPrintPreview, "actionPrintPreview", "print_preview"},
        {&actionPrint, "actionPrint", "print"},
        {&actionDiagnose, "actionDiagnose", "browse"},
        {&actionExport, "actionExport", "export"},
        {&actionDeleteReport, "actionDeleteReport", "delete"},
        {&actionSample, "actionSample", "sample"},
        {&actionEditPatient, "actionEditPatient", "pidedit"},
        {&actionDeletePatient, "actionDeletePatient", "delete"},
        {&actionSelectFirst, "actionSelectFirst", "firstecg"},
        {&actionCompare, "actionCompare", "secondecg"},
    };
    for (const Entry &e : entries) {
        QAction *action = new QAction(QIcon(imagePath(e.icon)), QString(), this);
        action->setObjectName(QLatin1String(e.name));
        connect(action, &QAction::triggered, this, &EcgFileList::popMenuProcess);
        *e.field = action;
    }
    retranslateTexts();
    compareMenu->addAction(actionSelectFirst);
    compareMenu->addAction(actionCompare);
    actionCompare->setVisible(false);
}

// The texts that code gives the menu, in the current language. The compare
// action's text is made when a first report has been chosen.
void EcgFileList::retranslateTexts()
{
    compareMenu->setTitle(tr("心电报告对比"));
    const QPair<QAction *, const char *> texts[] = {
        {actionPrintPreview, QT_TR_NOOP("打印预览")}, {actionPrint, QT_TR_NOOP("打印")},
        {actionDiagnose, QT_TR_NOOP("诊断")},         {actionExport, QT_TR_NOOP("导出")},
        {actionDeleteReport, QT_TR_NOOP("删除")},     {actionSample, QT_TR_NOOP("检查")},
        {actionEditPatient, QT_TR_NOOP("修改")},      {actionDeletePatient, QT_TR_NOOP("删除")},
        {actionSelectFirst, QT_TR_NOOP("选择心电报告")},
    };
    for (const auto &text : texts)
        text.first->setText(tr(text.second));
    if (!m_compareText.isNull())
        setCompareText(m_compareText);
}

void EcgFileList::changeEvent(QEvent *event)
{
    // The column titles, the menu and the texts the rows show (status, sex,
    // age unit, examination category) follow a language switch at once.
    if (event->type() == QEvent::LanguageChange && popMenu) {
        ui->retranslateUi(this);
        retranslateTexts();
        // Not while a query's worker may still be writing the page list.
        const bool pageBeingRead = jobPending && !pageShown
                                   && (processMode == EcgFileThread::QueryJob
                                       || processMode == EcgFileThread::RetrieveJob);
        if (!pageBeingRead)
            showEcgInfo();
        updateColumnWidth(); // the new headings may be longer
    }
    QWidget::changeEvent(event);
}

void EcgFileList::initTableSettings()
{
    QTableWidget *table = ui->tableWidget;
    table->setShowGrid(false);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setMinimumHeight(headerMinimumHeight);
}

void EcgFileList::initTableRows()
{
    QTableWidget *table = ui->tableWidget;
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
    table->setRowCount(pageShowNumber);
    for (int row = 0; row < pageShowNumber; ++row) {
        table->setRowHeight(row, rowHeight);
        auto *cell = new QWidget(table);
        auto *layout = new QHBoxLayout(cell);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(statusCellSpacing);
        auto *icon = new QLabel(cell);
        icon->setObjectName(QLatin1String(statusIconName));
        icon->setPixmap(QPixmap(imagePath(spaceIcon)));
        auto *text = new QLabel(QLatin1String(blankStatusText), cell);
        text->setObjectName(QLatin1String(statusTextName));
        auto *spacer = new QLabel(cell);
        spacer->setPixmap(QPixmap(imagePath(spaceIcon)));
        for (QLabel *label : {icon, text, spacer}) {
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            layout->addWidget(label);
        }
        layout->addStretch(1);
        table->setCellWidget(row, ColStatus, cell);
        for (int c = ColPid; c < ColumnCount; ++c) {
            auto *item = new QTableWidgetItem(QString());
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(row, c, item);
        }
    }
}

QLabel *EcgFileList::statusLabel(int row, int which) const
{
    QWidget *cell = ui->tableWidget->cellWidget(row, ColStatus);
    if (!cell)
        return nullptr;
    return cell->findChild<QLabel *>(QLatin1String(which == 0 ? statusIconName : statusTextName));
}

void EcgFileList::clearEcgFileList()
{
    const QPixmap space(imagePath(spaceIcon));
    QTableWidget *table = ui->tableWidget;
    // Quietly, then one signal for the view (see showEcgInfo).
    QAbstractItemModel *model = table->model();
    QSignalBlocker quiet(model);
    for (int row = 0; row < table->rowCount(); ++row) {
        QLabel *icon = statusLabel(row, 0);
        if (icon && (!icon->pixmap() || icon->pixmap()->cacheKey() != space.cacheKey()))
            icon->setPixmap(space);
        if (QLabel *text = statusLabel(row, 1))
            text->setText(QLatin1String(blankStatusText));
        for (int c = ColPid; c < ColumnCount; ++c) {
            if (QTableWidgetItem *item = table->item(row, c))
                item->setText(QString());
        }
    }
    quiet.unblock();
    if (table->rowCount() > 0)
        emit model->dataChanged(model->index(0, ColPid), model->index(table->rowCount() - 1, ColumnCount - 1));
}

void EcgFileList::showEcgInfo()
{
    QTableWidget *table = ui->tableWidget;
    // The rows per page may have changed while the job ran: never past the
    // table's last row.
    const int rows = qMin(ecgReportList.size(), table->rowCount());
    // The few texts and icons a page can show, translated and loaded once
    // per page: per cell, the translator lookups and the icon loads took
    // most of the time a 100-row page spends on the table.
    QString statuses[statusCount];
    QPixmap icons[statusCount + 1];
    for (int i = 0; i < statusCount; ++i) {
        statuses[i] = tr(statusTexts[i]);
        icons[i] = QPixmap(imagePath(statusIcons[i]));
    }
    icons[statusCount] = QPixmap(imagePath(spaceIcon));
    QString categories[categoryCount];
    for (int i = 0; i < categoryCount; ++i)
        categories[i] = UxEcgVocabulary::examinationTypeText(i, ExamTypeListed);
    const QString leadSuffix = tr("导");
    QString sexes[PatientSexCount];
    for (int i = 0; i < PatientSexCount; ++i)
        sexes[i] = i == SexUnknown ? QString() : UxEcgVocabulary::sexText(i);
    QString units[AgeUnitCount];
    for (int i = 0; i < AgeUnitCount; ++i)
        units[i] = i == AgeUnknown ? QString() : UxEcgVocabulary::ageUnitText(i);

    // The cells change quietly and the view hears of them once: a signal
    // per cell had the view work out each cell's place 1,900 times a page.
    QAbstractItemModel *model = table->model();
    QSignalBlocker quiet(model);
    for (int row = 0; row < rows; ++row) {
        const EcgReportInfo &r = ecgReportList.at(row);
        // An unknown sex or age unit leaves the cell empty.
        const QString &gender = sexes[UxEcgVocabulary::sexFromLetter(r.gender)];
        const int unit = UxEcgVocabulary::ageUnitFromLetter(r.ageUnit);
        QString age;
        if (r.age >= 1 && unit != AgeUnknown)
            age = UxEcgVocabulary::ageText(r.age, unit);
        const QString category = r.examinationCategory >= 0 && r.examinationCategory < categoryCount
                                     ? categories[r.examinationCategory]
                                     : QString();
        const QString item = (r.examinationItem >= 0 && r.examinationItem < itemCount
                                  ? QLatin1String(itemTexts[r.examinationItem])
                                  : QString())
                             + leadSuffix;
        const bool known = isKnownStatus(r.checkStatus);

        // A label given its pixmap again lays its cell out again: only a
        // changed status changes the icon.
        const QPixmap &shown = icons[known ? r.checkStatus : statusCount];
        QLabel *icon = statusLabel(row, 0);
        if (icon && (!icon->pixmap() || icon->pixmap()->cacheKey() != shown.cacheKey()))
            icon->setPixmap(shown);
        if (QLabel *text = statusLabel(row, 1))
            text->setText(known ? statuses[r.checkStatus] : QString());
        const QString texts[ColumnCount] = {
            QString(), r.pid, r.name, gender, age, category, item, r.examinationDoctor, r.examinationTime,
            r.diagnosticDoctor, r.diagnosticTime, r.hospitalSection, r.ward, r.bedNo, r.birthdate,
            r.patientSource, r.applicationNo, r.applicationDept, r.applicationDoctor, r.applicationTime};
        for (int c = ColPid; c < ColumnCount; ++c) {
            if (QTableWidgetItem *cell = table->item(row, c))
                cell->setText(texts[c]);
        }
    }
    quiet.unblock();
    if (rows > 0)
        emit model->dataChanged(model->index(0, ColPid), model->index(rows - 1, ColumnCount - 1));
}

void EcgFileList::updateColumnWidth()
{
    UxPlot::setBackgroundColor(this, QColor(QStringLiteral("#ffffff")));
    const int width = ui->tableWidget->width();
    // A column is never narrower than its heading: the table scrolls
    // sideways anyway, and a longer word of another language must not be cut.
    const QHeaderView *header = ui->tableWidget->horizontalHeader();
    for (int c = 0; c < ColumnCount; ++c)
        ui->tableWidget->setColumnWidth(c, qMax(int(columnShares[c] * width), header->sectionSizeHint(c)));
    // Nor is the status column narrower than its cell with the longest status:
    // picture, text and the blank picture after it.
    if (QWidget *cell = ui->tableWidget->cellWidget(0, ColStatus)) {
        const QFontMetrics metrics(cell->findChild<QLabel *>(QLatin1String(statusTextName))->font());
        int text = 0;
        for (const char *status : statusTexts)
            text = qMax(text, metrics.horizontalAdvance(tr(status)));
        const int pictures = 2 * QPixmap(imagePath(spaceIcon)).width() + 2 * statusCellSpacing;
        const int needed = text + pictures + 2 * ui->tableWidget->frameWidth() + 4;
        if (ui->tableWidget->columnWidth(ColStatus) < needed)
            ui->tableWidget->setColumnWidth(ColStatus, needed);
    }
    ui->tableWidget->horizontalHeader()->setStretchLastSection(true);
}

void EcgFileList::resizeEvent(QResizeEvent *event)
{
    updateColumnWidth();
    event->accept();
}

void EcgFileList::showEvent(QShowEvent *event)
{
    updateColumnWidth();
    event->accept();
}

// ---------------------------------------------------------------- pop-up menu and double click

void EcgFileList::setCompareText(const QString &text)
{
    m_compareText = text;
    actionCompare->setText(tr("和") + tr("“") + text + tr("”") + tr("对比"));
}

bool EcgFileList::buildPopMenu()
{
    EcgReportInfo report;
    if (!selectedReport(report))
        return false;
    switch (report.checkStatus) {
    case EcgReportInfo::Registered:
        popMenu->clear();
        popMenu->addActions({actionSample, actionEditPatient, actionDeletePatient});
        return true;
    case EcgReportInfo::Examined:
    case EcgReportInfo::Diagnosed:
    case EcgReportInfo::Reviewed:
        popMenu->clear();
        popMenu->addMenu(compareMenu);
        popMenu->addActions(
            {actionPrintPreview, actionPrint, actionDiagnose, actionExport, actionDeleteReport, actionEditPatient});
        return true;
    default:
        return false;
    }
}

void EcgFileList::contextMenuEvent(QContextMenuEvent *event)
{
    if (!buildPopMenu()) {
        event->ignore();
        return;
    }
    popMenu->exec(QCursor::pos());
    event->accept();
}

void EcgFileList::popMenuProcess()
{
    const QAction *const actions[] = {actionPrintPreview, actionPrint,       actionDiagnose,      actionExport,
                                      actionDeleteReport, actionSample,      actionEditPatient,   actionDeletePatient,
                                      actionSelectFirst,  actionCompare};
    const QObject *from = sender();
    for (int i = 0; i < int(sizeof actions / sizeof *actions); ++i) {
        if (actions[i] != from)
            continue;
        const int code = i + 1;
        if (code == SelectFirst)
            actionCompare->setVisible(true);
        else if (code == Compare)
            actionCompare->setVisible(false);
        emit sigPopMenuFunction(code);
        return;
    }
}

void EcgFileList::ecgFileOperate()
{
    EcgReportInfo report;
    if (!selectedReport(report))
        return;
    if (report.checkStatus == EcgReportInfo::Registered)
        emit sigPopMenuFunction(Examine);
    else if (isKnownStatus(report.checkStatus))
        emit sigPopMenuFunction(Diagnose);
}

// ---------------------------------------------------------------- database and jobs

bool EcgFileList::isProcessRunning() const
{
    return jobPending || ecgFileThread.isRunning();
}

bool EcgFileList::openDatabase(const QString &savePath)
{
    // The running job must not lose its file half-way.
    ecgFileThread.wait();
    pendingScan.clear();
    const int slash = savePath.lastIndexOf(QLatin1Char('/'));
    const QString file = (slash >= 0 ? savePath.left(slash) + QLatin1Char('/') : QString())
                         + QStringLiteral("ecgmgr.db");
    const bool existed = QFileInfo::exists(file);
    EcgFileDb *db = EcgFileDb::instance();
    db->close();
    // ecgmgr.db is a plain SQLite file: the access object never applies a
    // password, so none is handed to it.
    if (!db->open(file, QString()))
        return false;
    if (existed) {
        newDatabase = false;
        return true;
    }
    newDatabase = true;
    return ecgFileThread.createTables();
}

void EcgFileList::startJob()
{
    jobPending = true;
    pageShown = false;
    ui->widget_page->setEnabled(false);
    ecgFileThread.start(QThread::InheritPriority);
}

void EcgFileList::startScan(const QString &dirPath)
{
    if (isProcessRunning()) {
        ECGFILELIST_LOG("startScan") << QStringLiteral("心电线程正在运行，") << dirPath;
        pendingScan = dirPath;
        return;
    }
    if (newDatabase) {
        processMode = EcgFileThread::ImportJob;
        ecgFileThread.setEcgReportsImport(dirPath);
    } else {
        processMode = EcgFileThread::UpdateJob;
        ecgFileThread.setEcgReportsUpdate(dirPath);
    }
    startJob();
}

void EcgFileList::importEcgReport(const QString &dirPath)
{
    startScan(dirPath);
}

void EcgFileList::flushEcgFileList(const QString &savePath)
{
    startScan(savePath);
}

const QStringList &EcgFileList::getAbnormalFileList() const
{
    return ecgFileThread.getAbnormalFiles();
}

void EcgFileList::selectEcgInfo()
{
    startQuery(EcgFileThread::Recount);
}

void EcgFileList::startQuery(EcgFileThread::CountUse countUse)
{
    if (isProcessRunning()) {
        ECGFILELIST_LOG("selectEcgInfo") << QStringLiteral("心电线程正在运行。");
        emit sigEcgRecordProcessFinished();
        return;
    }
    recordTotal = 0;
    ecgReportList.clear();
    clearEcgFileList();
    processMode = EcgFileThread::QueryJob;
    ecgFileThread.setEcgReportsQuery(&recordTotal, startNumber, pageShowNumber, &ecgReportList, countUse);
    startJob();
}

bool EcgFileList::retrieveEcgInfo(const QMap<QString, QString> &filter)
{
    if (isProcessRunning()) {
        ECGFILELIST_LOG("retrieveEcgInfo") << QStringLiteral("心电线程正在运行。");
        emit sigEcgRecordProcessFinished();
        return false;
    }
    // The character 0 cannot be seen and would end a pattern inside SQLite,
    // which then matched far too much: it is dropped, so that the list
    // searches for what the user sees. A value longer than any field the
    // reports keep is refused before it becomes a statement that SQLite
    // would refuse (its pattern limit) and the list would show as no match.
    QMap<QString, QString> conditions;
    bool tooLong = false;
    for (auto it = filter.cbegin(); it != filter.cend(); ++it) {
        QString value = it.value();
        value.remove(QChar(0));
        tooLong = tooLong || value.size() > maxFilterLength;
        conditions.insert(it.key(), value);
    }
    if (tooLong) {
        ECGFILELIST_LOG("retrieveEcgInfo") << QStringLiteral("筛选条件过长。");
        emit sigEcgRecordProcessFinished(); // ends the caller's wait first
        UxHintWindow::instance()->messageBox(QString(), windowTitle(),
                                             tr("筛选条件过长，最多 %1 个字符！").arg(maxFilterLength),
                                             UxMessageBox::Warning, UxMessageBox::Ok);
        return false;
    }
    recordTotal = 0;
    startNumber = 0;
    ecgReportList.clear();
    processMode = EcgFileThread::RetrieveJob;
    ecgFileThread.setEcgReportsRetrieve(conditions, &recordTotal, 0, pageShowNumber, &ecgReportList);
    clearEcgFileList();
    startJob();
    return true;
}

void EcgFileList::flushEcgList()
{
    selectEcgInfo();
}

void EcgFileList::ecgRecordProcessFinished()
{
    // The job has sent its last signal; its thread ends in a moment. No job
    // starts before this handler has run (isProcessRunning counts the job
    // until now), so the page list is the finished job's.
    ecgFileThread.wait();
    jobPending = false;
    const int mode = processMode;
    ECGFILELIST_LOG("ecgRecordProcessFinished")
        << QStringLiteral("心电管理线程操作：")
               + QString::fromUtf8(mode >= EcgFileThread::ImportJob && mode <= EcgFileThread::RetrieveJob
                                       ? processNames[mode]
                                       : "");

    if (mode == EcgFileThread::ImportJob || mode == EcgFileThread::UpdateJob) {
        // The import has brought in the files of the new database; later
        // scans only add what is new (both skip files that have a row).
        newDatabase = false;
        recordTotal = 0;
        startNumber = 0;
        if (!pendingScan.isEmpty()) {
            const QString dir = pendingScan;
            pendingScan.clear();
            startScan(dir);
            return;
        }
        // The first page is queried UxClock::ReportListRefresh after the scan.
        QTimer::singleShot(UxClock::delay(UxClock::ReportListRefresh), this, &EcgFileList::flushEcgList);
        return;
    }
    if (mode == EcgFileThread::QueryJob || mode == EcgFileThread::RetrieveJob) {
        // A query that failed shows no rows and says so, rather than look
        // like a filter that nothing matched.
        const bool failed = !ecgFileThread.lastQuerySucceeded();
        if (failed) {
            recordTotal = 0;
            ecgReportList.clear();
            if (pageShown)
                clearEcgFileList(); // the page came before the count failed
        } else if (!pageShown) {
            showEcgInfo();
        }
        pageShown = false;
        if (!pageChanging)
            updatePageInfo();
        pageChanging = false;
        ui->widget_page->setEnabled(true);
        emit sigEcgRecordProcessFinished();
        if (failed)
            UxHintWindow::instance()->messageBox(QString(), windowTitle(), tr("查询心电报告失败！"),
                                                 UxMessageBox::Warning, UxMessageBox::Ok);
        // A job started by a receiver of the signal keeps the scan pending.
        if (!pendingScan.isEmpty()) {
            const QString dir = pendingScan;
            pendingScan.clear();
            startScan(dir);
        }
    }
}

void EcgFileList::ecgReportsPageRead()
{
    // The worker is done with the page list; the count and the paging bar
    // follow with the finished signal.
    if (!jobPending || (processMode != EcgFileThread::QueryJob && processMode != EcgFileThread::RetrieveJob))
        return;
    showEcgInfo();
    pageShown = true;
}

// ---------------------------------------------------------------- paging

void EcgFileList::updatePageInfo()
{
    if (!isPageSize(pageShowNumber))
        return;
    const int pages = recordTotal / pageShowNumber + (recordTotal % pageShowNumber ? 1 : 0);
    ui->widget_page->setPageInfo(pageShowNumber, recordTotal, startNumber / pageShowNumber + 1, pages);
}

void EcgFileList::pageShowChanged(int number)
{
    ECGFILELIST_LOG("pageShowChanged") << number;
    if (!isPageSize(number))
        return;
    pageShowNumber = number;
    initTableRows();
    if (pageShown)
        showEcgInfo(); // the running query's page, already handed over
}

void EcgFileList::pageInfoChanged(int start, int end)
{
    ECGFILELIST_LOG("pageInfoChanged") << start << end;
    if (isProcessRunning()) {
        // Refused; the running job's finish puts the bar back on the page shown.
        selectEcgInfo();
        return;
    }
    pageChanging = true;
    startNumber = qMax(0, start);
    // The filter and the data are those of the page shown: its count holds
    // unless something was written since (the worker checks that).
    startQuery(EcgFileThread::ReuseCount);
}

// ---------------------------------------------------------------- writes

bool EcgFileList::savePatientInfo(int &id, QStringList &patientList, int &examinationCategory, int &leadCount,
                                  const QString &registerInfo)
{
    const bool ok = ecgFileThread.savePatientInfo(id, patientList, examinationCategory, leadCount, registerInfo);
    if (ok)
        selectEcgInfo();
    return ok;
}

bool EcgFileList::addEmergencyPatient(int &id, const QStringList &emergencyList)
{
    return ecgFileThread.addEmergencyPatient(id, emergencyList);
}

bool EcgFileList::updatePatientInfo(int id)
{
    // The page list may be written by a running query: wait for its end.
    ECGFILELIST_LOG("updatePatientInfo") << (ecgFileThread.isRunning() ? "false" : "true");
    ecgFileThread.wait();
    if (ecgReportList.isEmpty())
        return false;
    for (const EcgReportInfo &r : qAsConst(ecgReportList)) {
        ECGFILELIST_LOG("updatePatientInfo") << r.id;
        if (r.id == id)
            return ecgFileThread.updateEcgFilePatientInfo(r);
    }
    return false;
}

bool EcgFileList::updateEcgFile(const QString &filePath, int id, bool emergency)
{
    const bool ok = ecgFileThread.updateEcgFile(filePath, id, emergency);
    if (ok)
        selectEcgInfo();
    return ok;
}

bool EcgFileList::updateEcgDiagnosis(const QString &filePath, int checkStatus, const QString &diagnoseInfo)
{
    const bool ok = ecgFileThread.updateEcgDiagnosis(filePath, checkStatus, diagnoseInfo);
    if (ok)
        selectEcgInfo();
    return ok;
}

int EcgFileList::deleteSelectedEcgFile(QString &path)
{
    EcgReportInfo report;
    if (!selectedReport(report))
        return DeleteNoSelection;
    path = report.filePath;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    path += report.fileName;
    // The row goes first: a failed row delete must leave the record file,
    // or the report would be listed without its recording.
    if (!ecgFileThread.deleteEcgReportFile(report.fileName, report.filePath))
        return DeleteDbFailed;
    // A file that cannot be removed now has no row; the next update scan
    // lists it again, so nothing is lost.
    const bool removed = !QFile::exists(path) || QFile::remove(path);
    selectEcgInfo();
    return removed ? DeleteDone : DeleteFileKept;
}

int EcgFileList::deleteSelectedPatient()
{
    EcgReportInfo report;
    if (!selectedReport(report))
        return DeleteNoSelection;
    if (!ecgFileThread.deleteEcgReport(report.id))
        return DeletePatientFailed;
    selectEcgInfo();
    return DeleteDone;
}

bool EcgFileList::deletePatientPid(const QString &pid)
{
    const bool ok = ecgFileThread.deleteEcgReportsByPid(pid);
    if (ok)
        selectEcgInfo();
    return ok;
}

void EcgFileList::getEcgFilePid(const QString &filePath, QString &pid)
{
    EcgFileThread::getEcgFilePid(filePath, pid);
}

// ---------------------------------------------------------------- selected report

int EcgFileList::getSelectedRow() const
{
    if (ui->tableWidget->selectedItems().isEmpty())
        return NoSelectedItem;
    const int row = ui->tableWidget->currentRow();
    const QLabel *text = statusLabel(row, 1);
    if (!text || text->text().trimmed().isEmpty())
        return BlankRow;
    return row;
}

bool EcgFileList::selectedReport(EcgReportInfo &report) const
{
    const int row = getSelectedRow();
    // A row with a status text always has its element; the bound check
    // costs nothing.
    if (row < 0 || row >= ecgReportList.size())
        return false;
    report = ecgReportList.at(row);
    return true;
}

bool EcgFileList::getSelectedEcgFilePath(QString &path) const
{
    EcgReportInfo report;
    if (!selectedReport(report))
        return false;
    path = reportPath(report);
    return true;
}

bool EcgFileList::getSelectedPid(QString &pid) const
{
    EcgReportInfo report;
    if (!selectedReport(report))
        return false;
    pid = report.pid;
    return true;
}

bool EcgFileList::getSelectedPidStatus(QString &pid, int &status) const
{
    EcgReportInfo report;
    if (!selectedReport(report))
        return false;
    pid = report.pid;
    status = report.checkStatus;
    return true;
}

int EcgFileList::getSelectedEcgFile(QString &pid, QString &filePath, QString &diagnoseInfo, int &status)
{
    EcgReportInfo report;
    if (!selectedReport(report))
        return FileNoSelection;
    pid = report.pid;
    filePath = reportPath(report);
    status = report.checkStatus;
    EcgDiagnosisInfo diagnosis;
    if (!ecgFileThread.getEcgDiagnosis(report.id, diagnosis))
        return FileNoDiagnosis;
    diagnoseInfo = getDiagnoseInfo(report, diagnosis, EcgSession::instance()->getUserSign(diagnosis.loginUser));
    return FileRead;
}

bool EcgFileList::getSelectedPatientInfo(QStringList &patientList, int &id, int &examinationCategory,
                                         int &leadCount, int &status) const
{
    EcgReportInfo report;
    if (!selectedReport(report))
        return false;
    patientList = EcgFileThread::patientInfoList(report);
    id = report.id;
    examinationCategory = report.examinationCategory;
    leadCount = leadCountOf(report.examinationItem);
    status = report.checkStatus;
    return true;
}

bool EcgFileList::getSelectedPatientInfo(QStringList &patientList) const
{
    EcgReportInfo report;
    if (!selectedReport(report))
        return false;
    patientList = EcgFileThread::patientInfoList(report);
    return true;
}

bool EcgFileList::getSelectedPatientJson(int &id, QString &pid, int &status, QString &patientJson) const
{
    EcgReportInfo report;
    if (!selectedReport(report))
        return false;
    id = report.id;
    pid = report.pid;
    status = report.checkStatus;
    patientJson = getPatientInfoJson(report);
    return true;
}

int EcgFileList::leadCountOf(int examinationItem)
{
    switch (examinationItem) {
    case 0:
        return 6;
    case 2:
        return 15;
    case 3:
        return 18;
    default:
        return 12;
    }
}

QString EcgFileList::getDiagnoseInfo(const EcgReportInfo &r, const EcgDiagnosisInfo &d, const QString &sign)
{
    diagnoseInfo_t info = EcgReportDiagnose::toDiagnoseInfo(r, d);
    info.Sign = sign;
    return DiagnoseInfo::reportListJson(info);
}

QString EcgFileList::getPatientInfoJson(const EcgReportInfo &r)
{
    return UxRegistrationText::write(r, UxRegistrationText::WeightAsNumber);
}
