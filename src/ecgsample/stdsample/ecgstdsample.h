#ifndef ECGSTDSAMPLE_H
#define ECGSTDSAMPLE_H

#include "ecgsamplepatientinfo.h"
#include "netapiconfig.h"
#include "serialapiconfig.h"
#include "stdecgsettinginfo.h"
#include "uxlog4qt.h"

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace Ui {
class EcgStdSample;
}

// The standard resting-ECG acquisition screen: the live sweep with its speed,
// gain and layout controls, the side bar (heart rate, remaining time, the
// pre-sample, record and filter buttons, the lead picture, the device status)
// and the recording of one examination through the record writer EcgStdFile.
// The device is opened through the process-wide EcgDataCollect.
//
// Nothing runs until sampleInit(); every later sampleInit() (after a settings
// change) restarts sweep, timers, writer set-up, filters and device at once.
// A finished record is handed on with sigAddEcgFile; the sweep, the heart-rate
// display and the device reading stop with it.
//
// The display choices and the filter settings are kept per user in the
// section "CorvaneSampleStdUi" of corvane.json. GUI thread only.
class EcgStdSample : public QWidget
{
    Q_OBJECT

public:
    // Heart-rate display limits, beats per minute.
    static constexpr int kBradycardiaLimit = 60;
    static constexpr int kTachycardiaLimit = 100;
    // Used share of the save volume (per cent) from which a recording start warns.
    static constexpr double kStorageWarnPercent = 90.0;
    // While the device is lost (or could not be started) the page opens it
    // again every UxClock::DeviceReconnect (2000 ms, read when the page is
    // made); a reopened device that has sent nothing after this many
    // intervals is opened again.
    static constexpr int kReconnectSilentTicks = 2;

    // Free-space query of the volume that holds a directory: bytes available
    // to the program and total bytes; false when the volume cannot be queried.
    using StorageQuery = std::function<bool(const QString &dir, qint64 *available, qint64 *total)>;

    explicit EcgStdSample(QWidget *parent = nullptr);
    ~EcgStdSample() override;

    // Facade setters; they only store, the next sampleInit() applies them.
    void setMainWidget(QWidget *widget);
    void setEmergency(bool emergency);
    void setReportText(const QString &text);
    void setSavePath(const QString &path);
    // How the saved record is to be shown later (its display tags).
    void setDisplayInfo(float paperSpeed, float gain, const QString &layout);
    void setDeviceName(const QString &name);
    void setOrvoNetDevice(const QString &ip, int port, int type);
    void setEcgDaqDevice(const QString &port, int baudRate, int dataBits, int stopBits, int parity, int flowControl);
    void setZelSeriesDevice(const QString &port, int baudRate, int dataBits, int stopBits, int parity,
                            int flowControl);
    void setWifiDaqDevice(const QString &ip, int port, int type);
    void setZelDaqDevice(const QString &port, int baudRate, int dataBits, int stopBits, int parity, int flowControl);
    void setBluetoothDaqDevice(const QString &port, int baudRate, int dataBits, int stopBits, int parity,
                               int flowControl);
    int leadCount() const { return m_leadMode; }
    int deviceKind() const { return m_deviceKind; }

    void setPatientInfo(const EcgSamplePatientInfo &info);
    // Stores the lead count and the resting-ECG settings; refills the layout box.
    void setStdEcgSettingInfo(int leadCount, const StdEcgSettingInfo &info);

    void sampleInit();
    void preSample();
    void startSample();
    void stopSample();
    // Maps the stored filter settings and starts the live filters; the filter
    // library's result.
    int ecgFilterInit();

    // Empty text: the connected look; any other: the failed look with the
    // text as tool tip.
    void updateConnectStatus(const QString &errorText);
    // The description of the chosen link (rich text lines); unchanged for a
    // kind outside 1 to 6.
    void connectionInfo(QString &info) const;
    // Storage guard of the save directory: warns when its volume is more than
    // 90 % used and logs the figures. False only when the volume cannot be
    // queried.
    bool checkStorage(const QString &dir);

