/*
 * Routes the main window's calls to the standard resting-ECG page and relays that page's events
 * back. setSampleMode builds a page only for mode 0; the other known modes log their entry name
 * and fail, leaving the mode unchanged. Every forwarder goes through page(), so it does nothing
 * unless mode 0 is open, and a few of them act on the EcgStdFile singleton instead of the page.
 * The static helpers turn settings indexes and the patient list into the values the page and
 * record take, and reach the device dispatcher and record writer without a page.
 */
#include "ecgsample.h"
#include "ui_ecgsample.h"

#include "ecgdatacollect.h"
#include "ecgdevicekind.h"
#include "ecgstdfile.h"
#include "ecgstdsample.h"
#include "samplesetting.h"
#include "serialapiconfig.h"
#include "uxdiag.h"
#include "uxecgvocabulary.h"

namespace {

// The speed (mm/s) and gain (mm/mV) an index outside the tables gets.
const float paperSpeedFallback = 25.0f;
const float gainFallback = 20.0f;

// The patient list entries the record takes.
const int patientInfoEntries = 9;
// Height and weight are optional entries after the nine required ones.
const int patientHeightEntry = 9;
const int patientWeightEntry = 10;

// The device's name on the page is the one the settings list chose it by.
QString deviceName(EcgDeviceKind kind)
{
    // The kind's distance from KindOrvoNet is taken as its position in SampleSetting's device-name
    // list.
    return SampleSetting::deviceTypeName(kind - KindOrvoNet);
}

} // namespace

EcgSample::EcgSample(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::EcgSample)
    , m_mainWidget(this)
{
    ui->setupUi(this);
    // Closing the page deletes it, which runs the destructor's device release.
    setAttribute(Qt::WA_DeleteOnClose);
}

EcgSample::~EcgSample()
{
    // Whatever the mode: the device link must not outlive the page, unless
    // the next page has opened it meanwhile (the main window deletes a page
    // later than it places the next one).
    EcgDataCollect::instance()->releaseFor(m_stdSample);
    delete ui;
    UX_DIAG() << QStringLiteral("~EcgSample");
}

void EcgSample::setMainWidget(QWidget *widget)
{
    // Read only when ecgStdSample builds the page, so a later change does not reach a page that
    // already exists.
    m_mainWidget = widget;
}

bool EcgSample::setSampleMode(int mode)
{
    bool ok = false;
    switch (mode) {
    case StdMode:
        ok = ecgStdSample();
        break;
    case VcgMode:
        ok = unsupportedMode("ecgVcgSample");
        break;
    case TvcgMode:
        ok = unsupportedMode("ecgTvcgSample");
        break;
    case VlpMode:
        ok = unsupportedMode("ecgVlpSample");
        break;
    case FcgMode:
        ok = unsupportedMode("ecgFcgSample");
        break;
    case QtdMode:
        ok = unsupportedMode("ecgQtdSample");
        break;
    case HrvMode:
        ok = unsupportedMode("ecgHrvSample");
        break;
    case RhyMode:
        ok = unsupportedMode("ecgRhySample");
        break;
    default:
        return false;
    }
    // Only a page that was built moves m_sampleMode, so a failed call leaves page() answering as
    // before.
    if (ok)
        m_sampleMode = mode;
    return ok;
}

// The standard resting-ECG page. Opening it again (a second setSampleMode(0))
// keeps the page that exists.
bool EcgSample::ecgStdSample()
{
    if (m_stdSample)
        return true;
    // Created without a parent; adding it to the layout below makes this page its parent, so it is
    // destroyed with this page.
    m_stdSample = new EcgStdSample;
    m_stdSample->setWindowTitle(tr("常规心电采集"));
    m_stdSample->setMainWidget(m_mainWidget);
    UX_DIAG() << QStringLiteral("ecgStdSample: main frame") << m_mainWidget->geometry();
    // Saved-file notices pass through addStdEcgFile to gain the mode number; start and stop are
    // relayed signal to signal.
    connect(m_stdSample, &EcgStdSample::sigAddEcgFile, this, &EcgSample::addStdEcgFile);
    connect(m_stdSample, &EcgStdSample::sigEcgSampleStart, this, &EcgSample::sigEcgSampleStart);
    connect(m_stdSample, &EcgStdSample::sigEcgSampleStop, this, &EcgSample::sigEcgSampleStop);
    ui->verticalLayout->addWidget(m_stdSample);
    return true;
}

