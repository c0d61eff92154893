#include "ecgstdsample.h"
#include "ui_ecgstdsample.h"

#include "ecgdatacollect.h"
#include "ecgdevicekind.h"
#include "ecgfilter.h"
#include "ecgfiltersetting.h"
#include "ecgleadhint.h"
#include "ecgpersonalconfig.h"
#include "ecgstdfile.h"
#include "ecgstdsamplewidget.h"
#include "uxapppath.h"
#include "uxclock.h"
#include "uxcombobox.h"
#include "uxdiag.h"
#include "uxhintwindow.h"
#include "uxlog4qt.h"
#include "uxmainwidget.h"
#include "uxmaskwidget.h"
#include "uxmessagebox.h"
#include "uxplot.h"
#include "uxshadowunderlay.h"
#include "uxqtcommon.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStackedLayout>
#include <QStorageInfo>
#include <QToolButton>
#include <QVariantMap>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// Single-shot delays of the start-up, ms.
const int kFirstInitDelayMs = 50;
const int kModuleInitDelayMs = 100;
const int kTimerPeriodMs = 1000;

// The speed and gain indexes of the display controls; the gain box never
// offers the first gain (1.25 mm/mV), so its position p is the gain index
// p + 1, and the index after the table is the automatic gain.
const int kSpeedIndexLast = PaperSpeedCount - 1;
const int kSpeedIndexDefault = Speed25;
const int kGainIndexLast = DisplayGainCount;
const int kGainIndexDefault = Gain10;
const int kGainPositionAuto = 5;     // "自动" in the gain box
const int kGainPosition2p5 = 0;      // 2.5 mm/mV in the gain box

// The file whose existence tells the Bluetooth card's driver that 2.5 mm/mV is shown.
const char *const kGainMarkerFile = "gain_2.5mv";

const int kComboRowHeight = 24;

// Patient label limits, characters.
const int kIdMaxLength = 24;
const int kIdKeep = 10;
const int kNameMaxLength = 32;
const int kNameKeep = 14;

const char *const kHeartIcon = ":/uxcustom/images/stdecg/heart.png";
const char *const kHeartNoneIcon = ":/uxcustom/images/stdecg/heart_none.png";
const char *const kConnectIcon = ":/uxcustom/images/stdecg/connect.png";
const char *const kConnectFailIcon = ":/uxcustom/images/stdecg/connect_fail.png";

const char *const kConnectedColour = "#24c58a";
const char *const kFailedColour = "#ff0000";
const char *const kSlowColour = "#24bbc5";
const char *const kFastColour = "#ea3b3b";
const char *const kNormalColour = "#24c58a";
const char *const kUnknownColour = "#8c8c8c";
const char *const kWaitColour = "#d98200";     // the recording waits for the filters

// The heart icon's phase, shared by every screen of the process.
bool s_heartBeatPhase = true;

EcgStdSample::StorageQuery s_storageQuery;

// Per-kind device texts, index = kind (0 unused). Translated in the page's context.
struct DeviceTexts
{
    const char *startFailure;
    const char *shortText;
    const char *header;
    const char *cause1;
    const char *cause2;
};

const DeviceTexts kDeviceTexts[kEcgDeviceKindLast + 1] = {
    { nullptr, nullptr, nullptr, nullptr, nullptr },
    { QT_TRANSLATE_NOOP("EcgStdSample", "连接Orvo设备失败！"),
      QT_TRANSLATE_NOOP("EcgStdSample", "接收Orvo设备心电数据异常！"),
      QT_TRANSLATE_NOOP("EcgStdSample", "接收Orvo设备心电数据异常，常见原因: "),
      QT_TRANSLATE_NOOP("EcgStdSample", "Orvo设备发送心电数据服务异常"),
      QT_TRANSLATE_NOOP("EcgStdSample", "网络异常") },
    { QT_TRANSLATE_NOOP("EcgStdSample", "连接采集盒失败！"),
      QT_TRANSLATE_NOOP("EcgStdSample", "接收采集盒数据异常！"),
      QT_TRANSLATE_NOOP("EcgStdSample", "接收采集盒数据异常，常见原因: "),
      QT_TRANSLATE_NOOP("EcgStdSample", "采集盒工作异常"),
      QT_TRANSLATE_NOOP("EcgStdSample", "通信异常") },
    { QT_TRANSLATE_NOOP("EcgStdSample", "连接ZEL系列设备失败！"),
      QT_TRANSLATE_NOOP("EcgStdSample", "接收ZEL系列设备数据异常！"),
      QT_TRANSLATE_NOOP("EcgStdSample", "接收ZEL系列设备数据异常，常见原因: "),
      QT_TRANSLATE_NOOP("EcgStdSample", "ZEL系列设备工作异常"),
      QT_TRANSLATE_NOOP("EcgStdSample", "通信异常") },
    { QT_TRANSLATE_NOOP("EcgStdSample", "连接WIFI采集盒失败！"),
      QT_TRANSLATE_NOOP("EcgStdSample", "接收WIFI采集盒数据异常！"),
      QT_TRANSLATE_NOOP("EcgStdSample", "接收WIFI采集盒数据异常，常见原因: "),
      QT_TRANSLATE_NOOP("EcgStdSample", "WIFI采集盒工作异常"),
      QT_TRANSLATE_NOOP("EcgStdSample", "网络异常") },
    { QT_TRANSLATE_NOOP("EcgStdSample", "连接ZEL采集盒失败！"),
      QT_TRANSLATE_NOOP("EcgStdSample", "接收ZEL采集盒数据异常！"),
      QT_TRANSLATE_NOOP("EcgStdSample", "接收ZEL采集盒数据异常，常见原因: "),
      QT_TRANSLATE_NOOP("EcgStdSample", "ZEL采集盒工作异常"),
      QT_TRANSLATE_NOOP("EcgStdSample", "通信异常") },
    { QT_TRANSLATE_NOOP("EcgStdSample", "连接蓝牙采集盒失败！"),
      QT_TRANSLATE_NOOP("EcgStdSample", "接收蓝牙采集盒数据异常！"),
      QT_TRANSLATE_NOOP("EcgStdSample", "接收蓝牙采集盒数据异常，常见原因: "),
      QT_TRANSLATE_NOOP("EcgStdSample", "蓝牙采集盒工作异常"),
      QT_TRANSLATE_NOOP("EcgStdSample", "通信异常") },
};

QString deviceText(int kind, const char *DeviceTexts::*field)
{
    if (!isEcgDeviceKind(kind))
        return QString();
    return QCoreApplication::translate("EcgStdSample", kDeviceTexts[kind].*field);
}

// "<html><b><font color='c'>text</font></b></html>"
QString boldColoured(const QString &colour, const QString &text)
{
    return QStringLiteral("<html><b><font color='%1'>").arg(colour) + text + QStringLiteral("</font></b></html>");
}

// A byte count with three decimals and its unit: GB above 1024^3 bytes, MB
// above 1024^2, KB otherwise.
QString sizeText(qint64 bytes)
{
    const double kb = 1024.0;
    if (bytes > qint64(kb * kb * kb))
        return QString::number(bytes / (kb * kb * kb), 'f', 3) + QStringLiteral("GB");
    if (bytes > qint64(kb * kb))
        return QString::number(bytes / (kb * kb), 'f', 3) + QStringLiteral("MB");
    return QString::number(bytes / kb, 'f', 3) + QStringLiteral("KB");
}

// The volume of dir, queried at its nearest existing ancestor: the day folder
// of a new day does not exist before its first record is saved.
bool platformStorageQuery(const QString &dir, qint64 *available, qint64 *total)
{
    QFileInfo info(QDir::cleanPath(QDir(dir).absolutePath()));
    while (!info.exists()) {
        const QString parent = info.absolutePath();
        if (parent == info.absoluteFilePath())
            return false;
        info.setFile(parent);
    }
    QStorageInfo storage(info.absoluteFilePath());
    if (!storage.isValid() || !storage.isReady())
        return false;
    *available = storage.bytesAvailable();
    *total = storage.bytesTotal();
    return true;
}