    bool readSetting();
    bool saveSetting();
    void updateLayoutIndex();
    void fillLayoutCombo();
    void applyDisplaySetting();

    // The heart-rate display for one rate (beats per minute; 0 or less: no
    // rate known): icon, value, state text, and recovery after a data error.
    void showHeartRate(int rate);
    // The lead-off state for one device status word (bits 0-13 lead-off
    // flags): the sweep's lead labels and the recording refusal. Before a
    // connected device's first status (EcgDataCollect::kNoLeadStatus, every
    // bit set) nothing is known of the electrodes, and a start is refused as
    // for an electrode off: a real word may have every bit set too.
    void applyLeadStatus(int status);
    void updateSampleTime(int seconds);
    void updateTotalTimeLabel();
    void updatePatientLabel();
    void updateLeadHintImage();
    void showFilterSetting();
    void showLeadHint();

    // State, for the page facade and tests.
    int speedIndex() const { return m_speedIndex; }
    int gainIndex() const { return m_gainIndex; }
    int layoutIndex() const { return m_layoutIndex; }
    bool leadsOff() const { return m_leadsOff; }
    bool dataErrorPending() const { return m_dataErrorPending; }
    // The device is being opened again after a loss or a failed start.
    bool reconnecting() const { return m_reconnectTimer.isActive(); }
    // The chosen device delivers (or no device is chosen): a recording may
    // start. False while it is lost, being reopened, or (the Wi-Fi box) has
    // not answered its start request yet.
    bool deviceConnected() const;
    QString patientId() const { return m_patientId; }
    void filterSettings(int *frequency, int *baseline, int *myoelectricity) const;
    // The lead picture resource of the current lead count and lead system;
    // empty when there is none.
    QString leadHintImage() const;

    // The per-kind texts of the device errors (kind 1 to 6; empty otherwise).
    static QString startFailureText(int kind);
    static QString dataErrorShortText(int kind);
    static QString dataErrorMessage(int kind);
    // The device error's message when the loss ended a recording: it says
    // first that the recording was discarded.
    static QString recordingLostMessage(int kind);
    // Filter values given to the filter library for the stored settings; a
    // setting outside its list keeps the start value (mains 50, baseline 600
    // in 0.001 Hz, myoelectric 25 Hz).
    static void mapFilterSettings(int frequency, int baseline, int myoelectricity, int *mains,
                                  int *baselineValue, int *myoelectricValue);
    // The patient label text: id (and name), long texts shortened in the middle.
    static QString patientLabelText(const QString &id, const QString &name);
    // Layout list, default index, largest index and sweep layout offset of a lead count.
    static QStringList layoutList(int leadCount);
    static int defaultLayoutIndex(int leadCount);
    static int sweepLayoutIndex(int leadCount, int layoutIndex);
    // The sweep's 18 lead-off flags (EcgSamplePoint order, 19th entry 0) of
    // a device status word: a limb electrode off flags every lead it feeds.
    static constexpr int kLeadOffFlagCount = 19;
    static void leadOffFlags(int status, int *flags);
    // True when the first flagged lead among the first leadCount is a limb
    // lead (I, II, III): recording is refused.
    static bool limbLeadsOff(const int *flags, int leadCount);

