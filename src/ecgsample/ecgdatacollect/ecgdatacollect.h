#ifndef ECGDATACOLLECT_H
#define ECGDATACOLLECT_H

#include "ecgdevicekind.h"
#include "netapiconfig.h"
#include "serialapiconfig.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <array>

class EcgDeviceDriver;

// The one door to the acquisition hardware: owns one driver per device kind,
// remembers the current kind and the link settings the next init() hands on,
// and forwards every operation to the current kind's driver. At most one
// driver is open while callers go through init(): a change of kind releases
// the old driver first.
//
// Kinds whose driver this build does not carry (or any kind outside 1..6) fail
// init(); the other operations then return their defaults. Such a kind is
// named in one debug line while it stays current (the first call that meets
// it writes the line), not once per call: the live sweep asks many times a
// second.
//
// Acquisition pages come and go while the dispatcher stays: the page that
// opens the device names itself its owner (setOwner); a page that goes away
// lets go of the device unless another page has opened it since
// (releaseFor), and a page leaves the device of another page alone. The next
// page may open the device before the previous page is deleted (the main
// window deletes a page later, and a message box can hold that up for as
// long as it is open): its device must outlive the page before it.
//
// GUI thread only.
class EcgDataCollect : public QObject
{
    Q_OBJECT

public:
    // The process-wide dispatcher, created on first use.
    static EcgDataCollect *instance();

    // A dispatcher of its own (tests); the program uses instance().
    explicit EcgDataCollect(QObject *parent = nullptr);
    ~EcgDataCollect() override;

    bool init(int kind);
    void release();
    // The page on whose behalf the device is opened from now on (null: none).
    void setOwner(const QObject *owner) { m_owner = owner; }
    // Another page than this one has opened the device (and is still there).
    bool ownedByOther(const QObject *page) const { return m_owner && m_owner != page; }
    // Releases the device and forgets its owner, unless another page owns
    // it: a device that a later page has opened stays open.
    void releaseFor(const QObject *page);
    int getData(QByteArray *out);
    void cleanData();
    void setReadEnabled(bool enabled);
    // The current device's lead status word (bits 0-13: lead-off flags); 0
    // without a device, kNoLeadStatus while its device has reported none
    // (no frame yet, or its lead-off debounce not yet settled).
    static constexpr int kNoLeadStatus = -1;
    int getLeadStatus();
    int getHeartRate();
    // The local port another program holds when the last init() failed for
    // that reason, 0 otherwise.
    int portInUse() const;
    void setNetConfig(const NetApiConfig &config);
    void setSerialConfig(const SerialApiConfig &config);
    // A recording has started: the current driver makes sure that a lost or
    // silent device is reported (EcgDeviceDriver::watchSilence).
    void watchSilence();
    // Asks the Wi-Fi box to stream; nothing for the other kinds.
    void daqConnect();

    int kind() const { return m_kind; }
    NetApiConfig netConfig() const { return m_netConfig; }
    SerialApiConfig serialConfig() const { return m_serialConfig; }
    // The driver of a kind, null for a kind without one (tests).
    EcgDeviceDriver *driver(int kind) const;

    static QStringList serialPortNames();
    // The Bluetooth card's software version (BluetoothDaq::getDaqVersion).
    static int getDaqVersion(const SerialApiConfig &config, QString *version);

signals:
    void sigReadDataError();
    void sigReadDataTimeout();
    void sigDataLoss();

private:
    EcgDeviceDriver *current() const;
    void reportUnknownKind() const;

    int m_kind = KindNone;
    mutable bool m_unknownReported = false;   // the line for the current unknown kind is written
    std::array<EcgDeviceDriver *, kEcgDeviceKindLast + 1> m_drivers{};   // index = kind; 0 unused
    NetApiConfig m_netConfig;
    SerialApiConfig m_serialConfig;
    QPointer<const QObject> m_owner;
};

#endif // ECGDATACOLLECT_H
