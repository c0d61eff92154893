#include "corvane.h"
#include "ui_corvane.h"

#include "ecgbrowse.h"
#include "ecgmgr.h"
#include "ecgprintapi.h"
#include "ecgregistration.h"
#include "ecgsetting.h"
#include "ecgsession.h"
#include "ecgstdfile.h"
#include "exportsettingtext.h"
#include "ecgtoolbar.h"
#include "userbrowse.h"
#include "usermgrlib.h"
#include "uxapppath.h"
#include "uxdiag.h"
#include "uxhintwindow.h"
#include "uxlog4qt.h"
#include "uxmainwidget.h"
#include "uxmaskwidget.h"
#include "uxmessagebox.h"
#include "uxplot.h"

#include <QCloseEvent>
#include <QDir>
#include <QLayoutItem>
#include <QResizeEvent>
#include <QShowEvent>
#include <QVariantMap>

namespace {

Corvane::Clock s_clock;

// The own-record window: a modal dialog frame of at least 400 x 200.
const QSize userRecordMinimumSize(400, 200);

// The dated directory below the save path.
const char datedFolderFormat[] = "yyyyMMdd";

// The program's build number, software version and release date, as the
// about page shows them.
const char buildNumber[] = "1";
const char softwareVersion[] = "1.0.4.23";
const char releaseDate[] = "2021-09-29";

// The day timer fires this long after midnight, so that a timer that runs a
// little early still finds the new date.
const int dayChangeMarginMs = 1000;

// Background: strips of 5 pixels along the top and bottom edges.
const int backgroundStrip = 5;

QString bracketed(const QString &action, const QString &object)
{
    return QStringLiteral("【") + action + QStringLiteral("】") + object;
}

} // namespace

Corvane::Corvane(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::Corvane)
    , m_dayTimer(new QTimer(this))
{
    ui->setupUi(this);
    m_mainWidget = this;

    m_dayTimer->setSingleShot(true);
    m_dayTimer->setObjectName(QStringLiteral("dayTimer"));
    connect(m_dayTimer, &QTimer::timeout, this, &Corvane::dayChanged);

    ecgConfigRead();
    ecgToolBarInit();
    ecgMgrInit();
    setAttribute(Qt::WA_DeleteOnClose);
}

Corvane::~Corvane()
{
    delete m_ecgToolBar;
    delete m_ecgMgr;
    delete ui;
    UX_DIAG() << QStringLiteral("~Corvane");
}

EcgBrowse *Corvane::reviewPage() const
{
    return m_ecgBrowse;
}

void Corvane::setClock(const Clock &clock)
{
    s_clock = clock;
}

QDateTime Corvane::currentDateTime()
{
    return s_clock ? s_clock() : QDateTime::currentDateTime();
}

void Corvane::setMainWidget(QWidget *frame)
{
    m_mainWidget = frame;
}

void Corvane::startPage()
{
    emergencySample();
}

// Reads the acquisition, resting-ECG and export settings. A reader that fails
// has filled its defaults and told the user itself; the failure is only noted
// here.
void Corvane::ecgConfigRead()
{
    QString error;
    if (!EcgSetting::readSampleConfig(m_sampleSettingInfo, error))
        UX_DIAG() << error;
    error.clear();
    if (!EcgSetting::readStdEcgConfig(m_stdEcgSettingInfo, error))
        UX_DIAG() << error;
    error.clear();
    if (!EcgSetting::readExportConfig(m_exportSettingInfo, error))
        UX_DIAG() << error;
    m_savePath = m_sampleSettingInfo.savePath;
}

void Corvane::updateSavePath()
{
    m_datedSavePath = m_savePath + QLatin1Char('/') + currentDateTime().date().toString(QLatin1String(datedFolderFormat));
    QDir().mkpath(m_datedSavePath); // a failure shows when the report database or a record is written
    // The report page (re)opens its database in the parent of the dated
    // directory.
    if (m_ecgMgr)
        m_ecgMgr->setSavePath(m_datedSavePath);
    scheduleDayChange();
}