QString middleShortened(const QString &text, int maxLength, int keep)
{
    if (text.size() <= maxLength)
        return text;
    return text.left(keep) + QStringLiteral("…") + text.right(keep);
}

} // namespace

EcgStdSample::EcgStdSample(QWidget *parent)
    : QWidget(parent), ui(new Ui::EcgStdSample), m_mainWidget(this)
{
    ui->setupUi(this);
    m_netConfig.ip.clear();
    readSetting();
    initUi();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_reconnectTimer.setInterval(qMax(1, UxClock::delay(UxClock::DeviceReconnect)));
    connect(&m_reconnectTimer, &QTimer::timeout, this, &EcgStdSample::reconnectDevice);
}

EcgStdSample::~EcgStdSample()
{
    UX_DIAG() << "~EcgStdSample";
    m_heartRateTimer.stop();
    m_leadStatusTimer.stop();
    m_reconnectTimer.stop();
    // A page closed in the middle of a recording leaves no unfinished record behind.
    EcgStdFile *writer = EcgStdFile::instance();
    if (writer->isSaving()) {
        writer->stopSave();
        writer->ecgDataSave(nullptr, 0);
    }
    delete ui;
}

// ---------------------------------------------------------------------------
// Facade setters

void EcgStdSample::setMainWidget(QWidget *widget)
{
    m_mainWidget = widget ? widget : this;
}

void EcgStdSample::setEmergency(bool emergency)
{
    m_emergency = emergency;
}

void EcgStdSample::setReportText(const QString &text)
{
    m_reportText = text;
}

void EcgStdSample::setSavePath(const QString &path)
{
    m_savePath = path;
}

void EcgStdSample::setDisplayInfo(float paperSpeed, float gain, const QString &layout)
{
    m_paperSpeed = paperSpeed;
    m_gain = gain;
    m_layout = layout;
}

void EcgStdSample::setDeviceName(const QString &name)
{
    m_deviceName = name;
}

void EcgStdSample::setOrvoNetDevice(const QString &ip, int port, int type)
{
    m_deviceKind = KindOrvoNet;
    m_netConfig.type = type;
    m_netConfig.ip = ip;
    m_netConfig.port = port;
}

void EcgStdSample::setWifiDaqDevice(const QString &ip, int port, int type)
{
    m_deviceKind = KindWifiDaq;
    m_netConfig.type = type;
    m_netConfig.ip = ip;
    m_netConfig.port = port;
}

#define ECG_SERIAL_DEVICE_SETTER(function, kind)                                                        \
    void EcgStdSample::function(const QString &port, int baudRate, int dataBits, int stopBits, int parity, \
                                int flowControl)                                                       \
    {                                                                                                  \
        m_deviceKind = kind;                                                                           \
        m_serialConfig = SerialApiConfig::of(port, baudRate, dataBits, stopBits, parity, flowControl);  \
    }

ECG_SERIAL_DEVICE_SETTER(setEcgDaqDevice, KindEcgDaq)
ECG_SERIAL_DEVICE_SETTER(setZelSeriesDevice, KindZelSeries)
ECG_SERIAL_DEVICE_SETTER(setZelDaqDevice, KindZelDaq)
ECG_SERIAL_DEVICE_SETTER(setBluetoothDaqDevice, KindBluetoothDaq)

#undef ECG_SERIAL_DEVICE_SETTER

void EcgStdSample::setPatientInfo(const EcgSamplePatientInfo &info)
{
    EcgStdFile::instance()->setPatientInfo(info.id, info.name, info.gender, info.age, info.ageUnit,
                                           info.birthday, info.department, info.bedNumber, info.race,
                                           info.height, info.weight);
    m_patientId = info.id;
    m_patientName = info.name;
    updatePatientLabel();
}

void EcgStdSample::setStdEcgSettingInfo(int leadCount, const StdEcgSettingInfo &info)
{
    m_leadMode = leadCount;
    m_stdEcgSetting = info;
    updateLayoutIndex();
    fillLayoutCombo();
    updateTotalTimeLabel();
    updateLeadHintImage();
}

void EcgStdSample::filterSettings(int *frequency, int *baseline, int *myoelectricity) const
{
    *frequency = m_frequency;
    *baseline = m_baseline;
    *myoelectricity = m_myoelectricity;
}

// ---------------------------------------------------------------------------
// Start-up and recording

void EcgStdSample::sampleInit()
{
    // A start (or a restart with new settings) begins with the device as
    // chosen now: no reconnecting to the previous one.
    stopReconnect();
    m_dataErrorPending = false;
    m_recordingLost = false;
    // Opening the Wi-Fi box's port says nothing about the box: it counts as
    // connected once its records arrive, after the user's "连接".
    m_boxAwaited = m_deviceKind == KindWifiDaq;
    updateConnectStatus(QString());
    // The rate on show is the previous signal's: the device opened again (or
    // another one) starts its rate afresh, so "--" until it has one.
    showHeartRate(0);
    // The extra button follows the device chosen now, also on a page that
    // is already shown.
    updatePreSampleButton();
    if (m_initialised) {
        ecgSampleInit();
        return;
    }
    m_initialised = true;
    QTimer::singleShot(kFirstInitDelayMs, this, &EcgStdSample::ecgSampleInit);
    m_heartRateTimer.setInterval(kTimerPeriodMs);
    m_leadStatusTimer.setInterval(kTimerPeriodMs);
    connect(&m_heartRateTimer, &QTimer::timeout, this, &EcgStdSample::heartRateDisplay);
    connect(&m_leadStatusTimer, &QTimer::timeout, this, &EcgStdSample::leadStatusCheck);
}

void EcgStdSample::ecgSampleInit()
{
    sweepSetup();
    m_heartRateTimer.start();
    m_leadStatusTimer.start();
    QTimer::singleShot(kModuleInitDelayMs, this, &EcgStdSample::ecgSampleModuleInit);
}

void EcgStdSample::ecgSampleModuleInit()
{
    const LeadSettingInfo *lead = leadSetting();
    const LeadSettingInfo defaults;
    if (!lead)
        lead = &defaults;

    EcgStdFile *writer = EcgStdFile::instance();
    writer->setEcgSettingInfo(m_savePath, m_leadMode, m_stdEcgSetting.sampleTime, lead->leadSystem,
                              m_stdEcgSetting.paceSwitch, m_stdEcgSetting.diagnosisSwitch,
                              m_stdEcgSetting.minnesotaSwitch);
    writer->setEcgBrowseInfo(m_paperSpeed, m_gain, m_gain, m_layout, lead->singleRhythm, lead->threeRhythm);
    writer->setEcgFilterInfo(m_frequency, m_baseline, m_myoelectricity);
    connect(writer, &EcgStdFile::sigSaveFileTimeHint, this, &EcgStdSample::ecgFileSaveHint, Qt::UniqueConnection);
    connect(writer, &EcgStdFile::sigFilterWait, this, &EcgStdSample::ecgFileFilterWait, Qt::UniqueConnection);
    connect(writer, &EcgStdFile::sigSaveFileFinished, this, &EcgStdSample::ecgFileSaveFinished,
            Qt::UniqueConnection);
    connect(writer, &EcgStdFile::sigSaveFileFailed, this, &EcgStdSample::ecgFileSaveFailed, Qt::UniqueConnection);

    ecgFilterInit();

    EcgDataCollect *collect = EcgDataCollect::instance();
    collect->release();
    connect(collect, &EcgDataCollect::sigReadDataError, this, &EcgStdSample::ecgSampleReadDataError,
            Qt::UniqueConnection);
    connect(collect, &EcgDataCollect::sigReadDataTimeout, this, &EcgStdSample::ecgSampleReadDataTimeout,
            Qt::UniqueConnection);
    connect(collect, &EcgDataCollect::sigDataLoss, this, &EcgStdSample::ecgSampleDataLoss, Qt::UniqueConnection);
    if (openDevice()) {
        m_connectMark = ui->page_wave->deviceRecordCount();
        return;
    }

    QString failure = startFailureText(m_deviceKind);
    if (failure.isEmpty())
        failure = tr("未选择采集设备！");
    else
        logAction(tr("连接%1").arg(m_deviceName), UxLog4Qt::Failed);
    // A port another program holds is named: no retry frees it by itself.
    if (const int port = collect->portInUse())
        failure += QStringLiteral("<br>") + tr("本机端口%1已被其他程序占用，设备无法启动。").arg(port);
    QString description;
    connectionInfo(description);
    QString text = QStringLiteral("<html>") + failure + QStringLiteral("<br><br>") + description;
    text += QStringLiteral("</html>");
    updateConnectStatus(failure);
    // A device that is plugged in (or switched on) later is found without
    // leaving the page.
    if (collect->driver(m_deviceKind))
        startReconnect();
    warning(text);
}

