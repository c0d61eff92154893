#ifndef ECGSAMPLE_H
#define ECGSAMPLE_H

#include <QString>
#include <QStringList>
#include <QWidget>

#include "ecgsamplepatientinfo.h"
#include "stdecgsettinginfo.h"

class EcgStdSample;

namespace Ui {
class EcgSample;
}

// The acquisition page that the main window places in its content area when
// an examination starts. A thin facade: it owns the working page of the open
// examination mode (only the standard resting ECG, mode 0, has one) and
// forwards every setter to it; its signals carry that page's events back.
// Forwarders do nothing while no standard page is open.
//
// The static operations let the review path and the acquisition settings page
// reach the record writer and the device dispatcher without a page.
//
// Destroying the page releases the acquisition device, so the device link
// never outlives the page; a device that the next page has opened before
// this one goes (EcgDataCollect::setOwner) stays open. The page deletes itself when it is closed.
// GUI thread only.
class EcgSample : public QWidget
{
    Q_OBJECT

public:
    // Examination modes of setSampleMode (the examination's EcgType).
    enum SampleMode {
        NoMode = -1,
        StdMode = 0,
        VcgMode = 1,
        TvcgMode = 2,
        VlpMode = 3,
        FcgMode = 4,
        QtdMode = 5,
        HrvMode = 6,
        RhyMode = 7
    };

    // Results of getDaqVersion.
    enum DaqVersionResult { VersionRead = 0, VersionPortFailed = -1, VersionNone = -2 };

    explicit EcgSample(QWidget *parent = nullptr);
    ~EcgSample() override;

    // The main window's frame; must precede setSampleMode, which hands it to
    // the standard page.
    void setMainWidget(QWidget *widget);
    // Opens the page of a mode; false for modes without a page and modes
    // outside 0..7 (the mode then stays as it was).
    bool setSampleMode(int mode);
    int sampleMode() const { return m_sampleMode; }
    EcgStdSample *stdSample() const { return m_stdSample; }

    void updateDbEcgDiagnosis();
    void setEmergency(bool emergency);
    // Takes entries 0..8 of the main window's patient list (see
    // patientInfoFromList).
    void setPatientInfo(const QStringList &patientInfo);
    // 6, 12, 15 or 18; 12 while no standard page is open.
    int leadCount() const;
    void setSoftwareInfo(const QString &version, const QString &date);
    void setReportText(const QString &text);
    void setSavePath(const QString &path);
    // Indexes of the export settings, turned into the record's display tags.
    void setDisplayInfo(int leadCount, int speedIndex, int gainIndex, int layoutIndex);
    void setStdEcgSettingInfo(int leadCount, const StdEcgSettingInfo &info);

    // Device selectors: the device's display name, its kind and the link
    // values of its next start-up.
    void setOrvoNetDevice(const QString &ip, int port, int linkType);
    void setEcgDaqDevice(const QString &portName, int baudRate, int dataBits, int stopBits, int parity,
                         int flowControl);
    void setZelSeriesDevice(const QString &portName, int baudRate, int dataBits, int stopBits, int parity,
                            int flowControl);
    void setWifiDaqDevice(const QString &ip, int port, int linkType);
    void setZelDaqDevice(const QString &portName, int baudRate, int dataBits, int stopBits, int parity,
                         int flowControl);
    void setBluetoothDaqDevice(const QString &portName, int baudRate, int dataBits, int stopBits, int parity,
                               int flowControl);

    // Starts or restarts the standard page.
    void sampleInit();

    // Re-analysis of a stored record for the review path: type 0 fills result
    // with the re-analysis text and returns true; another type, or a record
    // that cannot be analysed, leaves result as passed and returns false.
    static bool ecgAgainDiagnosis(const QString &path, int startMs, int ecgType, QString &result);
    static QStringList serialPortNames();
    // The Bluetooth card's software version on a serial port: a
    // DaqVersionResult, version filled only for VersionRead.
    static int getDaqVersion(QString &version, const QString &portName, int baudRate, int dataBits,
                             int stopBits, int parity, int flowControl);

    // The conversions of setDisplayInfo and setPatientInfo. Speed and gain
    // indexes are taken unsigned: a negative index gets the fallback.
    static float paperSpeedOf(int speedIndex);   // mm/s
    static float gainOf(int gainIndex);          // mm/mV
    static QString layoutNameOf(int leadCount, int layoutIndex);
    // Fewer than nine entries give the empty record (texts empty, age 0).
    static EcgSamplePatientInfo patientInfoFromList(const QStringList &patientInfo);

signals:
    // A record was saved at fileName; ecgType is always 0.
    void sigAddEcgFile(int ecgType, const QString &fileName);
    void sigEcgSampleStart();
    void sigEcgSampleStop();

private slots:
    void addStdEcgFile(const QString &fileName);

private:
    bool ecgStdSample();
    bool unsupportedMode(const char *function);
    // The standard page when mode 0 is open, else null.
    EcgStdSample *page() const;

    Ui::EcgSample *ui;
    QWidget *m_mainWidget;
    int m_sampleMode = NoMode;
    EcgStdSample *m_stdSample = nullptr;
};

#endif // ECGSAMPLE_H