// Records made after midnight belong to the new day's folder, also while the
// window stays open: the dated directory is renewed when the date changes.
void Corvane::scheduleDayChange()
{
    const QDateTime now = currentDateTime();
    const QDateTime midnight(now.date().addDays(1), QTime(0, 0));
    m_dayTimer->start(int(qMin<qint64>(now.msecsTo(midnight) + dayChangeMarginMs, std::numeric_limits<int>::max())));
}

void Corvane::dayChanged()
{
    const QString previous = m_datedSavePath;
    updateSavePath();
    if (m_datedSavePath != previous)
        UX_DIAG() << QStringLiteral("dated report directory: ") << m_datedSavePath;
}

void Corvane::ecgToolBarInit()
{
    m_ecgToolBar = new EcgToolBar;
    m_ecgToolBar->setWindowTitle(windowTitle());
    connect(m_ecgToolBar, &EcgToolBar::sigEcgToolBarFunction, this, &Corvane::ecgToolBarFuction);
    ui->verticalLayout_2->addWidget(m_ecgToolBar);
}

// The report page is created once and kept for the life of the window.
void Corvane::ecgMgrInit()
{
    m_ecgMgr = new EcgMgr(this);
    updateSavePath();
    m_ecgMgr->setWindowTitle(tr("报告管理"));
    connect(m_ecgMgr, &EcgMgr::sigEcgFileCompare, this, &Corvane::ecgFileCompare);
    connect(m_ecgMgr, &EcgMgr::sigEcgFilePrintPreview, this, &Corvane::ecgFilePrintPreview);
    connect(m_ecgMgr, &EcgMgr::sigEcgFilePrint, this,
            [this](const QString &fileName, const QString &diagnoseInfo) { ecgFilePrint(fileName, diagnoseInfo); });
    connect(m_ecgMgr, &EcgMgr::sigEcgFileBrowse, this, &Corvane::ecgFileBrowse);
    connect(m_ecgMgr, &EcgMgr::sigEcgFileConvert, this, &Corvane::ecgFileExport);
    connect(m_ecgMgr, &EcgMgr::sigEcgFileSample, this, &Corvane::ecgFileSample);
    connect(m_ecgMgr, &EcgMgr::sigPatientInfoEdit, this, &Corvane::patientInfoEdit);
    connect(m_ecgMgr, &EcgMgr::sigEcgFileRetrieve, this, &Corvane::ecgFileRetrieve);
    m_ecgMgr->hide();
    m_ecgMgr->selectEcgInfo();
}

void Corvane::clearFunctionWidget()
{
    QLayout *layout = ui->verticalLayout_3;
    if (m_functionIndex == ReportPage) {
        // The report page lives as long as the window: it is only taken out.
        m_ecgMgr->hide();
        layout->removeWidget(m_ecgMgr);
        return;
    }
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *page = item->widget())
            page->deleteLater();
        delete item;
    }
}

void Corvane::ecgMgrShow()
{
    if (!m_ecgMgr)
        ecgMgrInit();
    if (m_functionIndex == ReportPage) {
        m_ecgMgr->show();
        return;
    }
    m_ecgMgr->setMainWidget(m_mainWidget);
    if (m_functionIndex != NoPage)
        clearFunctionWidget();
    // Shown after it is placed: moving it into the function area hides it.
    ui->verticalLayout_3->addWidget(m_ecgMgr);
    m_ecgMgr->show();
    m_functionIndex = ReportPage;
    m_ecgToolBar->updateToolBar(EcgToolBar::ReportPageKind, m_ecgType);
    m_emergency = false;
}

// The quick ECG: the first page after login and tool-bar code 5. The
// acquisition page is opened here once it is part of the program; until then
// the quick-ECG indicator stays on.
void Corvane::emergencySample()
{
    if (m_functionIndex != NoPage)
        return;
    m_ecgToolBar->updateToolBar(EcgToolBar::QuickEcgKind, m_ecgType);
}

