#include "corvane.h"
#include "ui_corvane.h"

#include "ecgbrowse.h"
#include "ecgcompare.h"
#include "ecgmgr.h"
#include "ecgprintapi.h"
#include "ecgprintrequest.h"
#include "ecgregistration.h"
#include "ecgsample.h"
#include "samplesetting.h"
#include "ecgsetting.h"
#include "ecgsession.h"
#include "ecgexport.h"
#include "exportfile.h"
#include "exportsettingtext.h"
#include "ecgtoolbar.h"
#include "userbrowse.h"
#include "usermgrlib.h"
#include "uxapppath.h"
#include "uxclock.h"
#include "uxdiag.h"
#include "uxecgvocabulary.h"
#include "uxhintwindow.h"
#include "uxlog4qt.h"
#include "uxmainwidget.h"
#include "uxmaskwidget.h"
#include "uxmessagebox.h"
#include "uxplot.h"
#include "uxqtcommon.h"
#include "uxregistrationtext.h"

#include <QFileInfo>
#include <QCloseEvent>
#include <QDir>
#include <QLayoutItem>
#include <QResizeEvent>
#include <QShowEvent>
#include <QUuid>
#include <QVariantMap>

namespace {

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

// The quick ECG: its patient id is the start time, its patient list has no
// registered data, and its report row is a 12-lead resting ECG.
const char quickEcgIdFormat[] = "yyyyMMddHHmmss";
const char applicationTimeFormat[] = "yyyy-MM-dd HH:mm:ss";
const int quickEcgLeadCount = 12;
const char quickEcgCategory[] = "0";   // resting ECG
const char quickEcgItem[] = "1";       // 12 leads
const char notGiven[] = "U";

// Serial link values every serial device gets besides its port and rate:
// 8 data bits, one stop bit, no parity, no flow control.
const int serialDataBits = 8;
const int serialStopBits = 0;
const int serialParity = 0;
const int serialFlowControl = 0;
const int defaultBaudRate = 921600;

// Link types of the network devices: TCP client to the Orvo machine, UDP
// server for the Wi-Fi box.
const int orvoLinkType = 1;
const int wifiLinkType = 4;
const int lastDeviceType = SampleSettingInfo::DeviceBluetoothBox;

// The baud rate of "SerialPortConf": its first field when the text has at
// least two non-empty fields, else the default rate.
int baudRateOf(const QString &serialPortConf)
{
    const QStringList fields = serialPortConf.split(QLatin1Char(','), Qt::SkipEmptyParts);
    return fields.size() >= 2 ? fields.first().toInt(nullptr, 10) : defaultBaudRate;
}

// Background: strips of 5 pixels along the top and bottom edges.
const int windowBackgroundStrip = 5;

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
    // What an export killed with an earlier run left: its part files in the
    // export folder and its record copies in the temporary folder.
    ExportFile::removeExportLeftovers(m_exportSettingInfo.stdEcgExport.exportPath);
    ExportFile::removeTemporaryLeftovers();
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
    m_datedSavePath = m_savePath + QLatin1Char('/')
                      + UxClock::currentDateTime().date().toString(QLatin1String(datedFolderFormat));
    UxAppPath::makeOwnerOnlyPath(m_datedSavePath); // patient data; a failure shows when the report database or a record is written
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
    const QDateTime now = UxClock::currentDateTime();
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
        if (QWidget *page = item->widget()) {
            // Hidden first: a page placed in this same turn would otherwise
            // still be shown (and laid out and painted) before it goes.
            page->hide();
            page->deleteLater();
        }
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

// The quick ECG: the first page after login and tool-bar code 5. An
// examination without registration: the patient row is inserted only when
// its first record is saved (addEcgFile), which then opens the next quick-ECG
// page, until the user leaves through the tool bar.
void Corvane::emergencySample()
{
    m_emergency = true;
    if (m_functionIndex == AcquisitionPage)
        return;
    const QString id = UxClock::currentDateTime().toString(QLatin1String(quickEcgIdFormat));
    const QString name = tr("快速心电图");
    const QStringList patientInfo = { id, name, QLatin1String(notGiven), QStringLiteral("-1"),
                                      QLatin1String(notGiven), QString(), QString(), QString(),
                                      QLatin1String(notGiven) };
    if (!m_ecgMgr)
        return;
    m_emergencyInfo = QStringList{ id,
                                   name,
                                   QLatin1String(quickEcgCategory),
                                   QLatin1String(quickEcgItem),
                                   getApplicationNo(),
                                   UxClock::currentDateTime().toString(QLatin1String(applicationTimeFormat)) };
    ecgSampleShow(patientInfo, EcgSample::StdMode, quickEcgLeadCount);
    if (m_ecgSample)
        m_ecgSample->setEmergency(true);
    m_ecgToolBar->updateToolBar(EcgToolBar::QuickEcgKind, m_ecgType);
}

// The application number of a quick ECG: a random UUID as 32 hexadecimal
// digits.
QString Corvane::getApplicationNo()
{
    const QString uuid = QUuid::createUuid().toString();
    UX_DIAG() << QStringLiteral("application uuid:") << uuid;
    QString number = uuid;
    number.remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('-'));
    UX_DIAG() << QStringLiteral("application number:") << number;
    return number;
}

