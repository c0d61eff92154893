#ifndef SAMPLESETTING_H
#define SAMPLESETTING_H

#include "samplesettinginfo.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace Ui {
class SampleSetting;
}

// The acquisition settings page: where records are stored and which device the
// workstation acquires from, over which connection. It edits section
// "CorvaneSettingSample" of corvane.json through SampleSettingConfig.
class SampleSetting : public QWidget
{
    Q_OBJECT

public:
    // Results of a device version query besides success (0 or more).
    enum VersionResult { VersionPortFailed = -1, VersionTimeout = -2 };
    // The serial port names of the machine, in any order.
    using PortLister = std::function<QStringList()>;
    // Queries the software version of a Bluetooth acquisition box on a serial
    // port; fills version with the device's reply ("VER<x.y.z>.<build>") and
    // returns a VersionResult or 0; returns when the query has ended.
    using VersionQuery = std::function<int(QString &version, const QString &portName, int baudRate)>;

    explicit SampleSetting(QWidget *parent = nullptr);
    ~SampleSetting() override;

    static bool readConfig(SampleSettingInfo &info, QString &error);
    static bool writeConfig(const SampleSettingInfo &info, QString &error);
    static void defaultConfig(SampleSettingInfo &info);
    static void checkConfig(SampleSettingInfo &info);

    // The 13 baud rates the Bluetooth box may use, ascending, as list texts.
    static QStringList baudRates();
    // The connection text of a device type ("TCP", "串口", "UDP").
    static QString connectTypeText(int connectType);
    // The name of a device type (0 to 5) as the settings list shows it, in
    // the current language; the acquisition page names its device so too.
    // Empty for another number.
    static QString deviceTypeName(int deviceType);
    // The version shown for a device reply: without "VER" and from the last
    // "." on.
    static QString shownDeviceVersion(const QString &reply);

    // Form into the page's record, then writeConfig; error is emptied. A
    // serial port that is neither the stored one nor listed by the machine
    // (a typed device path) is opened first; when it cannot be opened
    // nothing is written and error names the port and the cause.
    bool saveConfig(QString &error);
    // Opens and closes a serial port (a name the machine lists or a device
    // path); false with the system's cause when it cannot be opened.
    static bool probeSerialPort(const QString &port, QString *cause);
    const SampleSettingInfo &settingInfo() const { return m_settingInfo; }
    // The window over which sub-dialogs place their mask.
    void setMainWidget(QWidget *widget);
    int getTabIndex() const { return 0; }
    void setTabIndex(int) {}

    // Process-wide seams; null restores the real machine's (QSerialPortInfo)
    // resp. the driver's query.
    static void setPortLister(const PortLister &lister);
    static void setVersionQuery(const VersionQuery &query);

signals:
    // False before a device query blocks the page, true after it.
    void sigWindowEnable(bool enabled);

public slots:
    // A device picked in the Orvo discovery window: element 2 is its address.
    void updateOrvoInfo(const QStringList &device);
    // The Wi-Fi box's address and its command port; data arrive on port + 1.
    void updateWifiInfo(const QString &address, int port);

private slots:
    void updateEcgFilePath();
    void updateDeviceType();
    void getNetInfo();
    void getDeviceVersion();

protected:
    void changeEvent(QEvent *event) override;

private:
    void readConfig();
    void updateConfig();
    void init();
    void initUi();
    void fillDeviceTypes();
    void updateSerialPort();
    void updateBaudrate(int deviceType);

    Ui::SampleSetting *ui;
    QWidget *m_mainWidget;
    SampleSettingInfo m_settingInfo;
    QString m_savedSerialPort;   // the port section "CorvaneSettingSample" holds
};

#endif // SAMPLESETTING_H