void Corvane::ecgToolBarFuction(int func)
{
    switch (func) {
    case EcgToolBar::ReportPageFunction:
        ecgMgrShow();
        break;
    case EcgToolBar::RegistrationFunction:
        registrationShow();
        break;
    case EcgToolBar::ReviewFunction:
        ecgReportDiagnose();
        break;
    case EcgToolBar::QuickEcgFunction:
        emergencySample();
        break;
    case EcgToolBar::SettingsFunction:
        ecgSettingShow();
        break;
    case EcgToolBar::UserRecordFunction:
        userInfoShow();
        break;
    case EcgToolBar::LogoutFunction:
        ecgLogout();
        break;
    default:
        break;
    }
    // A navigation button that opened no page must not stay checked: the
    // indicator always names the page that is shown.
    if (m_functionIndex == ReportPage)
        m_ecgToolBar->updateToolBar(EcgToolBar::ReportPageKind, m_ecgType);
}

void Corvane::userInfoShow()
{
    const QString title = tr("用户信息");
    auto *frame = new UxMainWidget;
    frame->setTitle(title);
    frame->setWindowType(UxMainWidget::ModalDialogFrame);
    frame->setMinimumSize(userRecordMinimumSize);

    const LoginUserInfo info = EcgSession::instance()->getLoginUserInfo();
    m_userBrowse = new UserBrowse;
    m_userBrowse->setWindowTitle(title);
    m_userBrowse->setUserInfo(info);
    connect(m_userBrowse.data(), &UserBrowse::sigClose, frame, &QWidget::close);
    connect(m_userBrowse.data(), &UserBrowse::sigUpdateUserInfo, this, &Corvane::updateUserInfo);

    auto *mask = new UxMaskWidget;
    mask->setMaskGeometry(m_mainWidget->frameGeometry(), frame);
    mask->show();
    mask->raise();

    frame->setCentralWidget(m_userBrowse);
    frame->show();
    connect(frame, &UxMainWidget::sigClose, m_userBrowse.data(), &QWidget::close);
}

// The system settings in their own frame over a mask; a save refreshes the
// main window's settings through settingUpdate.
void Corvane::ecgSettingShow()
{
    EcgSetting *setting = EcgSetting::openInFrame(m_mainWidget, QLatin1String(buildNumber),
                                                  QLatin1String(softwareVersion), QLatin1String(releaseDate));
    connect(setting, &EcgSetting::sigSettingUpdate, this, &Corvane::settingUpdate);
}

void Corvane::updateUserInfo(const QMap<QString, QString> &userInfo)
{
    const bool ok = updateLoginUserInfo(userInfo);
    const QString text = bracketed(tr("更新"), tr("用户信息")) + (ok ? tr("完成") : tr("失败")) + tr("！");
    UxLog4Qt::instance()->info(text);
    warningMessageBox(text);
    if (!ok)
        return;
    if (m_userBrowse)
        m_userBrowse->close();
    close(); // asks whether to exit: the changed password takes effect at the next login
}

void Corvane::settingUpdate()
{
    const QString previous = m_datedSavePath;
    ecgConfigRead();
    updateSavePath();
    if (m_datedSavePath != previous && m_ecgMgr)
        m_ecgMgr->refreshEcgFileList();
    UxLog4Qt::instance()->info(bracketed(tr("更新"), tr("系统设置")));
}

void Corvane::ecgLogout()
{
    if (!confirmMessageBox(QStringLiteral("\n   ") + tr("您确定注销？") + QStringLiteral("\n\n")))
        return;
    UxLog4Qt::instance()->info(tr("【注销】Meridel Veltrin"));
    m_closing = true;
    emit sigLogout();
    close();
}