bool EcgStdSample::openDevice()
{
    EcgDataCollect *collect = EcgDataCollect::instance();
    collect->setOwner(this);
    collect->setReadEnabled(true);
    collect->cleanData();
    collect->setNetConfig(m_netConfig);
    collect->setSerialConfig(m_serialConfig);
    return collect->init(m_deviceKind);
}

int EcgStdSample::ecgFilterInit()
{
    int mains = 0;
    int baseline = 0;
    int myoelectric = 0;
    mapFilterSettings(m_frequency, m_baseline, m_myoelectricity, &mains, &baseline, &myoelectric);
    for (qint16 lead = 0; lead < 14; ++lead)
        EcgFilter::clearLead(lead);
    UX_DIAG() << "心电滤波初始化！-- " << mains << " " << baseline << " " << myoelectric;
    return EcgFilter::init(qint16(mains), qint16(baseline), qint16(myoelectric));
}

void EcgStdSample::mapFilterSettings(int frequency, int baseline, int myoelectricity, int *mains,
                                     int *baselineValue, int *myoelectricValue)
{
    *mains = 50;
    *baselineValue = 600;
    *myoelectricValue = 25;
    if (frequency == 0 || frequency == 50 || frequency == 60)
        *mains = frequency;
    static const int baselineSettings[] = { 0, 1, 5, 30, 60 };
    static const int baselineValues[] = { 0, 10, 50, 300, 600 };
    for (int i = 0; i < 5; ++i) {
        if (baseline == baselineSettings[i])
            *baselineValue = baselineValues[i];
    }
    static const int myoelectricSettings[] = { 0, 25, 35, 45, 75, 100, 150, 250, 350 };
    for (int setting : myoelectricSettings) {
        if (myoelectricity == setting)
            *myoelectricValue = setting;
    }
}

void EcgStdSample::updateFilterInfo(int frequency, int baseline, int myoelectricity)
{
    m_frequency = frequency;
    m_baseline = baseline;
    m_myoelectricity = myoelectricity;
    EcgStdFile::instance()->setEcgFilterInfo(frequency, baseline, myoelectricity);
    ecgFilterInit();
    const bool saved = saveSetting();
    if (!saved)
        warning(tr("采集界面设置保存失败！"));
    logAction(tr("修改滤波设置"), saved ? UxLog4Qt::Succeeded : UxLog4Qt::Failed);
}

void EcgStdSample::preSample()
{
    // It starts the device and the filters afresh: a running recording
    // would start over without a word. The button is not offered meanwhile.
    if (EcgStdFile::instance()->isSaving()) {
        UX_DIAG() << "recording: no pre-sample";
        return;
    }
    EcgDataCollect *collect = EcgDataCollect::instance();
    if (m_deviceKind == KindZelSeries) {
        m_preSampling = true;
        ui->ptbtn_pre_sample->setEnabled(false);
        UX_DIAG() << "ZEL系列心电图机预采集开始，请等待……";
        collect->release();
        // A new stream: the filters start afresh (see reconnectDevice).
        ecgFilterInit();
        collect->init(KindZelSeries);
        QTimer::singleShot(UxClock::delay(UxClock::ZelSeriesPreSample), this, &EcgStdSample::preSampleFinished);
    } else if (m_deviceKind == KindWifiDaq) {
        m_preSampling = true;
        ui->ptbtn_pre_sample->setEnabled(false);
        UX_DIAG() << "WIFI采集盒连接开始，请等待……";
        // The box has answered when records come after this request.
        m_connectMark = ui->page_wave->deviceRecordCount();
        collect->daqConnect();
        QTimer::singleShot(UxClock::delay(UxClock::WifiDaqPreSample), this, &EcgStdSample::preSampleFinished);
    }
}

void EcgStdSample::preSampleFinished()
{
    m_preSampling = false;
    // A recording started during the wait keeps the button off until it ends.
    ui->ptbtn_pre_sample->setEnabled(!EcgStdFile::instance()->isSaving());
    if (m_deviceKind == KindZelSeries) {
        const QString text = tr("ZEL系列心电图机预采样完成");
        UX_DIAG() << text;
        logAction(text, UxLog4Qt::Succeeded);
    } else if (m_deviceKind == KindWifiDaq) {
        // Answered: records have come since the request.
        if (ui->page_wave->deviceRecordCount() > m_connectMark) {
            m_boxAwaited = false;
            if (!m_dataErrorPending)
                updateConnectStatus(QString());
            const QString text = tr("WIFI采集盒连接完成");
            UX_DIAG() << text;
            logAction(text, UxLog4Qt::Succeeded);
            return;
        }
        // No record within the wait: the request went nowhere, or the box
        // refused it. Said as a failed start; records that still come turn
        // the status green (heartRateDisplay).
        UX_DIAG() << "WIFI采集盒未应答";
        logAction(tr("连接WIFI采集盒"), UxLog4Qt::Failed);
        const QString failure = startFailureText(m_deviceKind);
        QString description;
        connectionInfo(description);
        updateConnectStatus(failure);
        warning(QStringLiteral("<html>") + failure + QStringLiteral("<br><br>") + description + QStringLiteral("</html>"));
    }
}

void EcgStdSample::checkBoxAnswered()
{
    if (m_boxAwaited && ui->page_wave->deviceRecordCount() > m_connectMark) {
        m_boxAwaited = false;
        if (!m_dataErrorPending)
            updateConnectStatus(QString());
    }
}

bool EcgStdSample::deviceConnected() const
{
    if (!isEcgDeviceKind(m_deviceKind))
        return true;   // no device chosen: nothing to tell
    return !m_dataErrorPending && !m_reconnectTimer.isActive() && !m_boxAwaited;
}

void EcgStdSample::sampleAction()
{
    // A complete recording is being stored: its end comes by itself.
    if (EcgStdFile::instance()->saveState() == EcgStdFile::Writing)
        return;
    if (EcgStdFile::instance()->isSaving()) {
        stopSample();
        ui->ptbtn_sample->setText(tr("采集", "start recording button"));
        return;
    }
    startSample();
    if (EcgStdFile::instance()->isSaving())
        ui->ptbtn_sample->setText(tr("停止"));
}