bool EcgSample::unsupportedMode(const char *function)
{
    // Logs the name of the mode's entry point and reports failure.
    UX_DIAG() << QLatin1String(function);
    return false;
}

EcgStdSample *EcgSample::page() const
{
    // Until the first successful setSampleMode the mode is NoMode, so every forwarder does
    // nothing.
    return m_sampleMode == StdMode ? m_stdSample : nullptr;
}

void EcgSample::updateDbEcgDiagnosis()
{
    // Acts on the record writer singleton, and only while the standard page is open.
    if (page())
        EcgStdFile::instance()->updateDbEcgDiagnosis();
}

void EcgSample::setEmergency(bool emergency)
{
    if (EcgStdSample *p = page())
        p->setEmergency(emergency);
}

void EcgSample::setPatientInfo(const QStringList &patientInfo)
{
    if (EcgStdSample *p = page())
        p->setPatientInfo(patientInfoFromList(patientInfo));
}

int EcgSample::leadCount() const
{
    const EcgStdSample *p = page();
    return p ? p->leadCount() : 12;
}

void EcgSample::setSoftwareInfo(const QString &version, const QString &date)
{
    if (page())
        EcgStdFile::instance()->setSoftwareInfo(version, date);
}

void EcgSample::setReportText(const QString &text)
{
    if (EcgStdSample *p = page())
        p->setReportText(text);
}

void EcgSample::setSavePath(const QString &path)
{
    if (EcgStdSample *p = page())
        p->setSavePath(path);
}

void EcgSample::setDisplayInfo(int leadCount, int speedIndex, int gainIndex, int layoutIndex)
{
    if (EcgStdSample *p = page())
        p->setDisplayInfo(paperSpeedOf(speedIndex), gainOf(gainIndex), layoutNameOf(leadCount, layoutIndex));
}

void EcgSample::setStdEcgSettingInfo(int leadCount, const StdEcgSettingInfo &info)
{
    if (EcgStdSample *p = page())
        p->setStdEcgSettingInfo(leadCount, info);
}

void EcgSample::setOrvoNetDevice(const QString &ip, int port, int linkType)
{
    if (EcgStdSample *p = page()) {
        // The name shown on the page comes from the kind; the link values go through unchanged.
        p->setDeviceName(deviceName(KindOrvoNet));
        p->setOrvoNetDevice(ip, port, linkType);
    }
}

void EcgSample::setEcgDaqDevice(const QString &portName, int baudRate, int dataBits, int stopBits, int parity,
                                int flowControl)
{
    if (EcgStdSample *p = page()) {
        p->setDeviceName(deviceName(KindEcgDaq));
        p->setEcgDaqDevice(portName, baudRate, dataBits, stopBits, parity, flowControl);
    }
}

void EcgSample::setZelSeriesDevice(const QString &portName, int baudRate, int dataBits, int stopBits, int parity,
                                   int flowControl)
{
    if (EcgStdSample *p = page()) {
        p->setDeviceName(deviceName(KindZelSeries));
        p->setZelSeriesDevice(portName, baudRate, dataBits, stopBits, parity, flowControl);
    }
}

void EcgSample::setWifiDaqDevice(const QString &ip, int port, int linkType)
{
    if (EcgStdSample *p = page()) {
        p->setDeviceName(deviceName(KindWifiDaq));
        p->setWifiDaqDevice(ip, port, linkType);
    }
}