void Corvane::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    if (!confirmMessageBox(QStringLiteral("\n   ") + tr("您确定退出？") + QStringLiteral("\n\n"))) {
        event->ignore();
        return;
    }
    UxLog4Qt::instance()->info(tr("【退出】Meridel Veltrin"));
    m_closing = true;
    emit sigClose();
    event->accept();
}

void Corvane::ecgFileRetrieve(bool able)
{
    setEnabled(!able);
}

void Corvane::ecgSampleStart()
{
    if (m_ecgToolBar)
        m_ecgToolBar->setEnabled(false);
}

void Corvane::ecgSampleStop()
{
    if (m_ecgToolBar)
        m_ecgToolBar->setEnabled(true);
}

bool Corvane::confirmMessageBox(const QString &text)
{
    return UxHintWindow::instance()->messageBox(QString(), windowTitle(), text, UxMessageBox::Information,
                                                UxMessageBox::Ok | UxMessageBox::Cancel) == 1;
}

void Corvane::warningMessageBox(const QString &text)
{
    UxHintWindow::instance()->messageBox(QString(), windowTitle(), text, UxMessageBox::Warning, UxMessageBox::Ok);
}

void Corvane::updateBackground()
{
    // The report page's search field ends below the end of the tool bar's
    // left button group.
    if (m_ecgMgr && m_ecgToolBar)
        m_ecgMgr->setSearchWidth(m_ecgToolBar->functionWidth());
    UxPlot::setBackgroundStyle(this, UxPlot::TopBottomEdges, backgroundStrip, QColor("#e7ebee"), QColor("#d6d9dc"),
                               QColor("#e7ebee"));
}

void Corvane::resizeEvent(QResizeEvent *event)
{
    updateBackground();
    event->accept();
}

void Corvane::showEvent(QShowEvent *event)
{
    updateBackground();
    event->accept();
}

// Operations of the acquisition and comparison pages. They are carried out
// by those pages' code, which is not part of this program yet; until then
// the requests are ignored.
void Corvane::ecgFileCompare(const QString &, const QString &, const QString &) {}
void Corvane::ecgFileSample(const QStringList &, int, int, int) {}
void Corvane::addEcgFile(int, const QString &) {}

// ---------------------------------------------------------------- stored reports

// Opens the review page for the record in the function area. mode is the
// report's examination status (3 gives the read-only page). False, and the
// current page stays, when the review page cannot show the record.
bool Corvane::ecgDiagnose(const QString &path, int mode, const QString &diagnoseInfo)
{
    UX_DIAG() << QStringLiteral("ecgDiagnose ") << path << ' ' << mode << ' ' << diagnoseInfo;
    auto *browse = new EcgBrowse;
    connect(browse, &EcgBrowse::sigEcgReportReview, this, &Corvane::ecgReportReview);
    connect(browse, &EcgBrowse::sigEcgReportReanalysis, this, &Corvane::ecgReportReanalysis);
    connect(browse, &EcgBrowse::sigEcgReportSave, this, &Corvane::ecgReportSave);
    connect(browse, &EcgBrowse::sigEcgReportPrint, this, &Corvane::ecgReportPrint);
    if (!browse->exec(path, mode, diagnoseInfo)) {
        browse->deleteLater();
        return false;
    }
    browse->setMainWidget(m_mainWidget);
    if (m_functionIndex != NoPage)
        clearFunctionWidget();
    ui->verticalLayout_3->addWidget(browse);
    m_ecgBrowse = browse;
    m_functionIndex = ReviewPage;
    return true;
}

// Tool-bar code 4: the report selected on the report page.
void Corvane::ecgReportDiagnose()
{
    if (m_functionIndex == ReviewPage || !m_ecgMgr)
        return;
    QString pid;
    QString path;
    QString diagnoseInfo;
    int checkStatus = 0;
    const int selected = m_ecgMgr->getSelectedEcgFile(pid, path, diagnoseInfo, checkStatus);
    if (selected < 0) {
        warningMessageBox(tr("请选择要做心电图的患者信息！"));
        return;
    }
    if (checkStatus == 0) {
        warningMessageBox(tr("“") + pid + tr("”") + tr("患者未做检查！"));
        return;
    }
    if (ecgDiagnose(path, checkStatus, selected == 0 ? diagnoseInfo : QString()))
        m_ecgToolBar->updateToolBar(EcgToolBar::ReviewKind, m_ecgType);
}

