/*
 * Holds one driver per device kind in a single process-wide dispatcher and forwards each call to
 * the driver of the selected kind. The constructor creates the drivers as children and forwards
 * their timeout and error signals, plus the Bluetooth driver's data-loss signal. init() switches
 * kinds by releasing the old driver first, then initialises the new one with the stored net and
 * serial settings, so those must be set beforehand. Calls made under an unknown kind return a
 * neutral value, and the kind is logged once until init() picks a different one.
 */
#include "ecgdatacollect.h"

#include "bluetoothdaq.h"
#include "ecgdaq.h"
#include "orvonet.h"
#include "ecgdevicedriver.h"
#include "serialapi.h"
#include "uxdiag.h"
#include "wifidaq.h"
#include "zeldaq.h"
#include "zelseries.h"

EcgDataCollect *EcgDataCollect::instance()
{
    // A function-local static, built on the first call and destroyed at program exit.
    static EcgDataCollect dispatcher;
    return &dispatcher;
}

EcgDataCollect::EcgDataCollect(QObject *parent)
    : QObject(parent)
{
    m_drivers[KindOrvoNet] = new OrvoNet(this);
    m_drivers[KindEcgDaq] = new EcgDaq(this);
    m_drivers[KindZelSeries] = new ZelSeries(this);
    m_drivers[KindWifiDaq] = new WifiDaq(this);
    m_drivers[KindZelDaq] = new ZelDaq(this);
    auto *bluetooth = new BluetoothDaq(this);
    m_drivers[KindBluetoothDaq] = bluetooth;
    connect(bluetooth, &BluetoothDaq::sigDataLoss, this, &EcgDataCollect::sigDataLoss);
    // Null slots are skipped.
    for (EcgDeviceDriver *driver : m_drivers) {
        if (!driver)
            continue;
        connect(driver, &EcgDeviceDriver::sigReadDataTimeout, this, &EcgDataCollect::sigReadDataTimeout);
        connect(driver, &EcgDeviceDriver::sigReadDataError, this, &EcgDataCollect::sigReadDataError);
    }
}

EcgDataCollect::~EcgDataCollect()
{
    release();
    // Reverse order of construction; each driver releases itself again.
    for (auto it = m_drivers.rbegin(); it != m_drivers.rend(); ++it) {
        // Each driver is deleted and its slot nulled, so driver() never hands out a freed pointer.
        delete *it;
        *it = nullptr;
    }
}

EcgDeviceDriver *EcgDataCollect::driver(int kind) const
{
    // A kind that fails isEcgDeviceKind() never indexes the array.
    return isEcgDeviceKind(kind) ? m_drivers[size_t(kind)] : nullptr;
}

EcgDeviceDriver *EcgDataCollect::current() const
{
    EcgDeviceDriver *d = driver(m_kind);
    if (!d)
        reportUnknownKind();
    return d;
}

void EcgDataCollect::reportUnknownKind() const
{
    // Set from const methods, so the flag must be mutable. Only one line is written per unknown
    // kind until init() changes the kind.
    if (m_unknownReported)
        return;
    m_unknownReported = true;
    UX_DIAG() << "心电采集模块未知！" << m_kind;
}

bool EcgDataCollect::init(int kind)
{
    // When the kind is the same, nothing is released, and the driver's own init() decides what a
    // repeated call does.
    if (kind != m_kind) {
        // Leaving an unknown kind is no use of it: nothing to name.
        if (EcgDeviceDriver *old = driver(m_kind))
            old->release();
        m_unknownReported = false;
    }
    // Stored even when unknown, so that later calls report it.
    m_kind = kind;
    EcgDeviceDriver *d = driver(kind);
    if (!d) {
        reportUnknownKind();
        return false;
    }
    return d->init(m_netConfig, m_serialConfig);
}

void EcgDataCollect::release()
{
    if (EcgDeviceDriver *d = current())
        d->release();
}

void EcgDataCollect::releaseFor(const QObject *page)
{
    // Returns without change when ownedByOther(page) holds; otherwise ownership is cleared before
    // the release.
    if (ownedByOther(page))
        return;
    m_owner = nullptr;
    release();
}

int EcgDataCollect::getData(QByteArray *out)
{
    Q_ASSERT(out);
    EcgDeviceDriver *d = current();
    // -1 marks "no driver" here, while lead status and heart rate fall back to 0.
    return d ? d->getData(out) : -1;
}

void EcgDataCollect::cleanData()
{
    if (EcgDeviceDriver *d = current())
        d->cleanData();
}

void EcgDataCollect::setReadEnabled(bool enabled)
{
    if (EcgDeviceDriver *d = current())
        d->setReadEnabled(enabled);
}

int EcgDataCollect::getLeadStatus()
{
    EcgDeviceDriver *d = current();
    return d ? d->getLeadStatus() : 0;
}

int EcgDataCollect::getHeartRate()
{
    EcgDeviceDriver *d = current();
    return d ? d->getHeartRate() : 0;
}

int EcgDataCollect::portInUse() const
{
    // Uses driver() instead of current(), so this query never writes the unknown-kind line.
    EcgDeviceDriver *d = driver(m_kind);
    return d ? d->portInUse() : 0;
}

void EcgDataCollect::setNetConfig(const NetApiConfig &config)
{
    m_netConfig = config;
}

void EcgDataCollect::setSerialConfig(const SerialApiConfig &config)
{
    m_serialConfig = config;
}

void EcgDataCollect::watchSilence()
{
    if (EcgDeviceDriver *d = current())
        d->watchSilence();
}

void EcgDataCollect::daqConnect()
{
    // Only the Wi-Fi box is asked to stream.
    if (m_kind == KindWifiDaq)
        static_cast<WifiDaq *>(m_drivers[KindWifiDaq])->daqConnect();
}

QStringList EcgDataCollect::serialPortNames()
{
    return SerialApi::serialPortNames();
}

int EcgDataCollect::getDaqVersion(const SerialApiConfig &config, QString *version)
{
    // Answered by the Bluetooth driver's static helper, whatever kind is selected.
    return BluetoothDaq::getDaqVersion(config, version);
}