void EcgStdSample::startSample()
{
    // A device that does not deliver (lost, being reopened, a Wi-Fi box that
    // has not answered) is said to be so: its lead status is none yet or the
    // lost link's last, which tells nothing about the electrodes now.
    if (!deviceConnected()) {
        logAction(tr("开始采集心电图数据"), UxLog4Qt::Failed);
        warning(tr("采集设备未连接，无法开始采集！"));
        return;
    }
    if (m_leadsOff) {
        warning(tr("导联线不在位或脱落"));
        return;
    }
    checkStorage(m_savePath);
    // The traces turn green with the writer's first batch, once it keeps
    // samples (showRecordingState): not while it waits for the filters.
    setControlsEnabled(false);
    sweepSetSampleState(EcgStdSampleWidget::SampleRecording);
    // A quick ECG's patient id is the record's start second, read once by
    // the writer so that the id and the record's name cannot differ.
    const bool started = EcgStdFile::instance()->startSave(m_emergency);
    if (m_emergency) {
        m_patientId = EcgStdFile::instance()->patientId();
        updatePatientLabel();
    }
    if (!started) {
        // The writer has reported its reason (ecgFileSaveFailed); a refusal
        // without one still must not leave the controls locked.
        sweepSetSampleState(EcgStdSampleWidget::SampleStopped);
        sweepSetWaveColor(Qt::yellow);
        setControlsEnabled(true);
        logAction(tr("开始采集心电图数据"), UxLog4Qt::Failed);
        return;
    }
    updateSampleTime(m_stdEcgSetting.sampleTime);
    logAction(tr("开始采集心电图数据"), UxLog4Qt::Succeeded);
    emit sigEcgSampleStart();
    // A device that is gone or silent sends nothing to count the recording
    // down: its driver reports it, and the data-error road ends the recording.
    EcgDataCollect::instance()->watchSilence();
}

void EcgStdSample::endRecordingState()
{
    sweepSetSampleState(EcgStdSampleWidget::SampleStopped);
    EcgStdFile *writer = EcgStdFile::instance();
    writer->stopSave();
    // The writer drops the unfinished record on its next batch; settle that
    // now, since a device that has gone silent sends none.
    writer->ecgDataSave(nullptr, 0);
    updateSampleTime(0);
    sweepSetWaveColor(Qt::yellow);
    setControlsEnabled(true);
}

void EcgStdSample::stopSample()
{
    endRecordingState();
    logAction(tr("停止采集心电图数据"), UxLog4Qt::Succeeded);
    emit sigEcgSampleStop();
}

void EcgStdSample::abortSample()
{
    endRecordingState();
    ui->ptbtn_sample->setText(tr("采集", "start recording button"));
    logAction(tr("采集心电图数据"), UxLog4Qt::Failed);
    emit sigEcgSampleStop();
}

void EcgStdSample::ecgFileSaveHint(int seconds)
{
    updateSampleTime(seconds);
    showRecordingState();
}

void EcgStdSample::ecgFileFilterWait(bool waiting)
{
    Q_UNUSED(waiting)
    updateSampleTime(m_shownSeconds);
    showRecordingState();
}

void EcgStdSample::showRecordingState()
{
    EcgStdFile *writer = EcgStdFile::instance();
    const bool waiting = writer->waitingForFilters();
    ui->plabel_sample_state->setText(waiting ? boldColoured(QLatin1String(kWaitColour), tr("滤波稳定中…")) : QString());
    if (writer->saveState() == EcgStdFile::Recording)
        sweepSetWaveColor(waiting ? Qt::yellow : Qt::green);
    // A quick ECG is named by the second its record begins: the first kept
    // sample's, known once it has come.
    if (m_emergency && writer->isSaving() && m_patientId != writer->patientId()) {
        m_patientId = writer->patientId();
        updatePatientLabel();
    }
}

void EcgStdSample::ecgFileSaveFinished(const QString &path)
{
    logAction(tr("采集心电图数据完成"), UxLog4Qt::Succeeded);
    sweepSetSampleState(EcgStdSampleWidget::SampleStopped);
    setControlsEnabled(true);
    ui->ptbtn_sample->setText(tr("采集", "start recording button"));
    updateSampleTime(0);
    m_heartRateTimer.stop();
    stopReconnect();
    sweepStopTimers();
    EcgDataCollect::instance()->setReadEnabled(false);
    emit sigAddEcgFile(path);
}

void EcgStdSample::ecgFileSaveFailed(const QString &text)
{
    logAction(tr("保存心电图数据"), UxLog4Qt::Failed);
    sweepSetSampleState(EcgStdSampleWidget::SampleStopped);
    sweepSetWaveColor(Qt::yellow);
    setControlsEnabled(true);
    ui->ptbtn_sample->setText(tr("采集", "start recording button"));
    updateSampleTime(0);
    warning(text);
    emit sigEcgSampleStop();
}

void EcgStdSample::ecgSampleDataLoss()
{
    if (!EcgDataCollect::instance()->ownedByOther(this))
        EcgStdFile::instance()->ecgDataLoss();
}

void EcgStdSample::setControlsEnabled(bool enabled)
{
    ui->pcbbox_speed->setEnabled(enabled);
    ui->pcbbox_gain->setEnabled(enabled);
    ui->pcbbox_layout->setEnabled(enabled);
    ui->ptbtn_pre_sample->setEnabled(enabled && !m_preSampling);
    ui->ptbtn_filter->setEnabled(enabled);
    ui->ptbtn_lead_hint->setEnabled(enabled);
}

void EcgStdSample::toolButtonProcess()
{
    QObject *button = sender();
    if (button == ui->ptbtn_pre_sample)
        preSample();
    else if (button == ui->ptbtn_sample)
        sampleAction();
    else if (button == ui->ptbtn_filter)
        showFilterSetting();
    else if (button == ui->ptbtn_lead_hint)
        showLeadHint();
}

void EcgStdSample::leadStatusCheck()
{
    applyLeadStatus(EcgDataCollect::instance()->getLeadStatus());
}

void EcgStdSample::applyLeadStatus(int status)
{
    int flags[kLeadOffFlagCount];
    leadOffFlags(status, flags);
    sweepSetLeadOffStatus(flags);
    m_leadsOff = limbLeadsOff(flags, m_leadMode);
}

void EcgStdSample::leadOffFlags(int status, int *flags)
{
    const auto bit = [status](int n) { return (status >> n) & 1; };
    const int limb = bit(0) | bit(1);
    flags[0] = bit(0);                       // I
    flags[1] = bit(1);                       // II
    for (int i = 2; i < 6; ++i)              // III, aVR, aVL, aVF
        flags[i] = limb;
    for (int i = 6; i < 18; ++i)             // V1-V6, V7-V9, V3R-V5R: bits 2-13
        flags[i] = bit(i - 4) | limb;
    flags[18] = 0;                           // the status word's own place
}