    // Test seam: the free-space query (null: the platform's). The pre-sample
    // waits are UxClock::ZelSeriesPreSample and UxClock::WifiDaqPreSample.
    static void setStorageQuery(const StorageQuery &query);

signals:
    void sigAddEcgFile(const QString &path);
    void sigEcgSampleStart();
    void sigEcgSampleStop();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void ecgSampleInit();
    void ecgSampleModuleInit();
    void ecgSampleReadDataError();
    void ecgSampleReadDataTimeout();
    void ecgSampleDataLoss();
    void toolButtonProcess();
    void speedChange();
    void gainChange();
    void layoutChange();
    void ecgFileSaveHint(int seconds);
    void ecgFileFilterWait(bool waiting);
    void ecgFileSaveFinished(const QString &path);
    void heartRateDisplay();
    void leadStatusCheck();
    void preSampleFinished();
    void updateFilterInfo(int frequency, int baseline, int myoelectricity);
    void ecgOutRange(bool outOfRange);
    void updateAutoGainInfo(const QString &limbGain, const QString &chestGain);
    void ecgFileSaveFailed(const QString &text);
    void reconnectDevice();
    void showDataErrorBox();

private:
    void initUi();
    void updateBackground();
    void sampleAction();
    void dataErrorProcess();
    // Ends a recording that the device's loss cut short; nothing is kept.
    void abortSample();
    // The page and the writer back at rest after a recording, however it ended.
    void endRecordingState();
    // The awaited Wi-Fi box has answered when records came since
    // m_connectMark: the status turns green.
    void checkBoxAnswered();
    // Hands the chosen link to the dispatcher and opens the device.
    bool openDevice();
    void startReconnect();
    void stopReconnect();
    void setControlsEnabled(bool enabled);
    void warning(const QString &text);
    void logAction(const QString &text, UxLog4Qt::Outcome outcome);
    void updatePreSampleButton();
    // The traces' colour, the wait's text and a quick ECG's id as the
    // writer's recording stands.
    void showRecordingState();
    const LeadSettingInfo *leadSetting() const;
    int storedLayoutIndex() const;
    void setStoredLayoutIndex(int index);

    // The live sweep's operations; the sweep is the form's page_wave.
    void sweepSetup();
    void sweepSetWaveColor(const QColor &colour);
    void sweepSetSampleState(int state);
    void sweepStopTimers();
    void sweepSetLeadOffStatus(const int *flags);
    void sweepSetSpeed(bool clear);
    void sweepSetGain(bool clear);
    void sweepSetLayout(bool clear);
    int sweepHeartRate() const;

    Ui::EcgStdSample *ui;
    QWidget *m_mainWidget;
    bool m_initialised = false;
    int m_leadMode = 12;
    int m_speedIndex = 4;
    int m_gainIndex = 4;
    int m_layoutIndex = 3;
    int m_layoutIndex6 = 0;
    int m_layoutIndex12 = 3;
    int m_layoutIndex15 = 0;
    int m_layoutIndex18 = 0;
    QString m_reportText;
    QString m_savePath;
    QString m_deviceName;
    float m_paperSpeed = 25;            // mm/s, the record's display tag
    float m_gain = 10;                  // mm/mV, the record's display tag
    QString m_layout = QStringLiteral("6x2");
    int m_frequency = 50;               // mains filter, Hz (0 off)
    int m_baseline = 30;                // baseline filter, 0.01 Hz
    int m_myoelectricity = 35;          // myoelectric filter, Hz
    int m_bradycardiaLimit = kBradycardiaLimit;
    int m_tachycardiaLimit = kTachycardiaLimit;
    StdEcgSettingInfo m_stdEcgSetting;
    bool m_emergency = false;
    QString m_patientId;
    QString m_patientName;
    int m_deviceKind = 0;
    NetApiConfig m_netConfig;
    SerialApiConfig m_serialConfig;
    QTimer m_heartRateTimer;
    QTimer m_leadStatusTimer;
    bool m_leadsOff = false;
    bool m_preSampling = false;         // the pre-sample (or the Wi-Fi box's connect) wait runs
    int m_shownSeconds = 0;             // the countdown on show
    bool m_dataErrorPending = false;
    bool m_errorBoxQueued = false;      // the data error's box waits for the event loop
    bool m_recordingLost = false;       // the loss cut a recording short: the box says so
    bool m_boxAwaited = false;          // the Wi-Fi box has not answered yet
    qint64 m_connectMark = 0;           // the sweep's device records at the start request
    QTimer m_reconnectTimer;
    bool m_deviceReopened = false;      // reopened since the loss; waiting for its records
    qint64 m_recordMark = 0;            // the sweep's device records at the reopening
    int m_silentTicks = 0;              // reconnect ticks since the reopening
    QString m_leadHintImage;
};

#endif // ECGSTDSAMPLE_H