void EcgSample::setZelDaqDevice(const QString &portName, int baudRate, int dataBits, int stopBits, int parity,
                                int flowControl)
{
    if (EcgStdSample *p = page()) {
        p->setDeviceName(deviceName(KindZelDaq));
        p->setZelDaqDevice(portName, baudRate, dataBits, stopBits, parity, flowControl);
    }
}

void EcgSample::setBluetoothDaqDevice(const QString &portName, int baudRate, int dataBits, int stopBits,
                                      int parity, int flowControl)
{
    if (EcgStdSample *p = page()) {
        p->setDeviceName(deviceName(KindBluetoothDaq));
        p->setBluetoothDaqDevice(portName, baudRate, dataBits, stopBits, parity, flowControl);
    }
}

void EcgSample::sampleInit()
{
    if (EcgStdSample *p = page())
        p->sampleInit();
}

void EcgSample::addStdEcgFile(const QString &fileName)
{
    emit sigAddEcgFile(StdMode, fileName);
}

bool EcgSample::ecgAgainDiagnosis(const QString &path, int startMs, int ecgType, QString &result)
{
    // Only the standard type has a re-analysis; result is handed to the writer by address.
    if (ecgType != StdMode)
        return false;
    return EcgStdFile::instance()->ecgAgainDiagnosis(path, startMs, &result);
}

QStringList EcgSample::serialPortNames()
{
    return EcgDataCollect::serialPortNames();
}

// The version is asked of the Bluetooth card on a port of its own, never
// through the current device.
int EcgSample::getDaqVersion(QString &version, const QString &portName, int baudRate, int dataBits, int stopBits,
                             int parity, int flowControl)
{
    const SerialApiConfig config = SerialApiConfig::of(portName, baudRate, dataBits, stopBits, parity, flowControl);
    // The result code and the version text both come from EcgDataCollect.
    return EcgDataCollect::getDaqVersion(config, &version);
}

float EcgSample::paperSpeedOf(int speedIndex)
{
    const float speed = UxEcgVocabulary::speedValue(speedIndex);
    // A table value of zero or below counts as no speed and becomes 25 mm/s.
    return speed > 0.f ? speed : paperSpeedFallback;
}

float EcgSample::gainOf(int gainIndex)
{
    const float gain = UxEcgVocabulary::gainValue(gainIndex);
    // The same rule applies to gain: a value of zero or below becomes 20 mm/mV.
    return gain > 0.f ? gain : gainFallback;
}

QString EcgSample::layoutNameOf(int leadCount, int layoutIndex)
{
    // A position outside the lead count's list gets the count's first layout.
    const QVector<int> layouts = UxEcgVocabulary::layoutsOfLeadCount(leadCount);
    // A lead count with no layouts gives an empty name before the index is looked at.
    if (layouts.isEmpty())
        return QString();
    // With three layouts, index 2 takes the third; index 3 or -1 takes the lead count's
    // defaultLayout.
    const int layout = layoutIndex >= 0 && layoutIndex < layouts.size() ? layouts.at(layoutIndex)
                                                                        : UxEcgVocabulary::defaultLayout(leadCount);
    return QString::fromLatin1(UxEcgVocabulary::layoutName(layout));
}

EcgSamplePatientInfo EcgSample::patientInfoFromList(const QStringList &list)
{
    EcgSamplePatientInfo info;
    // Checking for all nine required entries here keeps the at() calls below in range.
    if (list.size() < patientInfoEntries)
        return info;
    info.id = list.at(0);
    info.name = list.at(1);
    info.gender = list.at(2);
    // A base-10 parse; text that is not a number gives 0.
    info.age = list.at(3).toInt(nullptr, 10);
    info.ageUnit = list.at(4);
    info.birthday = list.at(5);
    info.department = list.at(6);
    info.bedNumber = list.at(7);
    info.race = list.at(8);
    // The registered height and weight follow when the list has them.
    if (list.size() > patientHeightEntry)
        info.height = list.at(patientHeightEntry).toInt(nullptr, 10);
    if (list.size() > patientWeightEntry)
        info.weight = list.at(patientWeightEntry).toDouble();
    return info;
}