bool EcgStdSample::limbLeadsOff(const int *flags, int leadCount)
{
    // The first flagged lead decides: a limb lead (I, II, III) blocks the
    // recording, a chest lead alone never does.
    const int count = qBound(0, leadCount, kLeadOffFlagCount - 1);
    for (int i = 0; i < count; ++i) {
        if (flags[i])
            return i < 3;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Device status, errors and storage guard

void EcgStdSample::updateConnectStatus(const QString &errorText)
{
    if (errorText.isEmpty() && m_boxAwaited) {
        // Not failed, not connected: grey until the box answers.
        ui->plabel_status_icon->setPixmap(QPixmap(QLatin1String(kConnectFailIcon)));
        ui->plabel_status_hint->setText(boldColoured(QLatin1String(kUnknownColour), m_deviceName.toHtmlEscaped()));
        ui->plabel_status_hint->setToolTip(tr("WIFI采集盒未连接，请按“连接”。"));
        return;
    }
    const bool connected = errorText.isEmpty();
    ui->plabel_status_icon->setPixmap(QPixmap(QLatin1String(connected ? kConnectIcon : kConnectFailIcon)));
    ui->plabel_status_hint->setText(
        boldColoured(QLatin1String(connected ? kConnectedColour : kFailedColour), m_deviceName.toHtmlEscaped()));
    if (!connected)
        ui->plabel_status_hint->setToolTip(errorText);
    else if (m_deviceKind == KindOrvoNet)
        ui->plabel_status_hint->setToolTip(QStringLiteral("IP: ") + m_netConfig.ip);
    else
        ui->plabel_status_hint->setToolTip(QString());
}

void EcgStdSample::connectionInfo(QString &info) const
{
    const auto line = [](const QString &label, const QString &value) {
        return QStringLiteral("    ") + label + QStringLiteral(": %1<br>").arg(value.toHtmlEscaped());
    };
    static const char *const stopBits[] = { "1", "1.5", "2" };
    static const char *const parity[] = { "NONE", "ODD", "EVEN", "MARK", "SPACE" };
    switch (m_deviceKind) {
    case KindEcgDaq:
    case KindZelSeries:
    case KindZelDaq:
    case KindBluetoothDaq: {
        const int s = m_serialConfig.stopBits;
        const int p = m_serialConfig.parity;
        info = line(tr("连接类型"), m_serialConfig.portName)
               + line(tr("波特率"), QString::number(m_serialConfig.baudRate))
               + line(tr("数据位"), QString::number(m_serialConfig.dataBits))
               + line(tr("停止位"), s >= 0 && s < 3 ? QLatin1String(stopBits[s]) : QString::number(s))
               + line(tr("校验位"), p >= 0 && p < 5 ? QLatin1String(parity[p]) : QString::number(p));
        break;
    }
    case KindOrvoNet:
    case KindWifiDaq:
        info = line(tr("连接类型"), QLatin1String(m_deviceKind == KindOrvoNet ? "TCP" : "UDP"))
               + line(tr("主机"), m_netConfig.ip) + line(tr("端口"), QString::number(m_netConfig.port));
        break;
    default:
        break;
    }
}

QString EcgStdSample::startFailureText(int kind)
{
    return deviceText(kind, &DeviceTexts::startFailure);
}

QString EcgStdSample::dataErrorShortText(int kind)
{
    return deviceText(kind, &DeviceTexts::shortText);
}

QString EcgStdSample::dataErrorMessage(int kind)
{
    if (!isEcgDeviceKind(kind))
        return QString();
    return QStringLiteral("<html>") + deviceText(kind, &DeviceTexts::header) + QStringLiteral("<br>1. ")
           + deviceText(kind, &DeviceTexts::cause1) + QStringLiteral("<br>2. ")
           + deviceText(kind, &DeviceTexts::cause2) + QStringLiteral("<br><br>")
           + tr("设备恢复后本页会自动重新连接。") + QStringLiteral("<br>")
           + tr("若设备的串口或地址已改变，请在“系统设置”的“采集”页重新选择。")
           + QStringLiteral("</html>");
}

QString EcgStdSample::recordingLostMessage(int kind)
{
    QString text = dataErrorMessage(kind);
    if (!text.isEmpty())
        text.insert(int(qstrlen("<html>")),
                    QStringLiteral("<b>") + tr("采集设备连接中断，本次采集的数据已丢弃！") + QStringLiteral("</b><br><br>"));
    return text;
}

void EcgStdSample::ecgSampleReadDataError()
{
    dataErrorProcess();
}

void EcgStdSample::ecgSampleReadDataTimeout()
{
    dataErrorProcess();
}

void EcgStdSample::dataErrorProcess()
{
    if (!isEcgDeviceKind(m_deviceKind))
        return;
    // The page before this one, still waiting for deletion, hears the
    // dispatcher too: the device is the next page's now.
    if (EcgDataCollect::instance()->ownedByOther(this))
        return;
    // A Wi-Fi box that has not answered yet is silent because nobody asked
    // it (or "连接" has said that it failed): its silence is no loss.
    if (m_boxAwaited && !EcgStdFile::instance()->isSaving())
        return;
    // The loss is known and the device is being opened again: a reopened
    // device that stays silent is the reconnect's to judge (it opens it
    // again); reporting it here would shut the read gate of the very link
    // that is being tried.
    if (m_dataErrorPending && m_reconnectTimer.isActive())
        return;
    // A recording cannot go on across a device failure: it ends (the writer
    // drops the unfinished record), and the box says it was discarded.
    if (EcgStdFile::instance()->isSaving()) {
        abortSample();
        m_recordingLost = true;
    }
    // The screen tells the loss at once, whether or not the box is read: a
    // red status, no heart rate and no trace of the lost signal. Nothing
    // more is taken from the lost link until it is opened again.
    const bool reported = m_dataErrorPending;
    m_dataErrorPending = true;
    // One line per loss, as one box (in a recording after the recording's
    // own line). A link that fails before its first record (a network
    // device that refuses the connection or is not at its address) never
    // connected.
    if (!reported) {
        const bool received = ui->page_wave->deviceRecordCount() > m_connectMark;
        logAction((received ? tr("接收%1心电数据") : tr("连接%1")).arg(m_deviceName), UxLog4Qt::Failed);
    }
    updateConnectStatus(dataErrorShortText(m_deviceKind));
    EcgDataCollect *collect = EcgDataCollect::instance();
    collect->setReadEnabled(false);
    collect->cleanData();
    ui->page_wave->discardDeviceRecords();
    startReconnect();
    showHeartRate(0);
    // One box per loss: the reconnect attempts of the same loss do not
    // repeat it. It is shown from the event loop, since this runs inside
    // the link's own error report, which a modal box must not hold up.
    if (reported || m_errorBoxQueued)
        return;
    m_errorBoxQueued = true;
    QMetaObject::invokeMethod(this, &EcgStdSample::showDataErrorBox, Qt::QueuedConnection);
}

void EcgStdSample::showDataErrorBox()
{
    m_errorBoxQueued = false;
    const bool lost = m_recordingLost;
    m_recordingLost = false;
    if (!m_dataErrorPending)
        return;
    warning(lost ? recordingLostMessage(m_deviceKind) : dataErrorMessage(m_deviceKind));
}

void EcgStdSample::startReconnect()
{
    ui->plabel_warning->setText(tr("设备未连接，正在尝试重新连接……"));
    m_deviceReopened = false;
    m_silentTicks = 0;
    m_reconnectTimer.start();
}

void EcgStdSample::stopReconnect()
{
    if (m_reconnectTimer.isActive())
        ui->plabel_warning->clear();
    m_reconnectTimer.stop();
    m_deviceReopened = false;
}

// Every reconnect tick: a reopened device that delivers is back; one that
// has stayed silent, or a device that is still missing, is opened again.
void EcgStdSample::reconnectDevice()
{
    // Another page has opened the device since: it is not this page's to retry.
    if (EcgDataCollect::instance()->ownedByOther(this)) {
        stopReconnect();
        return;
    }
    EcgStdSampleWidget *sweep = ui->page_wave;
    if (m_deviceReopened) {
        if (sweep->deviceRecordCount() > m_recordMark) {
            stopReconnect();
            m_dataErrorPending = false;
            m_boxAwaited = false;
            updateConnectStatus(QString());
            UX_DIAG() << "采集设备已重新连接";
            return;
        }
        if (++m_silentTicks < kReconnectSilentTicks)
            return;
    }
    EcgDataCollect::instance()->release();
    // The filters still hold the lost signal's last seconds (their delay):
    // joined to the new signal they make a step that the beat detector, just
    // restarted, takes for beats (a rate of 100 and more that no beat gave).
    // The new signal starts them afresh, as the first start does.
    ecgFilterInit();
    m_deviceReopened = openDevice();
    m_recordMark = sweep->deviceRecordCount();
    m_silentTicks = 0;
    // A Wi-Fi box that is back (switched on again, in range again) streams
    // only when it is asked to: a box that had answered is asked again.
    if (m_deviceReopened && m_deviceKind == KindWifiDaq && !m_boxAwaited)
        EcgDataCollect::instance()->daqConnect();
}

bool EcgStdSample::checkStorage(const QString &dir)
{
    qint64 available = 0;
    qint64 total = 0;
    const bool queried = s_storageQuery ? s_storageQuery(dir, &available, &total)
                                        : platformStorageQuery(dir, &available, &total);
    if (!queried || total <= 0) {
        warning(tr("获取存储介质容量失败！"));
        return false;
    }
    const double used = (1.0 - double(available) / double(total)) * 100.0;
    const QString percent = QStringLiteral(" %1%").arg(used, 0, 'f', 2);
    if (used - kStorageWarnPercent >= 0.000001) {
        // One sentence round the red percentage: each language places it and
        // puts its own punctuation after it.
        const QString red = QStringLiteral("<b><font color='red'>%1%</font></b>").arg(used, 0, 'f', 2);
        warning(QStringLiteral("<html><br>") + tr("存储数据媒介达 %1，  请删除或者转移数据！").arg(red)
                + QStringLiteral("<br></font></i></html>"));
    }
    logAction(tr("存储数据媒介达") + percent + QStringLiteral("(") + sizeText(total) + QStringLiteral("/")
              + sizeText(available) + QStringLiteral(")"),
              UxLog4Qt::Succeeded);
    return true;
}

void EcgStdSample::ecgOutRange(bool outOfRange)
{
    ui->plabel_warning->setText(outOfRange ? tr("输入信号过大！") : QString());
}

// ---------------------------------------------------------------------------
// Display controls and settings section

QStringList EcgStdSample::layoutList(int leadCount)
{
    return UxEcgVocabulary::layoutNamesOfLeadCount(leadCount);
}

int EcgStdSample::defaultLayoutIndex(int leadCount)
{
    return leadCount == 12 ? 3 : 0;
}

int EcgStdSample::sweepLayoutIndex(int leadCount, int layoutIndex)
{
    switch (leadCount) {
    case 6:
        return layoutIndex + 12;
    case 12:
        return layoutIndex;
    case 15:
        return layoutIndex + 10;
    case 18:
        return layoutIndex + 6;
    default:
        return 0;
    }
}

int EcgStdSample::storedLayoutIndex() const
{
    switch (m_leadMode) {
    case 6:
        return m_layoutIndex6;
    case 12:
        return m_layoutIndex12;
    case 15:
        return m_layoutIndex15;
    case 18:
        return m_layoutIndex18;
    default:
        return 0;
    }
}

void EcgStdSample::setStoredLayoutIndex(int index)
{
    switch (m_leadMode) {
    case 6:
        m_layoutIndex6 = index;
        break;
    case 12:
        m_layoutIndex12 = index;
        break;
    case 15:
        m_layoutIndex15 = index;
        break;
    case 18:
        m_layoutIndex18 = index;
        break;
    default:
        break;
    }
}

bool EcgStdSample::readSetting()
{
    const QByteArray text = EcgPersonalConfig::getCorvaneSampleStdUi();
    if (text.isEmpty()) {
        UX_DIAG() << "心电工作站标准采集配置未设置！";
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        UX_DIAG() << error.errorString();
        return false;
    }
    const QVariantMap root = document.object().toVariantMap();
    const QVariantMap ui = root.value(QStringLiteral("SampleStdUi")).toMap();
    const QVariantMap filter = root.value(QStringLiteral("FilterSetting")).toMap();
    m_speedIndex = ui.value(QStringLiteral("SpeedIndex")).toInt();
    m_gainIndex = ui.value(QStringLiteral("GainIndex")).toInt();
    m_layoutIndex6 = ui.value(QStringLiteral("LayoutIndex_6")).toInt();
    m_layoutIndex12 = ui.value(QStringLiteral("LayoutIndex_12")).toInt();
    m_layoutIndex15 = ui.value(QStringLiteral("LayoutIndex_15")).toInt();
    m_layoutIndex18 = ui.value(QStringLiteral("LayoutIndex_18")).toInt();
    m_frequency = filter.value(QStringLiteral("Frequency")).toInt();
    m_baseline = filter.value(QStringLiteral("Baseline")).toInt();
    m_myoelectricity = filter.value(QStringLiteral("Myoelectricity")).toInt();
    // Unsigned comparisons: a negative index is out of range as well.
    if (uint(m_speedIndex) > uint(kSpeedIndexLast))
        m_speedIndex = kSpeedIndexDefault;
    if (uint(m_gainIndex) > uint(kGainIndexLast))
        m_gainIndex = kGainIndexDefault;
    updateLayoutIndex();
    return true;
}

bool EcgStdSample::saveSetting()
{
    setStoredLayoutIndex(m_layoutIndex);
    QJsonObject ui;
    ui.insert(QStringLiteral("SpeedIndex"), m_speedIndex);
    ui.insert(QStringLiteral("GainIndex"), m_gainIndex);
    ui.insert(QStringLiteral("LayoutIndex_6"), m_layoutIndex6);
    ui.insert(QStringLiteral("LayoutIndex_12"), m_layoutIndex12);
    ui.insert(QStringLiteral("LayoutIndex_15"), m_layoutIndex15);
    ui.insert(QStringLiteral("LayoutIndex_18"), m_layoutIndex18);
    QJsonObject filter;
    filter.insert(QStringLiteral("Frequency"), m_frequency);
    filter.insert(QStringLiteral("Baseline"), m_baseline);
    filter.insert(QStringLiteral("Myoelectricity"), m_myoelectricity);
    QJsonObject root;
    root.insert(QStringLiteral("SampleStdUi"), ui);
    root.insert(QStringLiteral("FilterSetting"), filter);
    return EcgPersonalConfig::setCorvaneSampleStdUi(QJsonDocument(root).toJson());
}

void EcgStdSample::updateLayoutIndex()
{
    const int stored = storedLayoutIndex();
    const int largest = qMax(0, layoutList(m_leadMode).size() - 1);
    m_layoutIndex = uint(stored) > uint(largest) ? defaultLayoutIndex(m_leadMode) : stored;
}

void EcgStdSample::fillLayoutCombo()
{
    disconnect(ui->pcbbox_layout, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &EcgStdSample::layoutChange);
    ui->pcbbox_layout->clear();
    const QStringList items = layoutList(m_leadMode);
    ui->pcbbox_layout->addItems(items);
    const int stored = storedLayoutIndex();
    ui->pcbbox_layout->setCurrentIndex(stored >= 0 && stored < items.size() ? stored : -1);
    UxQtCommon::setComboboxHeight(ui->pcbbox_layout, kComboRowHeight);
    connect(ui->pcbbox_layout, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EcgStdSample::layoutChange);
}

void EcgStdSample::applyDisplaySetting()
{
    sweepSetSpeed(false);
    sweepSetGain(false);
    sweepSetLayout(false);
}

void EcgStdSample::speedChange()
{
    m_speedIndex = ui->pcbbox_speed->currentIndex();
    sweepSetSpeed(true);
    const bool saved = saveSetting();
    if (!saved)
        warning(tr("采集界面设置保存失败！"));
    logAction(tr("修改采集界面纸速"), saved ? UxLog4Qt::Succeeded : UxLog4Qt::Failed);
}

void EcgStdSample::gainChange()
{
    const int position = ui->pcbbox_gain->currentIndex();
    const QString marker = UxAppPath::filePath(QLatin1String(kGainMarkerFile));
    if (position == kGainPositionAuto) {
        EcgStdFile::instance()->updateAutoGainSign(1);
        QFile::remove(marker);
    } else {
        EcgStdFile::instance()->updateAutoGainSign(0);
        if (position == kGainPosition2p5) {
            QFile file(marker);
            if (!file.exists() && !file.open(QIODevice::WriteOnly))
                UX_DIAG() << "cannot create " << marker;
        } else {
            QFile::remove(marker);
        }
    }
    ui->plabel_gain_hint->clear();
    m_gainIndex = position + 1;
    sweepSetGain(true);
    const bool saved = saveSetting();
    if (!saved)
        warning(tr("采集界面设置保存失败！"));
    logAction(tr("修改采集界面增益"), saved ? UxLog4Qt::Succeeded : UxLog4Qt::Failed);
}

void EcgStdSample::layoutChange()
{
    m_layoutIndex = ui->pcbbox_layout->currentIndex();
    sweepSetLayout(true);
    const bool saved = saveSetting();
    if (!saved)
        warning(tr("采集界面设置保存失败！"));
    logAction(tr("修改采集界面布局"), saved ? UxLog4Qt::Succeeded : UxLog4Qt::Failed);
}

void EcgStdSample::updateAutoGainInfo(const QString &limbGain, const QString &chestGain)
{
    const QString unit = UxEcgVocabulary::gainUnit();
    ui->plabel_gain_hint->setText(tr("肢导：") + QStringLiteral("%1 %2").arg(limbGain, unit)
                                  + QString(8, QLatin1Char(' ')) + tr("胸导：")
                                  + QStringLiteral("%1 %2").arg(chestGain, unit));
    EcgStdFile::instance()->updateEcgGainInfo(limbGain.toFloat(), chestGain.toFloat());
}

// ---------------------------------------------------------------------------
// Form, side bar and dialogs

void EcgStdSample::initUi()
{
    if (auto *stack = qobject_cast<QStackedLayout *>(ui->stackedWidget->layout()))
        stack->setStackingMode(QStackedLayout::StackAll);
    ui->page_wave_hint->raise();
    ui->page_wave_hint->setAttribute(Qt::WA_TransparentForMouseEvents);

    const auto setupCombo = [](UxComboBox *box) {
        box->setReadOnly(true);
        box->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        box->setItemAlignment(Qt::AlignLeft);
    };
    setupCombo(ui->pcbbox_speed);
    setupCombo(ui->pcbbox_gain);
    setupCombo(ui->pcbbox_layout);
    ui->pcbbox_speed->addItems(UxEcgVocabulary::speedTexts());
    ui->pcbbox_speed->setCurrentIndex(m_speedIndex);
    QStringList gains = UxEcgVocabulary::gainTexts();
    gains.removeFirst();
    gains.append(tr("自动"));
    ui->pcbbox_gain->addItems(gains);
    ui->pcbbox_gain->setCurrentIndex(m_gainIndex - 1);
    UxQtCommon::setComboboxHeight(ui->pcbbox_speed, kComboRowHeight);
    UxQtCommon::setComboboxHeight(ui->pcbbox_gain, kComboRowHeight);
    connect(ui->pcbbox_speed, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EcgStdSample::speedChange);
    connect(ui->pcbbox_gain, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &EcgStdSample::gainChange);
    fillLayoutCombo();

    const int pointSize = font().pointSize();
    ui->plabel_heartrate_icon->setPixmap(QPixmap(QLatin1String(kHeartIcon)));
    ui->plabel_space1->setPixmap(QPixmap(QLatin1String(kHeartNoneIcon)));
    QFont hintFont = ui->plabel_heartrate_hint->font();
    hintFont.setPointSize(pointSize + 1);
    ui->plabel_heartrate_hint->setFont(hintFont);

    QFont totalFont = ui->plabel_total_time->font();
    totalFont.setPointSize(pointSize + 1);
    ui->plabel_total_time->setFont(totalFont);
    // The wait's text comes and goes without moving the buttons below.
    ui->plabel_sample_state->setMinimumHeight(ui->plabel_sample_state->fontMetrics().height());
    for (QToolButton *button : { ui->ptbtn_pre_sample, ui->ptbtn_sample, ui->ptbtn_filter })
        connect(button, &QToolButton::clicked, this, &EcgStdSample::toolButtonProcess);

    connect(ui->ptbtn_lead_hint, &QToolButton::clicked, this, &EcgStdSample::toolButtonProcess);
    ui->plabel_lead_hint->installEventFilter(this);

    QFont statusFont = ui->plabel_status_hint->font();
    statusFont.setPointSize(pointSize + 1);
    ui->plabel_status_hint->setFont(statusFont);

    connect(ui->page_wave, &EcgStdSampleWidget::sigEcgOutRange, this, &EcgStdSample::ecgOutRange);
    connect(ui->page_wave, &EcgStdSampleWidget::sigGainChanged, this, &EcgStdSample::updateAutoGainInfo);

    updateTotalTimeLabel();
    updatePatientLabel();
    updateLeadHintImage();
}

void EcgStdSample::updateBackground()
{
    UxPlot::setPageBackground(this, UxPlot::TopBottomEdges, 5);
    UxPlot::setBackgroundColor(ui->widget_sidebar, QColor("#ebebeb"));
    // Behind the side bar, not on it: its heart rate and status change
    // every second while the sweep runs.
    UxShadowUnderlay::attach(ui->widget_sidebar, QPointF(0, 0), QColor("#c2c3c3"), 10);
    UxPlot::setPageBackground(ui->widget_lead_hint, UxPlot::AllEdges, 1, QColor("#ffffff"));
}

void EcgStdSample::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updatePreSampleButton();
    updateBackground();
}

void EcgStdSample::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateBackground();
}