void Corvane::ecgFileBrowse(const QString &fileName, int checkStatus, const QString &diagnoseInfo,
                            const QStringList &patientInfo)
{
    UX_DIAG() << QStringLiteral("ecgFileBrowse ") << diagnoseInfo << ' ' << patientInfo.join(QLatin1Char(','));
    if (!ecgDiagnose(fileName, checkStatus, diagnoseInfo))
        return;
    // A report without a diagnosis yet shows the patient as the list has it now.
    if (checkStatus == 1 && m_ecgBrowse)
        m_ecgBrowse->updatePatientInfo(patientInfo);
    m_ecgToolBar->updateToolBar(EcgToolBar::ReviewKind, m_ecgType);
}

void Corvane::ecgReportReview(const QString &fileName, const QString &diagnoseInfo, int)
{
    ecgDiagnosisSave(fileName, ReviewSaved, diagnoseInfo);
}

void Corvane::ecgReportSave(const QString &fileName, const QString &diagnoseInfo, int)
{
    ecgDiagnosisSave(fileName, DiagnosisSaved, diagnoseInfo);
}

// Stores a diagnosis (status 2) or a review (status 3) as the report's new
// diagnosis row and tells the user and the operation log how it went.
void Corvane::ecgDiagnosisSave(const QString &fileName, int checkStatus, const QString &diagnoseInfo)
{
    if (!m_ecgMgr)
        return;
    const bool review = checkStatus == ReviewSaved;
    const bool ok = m_ecgMgr->updateEcgDiagnosis(fileName, checkStatus, diagnoseInfo);
    warningMessageBox((review ? tr("心电报告审核") : tr("心电报告诊断")) + (ok ? tr("完成") : tr("失败")) + tr("！"));
    if (ok && m_ecgBrowse)
        m_ecgBrowse->updateDiagnoseInfo(diagnoseInfo);
    QString pid;
    m_ecgMgr->getEcgFilePid(fileName, pid);
    UxLog4Qt::instance()->info(bracketed(review ? tr("报告审核") : tr("报告诊断"), tr("心电报告")) + tr("“") + pid
                               + tr("”") + (review ? tr("审核") : tr("诊断")) + (ok ? tr("完成") : tr("失败")));
}

// Analyses 10 s of the stored record from startMs again. The review page
// shows the new values; nothing is stored until the user saves. A record
// that cannot be read or is too short is reported as a failure and the page
// keeps what it shows.
void Corvane::ecgReportReanalysis(const QString &fileName, int startMs, const QString &diagnoseInfo, int ecgType)
{
    QString reanalysisInfo;
    const bool ok = ecgType == 0 && EcgStdFile::instance()->ecgAgainDiagnosis(fileName, startMs, &reanalysisInfo);
    UX_DIAG() << QStringLiteral("ecgReportReanalysis ") << reanalysisInfo;
    if (!m_ecgBrowse)
        return;
    warningMessageBox(ok ? tr("心电报告重新分析完成！") : tr("心电报告重新分析失败！"));
    if (ok)
        m_ecgBrowse->updateReanalysisInfo(reanalysisInfo, diagnoseInfo);
    QString pid;
    if (m_ecgMgr)
        m_ecgMgr->getEcgFilePid(fileName, pid);
    UxLog4Qt::instance()->info(bracketed(tr("报告重新分析"), tr("心电报告")) + tr("“") + pid + tr("”")
                               + (ok ? tr("重新分析完成") : tr("重新分析失败")));
}