EcgSample *Corvane::samplePage() const
{
    return m_functionIndex == AcquisitionPage ? m_ecgSample.data() : nullptr;
}

// An examination started from the report list.
void Corvane::ecgFileSample(const QStringList &patientInfo, int tid, int ecgType, int ecgLead)
{
    m_reportId = tid;
    if (ecgSampleShow(patientInfo, ecgType, ecgLead))
        m_ecgToolBar->updateToolBar(EcgToolBar::AcquisitionKind, m_ecgType);
}

// Tool-bar code 3: the examination of the patient selected on the report
// page. Only a registered patient who has not been examined yet is examined;
// the others are refused with a word. The indicator names the acquisition
// page as soon as it is shown, as on the other ways onto that page.
void Corvane::ecgSampleSelected()
{
    if (m_functionIndex == AcquisitionPage || !m_ecgMgr)
        return;
    QStringList patientInfo;
    int reportId = -1;
    int ecgType = 0;
    int leadCount = 12;
    int checkStatus = -1;
    if (!m_ecgMgr->getSelectedPatientInfo(patientInfo, reportId, ecgType, leadCount, checkStatus)) {
        warningMessageBox(tr("请选择要做心电图的患者信息！"));
        return;
    }
    if (checkStatus != 0) {
        warningMessageBox(tr("“%1”患者已做检查！").arg(patientInfo.value(0)));
        return;
    }
    // The saved record belongs to the selected row; a page that cannot open
    // leaves the row of the examination before.
    const int previousReportId = m_reportId;
    m_reportId = reportId;
    if (!ecgSampleShow(patientInfo, ecgType, leadCount)) {
        m_reportId = previousReportId;
        return;
    }
    m_emergency = false;
    m_ecgToolBar->updateToolBar(EcgToolBar::AcquisitionKind, m_ecgType);
}

// "回到采集界面" after a stored registration: the patient is examined at once,
// unless the edited row has been examined already.
void Corvane::registerSample(const QStringList &patientInfo, const QString &pid, int ecgType, int leadCount,
                             int checkStatus)
{
    if (checkStatus != 0) {
        warningMessageBox(tr("病人号“%1”已做过检查！").arg(pid) + QLatin1Char('\n'));
        return;
    }
    const QString action = bracketed(tr("报告管理"), tr("病人号") + tr("“") + pid + tr("”") + tr("心电检查"));
    if (!ecgSampleShow(patientInfo, ecgType, leadCount)) {
        UxLog4Qt::instance()->action(action, UxLog4Qt::Failed);
        return;
    }
    m_ecgToolBar->updateToolBar(EcgToolBar::AcquisitionKind, ecgType);
    UxLog4Qt::instance()->action(action, UxLog4Qt::Succeeded);
}

