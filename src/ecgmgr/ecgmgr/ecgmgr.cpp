/*
 * Lets the user filter, import and act on ECG reports, with the list widget doing the database and
 * file work. The search text, check-time choice, status boxes and saved extended filter become a
 * string map that the list's retrieveEcgInfo takes. Pop-up menu functions either emit signals for
 * the main window or ask the list to delete. Every retrieve, import or refresh goes through
 * startProcess, and the list's finished signal reaches ecgReportProcessFinished, which undoes it.
 * The map is seeded by readQueryConfig at construction and again after the extended filter dialog
 * saves, and writeQueryConfig stores the filter on close.
 */
#include "ecgmgr.h"
#include "ui_ecgmgr.h"

#include "ecgfilelist.h"
#include "ecgfilequery.h"
#include "ecgmgrquerycondition.h"
#include "ecgreportinfo.h"
#include "uxapplanguage.h"
#include "uxclock.h"
#include "uxcombobox.h"
#include "uxdiag.h"
#include "uxdialogprovider.h"
#include "uxecgvocabulary.h"
#include "uxhintwindow.h"
#include "uxlog4qt.h"
#include "uxmainwidget.h"
#include "uxmaskwidget.h"
#include "uxmessagebox.h"
#include "uxplot.h"
#include "uxshadowunderlay.h"
#include "uxqtcommon.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QResizeEvent>
#include <QShowEvent>

namespace {

using Condition = EcgMgrQueryCondition;

// Used for the preset ranges. A custom range joins the date edits' text, shown in dateFormat, with
// a fixed time, so both formats must agree on the date part.
const char timeFormat[] = "yyyy-MM-dd HH:mm:ss";
const char dateFormat[] = "yyyy-MM-dd";
const int comboRowHeight = 24;           // pixels per pop-up row of the check-time box
const int narrowToolWidth = 1119;        // the tool row at most this wide keeps a short search edit
const int wideSearchWidth = 380;         // a search width above this is cut on a narrow tool row
const int narrowSearchWidth = 300;
const int abnormalFilesShown = 5;        // file names the abnormal-files message lists
const int queryDialogMinimum = 520;      // minimum width and height of the extended filter frame

// Page background: the standard page with strips along the top and bottom
// edges; the body panel lighter, with a soft shadow.
const int pageStripWidth = 5;
const char bodyColor[] = "#ebebeb";
const char bodyShadowColor[] = "#c2c3c3";
const qreal bodyShadowBlur = 10;

// Filter-map keys.
const char keyStartTime[] = "StartTime";
const char keyEndTime[] = "EndTime";
// Pid and Name both receive the same trimmed search text in queryEcgReport.
const char keyPid[] = "Pid";
const char keyName[] = "Name";
const char keyCheckStatus[] = "CheckStatus";

// The status boxes' bits, in the order of the status string.
const int statusBits[] = {Condition::StatusRegistered, Condition::StatusExamined, Condition::StatusDiagnosed,
                          Condition::StatusReviewed};

// Turns a key constant into the QString the filter map is keyed on.
QString key(const char *name)
{
    return QLatin1String(name);
}

// The names of the filters that hold a value, for the diagnostic stream:
// the values (a patient's name and id among them) stay out of it.
QStringList filtersSet(const QMap<QString, QString> &map)
{
    QStringList names;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        // An empty value counts as unset. The extended numeric fields are stored with
        // QString::number and are never empty, so they are listed on every query.
        if (!it.value().isEmpty())
            names << it.key();
    }
    return names;
}

} // namespace

// m_mainWidget starts as the page itself, so the extended filter dialog has a frame to mask before
// setMainWidget is called.
EcgMgr::EcgMgr(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::EcgMgr)
    , m_mainWidget(this)
    , m_checkTime(Condition::NoCheckTime)
    , m_checkStatus(0)
    , m_processing(false)
    , m_importing(false)
{
    ui->setupUi(this);
    // A new page always starts with "请选择" and no status box checked; only
    // the extended filter is taken over from the saved filter.
    readQueryConfig();
    // Runs after readQueryConfig. initCheckTime and initCheckStatus read m_checkTime and
    // m_checkStatus, which still hold the constructor's values.
    initEcgMgr();
    // Closing the page deletes it; closeEvent has already saved the filter by then.
    setAttribute(Qt::WA_DeleteOnClose);
}

EcgMgr::~EcgMgr()
{
    // Empties the filter map before the generated form is freed.
    m_queryMap.clear();
    delete ui;
    UX_DIAG();
}

// The list belongs to the generated form, so the pointer lives only as long as the page.
EcgFileList *EcgMgr::fileList() const
{
    return ui->widget_file_list;
}

// ---------------------------------------------------------------- form