bool EcgStdSample::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->plabel_lead_hint && event->type() == QEvent::Resize)
        updateLeadHintImage();
    return QWidget::eventFilter(watched, event);
}

void EcgStdSample::updatePreSampleButton()
{
    if (m_deviceKind == KindZelSeries) {
        ui->ptbtn_pre_sample->setText(tr("预采集"));
        ui->ptbtn_pre_sample->setVisible(true);
    } else if (m_deviceKind == KindWifiDaq) {
        ui->ptbtn_pre_sample->setText(tr("连接"));
        ui->ptbtn_pre_sample->setVisible(true);
    } else {
        ui->ptbtn_pre_sample->setVisible(false);
    }
}

void EcgStdSample::heartRateDisplay()
{
    m_heartRateTimer.stop();
    // Without a device the last rate it gave means nothing.
    const bool noDevice = m_reconnectTimer.isActive() && !m_deviceReopened;
    checkBoxAnswered();
    const int rate = noDevice ? 0 : sweepHeartRate();
    showHeartRate(qint16(rate));
    m_heartRateTimer.start();
}

void EcgStdSample::showHeartRate(int rate)
{
    if (rate <= 0) {
        ui->plabel_heartrate_icon->setPixmap(QPixmap(QLatin1String(kHeartNoneIcon)));
    } else {
        ui->plabel_heartrate_icon->setPixmap(QPixmap(QLatin1String(s_heartBeatPhase ? kHeartIcon : kHeartNoneIcon)));
        s_heartBeatPhase = !s_heartBeatPhase;
    }

    QString colour;
    QString state;
    QString value = QString::number(rate);
    if (rate <= 0) {
        // No rate known yet (no data, or too few beats): neither slow nor fast.
        colour = QLatin1String(kUnknownColour);
        value = QStringLiteral("--");
    } else if (rate < m_bradycardiaLimit) {
        colour = QLatin1String(kSlowColour);
        state = tr("心动过缓");
    } else if (rate > m_tachycardiaLimit) {
        colour = QLatin1String(kFastColour);
        state = tr("心动过速");
    } else {
        colour = QLatin1String(kNormalColour);
        state = tr("心动正常");
    }
    ui->plabel_heartrate_value->setText(boldColoured(colour, value));
    ui->plabel_heartrate_hint->setText(state.isEmpty() ? QStringLiteral("   ") : boldColoured(colour, state));
}