// Opens the acquisition page for a patient. False, and no page, for an
// examination type without an acquisition page, a lead count the settings
// have no layout for, or a device type the settings do not know.
bool Corvane::ecgSampleShow(const QStringList &patientInfo, int ecgType, int leadCount)
{
    // Pages are made in the widget that lays them out (hidden until they are
    // laid out): moving a built page into the styled window would style
    // every widget of it a second time.
    auto *page = new EcgSample(ui->verticalLayout_3->parentWidget());
    page->setWindowTitle(tr("心电采集"));
    page->setMainWidget(m_mainWidget);
    connect(page, &EcgSample::sigAddEcgFile, this, &Corvane::addEcgFile);
    connect(page, &EcgSample::sigEcgSampleStart, this, &Corvane::ecgSampleStart);
    connect(page, &EcgSample::sigEcgSampleStop, this, &Corvane::ecgSampleStop);
    QPointer<EcgSample> previous = m_ecgSample;
    m_ecgSample = page;
    bool ok = page->setSampleMode(ecgType);
    if (ok) {
        page->updateDbEcgDiagnosis();
        page->setEmergency(false);
        page->setPatientInfo(patientInfo);
        ok = ecgSampleConfig(leadCount, false);
    }
    if (!ok) {
        m_ecgSample = previous;
        delete page;
        return false;
    }
    m_ecgType = ecgType;
    if (m_functionIndex != NoPage)
        clearFunctionWidget();
    ui->verticalLayout_3->addWidget(page);
    m_functionIndex = AcquisitionPage;
    return true;
}

// Hands the settings to the acquisition page and (re)starts it. fromPage
// takes the lead count of the page that is shown (a settings change).
bool Corvane::ecgSampleConfig(int leadCount, bool fromPage)
{
    EcgSample *page = m_ecgSample.data();
    if (!page)
        return false;
    if (fromPage)
        leadCount = page->leadCount();
    const StdEcgExportSettingInfo &display = m_exportSettingInfo.stdEcgExport;
    int layout = 0;
    switch (leadCount) {
    case 6:
        layout = display.layout6;
        break;
    case 12:
        layout = display.layout12;
        break;
    case 15:
        layout = display.layout15;
        break;
    case 18:
        layout = display.layout18;
        break;
    default:
        return false;
    }
    page->setSoftwareInfo(QLatin1String(softwareVersion), QLatin1String(releaseDate));
    page->setReportText(m_exportSettingInfo.baseExport.institutionName);
    page->setSavePath(m_datedSavePath);
    page->setDisplayInfo(leadCount, display.speed, display.gain, layout);
    page->setStdEcgSettingInfo(leadCount, m_stdEcgSettingInfo);

    const SampleSettingInfo &device = m_sampleSettingInfo;
    if (device.deviceType < 0 || device.deviceType > lastDeviceType) {
        warningMessageBox(tr("设备类型异常！") + QStringLiteral(" -- ") + QString::number(device.deviceType));
        return false;
    }
    const int baud = baudRateOf(device.serialPortConf);
    switch (device.deviceType) {
    case SampleSettingInfo::DeviceOrvo:
        page->setOrvoNetDevice(device.netIp, device.netPort, orvoLinkType);
        break;
    case SampleSettingInfo::DeviceBox:
        page->setEcgDaqDevice(device.serialPort, baud, serialDataBits, serialStopBits, serialParity, serialFlowControl);
        break;
    case SampleSettingInfo::DeviceZel:
        page->setZelSeriesDevice(device.serialPort, baud, serialDataBits, serialStopBits, serialParity,
                                 serialFlowControl);
        break;
    case SampleSettingInfo::DeviceWifiBox:
        page->setWifiDaqDevice(device.netIp, device.netPort, wifiLinkType);
        break;
    case SampleSettingInfo::DeviceZelBox:
        page->setZelDaqDevice(device.serialPort, baud, serialDataBits, serialStopBits, serialParity, serialFlowControl);
        break;
    case SampleSettingInfo::DeviceBluetoothBox:
        page->setBluetoothDaqDevice(device.serialPort, baud, serialDataBits, serialStopBits, serialParity,
                                    serialFlowControl);
        break;
    }
    page->sampleInit();
    return true;
}