void EcgMgr::initEcgMgr()
{
    // The application's language is cast to a QLocale language so the calendar pop-ups can be
    // styled to match it.
    const QLocale::Language language = QLocale::Language(UxAppLanguage::instance()->localeLanguage());
    for (QDateEdit *edit : {ui->pdedit_time_start, ui->pdedit_time_end}) {
        edit->setAlignment(Qt::AlignCenter);
        edit->setDisplayFormat(QLatin1String(dateFormat));
        edit->setCalendarPopup(true);
    }
    // The calendar widgets are styled in a separate pass, after setCalendarPopup(true) has been
    // set on both edits.
    for (QDateEdit *edit : {ui->pdedit_time_start, ui->pdedit_time_end})
        UxQtCommon::setCalendarWidgetStyle(edit->calendarWidget(), language);
    initSearchEdit();
    initCheckTime();
    initCheckStatus();
    initButtonProperty();

    connect(ui->ptbtn_more, &QToolButton::clicked, this, &EcgMgr::ecgFileQueryShow);
    connect(ui->ptbtn_check, &QToolButton::clicked, this, &EcgMgr::queryEcgReport);
    connect(ui->ptbtn_import, &QToolButton::clicked, this, &EcgMgr::importEcgReport);
    EcgFileList *list = ui->widget_file_list;
    // The list's progress text goes to the wait box, and its finished signal ends every long
    // operation this page starts.
    connect(list, &EcgFileList::sigPopMenuFunction, this, &EcgMgr::popMenuFunction);
    connect(list, &EcgFileList::sigEcgRecordProcessMessage, this, &EcgMgr::ecgReportProcessMessage);
    connect(list, &EcgFileList::sigEcgRecordProcessFinished, this, &EcgMgr::ecgReportProcessFinished);
}

void EcgMgr::initSearchEdit()
{
    ui->pledit_search->setPlaceholderText(tr("输入PID或姓名检索"));
    connect(ui->pledit_search, &QLineEdit::returnPressed, this, &EcgMgr::queryEcgReport);
    // The search button is wired by the old-style SLOT string, so queryEcgReport must stay a slot
    // with this exact signature or the connection fails at run time.
    UxQtCommon::lineEditAddButton(ui->pledit_search, this, SLOT(queryEcgReport()), 2,
                                  {QStringLiteral(":/uxcustom/images/search/search.png"),
                                   QStringLiteral(":/uxcustom/images/search/search_hover.png"),
                                   QStringLiteral(":/uxcustom/images/search/search_press.png"),
                                   QStringLiteral(":/uxcustom/images/search/search_disable.png")},
                                  QStringLiteral("ptbtn_search"), tr("搜索"));
}

// What a drop-down adds around its text: the arrow button (24), the style
// sheet's padding and border and the line edit's margins, pixels.
static const int kComboChrome = 50;

void EcgMgr::initCheckTime()
{
    UxComboBox *box = ui->pcbbox_check_time;
    box->setReadOnly(true);
    box->setTextAlignment(Qt::AlignCenter);
    box->setItemAlignment(Qt::AlignLeft);
    // Clearing first keeps the five choices from being added twice if this runs again.
    box->clear();
    box->addItems({tr("请选择"), tr("今天"), tr("三天"), tr("一周"), tr("自定义")});
    // The box's index is the check-time code + 1; "请选择" (0) is no time filter.
    const int index = m_checkTime < Condition::NoCheckTime ? m_checkTime + 1 : 0;
    // Set before the currentIndexChanged connection below, so updateCheckTime is called by hand on
    // the next line. With the constructor's NoCheckTime, the index is 0.
    box->setCurrentIndex(index);
    updateCheckTime(index);
    UxQtCommon::setComboboxHeight(box, comboRowHeight);
    // QOverload picks the int overload of currentIndexChanged.
    connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &EcgMgr::updateCheckTime);
    // Each date change runs the start-not-after-end check.
    connect(ui->pdedit_time_start, &QDateEdit::dateChanged, this, &EcgMgr::checkTimeChanged);
    connect(ui->pdedit_time_end, &QDateEdit::dateChanged, this, &EcgMgr::checkTimeChanged);
}

void EcgMgr::initCheckStatus()
{
    QCheckBox *const boxes[] = {ui->pchbox_checkin, ui->pchbox_examine, ui->pchbox_diagnose, ui->pchbox_review};
    // Four boxes and four bits, paired by position. Box i is checked when bit statusBits[i] is set
    // in m_checkStatus.
    for (int i = 0; i < 4; ++i)
        boxes[i]->setChecked(m_checkStatus & statusBits[i]);
}

void EcgMgr::initButtonProperty()
{
    // The style sheets select the buttons' looks on this property.
    ui->ptbtn_more->setProperty("custom", QStringLiteral("more"));
    ui->ptbtn_check->setProperty("custom", QStringLiteral("check"));
    ui->ptbtn_import->setProperty("custom", QStringLiteral("import"));
}