// Printing from the review page never shows a preview.
void Corvane::ecgReportPrint(const QString &fileName, const QString &diagnoseInfo, int, bool)
{
    ecgFilePrint(fileName, diagnoseInfo, true);
}

void Corvane::ecgFilePrintPreview(const QString &fileName, const QString &diagnoseInfo)
{
    ecgPrintRequest(fileName, diagnoseInfo, true);
}

void Corvane::ecgFilePrint(const QString &fileName, const QString &diagnoseInfo, bool)
{
    ecgPrintRequest(fileName, diagnoseInfo, false);
}

// Hands the request to the print program behind the print overlay; the
// overlay deletes itself when the print program reports or times out.
void Corvane::ecgPrintRequest(const QString &fileName, const QString &diagnoseInfo, bool preview)
{
    const QString printInfo = ExportSettingText::getPrintInfo(m_exportSettingInfo, preview);
    auto *api = new EcgPrintApi;
    api->setMainWidget(m_mainWidget);
    connect(api, &EcgPrintApi::sigPrintTimeout, this, &Corvane::printTimeout, Qt::UniqueConnection);
    if (!api->print(fileName, printInfo, diagnoseInfo, preview, !preview)) {
        warningMessageBox(tr("打印异常，请检查打印机！"));
        return;
    }
    api->maskShow();
}

void Corvane::printTimeout()
{
    warningMessageBox(tr("打印异常，请检查打印机！"));
}

// The export dialog that runs the export on its worker thread is not part of
// this program yet: the request is refused with the export failure text.
void Corvane::ecgFileExport(const QString &, const QString &)
{
    warningMessageBox(exportFailureText());
}

QString Corvane::exportFailureText()
{
    const QString indent = QStringLiteral("    ");
    return tr("心电报告导出失败，可能原因：") + QLatin1Char('\n') + indent + tr("1、心电报告格式异常；") + QLatin1Char('\n')
           + indent + tr("2、心电报告不是常规心电；") + QLatin1Char('\n');
}

// ---------------------------------------------------------------- registration

// Opens the registration page in the function area: a new patient, or the
// patient of report tid (its status and patient text from the report page).
void Corvane::registrationShow(int tid, int checkStatus, const QString &patientInfo)
{
    if (m_functionIndex != NoPage)
        clearFunctionWidget();
    auto *page = new EcgRegistration(m_registrationBackIndex);
    if (!patientInfo.isEmpty())
        page->setPatientInfo(patientInfo, checkStatus);
    page->setLead6Enabled(false);
    page->setMainWidget(m_mainWidget);
    connect(page, &EcgRegistration::sigRegisterInfo, this, &Corvane::addPatientInfo);
    ui->verticalLayout_3->addWidget(page);
    m_registrationTid = tid;
    m_functionIndex = RegistrationPage;
    m_ecgToolBar->updateToolBar(EcgToolBar::RegistrationKind, m_ecgType);
}

void Corvane::patientInfoEdit(int tid, int checkStatus, const QString &patientInfo)
{
    registrationShow(tid, checkStatus, patientInfo);
}

// Stores the registration page's patient through the report page (a new row,
// or over the edited one) and shows the page the back index names.
void Corvane::addPatientInfo(const QString &registerInfo, int backIndex)
{
    int id = m_registrationTid;
    QStringList patientInfo;
    int examinationCategory = 0;
    int leadCount = 12;
    if (!m_ecgMgr || !m_ecgMgr->savePatientInfo(id, patientInfo, examinationCategory, leadCount, registerInfo)) {
        warningMessageBox(tr("患者信息保存失败！"));
        return;
    }
    m_registrationBackIndex = backIndex;
    // The page is reset for the next patient, which is a new one.
    m_registrationTid = -1;
    switch (backIndex) {
    case EcgRegistration::BackToReportPage:
        ecgMgrShow();
        break;
    case EcgRegistration::BackToAcquisition:
        ecgFileSample(patientInfo, id, examinationCategory, leadCount);
        break;
    default:
        break;
    }
}