void EcgStdSample::updateSampleTime(int seconds)
{
    m_shownSeconds = seconds;
    // Grey while the recording waits for the filters: its time has not begun.
    const bool waiting = EcgStdFile::instance()->waitingForFilters();
    ui->plabel_sample_time->setText(QStringLiteral("<html><font color='%1'>")
                                        .arg(waiting ? QLatin1String(kUnknownColour) : QLatin1String("#000000"))
                                    + QString::asprintf("%02d:%02d", seconds / 60, seconds % 60)
                                    + QStringLiteral("</font></html>"));
}

void EcgStdSample::updateTotalTimeLabel()
{
    // The unit is a word of the language too (Russian "с").
    ui->plabel_total_time->setText(tr("采集时间") + QLatin1Char(' ') + tr("(%1 s)").arg(m_stdEcgSetting.sampleTime));
}

QString EcgStdSample::patientLabelText(const QString &id, const QString &name)
{
    QString text = middleShortened(id, kIdMaxLength, kIdKeep);
    if (!name.isEmpty())
        text += QStringLiteral("  ") + middleShortened(name, kNameMaxLength, kNameKeep);
    return text + QStringLiteral("  ");
}

void EcgStdSample::updatePatientLabel()
{
    ui->plabel_patient_info->setText(patientLabelText(m_patientId, m_patientName));
}