// The acquisition page saved a record (its full path): the record is
// attached to its report row, a quick ECG's row being inserted first.
// The automatic export starts in the next turn of the event loop and the
// page that follows (the next quick ECG or the report page) in the turn
// after it, so that the window is not held for the row, the export's start
// and the new page at once; the tool bar stays locked until then.
void Corvane::addEcgFile(int ecgType, const QString &fileName)
{
    Q_UNUSED(ecgType)
    if (!m_ecgMgr)
        return;
    const auto unlockToolBar = [this] {
        if (m_ecgToolBar)
            m_ecgToolBar->setEnabled(true);
    };
    if (m_emergency && !m_ecgMgr->addEmergencyPatient(m_reportId, m_emergencyInfo)) {
        // The record stays on disk without a row.
        unlockToolBar();
        warningMessageBox(tr("新增急诊患者信息失败！"));
        return;
    }
    if (!m_ecgMgr->updateEcgFile(fileName, m_reportId, m_emergency)) {
        unlockToolBar();
        UxLog4Qt::instance()->action(bracketed(tr("更新"), tr("心电报告")), UxLog4Qt::Failed);
        warningMessageBox(tr("新增心电报告失败！"));
        return;
    }
    // The patient id the row took, from inside the record: a quick ECG's is
    // the record's second, whatever name the record took in the folder
    // (a second taken by another record gives "<second>_2.zelecg").
    QString patientId;
    m_ecgMgr->getEcgFilePid(fileName, patientId);
    const auto pageAfter = [this, unlockToolBar, patientId, page = QPointer<EcgSample>(m_ecgSample),
                            started = m_recordingsStarted] {
        // A recording started on the page meanwhile keeps it, and the tool
        // bar locked.
        if (started != m_recordingsStarted)
            return;
        unlockToolBar();
        // Only from the page that saved the record, still shown, in a window
        // that is not closing.
        if (m_closing || !page || page != m_ecgSample || m_functionIndex != AcquisitionPage)
            return;
        showPageAfterRecord(patientId);
    };
    const bool autoExport = m_exportSettingInfo.baseExport.exportMode == BaseExportSettingInfo::ExportAuto;
    QMetaObject::invokeMethod(
        this,
        [this, autoExport, fileName, pageAfter] {
            // Not once the window is closing: its exports have been closed.
            if (autoExport && !m_closing)
                ecgFileExport(fileName, QString());
            QMetaObject::invokeMethod(this, pageAfter, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

// The page after a saved and attached record.
void Corvane::showPageAfterRecord(const QString &patientId)
{
    if (m_emergency) {
        // The next quick ECG page looks like the last one: the user is told
        // that the recording ended and where it went.
        m_emergency = false;
        m_functionIndex = QuickEcgFinished;
        emergencySample();
        resultMessageBox(true, tr("快速心电图“%1”已保存到报告列表。").arg(patientId));
    } else {
        ecgMgrShow();
    }
}

void Corvane::ecgToolBarFuction(int func)
{
    const bool leavesPage = func == EcgToolBar::ReportPageFunction || func == EcgToolBar::RegistrationFunction
                            || func == EcgToolBar::QuickEcgFunction || func == EcgToolBar::LogoutFunction;
    if (leavesPage && !mayLeaveReviewPage()) {
        m_ecgToolBar->updateToolBar(EcgToolBar::ReviewKind, m_ecgType);
        return;
    }
    switch (func) {
    case EcgToolBar::ReportPageFunction:
        ecgMgrShow();
        break;
    case EcgToolBar::RegistrationFunction:
        registrationShow();
        break;
    case EcgToolBar::ExaminationFunction:
        ecgSampleSelected();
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
    const LoginUserInfo info = EcgSession::instance()->getLoginUserInfo();
    m_userBrowse = new UserBrowse;
    m_userBrowse->setWindowTitle(title);
    m_userBrowse->setUserInfo(info);
    connect(m_userBrowse.data(), &UserBrowse::sigUpdateUserInfo, this, &Corvane::updateUserInfo);
    UxMainWidget *frame = UxMainWidget::openDialog(m_userBrowse, title, UxMainWidget::ModalDialogFrame,
                                                   userRecordMinimumSize, m_mainWidget);
    connect(m_userBrowse.data(), &UserBrowse::sigClose, frame, &QWidget::close);
}

// The system settings in their own frame over a mask; a save refreshes the
// main window's settings through settingUpdate.
void Corvane::ecgSettingShow()
{
    // The acquisition settings ask the Bluetooth card's version through the
    // acquisition page's query.
    SampleSetting::setVersionQuery([](QString &version, const QString &portName, int baudRate) {
        return EcgSample::getDaqVersion(version, portName, baudRate, serialDataBits, serialStopBits, serialParity,
                                        serialFlowControl);
    });
    EcgSetting *setting = EcgSetting::openInFrame(m_mainWidget, QLatin1String(buildNumber),
                                                  QLatin1String(softwareVersion), QLatin1String(releaseDate));
    connect(setting, &EcgSetting::sigSettingUpdate, this, &Corvane::settingUpdate);
}

void Corvane::updateUserInfo(const QMap<QString, QString> &userInfo)
{
    const bool ok = updateLoginUserInfo(userInfo);
    UxLog4Qt::instance()->action(bracketed(tr("更新"), tr("用户信息")), ok ? UxLog4Qt::Succeeded : UxLog4Qt::Failed);
    resultMessageBox(ok, ok ? tr("【更新】用户信息完成！") : tr("【更新】用户信息失败！"));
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
    // A shown acquisition page restarts with the new settings.
    if (samplePage())
        ecgSampleConfig(0, true);
    // The settings window has stored them before it signals.
    UxLog4Qt::instance()->action(bracketed(tr("更新"), tr("系统设置")), UxLog4Qt::Succeeded);
}

void Corvane::ecgLogout()
{
    if (!confirmMessageBox(QStringLiteral("\n   ") + tr("您确定注销？") + QStringLiteral("\n\n")))
        return;
    UxLog4Qt::instance()->action(tr("【注销】Meridel Veltrin"), UxLog4Qt::Succeeded);
    m_closing = true;
    closeExportDialogs();
    emit sigLogout();
    close();
}

void Corvane::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    if (!mayLeaveReviewPage()
        || !confirmMessageBox(QStringLiteral("\n   ") + tr("您确定退出？") + QStringLiteral("\n\n"))) {
        event->ignore();
        return;
    }
    UxLog4Qt::instance()->action(tr("【退出】Meridel Veltrin"), UxLog4Qt::Succeeded);
    m_closing = true;
    closeExportDialogs();
    emit sigClose();
    event->accept();
}

void Corvane::ecgFileRetrieve(bool able)
{
    setEnabled(!able);
}

void Corvane::ecgSampleStart()
{
    ++m_recordingsStarted;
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
    return UxHintWindow::instance()->messageBox(QString(), windowTitle(), text, UxMessageBox::Question,
                                                UxMessageBox::Ok | UxMessageBox::Cancel) == 1;
}

void Corvane::warningMessageBox(const QString &text)
{
    UxHintWindow::instance()->messageBox(QString(), windowTitle(), text, UxMessageBox::Warning, UxMessageBox::Ok);
}

// The end of an action: a success is information, a failure a warning.
void Corvane::resultMessageBox(bool ok, const QString &text)
{
    UxHintWindow::instance()->messageBox(QString(), windowTitle(), text,
                                         ok ? UxMessageBox::Information : UxMessageBox::Warning, UxMessageBox::Ok);
}

void Corvane::updateBackground()
{
    // The report page's search field ends below the end of the tool bar's
    // left button group.
    if (m_ecgMgr && m_ecgToolBar)
        m_ecgMgr->setSearchWidth(m_ecgToolBar->functionWidth());
    UxPlot::setPageBackground(this, UxPlot::TopBottomEdges, windowBackgroundStrip);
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

// The comparison page replaces the current page only when both records can
// be compared; otherwise the comparison told the user why and the page stays.
// The main window keeps no pointer to it: it goes when another page comes.
void Corvane::ecgFileCompare(const QString &firstName, const QString &secondName, const QString &)
{
    auto *compare = new EcgCompare;
    const bool shown = compare->exec(firstName, secondName);
    if (m_ecgMgr)
        m_ecgMgr->logCompare(firstName, secondName, shown ? UxLog4Qt::Succeeded : UxLog4Qt::Failed);
    if (!shown) {
        compare->deleteLater();
        return;
    }
    compare->setWindowTitle(tr("心电报告对比"));
    if (m_functionIndex != NoPage)
        clearFunctionWidget();
    ui->verticalLayout_3->addWidget(compare);
    compare->show();
    m_ecgBrowse = nullptr;
    m_functionIndex = ReviewPage;
    m_ecgToolBar->updateToolBar(EcgToolBar::ComparisonKind, m_ecgType);
}

// ---------------------------------------------------------------- stored reports

// Opens the review page for the record in the function area. mode is the
// report's examination status (3 gives the read-only page). False, and the
// current page stays, when the review page cannot show the record.
bool Corvane::ecgDiagnose(const QString &path, int mode, const QString &diagnoseInfo)
{
    UX_DIAG() << QStringLiteral("ecgDiagnose ") << path << ' ' << mode << ' ' << diagnoseInfo;
    auto *browse = new EcgBrowse(ui->verticalLayout_3->parentWidget());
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

// Asked before the review page gives way: a report with edits that are not
// stored yet is saved, dropped or kept on screen, as the user answers. True
// when the page may go; a save that fails keeps the page.
bool Corvane::mayLeaveReviewPage()
{
    if (m_functionIndex != ReviewPage || !m_ecgBrowse || !m_ecgBrowse->hasUnsavedEdits())
        return true;
    const QString text = QStringLiteral("\n   ") + tr("心电报告已修改，是否保存？") + QStringLiteral("\n\n");
    const int answer = UxHintWindow::instance()->messageBox(
        QString(), windowTitle(), text, UxMessageBox::Question,
        UxMessageBox::Ok | UxMessageBox::Cancel | UxMessageBox::Discard);
    if (answer == UxMessageBox::Discarded)
        return true;
    if (answer != UxMessageBox::Accepted)
        return false;
    m_ecgBrowse->saveReport(); // the outcome is shown and logged by ecgDiagnosisSave
    return m_ecgBrowse && !m_ecgBrowse->hasUnsavedEdits();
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
        warningMessageBox(tr("“%1”患者未做检查！").arg(pid));
        return;
    }
    if (!ecgDiagnose(path, checkStatus, selected == 0 ? diagnoseInfo : QString()))
        return;
    // A report without a diagnosis yet shows the patient as the list has it
    // now, as from the list (its registered height and weight included).
    QStringList patientInfo;
    int id = 0;
    int category = 0;
    int leads = 0;
    int status = 0;
    if (selected != 0 && m_ecgBrowse && m_ecgMgr->getSelectedPatientInfo(patientInfo, id, category, leads, status))
        m_ecgBrowse->updatePatientInfo(patientInfo);
    m_ecgToolBar->updateToolBar(EcgToolBar::ReviewKind, m_ecgType);
}

void Corvane::ecgFileBrowse(const QString &fileName, int checkStatus, const QString &diagnoseInfo,
                            const QStringList &patientInfo)
{
    UX_DIAG() << QStringLiteral("ecgFileBrowse ") << diagnoseInfo << ' ' << patientInfo.join(QLatin1Char(','));
    const bool shown = ecgDiagnose(fileName, checkStatus, diagnoseInfo);
    m_ecgMgr->logReportAction(EcgMgr::BrowseAction, fileName, shown ? UxLog4Qt::Succeeded : UxLog4Qt::Failed);
    if (!shown)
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
    // Whole sentences: a joined verb and outcome cannot follow each language's word order.
    if (review)
        resultMessageBox(ok, ok ? tr("心电报告审核完成！") : tr("心电报告审核失败！"));
    else
        resultMessageBox(ok, ok ? tr("心电报告诊断完成！") : tr("心电报告诊断失败！"));
    if (ok && m_ecgBrowse)
        m_ecgBrowse->updateDiagnoseInfo(diagnoseInfo);
    QString pid;
    m_ecgMgr->getEcgFilePid(fileName, pid);
    UxLog4Qt::instance()->action(bracketed(review ? tr("报告审核") : tr("报告诊断"), tr("心电报告")) + tr("“") + pid
                                     + tr("”") + (review ? tr("审核", "operation log") : tr("诊断", "operation log")),
                                 ok ? UxLog4Qt::Succeeded : UxLog4Qt::Failed);
}

// Analyses 10 s of the stored record from startMs again. The review page
// shows the new values; nothing is stored until the user saves. A record
// that cannot be read or is too short is reported as a failure and the page
// keeps what it shows.
void Corvane::ecgReportReanalysis(const QString &fileName, int startMs, const QString &diagnoseInfo, int ecgType)
{
    QString reanalysisInfo;
    const bool ok = EcgSample::ecgAgainDiagnosis(fileName, startMs, ecgType, reanalysisInfo);
    UX_DIAG() << QStringLiteral("ecgReportReanalysis ") << reanalysisInfo;
    if (!m_ecgBrowse)
        return;
    resultMessageBox(ok, ok ? tr("心电报告重新分析完成！") : tr("心电报告重新分析失败！"));
    if (ok)
        m_ecgBrowse->updateReanalysisInfo(reanalysisInfo, diagnoseInfo);
    QString pid;
    if (m_ecgMgr)
        m_ecgMgr->getEcgFilePid(fileName, pid);
    UxLog4Qt::instance()->action(bracketed(tr("报告重新分析"), tr("心电报告")) + tr("“") + pid + tr("”")
                                     + tr("重新分析"),
                                 ok ? UxLog4Qt::Succeeded : UxLog4Qt::Failed);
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
// overlay deletes itself when the print program reports or times out. The
// operation log learns the end: finished, cancelled in the print program, or
// failed (not started, or no final status in time).
void Corvane::ecgPrintRequest(const QString &fileName, const QString &diagnoseInfo, bool preview)
{
    const QString printInfo = ExportSettingText::getPrintInfo(m_exportSettingInfo, preview);
    const int action = preview ? EcgMgr::PrintPreviewAction : EcgMgr::PrintAction;
    auto log = [this, fileName, action](UxLog4Qt::Outcome outcome) {
        if (m_ecgMgr)
            m_ecgMgr->logReportAction(action, fileName, outcome);
    };
    auto *api = new EcgPrintApi;
    api->setMainWidget(m_mainWidget);
    connect(api, &EcgPrintApi::sigPrintTimeout, this, &Corvane::printTimeout, Qt::UniqueConnection);
    // Status 4, or a print program that ended without a status.
    connect(api, &EcgPrintApi::sigPrintFailed, this, &Corvane::printTimeout, Qt::UniqueConnection);
    connect(api, &EcgPrintApi::sigPrintFailed, this, [log] { log(UxLog4Qt::Failed); });
    connect(api, &EcgPrintApi::sigPrintTimeout, this, [log] { log(UxLog4Qt::Failed); });
    connect(api, &EcgPrintApi::sigPrintEnded, this, [log](int status) {
        log(status == EcgPrintRequest::Finished ? UxLog4Qt::Succeeded : UxLog4Qt::Cancelled);
    });
    if (!api->print(fileName, printInfo, diagnoseInfo, preview, !preview)) {
        // A missing print program is no printer fault: the box and the log
        // say what is missing, and where it was looked for.
        const bool missing = api->failure() == EcgPrintApi::ProgramMissing;
        if (missing)
            UxLog4Qt::instance()->error(api->failureMessage());
        log(UxLog4Qt::Failed);
        warningMessageBox(missing ? api->failureMessage() : tr("打印异常，请检查打印机！"));
        return;
    }
    api->maskShow();
}

void Corvane::printTimeout()
{
    warningMessageBox(tr("打印异常，请检查打印机！"));
}

// Exports one stored report in the formats of the export settings: the
// dialog runs it on its worker and closes itself at the end, after one
// warning naming any file that was not written. The operation log learns the
// end: every file written, cancelled, or failed (refused, or a file missing).
void Corvane::ecgFileExport(const QString &fileName, const QString &diagnoseInfo)
{
    const QString exportInfo = ExportSettingText::getExportInfo(m_exportSettingInfo, true);
    auto *dialog = new EcgExport;
    m_exportDialogs.removeAll(QPointer<EcgExport>());
    m_exportDialogs.append(dialog);
    UxQtCommon::moveToCenter(dialog, window());
    dialog->show();
    if (!dialog->exec(fileName, exportInfo, diagnoseInfo)) {
        if (m_ecgMgr)
            m_ecgMgr->logReportAction(EcgMgr::ExportAction, fileName, UxLog4Qt::Failed);
        warningMessageBox(exportFailureText());
        dialog->close();
        return;
    }
    QPointer<EcgMgr> mgr = m_ecgMgr;
    connect(dialog, &EcgExport::sigEcgExportFinished, this, [dialog, mgr, fileName] {
        UxLog4Qt::Outcome outcome = UxLog4Qt::Succeeded;
        if (!dialog->failureLines().isEmpty())
            outcome = UxLog4Qt::Failed;
        else if (dialog->isCancelled())
            outcome = UxLog4Qt::Cancelled;
        if (mgr)
            mgr->logReportAction(EcgMgr::ExportAction, fileName, outcome);
    });
}

void Corvane::closeExportDialogs()
{
    for (const QPointer<EcgExport> &dialog : qAsConst(m_exportDialogs)) {
        if (dialog)
            dialog->cancelAndClose();
    }
    m_exportDialogs.clear();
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
    m_registrationCheckStatus = checkStatus;
    m_functionIndex = RegistrationPage;
    m_emergency = false;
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
    if (!m_ecgMgr)
        return;
    const bool newPatient = m_registrationTid < 0;
    if (!m_ecgMgr->savePatientInfo(id, patientInfo, examinationCategory, leadCount, registerInfo)) {
        if (newPatient) {
            UxLog4Qt::instance()->action(bracketed(tr("新增"), tr("患者信息")), UxLog4Qt::Failed);
        } else {
            UxRegistrationText::FlatFields fields;
            fields.parse(registerInfo);
            m_ecgMgr->logPatientEdit(fields.text("Pid"), UxLog4Qt::Failed);
        }
        warningMessageBox(tr("新增患者信息失败！"));
        return;
    }
    if (newPatient)
        UxLog4Qt::instance()->action(bracketed(tr("新增"), tr("患者信息")) + tr("“") + patientInfo.value(0) + tr("”"),
                                     UxLog4Qt::Succeeded);
    else
        m_ecgMgr->logPatientEdit(patientInfo.value(0), UxLog4Qt::Succeeded);
    m_registrationBackIndex = backIndex;
    m_reportId = id;
    const int checkStatus = m_registrationCheckStatus;
    // An examined record carries the patient data: it follows the edit.
    if (checkStatus == 1 && !m_ecgMgr->updatePatientInfo(id))
        UX_DIAG() << QStringLiteral("patient data not written into the record of report") << id;
    // The page is reset for the next patient, which is a new one.
    m_registrationTid = -1;
    m_registrationCheckStatus = 0;
    switch (backIndex) {
    case EcgRegistration::BackToReportPage:
        ecgMgrShow();
        break;
    case EcgRegistration::BackToAcquisition:
        registerSample(patientInfo, patientInfo.value(0), examinationCategory, leadCount, checkStatus);
        break;
    default:
        break;
    }
}