void EcgMgr::setPageStyle()
{
    // Runs on every show and resize, since the sizes it uses change with the layout.
    UxPlot::setPageBackground(this, UxPlot::TopBottomEdges, pageStripWidth);
    UxPlot::setBackgroundColor(ui->widget_body, QColor(QLatin1String(bodyColor)));
    // Behind the body, not on it: an effect on the body renders the whole
    // report table again at each repaint of a cell.
    UxShadowUnderlay::attach(ui->widget_body, QPointF(0, 0), QColor(QLatin1String(bodyShadowColor)), bodyShadowBlur);
    // As wide as the date boxes, and wide enough for the longest choice in
    // this language beside the arrow.
    UxComboBox *box = ui->pcbbox_check_time;
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = qMax(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    // Example: if the longest choice measures 60 px, 60 + 50 = 110, so the box is at least 110 px
    // wide, or as wide as the start date edit if that is wider.
    box->setMinimumWidth(qMax(ui->pdedit_time_start->width(), widest + kComboChrome));
}

// Only the tool row and the body are disabled. The page itself stays enabled, so its events still
// run.
void EcgMgr::setPageEnabled(bool enabled)
{
    ui->widget_tool->setEnabled(enabled);
    ui->widget_body->setEnabled(enabled);
}

void EcgMgr::showEvent(QShowEvent *event)
{
    setPageStyle();
    // The list gets the page's window title.
    ui->widget_file_list->setWindowTitle(windowTitle());
    event->accept();
}

void EcgMgr::resizeEvent(QResizeEvent *event)
{
    setPageStyle();
    event->accept();
}

void EcgMgr::closeEvent(QCloseEvent *event)
{
    // Saves the check time, the status mask of the last query and the extended filter.
    writeQueryConfig();
    event->accept();
}

// ---------------------------------------------------------------- public operations

void EcgMgr::setMainWidget(QWidget *widget)
{
    // A null widget falls back to the page.
    m_mainWidget = widget ? widget : this;
}

void EcgMgr::setSearchWidth(int width)
{
    // Example: width 400 with a left margin of 9 gives 391. On a tool row 1000 px wide, 391 > 380,
    // so the edit becomes 300. On a row 1200 px wide, it stays 391.
    int value = width - ui->verticalLayout_2->contentsMargins().left();
    if (ui->widget_tool->width() <= narrowToolWidth && value > wideSearchWidth)
        value = narrowSearchWidth;
    ui->pledit_search->setMinimumWidth(value);
    ui->pledit_search->setMaximumWidth(value);
}

bool EcgMgr::setSavePath(const QString &path)
{
    m_savePath = path;
    // m_savePath is kept even when opening the database fails; flushEcgFileList uses it later.
    return ui->widget_file_list->openDatabase(m_savePath);
}

void EcgMgr::selectEcgInfo()
{
    // This and the operations below, down to updateEcgDiagnosis, forward to the list unchanged and
    // touch no page state.
    ui->widget_file_list->selectEcgInfo();
}

void EcgMgr::getEcgFilePid(const QString &filePath, QString &pid)
{
    ui->widget_file_list->getEcgFilePid(filePath, pid);
}

int EcgMgr::getSelectedEcgFile(QString &pid, QString &filePath, QString &diagnoseInfo, int &checkStatus)
{
    return ui->widget_file_list->getSelectedEcgFile(pid, filePath, diagnoseInfo, checkStatus);
}

bool EcgMgr::getSelectedPatientInfo(QStringList &patientInfo, int &id, int &examinationCategory, int &leadCount,
                                    int &checkStatus)
{
    return ui->widget_file_list->getSelectedPatientInfo(patientInfo, id, examinationCategory, leadCount,
                                                        checkStatus);
}

bool EcgMgr::savePatientInfo(int &id, QStringList &patientInfo, int &examinationCategory, int &leadCount,
                             const QString &registerInfo)
{
    return ui->widget_file_list->savePatientInfo(id, patientInfo, examinationCategory, leadCount, registerInfo);
}

bool EcgMgr::addEmergencyPatient(int &id, const QStringList &patientInfo)
{
    return ui->widget_file_list->addEmergencyPatient(id, patientInfo);
}

bool EcgMgr::updatePatientInfo(int id)
{
    return ui->widget_file_list->updatePatientInfo(id);
}

bool EcgMgr::updateEcgFile(const QString &filePath, int id, bool emergency)
{
    return ui->widget_file_list->updateEcgFile(filePath, id, emergency);
}

bool EcgMgr::updateEcgDiagnosis(const QString &filePath, int checkStatus, const QString &diagnoseInfo)
{
    return ui->widget_file_list->updateEcgDiagnosis(filePath, checkStatus, diagnoseInfo);
}

void EcgMgr::refreshEcgFileList()
{
    // The public name for a refresh; it runs under the wait box like a retrieve.
    flushEcgFileList();
}

// ---------------------------------------------------------------- boxes and log

void EcgMgr::warningBox(const QString &title, const QString &text)
{
    UxHintWindow::instance()->messageBox(QString(), title, text, UxMessageBox::Warning, UxMessageBox::Ok);
}

bool EcgMgr::confirmBox(const QString &title, const QString &text)
{
    // Any nonzero result of messageBox is taken as confirmation.
    return UxHintWindow::instance()->messageBox(QString(), title, text, UxMessageBox::Question,
                                                UxMessageBox::Ok | UxMessageBox::Cancel)
           != 0;
}

void EcgMgr::waitBoxShow(const QString &text)
{
    UxHintWindow::instance()->showWaitBox(text);
}

void EcgMgr::logInfo(const QString &text, UxLog4Qt::Outcome outcome)
{
    // The brackets and the page name are translated as separate pieces.
    UxLog4Qt::instance()->action(tr("【") + tr("报告管理") + tr("】") + text, outcome);
}

void EcgMgr::logReportAction(int action, const QString &filePath, UxLog4Qt::Outcome outcome)
{
    QString word;
    switch (action) {
    case PrintPreviewAction: word = tr("打印预览", "operation log"); break;
    case PrintAction: word = tr("打印", "operation log"); break;
    case ExportAction: word = tr("导出", "operation log"); break;
    // BrowseAction, and any value not listed, is logged as a preview.
    default: word = tr("预览"); break;
    }
    QString pid;
    getEcgFilePid(filePath, pid);
    logInfo(tr("心电报告") + quoted(pid) + word, outcome);
}

void EcgMgr::logCompare(const QString &firstPath, const QString &secondPath, UxLog4Qt::Outcome outcome)
{
    // The pids come from the record files themselves.
    QString firstPid;
    QString secondPid;
    getEcgFilePid(firstPath, firstPid);
    getEcgFilePid(secondPath, secondPid);
    logInfo(tr("心电报告") + quoted(firstPid) + tr("与") + quoted(secondPid) + tr("波形对比"), outcome);
}

QString EcgMgr::quoted(const QString &text) const
{
    // The quote marks are translated, so a language can use its own.
    return tr("“") + text + tr("”");
}

// ---------------------------------------------------------------- filter

void EcgMgr::updateCheckTime(int index)
{
    // The presets count back from the clock's current date and time.
    const QDateTime current = UxClock::currentDateTime();
    QDateEdit *start = ui->pdedit_time_start;
    QDateEdit *end = ui->pdedit_time_end;
    // The start edit first: each change runs the date check.
    switch (index) {
    // "请选择" leaves the start date as it was. The end still moves to today below, and both edits
    // are disabled.
    case 0:
        m_checkTime = Condition::NoCheckTime;
        break;
    case 1:
        m_checkTime = Condition::Today;
        start->setDate(current.date());
        break;
    case 2:
        m_checkTime = Condition::ThreeDays;
        // Example: on day 10, ThreeDays shows day 7 to day 10 in the edits.
        start->setDate(current.addDays(-3).date());
        break;
    case 3:
        m_checkTime = Condition::OneWeek;
        start->setDate(current.addDays(-7).date());
        break;
    case 4:
        m_checkTime = Condition::CustomRange;
        start->setDate(current.date());
        break;
    default:
        // An index outside 0 to 4, such as the -1 a combo box reports when it is emptied, changes
        // nothing.
        return;
    }
    end->setDate(current.date());
    // The edits only show a preset's range; the user sets a custom one.
    const bool custom = m_checkTime == Condition::CustomRange;
    // The edits can be changed only for a custom range.
    start->setEnabled(custom);
    end->setEnabled(custom);
}

void EcgMgr::checkTimeChanged()
{
    const QDateEdit *start = ui->pdedit_time_start;
    const QDateEdit *end = ui->pdedit_time_end;
    // Equal dates pass. A reversed range only warns; the edits keep their dates and a query still
    // runs with them.
    if (start->date() <= end->date())
        return;
    const QString indent = QStringLiteral("        ");
    warningBox(windowTitle(), tr("检查时间设置异常！") + QLatin1String("\n\n") + indent + tr("开始时间：")
                                  + start->text() + QLatin1Char('\n') + indent + tr("结束时间：") + end->text()
                                  + QLatin1Char('\n'));
}

void EcgMgr::updateQueryTime()
{
    const QDateTime current = UxClock::currentDateTime();
    const QString format = QLatin1String(timeFormat);
    QString start;
    QString end = current.toString(format);
    switch (m_checkTime) {
    case Condition::Today:
        // Today starts at midnight.
        start = QDateTime(current.date(), QTime(0, 0)).toString(format);
        break;
    case Condition::ThreeDays:
        // Unlike the whole days the edits show, ThreeDays and OneWeek count back from the current
        // time. At 14:30 the start is three days earlier at 14:30:00.
        start = current.addDays(-3).toString(format);
        break;
    case Condition::OneWeek:
        start = current.addDays(-7).toString(format);
        break;
    case Condition::CustomRange:
        // A custom range takes whole days: the start day from 00:00:00 and the end day through
        // 23:59:59.
        start = ui->pdedit_time_start->text() + QStringLiteral(" 00:00:00");
        end = ui->pdedit_time_end->text() + QStringLiteral(" 23:59:59");
        break;
    default:
        // With no time filter, both bounds are empty, so filtersSet leaves them out.
        end.clear();
        break;
    }
    // Both keys are written on every query, replacing the previous query's range.
    m_queryMap.insert(key(keyStartTime), start);
    m_queryMap.insert(key(keyEndTime), end);
}

void EcgMgr::updateQueryStatus()
{
    const QCheckBox *const boxes[] = {ui->pchbox_checkin, ui->pchbox_examine, ui->pchbox_diagnose,
                                      ui->pchbox_review};
    // One character per box, in box order. For example, Examined and Reviewed checked gives
    // "0101". With no box checked it is "0000", which is not empty.
    QString status;
    for (int i = 0; i < 4; ++i) {
        if (boxes[i]->isChecked())
            m_checkStatus |= statusBits[i];
        else
            m_checkStatus &= ~statusBits[i];
        // The character is read back from the mask, so the string and m_checkStatus always agree.
        status += m_checkStatus & statusBits[i] ? QLatin1Char('1') : QLatin1Char('0');
    }
    m_queryMap.insert(key(keyCheckStatus), status);
}

void EcgMgr::queryEcgReport()
{
    updateQueryTime();
    updateQueryStatus();
    // The same trimmed text is stored under both Pid and Name.
    const QString text = ui->pledit_search->text().trimmed();
    m_queryMap.insert(key(keyPid), text);
    m_queryMap.insert(key(keyName), text);
    // Only the names of set filters go to the diagnostic stream.
    UX_DIAG() << QStringLiteral("筛选条件：") << filtersSet(m_queryMap).join(QLatin1Char(','));

    startProcess(tr("正在检索心电报告，请等待……"));
    // A list that is busy refuses at once, and its finished signal has then
    // already undone the start; the log says so.
    const bool started = ui->widget_file_list->retrieveEcgInfo(m_queryMap);
    logInfo(tr("手动检索心电报告"), started ? UxLog4Qt::Succeeded : UxLog4Qt::Failed);
}

void EcgMgr::readQueryConfig()
{
    // Only the extended fields are taken from the saved condition. The time range, search text and
    // status are reset to empty, and queryEcgReport fills them again before each retrieve.
    Condition c;
    EcgFileQuery::readConfig(c);
    m_queryMap.clear();
    for (const char *name : {keyStartTime, keyEndTime, keyPid, keyName})
        m_queryMap.insert(key(name), QString());
    m_queryMap.insert(QStringLiteral("Gender"), QString::number(c.Gender));
    m_queryMap.insert(QStringLiteral("AgeStart"), QString::number(c.AgeStart));
    m_queryMap.insert(QStringLiteral("AgeEnd"), QString::number(c.AgeEnd));
    m_queryMap.insert(QStringLiteral("AgeUnit"), QString::number(c.AgeUnit));
    m_queryMap.insert(QStringLiteral("ExaminationCategory"), QString::number(c.ExaminationCategory));
    m_queryMap.insert(QStringLiteral("ExaminationItem"), QString::number(c.ExaminationItem));
    m_queryMap.insert(QStringLiteral("PatientSource"), c.PatientSource);
    m_queryMap.insert(QStringLiteral("ApplicationDept"), c.ApplicationDept);
    m_queryMap.insert(QStringLiteral("Ward"), c.Ward);
    m_queryMap.insert(QStringLiteral("DiagnosticDoctor"), c.DiagnosticDoctor);
    m_queryMap.insert(QStringLiteral("DiagnosticResult"), c.DiagnosticResult);
    // Starts empty, as opposed to "0000", until the first query writes it.
    m_queryMap.insert(key(keyCheckStatus), QString());
    UX_DIAG() << QStringLiteral("筛选条件：") << filtersSet(m_queryMap).join(QLatin1Char(','));
}

void EcgMgr::writeQueryConfig()
{
    Condition c;
    c.CheckTime = m_checkTime;
    // A missing or non-numeric map value becomes 0 through toInt.
    c.Gender = m_queryMap.value(QStringLiteral("Gender")).toInt();
    c.AgeStart = m_queryMap.value(QStringLiteral("AgeStart")).toInt();
    c.AgeEnd = m_queryMap.value(QStringLiteral("AgeEnd")).toInt();
    c.AgeUnit = m_queryMap.value(QStringLiteral("AgeUnit")).toInt();
    c.ExaminationCategory = m_queryMap.value(QStringLiteral("ExaminationCategory")).toInt();
    c.ExaminationItem = m_queryMap.value(QStringLiteral("ExaminationItem")).toInt();
    c.PatientSource = m_queryMap.value(QStringLiteral("PatientSource"));
    c.ApplicationDept = m_queryMap.value(QStringLiteral("ApplicationDept"));
    c.Ward = m_queryMap.value(QStringLiteral("Ward"));
    c.DiagnosticDoctor = m_queryMap.value(QStringLiteral("DiagnosticDoctor"));
    c.DiagnosticResult = m_queryMap.value(QStringLiteral("DiagnosticResult"));
    // The saved mask is the one from the last query. Boxes changed since then are not included.
    c.CheckStatus = m_checkStatus;
    EcgFileQuery::writeConfig(c);
}

void EcgMgr::updateQueryInfo()
{
    // The next query uses the new filter; none starts now.
    readQueryConfig();
}

void EcgMgr::ecgFileQueryShow()
{
    const QString title = tr("更多筛选");
    // Created without a parent and handed to openDialog, which frames it as a modal dialog with a
    // 520 × 520 minimum over m_mainWidget.
    auto *dialog = new EcgFileQuery;
    dialog->setWindowTitle(title);
    connect(dialog, &EcgFileQuery::sigUpdateQueryInfo, this, &EcgMgr::updateQueryInfo);
    UxMainWidget *frame = UxMainWidget::openDialog(dialog, title, UxMainWidget::ModalDialogFrame,
                                                   QSize(queryDialogMinimum, queryDialogMinimum), m_mainWidget);
    // The dialog's own close signal closes the frame around it.
    connect(dialog, &EcgFileQuery::sigClose, frame, &QWidget::close);
}

// ---------------------------------------------------------------- import, refresh, progress

void EcgMgr::startProcess(const QString &waitText)
{
    // The order matters: the wait box opens, the main window hears the busy signal, the flag is
    // set and the page is disabled. Each call is undone only by ecgReportProcessFinished.
    waitBoxShow(waitText);
    emit sigEcgFileRetrieve(true);
    m_processing = true;
    setPageEnabled(false);
}

void EcgMgr::importEcgReport()
{
    // The two sentences start at one margin, whatever their language.
    const QString text = QStringLiteral("\n") + tr("您确定手动导入心电图报告？") + QStringLiteral("\n\n")
                         + tr("心电报告超过 1000 份时，比较耗时。") + QStringLiteral("\n\n");
    // Cancelling either the confirmation or the directory choice returns before startProcess, so
    // no wait box opens.
    if (!confirmBox(windowTitle(), text))
        return;
    const QString dir = UxDialogProvider::instance()->existingDirectory(this, tr("选择导入心电报告的目录"), QString(),
                                                                        QFileDialog::ShowDirsOnly);
    if (dir.isEmpty())
        return;
    UX_DIAG() << QStringLiteral("手动导入心电图报告");
    startProcess(tr("正在手动导入心电图报告，请等待……"));
    // Set before the list call, so a finished signal emitted from inside importEcgReport still
    // shows the import result.
    m_importing = true;
    ui->widget_file_list->importEcgReport(dir);
}

void EcgMgr::flushEcgFileList()
{
    startProcess(tr("正在刷新心电报告列表，请等待……"));
    // Uses the path from setSavePath, which is empty if that was never called.
    ui->widget_file_list->flushEcgFileList(m_savePath);
}

void EcgMgr::ecgReportProcessMessage(const QString &msg)
{
    // Each progress message replaces the wait box's text.
    UxHintWindow::instance()->setWaitText(msg);
}

void EcgMgr::ecgReportProcessFinished()
{
    // The wait box is closed and the page enabled on every finish, even one the page did not
    // start.
    UxHintWindow::instance()->closeWaitBox();
    setPageEnabled(true);
    // m_processing makes the busy signal go false once per start, even if the list finishes twice.
    if (m_processing) {
        m_processing = false;
        emit sigEcgFileRetrieve(false);
    }
    if (m_importing) {
        m_importing = false;
        showImportResult();
    }
}

// The end of a manual import: how many record files were added, skipped as
// already listed and refused as unreadable, then the refused files by name.
void EcgMgr::showImportResult()
{
    const EcgFileThread::ScanCounts &counts = ui->widget_file_list->getScanCounts();
    const QStringList &files = ui->widget_file_list->getAbnormalFileList();
    // The import is logged as failed whenever counts.failed is nonzero.
    logInfo(tr("手动导入心电图报告"), counts.failed ? UxLog4Qt::Failed : UxLog4Qt::Succeeded);
    const QString indent = QStringLiteral("    ");
    QString text = (counts.failed ? tr("手动导入心电图报告失败！") : tr("手动导入心电图报告完成！")) + QLatin1Char('\n')
                   + indent + tr("新增：%1 份").arg(counts.added) + QLatin1Char('\n')
                   + indent + tr("跳过（已在列表中）：%1 份").arg(counts.skipped) + QLatin1Char('\n')
                   + indent + tr("拒绝（无法读取）：%1 份").arg(counts.refused) + QLatin1Char('\n');
    if (!files.isEmpty()) {
        text += QLatin1Char('\n') + tr("异常心电文件") + tr("：") + QLatin1Char('\n') + indent + tr("文件个数")
                + tr("：") + QString::number(files.size()) + QLatin1Char('\n');
        // Example: with 8 abnormal files, the count line says 8, the first 5 names follow, then
        // "……".
        for (int i = 0; i < files.size() && i < abnormalFilesShown; ++i)
            text += indent + QFileInfo(files.at(i)).fileName() + QLatin1Char('\n');
        if (files.size() > abnormalFilesShown)
            text += tr("……") + QLatin1Char('\n');
    }
    // A warning when the import failed or any file was abnormal; otherwise an information box.
    if (counts.failed || !files.isEmpty())
        warningBox(windowTitle(), text);
    else
        UxHintWindow::instance()->messageBox(QString(), windowTitle(), text, UxMessageBox::Information,
                                             UxMessageBox::Ok);
}

// ---------------------------------------------------------------- actions

void EcgMgr::popMenuFunction(int function)
{
    // Diagnose goes to reportAction, which browses the report. Values not listed are ignored.
    switch (function) {
    case EcgFileList::PrintPreview:
    case EcgFileList::Print:
    case EcgFileList::Diagnose:
    case EcgFileList::Export:
        reportAction(function);
        break;
    case EcgFileList::DeleteReport:
        deleteEcgReport();
        break;
    case EcgFileList::Examine:
        sampleEcgReport();
        break;
    case EcgFileList::EditPatient:
        editPatientInfo();
        break;
    case EcgFileList::DeletePatient:
        deletePatientInfo();
        break;
    case EcgFileList::SelectFirst:
        selectFirstEcgReport();
        break;
    case EcgFileList::Compare:
        compareEcgReport();
        break;
    default:
        break;
    }
}

bool EcgMgr::checkSelectedEcgFile(const QString &text, QString &path)
{
    // The second check catches a row whose record file has been removed from disk.
    if (!ui->widget_file_list->getSelectedEcgFilePath(path)) {
        warningBox(windowTitle(), text);
        return false;
    }
    if (!QFile::exists(path)) {
        warningBox(windowTitle(), tr("您选择的心电报告已手动删除！"));
        return false;
    }
    return true;
}

// Print preview, print, diagnose and export: the selected report's record
// file and diagnosis go to the main window.
void EcgMgr::reportAction(int function)
{
    QString noSelection;
    switch (function) {
    case EcgFileList::PrintPreview:
        noSelection = tr("请选择要打印预览的心电报告");
        break;
    case EcgFileList::Print:
        noSelection = tr("请选择要打印的心电报告");
        break;
    case EcgFileList::Export:
        noSelection = tr("请选择要导出的心电报告");
        break;
    // Diagnose and browse share this text.
    default:
        noSelection = tr("请选择要浏览的心电报告");
        break;
    }

    QString path;
    if (!checkSelectedEcgFile(noSelection, path))
        return;
    QString pid;
    QString diagnoseInfo;   // stays empty for a report without a valid diagnosis
    int status = 0;
    // Negative means no selection. A result of 1 (no valid diagnosis) still goes on, and path is
    // replaced by the list's full record path.
    if (ui->widget_file_list->getSelectedEcgFile(pid, path, diagnoseInfo, status) < 0)
        return;
    switch (function) {
    case EcgFileList::PrintPreview:
        emit sigEcgFilePrintPreview(path, diagnoseInfo);
        break;
    case EcgFileList::Print:
        emit sigEcgFilePrint(path, diagnoseInfo);
        break;
    case EcgFileList::Export:
        emit sigEcgFileConvert(path, diagnoseInfo);
        break;
    default: {
        QStringList patientInfo;
        // Browsing also needs the row's patient list; without it nothing is emitted.
        if (!ui->widget_file_list->getSelectedPatientInfo(patientInfo))
            return;
        emit sigEcgFileBrowse(path, status, diagnoseInfo, patientInfo);
        break;
    }
    }
    // The main window carries the request out and logs how it ended
    // (logReportAction).
}

void EcgMgr::deleteEcgReport()
{
    EcgFileList *list = ui->widget_file_list;
    QString path;
    // Each refusal returns before the confirmation, so nothing is logged for it.
    if (!list->getSelectedEcgFilePath(path)) {
        warningBox(windowTitle(), QLatin1String("\n") + tr("请选择删除的心电报告！") + QLatin1String("\n"));
        return;
    }
    QString pid;
    int status = 0;
    if (!list->getSelectedPidStatus(pid, status))
        return;
    // A report with a diagnosis is kept; the state is the one the page shows.
    if (status == EcgReportInfo::Diagnosed || status == EcgReportInfo::Reviewed) {
        const QString reason =
            status == EcgReportInfo::Reviewed ? tr("已审核，不允许删除！") : tr("已诊断，不允许删除！");
        warningBox(windowTitle(), tr("心电报告") + quoted(pid) + reason);
        return;
    }
    // Taken before the delete, so the failure message can still name the file.
    const QString fileName = QFileInfo(path).fileName();
    if (!confirmBox(windowTitle(), QLatin1String("\n") + tr("您确定删除心电报告？") + QLatin1String("\n")
                                       + QStringLiteral("        ") + pid + QLatin1String("\n")))
        return;
    const int result = list->deleteSelectedEcgFile(path);
    if (result != EcgFileList::DeleteDone)
        warningBox(windowTitle(), tr("心电报告删除失败！") + QLatin1String("\n") + fileName);
    // Logged after a confirmed delete with either outcome; a cancelled delete writes no log line.
    logInfo(tr("心电报告") + quoted(pid) + tr("删除", "operation log"),
            result == EcgFileList::DeleteDone ? UxLog4Qt::Succeeded : UxLog4Qt::Failed);
}

void EcgMgr::sampleEcgReport()
{
    QStringList patientInfo;
    int id = 0;
    int category = 0;
    int leads = 0;
    int status = 0;
    // Fails when no patient row is selected, and then nothing is emitted or logged.
    if (!ui->widget_file_list->getSelectedPatientInfo(patientInfo, id, category, leads, status))
        return;
    emit sigEcgFileSample(patientInfo, id, category, leads);
    // The main window opens the acquisition page for the row.
    logInfo(tr("心电报告") + quoted(patientInfo.value(0)) + tr("检查", "operation log"), UxLog4Qt::Succeeded);
}

void EcgMgr::editPatientInfo()
{
    int id = 0;
    QString pid;
    int status = 0;
    QString json;
    // The row's id, status and patient data as JSON text are what the main window needs to reopen
    // the registration.
    if (!ui->widget_file_list->getSelectedPatientJson(id, pid, status, json))
        return;
    // The main window opens the registration page with the row; the edit
    // is logged when the page stores it (logPatientEdit), not here.
    emit sigPatientInfoEdit(id, status, json);
}

void EcgMgr::logPatientEdit(const QString &pid, UxLog4Qt::Outcome outcome)
{
    logInfo(quoted(pid) + tr("患者信息修改"), outcome);
}

void EcgMgr::deletePatientInfo()
{
    EcgFileList *list = ui->widget_file_list;
    QString pid;
    if (!list->getSelectedPid(pid))
        return;
    const QString indent = QStringLiteral("        ");
    if (!confirmBox(windowTitle(), QLatin1String("\n") + tr("您确定删除患者信息？") + QLatin1String("\n") + indent
                                       + pid + QLatin1String("\n")))
        return;
    // Asks for confirmation, then deletes through the list. Both outcomes are logged; a
    // cancellation is not.
    const int result = list->deleteSelectedPatient();
    if (result != EcgFileList::DeleteDone) {
        warningBox(windowTitle(), tr("患者信息删除失败！") + QLatin1String("\n") + indent + pid
                                      + QLatin1String("\n"));
    }
    logInfo(quoted(pid) + tr("患者信息删除"), result == EcgFileList::DeleteDone ? UxLog4Qt::Succeeded : UxLog4Qt::Failed);
}

void EcgMgr::selectFirstEcgReport()
{
    EcgFileList *list = ui->widget_file_list;
    QString pid;
    QString path;
    QString diagnoseInfo;
    int status = 0;
    // getSelectedPid runs only after getSelectedEcgFile succeeds, and it overwrites pid with the
    // row's pid.
    if (list->getSelectedEcgFile(pid, path, diagnoseInfo, status) < 0 || !list->getSelectedPid(pid))
        return;
    m_firstPid = pid;
    m_firstName = path;
    m_firstDiagnoseInfo = diagnoseInfo;
    // The list is told which report was chosen as the first of a comparison.
    list->setCompareText(pid);
}

void EcgMgr::compareEcgReport()
{
    EcgFileList *list = ui->widget_file_list;
    QString path;
    if (!list->getSelectedEcgFilePath(path))
        return;
    // The main window carries the comparison out and logs how it ended
    // (logCompare).
    emit sigEcgFileCompare(m_firstName, path, m_firstDiagnoseInfo);
}