const LeadSettingInfo *EcgStdSample::leadSetting() const
{
    switch (m_leadMode) {
    case 6:
        return &m_stdEcgSetting.leadSetting[StdEcgSettingInfo::Leads6];
    case 12:
        return &m_stdEcgSetting.leadSetting[StdEcgSettingInfo::Leads12];
    case 15:
        return &m_stdEcgSetting.leadSetting[StdEcgSettingInfo::Leads15];
    case 18:
        return &m_stdEcgSetting.leadSetting[StdEcgSettingInfo::Leads18];
    default:
        return nullptr;
    }
}

QString EcgStdSample::leadHintImage() const
{
    return m_leadHintImage;
}

void EcgStdSample::updateLeadHintImage()
{
    const LeadSettingInfo *lead = leadSetting();
    if (!lead)
        return;
    m_leadHintImage = EcgLeadHint::pictureResource(m_leadMode, lead->leadSystem, true);
    if (m_leadHintImage.isEmpty()) {
        ui->plabel_lead_hint->setPixmap(QPixmap());
        return;
    }
    // The picture is drawn for the enlarged view; the side bar shows it
    // scaled down to the box, never widening the side bar.
    const QPixmap picture(m_leadHintImage);
    const QSize room = ui->plabel_lead_hint->size();
    if (picture.isNull() || room.width() < 16 || room.height() < 16)
        ui->plabel_lead_hint->setPixmap(picture);
    else
        ui->plabel_lead_hint->setPixmap(picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void EcgStdSample::showFilterSetting()
{
    // The dialog names itself, in its own language context.
    auto *dialog = new EcgFilterSetting;
    dialog->setFilterInfo(m_frequency, m_baseline, m_myoelectricity);
    // A confirmed dialog logs through updateFilterInfo how the change was
    // stored; one that goes without it was cancelled.
    auto applied = std::make_shared<bool>(false);
    connect(dialog, &EcgFilterSetting::sigUpdateFilterInfo, this, [applied] { *applied = true; });
    connect(dialog, &EcgFilterSetting::sigUpdateFilterInfo, this, &EcgStdSample::updateFilterInfo);
    connect(dialog, &QObject::destroyed, this, [this, applied] {
        if (!*applied)
            logAction(tr("修改滤波设置"), UxLog4Qt::Cancelled);
    });
    UxMainWidget *frame = UxMainWidget::openDialog(dialog, dialog->windowTitle(), UxMainWidget::DialogFrame,
                                                   QSize(480, 320), m_mainWidget);
    connect(dialog, &QWidget::windowTitleChanged, frame, &UxMainWidget::updateWindowTitle);
    connect(dialog, &EcgFilterSetting::sigClose, frame, &UxMainWidget::close);
}

void EcgStdSample::showLeadHint()
{
    auto *hint = new EcgLeadHint(this);
    QRect area = ui->page_wave->frameGeometry();
    area.translate(m_mainWidget->frameGeometry().topLeft());
    const LeadSettingInfo *lead = leadSetting();
    hint->setWindowTitle(tr("导联提示"));
    if (!hint->setLeadInfo(m_leadMode, lead ? lead->leadSystem : -1, area)) {
        // The window has warned; it is never shown, so it goes now.
        delete hint;
        return;
    }
    hint->setMinimumSize(640, 480);
    hint->show();
    logAction(tr("查看导联提示"), UxLog4Qt::Succeeded);
}

void EcgStdSample::warning(const QString &text)
{
    UxHintWindow::instance()->messageBox(QString(), windowTitle(), text, UxMessageBox::Warning, UxMessageBox::Ok);
}

void EcgStdSample::logAction(const QString &text, UxLog4Qt::Outcome outcome)
{
    UxLog4Qt::instance()->action(tr("【") + tr("常规心电采集") + tr("】") + text, outcome);
}

// ---------------------------------------------------------------------------
// The live sweep

void EcgStdSample::sweepSetup()
{
    EcgStdSampleWidget *sweep = ui->page_wave;
    const LeadSettingInfo *lead = leadSetting();
    const LeadSettingInfo defaults;
    if (!lead)
        lead = &defaults;
    sweep->setPaceMark(m_stdEcgSetting.paceSwitch != 0, false);
    sweep->setLeadMode(m_leadMode);
    // The settings hand over the record's lead-system value (7 Cabrera).
    sweep->setLeadSystem(lead->leadSystem, lead->singleRhythm, lead->threeRhythm[0], lead->threeRhythm[1],
                         lead->threeRhythm[2], false);
    applyDisplaySetting();
    sweep->setWaveColor(Qt::yellow, false);
    sweep->init(m_leadMode, EcgStdSampleWidget::DeviceMode, true);
}

void EcgStdSample::sweepSetWaveColor(const QColor &colour)
{
    ui->page_wave->setWaveColor(colour, false);
}

void EcgStdSample::sweepSetSampleState(int state)
{
    ui->page_wave->setSampleState(state);
}

void EcgStdSample::sweepStopTimers()
{
    ui->page_wave->stopTimers();
}

void EcgStdSample::sweepSetLeadOffStatus(const int *flags)
{
    std::array<int, EcgStdSampleWidget::LeadOffFlagCount> sweepFlags{};
    std::copy(flags, flags + kLeadOffFlagCount, sweepFlags.begin());
    ui->page_wave->setLeadOffStatus(sweepFlags);
}

void EcgStdSample::sweepSetSpeed(bool clear)
{
    ui->page_wave->setSpeed(m_speedIndex, clear);
}

void EcgStdSample::sweepSetGain(bool clear)
{
    ui->page_wave->setGain(m_gainIndex, clear);
}

void EcgStdSample::sweepSetLayout(bool clear)
{
    ui->page_wave->setLayout(sweepLayoutIndex(m_leadMode, m_layoutIndex), clear);
}

int EcgStdSample::sweepHeartRate() const
{
    if (ui->page_wave->workMode() == EcgStdSampleWidget::DeviceMode)
        return EcgDataCollect::instance()->getHeartRate();
    return ui->page_wave->demoHeartRate();
}

// ---------------------------------------------------------------------------
// Test seams

void EcgStdSample::setStorageQuery(const StorageQuery &query)
{
    s_storageQuery = query;
}

