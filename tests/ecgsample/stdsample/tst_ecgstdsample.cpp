#include "ecgstdsample.h"

#include "debugcapture.h"
#include "devicesimulator.h"
#include "ecg_anasys.h"
#include "ecgdatacollect.h"
#include "ecgfiltersetting.h"
#include "ecgleadhint.h"
#include "ecgdevicedriver.h"
#include "ecgdevicekind.h"
#include "ecgfilter.h"
#include "ecgstreamdriver.h"
#include "ecgpersonalconfig.h"
#include "ecgsilencewatchdog.h"
#include "ecgstdfile.h"
#include "ecgstdsamplewidget.h"
#include "operationlog.h"
#include "ptypair.h"
#include "tempappdir.h"
#include "testdata.h"
#include "uxclock.h"
#include "uxcombobox.h"
#include "uxhintwindow.h"
#include "uxlog4qt.h"
#include "uxmainwidget.h"
#include "widgettest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>
#include "veltrintest.h"

#include <memory>

namespace {

const char *const kRecord = "ptbdb/s0010_re.hea";

// How long a test waits for an amount of a simulated device's signal (which
// streams in real time) or for what that signal brings (a heart rate): far
// beyond the seconds of signal needed, so that a busy machine that runs the
// simulator and the page slowly does not fail the test, only a page that
// stopped taking the signal.
constexpr int kSignalWaitMs = 60000;

QJsonObject section()
{
    return QJsonDocument::fromJson(EcgPersonalConfig::getCorvaneSampleStdUi()).object();
}

QStringList items(QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

const QList<UxHintRecord> &boxes()
{
    return UxHintWindow::instance()->testRecords();
}

// A port of 127.0.0.1 that no one holds (TCP and UDP), where a network
// device of these tests is never found: a fixed one may be another program's.
int unusedNetPort()
{
    static const int port = [] {
        for (int attempt = 0; attempt < 50; ++attempt) {
            QTcpServer tcp;
            QUdpSocket udp;
            if (tcp.listen(QHostAddress::LocalHost, 0) && udp.bind(QHostAddress::LocalHost, tcp.serverPort()))
                return int(tcp.serverPort());
        }
        return 0;
    }();
    return port;
}

// Chooses a device of the kind on the page: network kinds at 127.0.0.1 on an unused port
// with their own link type unless netType says otherwise, serial kinds on
// port at 115200 baud.
void selectDevice(EcgStdSample &page, int kind, const QString &port, int stopBits = 0, int parity = 0,
                  int netType = -1)
{
    const int type = netType < 0 ? kind : netType;
    switch (kind) {
    case KindOrvoNet:
        page.setOrvoNetDevice(QStringLiteral("127.0.0.1"), unusedNetPort(), type);
        break;
    case KindWifiDaq:
        page.setWifiDaqDevice(QStringLiteral("127.0.0.1"), unusedNetPort(), type);
        break;
    case KindEcgDaq:
        page.setEcgDaqDevice(port, 115200, 8, stopBits, parity, 0);
        break;
    case KindZelSeries:
        page.setZelSeriesDevice(port, 115200, 8, stopBits, parity, 0);
        break;
    case KindZelDaq:
        page.setZelDaqDevice(port, 115200, 8, stopBits, parity, 0);
        break;
    case KindBluetoothDaq:
        page.setBluetoothDaqDevice(port, 115200, 8, stopBits, parity, 0);
        break;
    default:
        break;
    }
}

// The rate side bar as the user reads it: value and rate class, plain text.
QPair<QString, QString> shownRate(EcgStdSample &page)
{
    const auto plain = [&page](const char *name) {
        return QTextDocumentFragment::fromHtml(part<QLabel>(&page, name)->text()).toPlainText().trimmed();
    };
    return qMakePair(plain("plabel_heartrate_value"), plain("plabel_heartrate_hint"));
}

} // namespace

class TstEcgStdSample : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void comboContentsAndIndexConventions_data();
    void comboContentsAndIndexConventions();
    void settingsSectionIsReadAndClamped_data();
    void settingsSectionIsReadAndClamped();
    void controlChangesRoundTrip();
    void gainChoiceDrivesMarkerFile_data();
    void gainChoiceDrivesMarkerFile();
    void leadCountChangeRefillsLayoutsQuietly();
    void filterSettingsMapping_data();
    void filterSettingsMapping();

    void heartRateStates_data();
    void heartRateStates();
    void heartIconBlinksOnlyWithRate();
    void remainingTimeText_data();
    void remainingTimeText();
    void patientLabelIsPlainAndShortened_data();
    void patientLabelIsPlainAndShortened();
    void leadPicture_data();
    void leadPicture();
    void filterDialogAppliesAndStores_data();
    void filterDialogAppliesAndStores();
    void filterDialogTitleInEnglish_data();
    void filterDialogTitleInEnglish();
    void leadHintOpensForTheLeadSystem_data();
    void leadHintOpensForTheLeadSystem();

    void leadOffRule_data();
    void leadOffRule();
    void deviceErrorTextsPerKind_data();
    void deviceErrorTextsPerKind();
    void boxesNameTheDeviceAsTheSettingsDo_data();
    void boxesNameTheDeviceAsTheSettingsDo();
    void connectionDescription_data();
    void connectionDescription();
    void failedDevicesReportTheirFailure_data();
    void failedDevicesReportTheirFailure();
    void noDeviceIsNamedOnceNotPerTick();
    void storageGuard_data();
    void storageGuard();
    void storageWarningInEnglish();

    void leadOffRefusesRecording_data();
    void leadOffRefusesRecording();
    void unansweredWifiBoxIsNotConnected_data();
    void unansweredWifiBoxIsNotConnected();
    void startAndStopRecording();
    void deviceLostMidRecordingLeavesNoRecord();
    void recordingWithoutDataEndsWithTheDeviceError_data();
    void recordingWithoutDataEndsWithTheDeviceError();
    void recordingFromDeviceIsSavedAndStopsTheScreen();
    void restartHandlesEachDeviceSignalOnce();
    void deviceReturnsWithoutLeavingThePage_data();
    void deviceReturnsWithoutLeavingThePage();
    void liveHeartRateWaitsForAValidEstimate_data();
    void liveHeartRateWaitsForAValidEstimate();
    void preSampleButtonByDevice_data();
    void preSampleButtonByDevice();
    void recordingWaitsForSettledFilters();
    void preSampleIsNotOfferedWhileRecording();
    void emergencyRecordingGetsNewPatientId();

private:
    // A page on the given device, started up (module set-up included).
    std::unique_ptr<EcgStdSample> startedPage(int kind, const QString &port, int leadCount = 12);
    QString saveDir() const { return m_app->path() + QStringLiteral("/ecg/20261214"); }

    // The operation log's ERROR lines written since the test function began
    // (user and text).
    QStringList errorLines() const { return operationLogLines(m_app->path(), QStringLiteral("ERROR")).mid(m_errorLinesBefore); }
    int m_errorLinesBefore = 0;
    std::unique_ptr<TempAppDir> m_app;
    EcgSourceSignal m_source;
    UxTestClock m_clock;
};

void TstEcgStdSample::initTestCase()
{
    // One program directory for the whole run: the record writer is a
    // process-wide object that keeps the directory it first saw.
    m_app = std::make_unique<TempAppDir>();
    QVERIFY(m_app->isValid());
    QVERIFY(QFile::copy(VELTRIN_CASEDICT_DB, m_app->filePath("data/casedict.db")));
    UxLog4Qt::instance()->init(QStringLiteral(VELTRIN_BIN_DIR "/logconfig/log4qt.conf"));
    UxLog4Qt::instance()->reopen();
    UxHintWindow::instance()->setTestMode(true);
    QString error;
    QVERIFY2(m_source.load(testDataPath(kRecord), EcgSourceSignal::standardLeads(), &error), qPrintable(error));
    // Silence ticks of 5 ms keep the device tests short.
    m_clock.setDelay(UxClock::SerialCheck, 5);
}

void TstEcgStdSample::init()
{
    QFile::remove(EcgPersonalConfig::configFile());
    QFile::remove(m_app->filePath(QStringLiteral("gain_2.5mv")));
    QDir(saveDir()).removeRecursively();
    UxHintWindow::instance()->clearTestRecords();
    m_errorLinesBefore = operationLogLines(m_app->path(), QStringLiteral("ERROR")).size();
    EcgStdSample::setStorageQuery([](const QString &, qint64 *available, qint64 *total) {
        *available = 50;
        *total = 100;
        return true;
    });
}

void TstEcgStdSample::cleanup()
{
    m_clock.setDelay(UxClock::DeviceReconnect, UxClock::defaultDelayMs(UxClock::DeviceReconnect));
    EcgDataCollect::instance()->release();
    EcgStdSample::setStorageQuery(nullptr);
}

std::unique_ptr<EcgStdSample> TstEcgStdSample::startedPage(int kind, const QString &port, int leadCount)
{
    auto page = std::make_unique<EcgStdSample>();
    page->setWindowTitle(QStringLiteral("常规心电采集"));
    page->setSavePath(saveDir());
    page->setDeviceName(QStringLiteral("ZEL采集盒"));
    page->setStdEcgSettingInfo(leadCount, StdEcgSettingInfo());
    selectDevice(*page, kind, port);
    page->sampleInit();
    // Module set-up follows 50 + 100 ms after the first start-up; null when
    // the device never opens.
    EcgDeviceDriver *driver = EcgDataCollect::instance()->driver(kind);
    if (!QTest::qWaitFor([driver] { return driver->isOpened(); }, 5000))
        return nullptr;
    return page;
}

// ---------------------------------------------------------------------------
// Display controls and settings section

void TstEcgStdSample::comboContentsAndIndexConventions_data()
{
    QTest::addColumn<int>("leadCount");
    QTest::addColumn<QStringList>("layouts");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QList<int>>("sweepIndexes");

    QTest::newRow("6") << 6 << QStringList{ "6x1" } << 0 << QList<int>{ 12 };
    QTest::newRow("12") << 12 << QStringList{ "3x4", "3x4+1", "3x4+3", "6x2", "6x2+1", "12x1" } << 3
                        << QList<int>{ 0, 1, 2, 3, 4, 5 };
    QTest::newRow("15") << 15 << QStringList{ "5x3", "5x3+1" } << 0 << QList<int>{ 10, 11 };
    QTest::newRow("18") << 18 << QStringList{ "6x3", "6x3+1", "9x2", "9x2+1" } << 0 << QList<int>{ 6, 7, 8, 9 };
    QTest::newRow("9") << 9 << QStringList() << -1 << QList<int>();
}

void TstEcgStdSample::comboContentsAndIndexConventions()
{
    QFETCH(int, leadCount);
    QFETCH(QStringList, layouts);
    QFETCH(int, selected);
    QFETCH(QList<int>, sweepIndexes);

    EcgStdSample page;
    page.setStdEcgSettingInfo(leadCount, StdEcgSettingInfo());
    auto *speed = part<UxComboBox>(&page, "pcbbox_speed");
    auto *gain = part<UxComboBox>(&page, "pcbbox_gain");
    auto *layout = part<UxComboBox>(&page, "pcbbox_layout");

    QCOMPARE(items(speed), (QStringList{ "5mm/s", "6.25mm/s", "10mm/s", "12.5mm/s", "25mm/s", "50mm/s" }));
    // 1.25 mm/mV is never offered: box position p is gain index p + 1.
    QCOMPARE(items(gain), (QStringList{ "2.5mm/mV", "5mm/mV", "10mm/mV", "20mm/mV", "40mm/mV", "自动" }));
    QCOMPARE(speed->currentIndex(), 4);
    QCOMPARE(page.speedIndex(), 4);
    QCOMPARE(gain->currentIndex(), 3);
    QCOMPARE(page.gainIndex(), 4);

    QCOMPARE(items(layout), layouts);
    QCOMPARE(layout->currentIndex(), selected);
    QCOMPARE(EcgStdSample::defaultLayoutIndex(leadCount), qMax(0, selected));
    for (int i = 0; i < sweepIndexes.size(); ++i)
        QCOMPARE(EcgStdSample::sweepLayoutIndex(leadCount, i), sweepIndexes.at(i));
    QCOMPARE(page.leadCount(), leadCount);
}

void TstEcgStdSample::settingsSectionIsReadAndClamped_data()
{
    QTest::addColumn<QByteArray>("stored");     // empty: no section
    QTest::addColumn<QList<int>>("expected");   // speed, gain, layout 6/12/15/18, filters
    QTest::addColumn<int>("gainPosition");
    QTest::addColumn<int>("layout12Position");

    QTest::newRow("no section") << QByteArray() << QList<int>{ 4, 4, 0, 3, 0, 0, 50, 30, 35 } << 3 << 3;
    QTest::newRow("stored choices")
        << QByteArray(R"({"SampleStdUi":{"SpeedIndex":2,"GainIndex":6,"LayoutIndex_6":0,"LayoutIndex_12":5,)"
                      R"("LayoutIndex_15":1,"LayoutIndex_18":3},)"
                      R"("FilterSetting":{"Frequency":60,"Baseline":5,"Myoelectricity":150}})")
        << QList<int>{ 2, 6, 0, 5, 1, 3, 60, 5, 150 } << 5 << 5;
    QTest::newRow("out of range indexes fall back")
        << QByteArray(R"({"SampleStdUi":{"SpeedIndex":9,"GainIndex":-1,"LayoutIndex_12":7}})")
        << QList<int>{ 4, 3, 0, 7, 0, 0, 0, 0, 0 } << 2 << -1;
    // Every missing key reads as 0: 5 mm/s and 1.25 mm/mV, which the gain box does not offer.
    QTest::newRow("empty object") << QByteArray("{}") << QList<int>{ 0, 0, 0, 0, 0, 0, 0, 0, 0 } << -1 << 0;
}

void TstEcgStdSample::settingsSectionIsReadAndClamped()
{
    QFETCH(QByteArray, stored);
    QFETCH(QList<int>, expected);
    QFETCH(int, gainPosition);
    QFETCH(int, layout12Position);

    if (!stored.isEmpty())
        QVERIFY(EcgPersonalConfig::setCorvaneSampleStdUi(stored));
    EcgStdSample page;
    page.setStdEcgSettingInfo(12, StdEcgSettingInfo());
    int frequency = -1, baseline = -1, myoelectricity = -1;
    page.filterSettings(&frequency, &baseline, &myoelectricity);
    QCOMPARE(page.speedIndex(), expected.at(0));
    QCOMPARE(page.gainIndex(), expected.at(1));
    QCOMPARE((QList<int>{ frequency, baseline, myoelectricity }), expected.mid(6));
    QCOMPARE(part<UxComboBox>(&page, "pcbbox_speed")->currentIndex(), expected.at(0));
    QCOMPARE(part<UxComboBox>(&page, "pcbbox_gain")->currentIndex(), gainPosition);
    // A stored layout beyond the list selects nothing; the sweep takes the default.
    QCOMPARE(part<UxComboBox>(&page, "pcbbox_layout")->currentIndex(), layout12Position);
    QCOMPARE(page.layoutIndex(), layout12Position < 0 ? 3 : layout12Position);

    // Stored layout indexes are kept as they were, not corrected.
    page.saveSetting();
    const QJsonObject ui = section().value("SampleStdUi").toObject();
    QCOMPARE(ui.value("LayoutIndex_6").toInt(), expected.at(2));
    QCOMPARE(ui.value("LayoutIndex_15").toInt(), expected.at(4));
    QCOMPARE(ui.value("LayoutIndex_18").toInt(), expected.at(5));
}

void TstEcgStdSample::controlChangesRoundTrip()
{
    {
        EcgStdSample page;
        page.setStdEcgSettingInfo(12, StdEcgSettingInfo());
        part<UxComboBox>(&page, "pcbbox_speed")->setCurrentIndex(5);
        part<UxComboBox>(&page, "pcbbox_layout")->setCurrentIndex(5);
        QMetaObject::invokeMethod(&page, "updateFilterInfo", Q_ARG(int, 60), Q_ARG(int, 1), Q_ARG(int, 100));
    }
    const QJsonObject stored = section();
    const QJsonObject ui = stored.value("SampleStdUi").toObject();
    const QJsonObject filter = stored.value("FilterSetting").toObject();
    QCOMPARE(ui.value("SpeedIndex").toInt(), 5);
    QCOMPARE(ui.value("LayoutIndex_12").toInt(), 5);
    QCOMPARE(ui.value("LayoutIndex_6").toInt(), 0);
    QCOMPARE(ui.value("LayoutIndex_15").toInt(), 0);
    QCOMPARE(filter.value("Frequency").toInt(), 60);
    QCOMPARE(filter.value("Baseline").toInt(), 1);
    QCOMPARE(filter.value("Myoelectricity").toInt(), 100);

    EcgStdSample next;
    next.setStdEcgSettingInfo(12, StdEcgSettingInfo());
    QCOMPARE(part<UxComboBox>(&next, "pcbbox_speed")->currentText(), QStringLiteral("50mm/s"));
    QCOMPARE(part<UxComboBox>(&next, "pcbbox_layout")->currentText(), QStringLiteral("12x1"));

    const QStringList log = operationLogLines(m_app->path());
    QVERIFY(log.contains(QStringLiteral("【常规心电采集】修改采集界面纸速：成功")));
    QVERIFY(log.contains(QStringLiteral("【常规心电采集】修改采集界面布局：成功")));
}

void TstEcgStdSample::gainChoiceDrivesMarkerFile_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("gainIndex");
    QTest::addColumn<bool>("marker");

    QTest::newRow("2.5mm/mV") << 0 << 1 << true;
    QTest::newRow("10mm/mV") << 2 << 3 << false;
    QTest::newRow("auto") << 5 << 6 << false;
}

void TstEcgStdSample::gainChoiceDrivesMarkerFile()
{
    QFETCH(int, position);
    QFETCH(int, gainIndex);
    QFETCH(bool, marker);

    const QString markerPath = m_app->filePath(QStringLiteral("gain_2.5mv"));
    EcgStdSample page;
    auto *gain = part<UxComboBox>(&page, "pcbbox_gain");
    // Start from the other state of the marker, so that each row must change it.
    if (marker) {
        QVERIFY(!QFile::exists(markerPath));
    } else {
        gain->setCurrentIndex(0);
        QVERIFY(QFile::exists(markerPath));
    }
    QMetaObject::invokeMethod(&page, "updateAutoGainInfo", Q_ARG(QString, "10"), Q_ARG(QString, "5"));
    QCOMPARE(part<QLabel>(&page, "plabel_gain_hint")->text(),
             QStringLiteral("肢导：10 mm/mV        胸导：5 mm/mV"));

    gain->setCurrentIndex(position);
    QCOMPARE(page.gainIndex(), gainIndex);
    QCOMPARE(section().value("SampleStdUi").toObject().value("GainIndex").toInt(), gainIndex);
    QCOMPARE(QFile::exists(markerPath), marker);
    if (marker)
        QCOMPARE(QFileInfo(markerPath).size(), qint64(0));
    QVERIFY(part<QLabel>(&page, "plabel_gain_hint")->text().isEmpty());
}

void TstEcgStdSample::leadCountChangeRefillsLayoutsQuietly()
{
    EcgStdSample page;
    page.setStdEcgSettingInfo(12, StdEcgSettingInfo());
    const int logBefore = operationLogLines(m_app->path()).size();
    page.setStdEcgSettingInfo(15, StdEcgSettingInfo());
    QCOMPARE(items(part<UxComboBox>(&page, "pcbbox_layout")), (QStringList{ "5x3", "5x3+1" }));
    QCOMPARE(page.layoutIndex(), 0);
    QCOMPARE(operationLogLines(m_app->path()).size(), logBefore);
    QVERIFY(!QFile::exists(EcgPersonalConfig::configFile()));
}

void TstEcgStdSample::filterSettingsMapping_data()
{
    QTest::addColumn<QList<int>>("settings");
    QTest::addColumn<QList<int>>("values");

    QTest::newRow("defaults") << QList<int>{ 50, 30, 35 } << QList<int>{ 50, 300, 35 };
    QTest::newRow("all off") << QList<int>{ 0, 0, 0 } << QList<int>{ 0, 0, 0 };
    QTest::newRow("60 Hz, 0.01, 350") << QList<int>{ 60, 1, 350 } << QList<int>{ 60, 10, 350 };
    QTest::newRow("0.05, 0.6 Hz") << QList<int>{ 50, 5, 25 } << QList<int>{ 50, 50, 25 };
    QTest::newRow("baseline 60") << QList<int>{ 50, 60, 45 } << QList<int>{ 50, 600, 45 };
    QTest::newRow("unlisted keep start values") << QList<int>{ 55, 31, 40 } << QList<int>{ 50, 600, 25 };
}

void TstEcgStdSample::filterSettingsMapping()
{
    QFETCH(QList<int>, settings);
    QFETCH(QList<int>, values);
    int mains = -1, baseline = -1, myoelectric = -1;
    EcgStdSample::mapFilterSettings(settings[0], settings[1], settings[2], &mains, &baseline, &myoelectric);
    QCOMPARE((QList<int>{ mains, baseline, myoelectric }), values);
}

// ---------------------------------------------------------------------------
// Side bar

void TstEcgStdSample::heartRateStates_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("state");

    QTest::newRow("unknown") << 0 << "--" << "#8c8c8c" << QString();
    QTest::newRow("negative") << -3 << "--" << "#8c8c8c" << QString();
    QTest::newRow("59") << 59 << "59" << "#24bbc5" << "心动过缓";
    QTest::newRow("60") << 60 << "60" << "#24c58a" << "心动正常";
    QTest::newRow("100") << 100 << "100" << "#24c58a" << "心动正常";
    QTest::newRow("101") << 101 << "101" << "#ea3b3b" << "心动过速";
}

void TstEcgStdSample::heartRateStates()
{
    QFETCH(int, rate);
    QFETCH(QString, value);
    QFETCH(QString, colour);
    QFETCH(QString, state);

    EcgStdSample page;
    page.showHeartRate(rate);
    const QString frame = QStringLiteral("<html><b><font color='%1'>%2</font></b></html>");
    QCOMPARE(part<QLabel>(&page, "plabel_heartrate_value")->text(), frame.arg(colour, value));
    QCOMPARE(part<QLabel>(&page, "plabel_heartrate_hint")->text(),
             state.isEmpty() ? QStringLiteral("   ") : frame.arg(colour, state));
}

void TstEcgStdSample::heartIconBlinksOnlyWithRate()
{
    EcgStdSample page;
    auto *icon = part<QLabel>(&page, "plabel_heartrate_icon");
    const QImage heart = QPixmap(":/uxcustom/images/stdecg/heart.png").toImage();
    const QImage none = QPixmap(":/uxcustom/images/stdecg/heart_none.png").toImage();
    QVERIFY(heart != none);

    QList<bool> beats;
    for (int i = 0; i < 4; ++i) {
        page.showHeartRate(72);
        beats << (icon->pixmap(Qt::ReturnByValue).toImage() == heart);
    }
    QCOMPARE(beats.count(true), 2);
    QVERIFY(beats[0] != beats[1] && beats[1] != beats[2] && beats[2] != beats[3]);
    for (int i = 0; i < 2; ++i) {
        page.showHeartRate(0);
        QCOMPARE(icon->pixmap(Qt::ReturnByValue).toImage(), none);
    }
}

void TstEcgStdSample::remainingTimeText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("shown");
    QTest::newRow("75 s") << 75 << "01:15";
    QTest::newRow("0 s") << 0 << "00:00";
    QTest::newRow("300 s") << 300 << "05:00";
    QTest::newRow("9 s") << 9 << "00:09";
}

void TstEcgStdSample::remainingTimeText()
{
    QFETCH(int, seconds);
    QFETCH(QString, shown);
    EcgStdSample page;
    page.updateSampleTime(seconds);
    QCOMPARE(part<QLabel>(&page, "plabel_sample_time")->text(),
             QStringLiteral("<html><font color='#000000'>%1</font></html>").arg(shown));

    StdEcgSettingInfo setting;
    setting.sampleTime = 30;
    page.setStdEcgSettingInfo(12, setting);
    QCOMPARE(part<QLabel>(&page, "plabel_total_time")->text(), QStringLiteral("采集时间 (30 s)"));
}

void TstEcgStdSample::patientLabelIsPlainAndShortened_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    const QString id30 = QStringLiteral("ABCDEFGHIJ0123456789abcdefghij");
    const QString name32 = QStringLiteral("张三李四王五赵六钱七孙八周九吴十郑一冯二陈三褚四卫五蒋六沈七韩八");
    Q_ASSERT(name32.size() == 32);
    QTest::newRow("short") << "P001" << "张三" << "P001  张三  ";
    QTest::newRow("no name") << "P001" << QString() << "P001  ";
    QTest::newRow("id of 24 whole") << id30.left(24) << QString() << id30.left(24) + "  ";
    QTest::newRow("id of 30 shortened") << id30 << QString() << "ABCDEFGHIJ…abcdefghij  ";
    QTest::newRow("name of 32 whole") << "1" << name32 << "1  " + name32 + "  ";
    QTest::newRow("name of 33 shortened") << "1" << name32 + "沈"
                                          << "1  " + name32.left(14) + "…" + (name32 + "沈").right(14) + "  ";
    QTest::newRow("markup shows as typed") << "<i>7</i>" << "<b>Bold</b>" << "<i>7</i>  <b>Bold</b>  ";
}

void TstEcgStdSample::patientLabelIsPlainAndShortened()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    EcgStdSample page;
    EcgSamplePatientInfo info;
    info.id = id;
    info.name = name;
    page.setPatientInfo(info);
    auto *label = part<QLabel>(&page, "plabel_patient_info");
    QCOMPARE(label->text(), shown);
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

void TstEcgStdSample::leadPicture_data()
{
    QTest::addColumn<int>("leadCount");
    QTest::addColumn<int>("leadSystem");
    QTest::addColumn<QString>("picture");

    QTest::newRow("6") << 6 << 0 << ":/uxcustom/images/leadhint/zoom_lead6_0.png";
    QTest::newRow("12, system 5") << 12 << 5 << ":/uxcustom/images/leadhint/zoom_lead12_5.png";
    QTest::newRow("12, system 7") << 12 << 7 << ":/uxcustom/images/leadhint/zoom_lead12_7.png";
    QTest::newRow("18") << 18 << 0 << ":/uxcustom/images/leadhint/zoom_lead18_0.png";
    QTest::newRow("15, system 2: none") << 15 << 2 << QString();
}

void TstEcgStdSample::leadPicture()
{
    QFETCH(int, leadCount);
    QFETCH(int, leadSystem);
    QFETCH(QString, picture);
    StdEcgSettingInfo setting;
    for (LeadSettingInfo &lead : setting.leadSetting)
        lead.leadSystem = leadSystem;
    EcgStdSample page;
    page.resize(894, 684);
    page.setStdEcgSettingInfo(leadCount, setting);
    QCOMPARE(page.leadHintImage(), picture);
    const QPixmap shown = part<QLabel>(&page, "plabel_lead_hint")->pixmap(Qt::ReturnByValue);
    QCOMPARE(!shown.isNull(), !picture.isEmpty());
    if (!picture.isEmpty())
        QVERIFY(!QPixmap(picture).isNull());
}

void TstEcgStdSample::filterDialogAppliesAndStores_data()
{
    QTest::addColumn<bool>("confirm");       // the dialog sends its values before it closes
    QTest::addColumn<bool>("storeFails");    // the personal settings file cannot be written
    QTest::addColumn<QString>("logged");

    QTest::newRow("applied") << true << false << "【常规心电采集】修改滤波设置：成功";
    QTest::newRow("cancelled") << false << false << "【常规心电采集】修改滤波设置：已取消";
    QTest::newRow("not stored") << true << true << "【常规心电采集】修改滤波设置：失败";
}

// The filter dialog's values reach the page and the settings file; the
// operation log says how the change ended once the dialog has gone.
void TstEcgStdSample::filterDialogAppliesAndStores()
{
    QFETCH(bool, confirm);
    QFETCH(bool, storeFails);
    QFETCH(QString, logged);
    EcgStdSample page;
    part<QToolButton>(&page, "ptbtn_filter")->click();
    const QList<UxMainWidget *> frames = visibleWindows<UxMainWidget>();
    QCOMPARE(frames.size(), 1);
    auto *dialog = frames.first()->findChild<EcgFilterSetting *>();
    QVERIFY(dialog);
    QCOMPARE(frames.first()->windowTitle(), QStringLiteral("滤波设置"));
    QCOMPARE((QList<int>{ dialog->mains(), dialog->baseline(), dialog->myoelectric() }), (QList<int>{ 50, 30, 35 }));
    const int logBefore = operationLogLines(m_app->path()).size();
    if (storeFails) {
        // A folder where the settings file belongs: no write can replace it.
        const QString file = EcgPersonalConfig::configFile();
        QFile::remove(file);
        QVERIFY(QDir().mkpath(file));
    }

    if (confirm)
        emit dialog->sigUpdateFilterInfo(60, 5, 150);
    int frequency = 0, baseline = 0, myoelectricity = 0;
    page.filterSettings(&frequency, &baseline, &myoelectricity);
    const QList<int> expected = confirm ? QList<int>{ 60, 5, 150 } : QList<int>{ 50, 30, 35 };
    QCOMPARE((QList<int>{ frequency, baseline, myoelectricity }), expected);
    if (confirm && !storeFails) {
        const QJsonObject filter = section().value("FilterSetting").toObject();
        QCOMPARE(filter.value("Frequency").toInt(), 60);
        QCOMPARE(filter.value("Baseline").toInt(), 5);
        QCOMPARE(filter.value("Myoelectricity").toInt(), 150);
    }
    QCOMPARE(boxes().size(), storeFails ? 1 : 0);

    // The dialog's close takes the frame (and its mask) with it.
    emit dialog->sigClose();
    flushDeletes();
    QVERIFY(visibleWindows<UxMainWidget>().isEmpty());
    QCOMPARE(operationLogLines(m_app->path()).mid(logBefore), QStringList(logged));
    if (storeFails)
        QVERIFY(QDir(EcgPersonalConfig::configFile()).removeRecursively());
}

void TstEcgStdSample::filterDialogTitleInEnglish_data()
{
    QTest::addColumn<bool>("switchWhileOpen"); // else the dialog opens after the switch

    QTest::newRow("opened after the switch") << false;
    QTest::newRow("switch while the dialog is open") << true;
}

// The filter dialog names itself: its title and its frame's follow the
// language, also when it changes while the dialog is open.
void TstEcgStdSample::filterDialogTitleInEnglish()
{
    QFETCH(bool, switchWhileOpen);

    QTranslator english;
    QVERIFY(english.load(QStringLiteral(VELTRIN_BIN_DIR "/language/ecgsample_en.qm")));
    EcgStdSample page;
    if (!switchWhileOpen) {
        QCoreApplication::installTranslator(&english);
        deliverLanguageChange();
    }
    part<QToolButton>(&page, "ptbtn_filter")->click();
    if (switchWhileOpen) {
        QCoreApplication::installTranslator(&english);
        deliverLanguageChange();
    }
    const QList<UxMainWidget *> frames = visibleWindows<UxMainWidget>();
    QCOMPARE(frames.size(), 1);
    const QString frameTitle = frames.first()->windowTitle();
    const QString dialogTitle = frames.first()->findChild<EcgFilterSetting *>()->windowTitle();
    QCoreApplication::removeTranslator(&english);
    deliverLanguageChange();
    // Back in Chinese with the dialog still open.
    const QString chineseTitle = frames.first()->windowTitle();
    emit frames.first()->findChild<EcgFilterSetting *>()->sigClose();
    flushDeletes();

    QCOMPARE(frameTitle, QStringLiteral("Filter settings"));
    QCOMPARE(dialogTitle, QStringLiteral("Filter settings"));
    QCOMPARE(chineseTitle, QStringLiteral("滤波设置"));
}

void TstEcgStdSample::leadHintOpensForTheLeadSystem_data()
{
    QTest::addColumn<int>("leadCount");
    QTest::addColumn<int>("leadSystem");
    QTest::addColumn<bool>("shown");
    QTest::newRow("12, right chest") << 12 << 2 << true;
    QTest::newRow("18") << 18 << 0 << true;
    QTest::newRow("15, no such system") << 15 << 2 << false;
}

void TstEcgStdSample::leadHintOpensForTheLeadSystem()
{
    QFETCH(int, leadCount);
    QFETCH(int, leadSystem);
    QFETCH(bool, shown);

    StdEcgSettingInfo setting;
    for (LeadSettingInfo &lead : setting.leadSetting)
        lead.leadSystem = leadSystem;
    EcgStdSample page;
    page.resize(894, 684);
    page.setStdEcgSettingInfo(leadCount, setting);
    const int logBefore = operationLogLines(m_app->path()).size();
    part<QToolButton>(&page, "ptbtn_lead_hint")->click();
    const QList<EcgLeadHint *> hints = page.findChildren<EcgLeadHint *>();
    QCOMPARE(hints.size(), shown ? 1 : 0);
    QCOMPARE(operationLogLines(m_app->path()).mid(logBefore),
             shown ? QStringList{ "【常规心电采集】查看导联提示：成功" } : QStringList());
    if (!shown) {
        QCOMPARE(boxes().size(), 1);
        return;
    }
    EcgLeadHint *hint = hints.first();
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->leadCount(), leadCount);
    QCOMPARE(hint->leadSystem(), leadSystem);
    QCOMPARE(hint->area().size(), part<QWidget>(&page, "page_wave")->frameGeometry().size());
    QCOMPARE(hint->windowTitle(), QStringLiteral("导联提示"));
    hint->close();
}

// ---------------------------------------------------------------------------
// Device status and errors

void TstEcgStdSample::leadOffRule_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("leadCount");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QList<int>>("flagged");

    QTest::newRow("all on") << 0 << 12 << false << QList<int>{};
    QTest::newRow("I electrode") << 0x1 << 12 << true << QList<int>{ 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 };
    QTest::newRow("II electrode") << 0x2 << 6 << true << QList<int>{ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 };
    QTest::newRow("V1 only") << 0x4 << 12 << false << QList<int>{ 6 };
    QTest::newRow("V6 and V9") << ((1 << 7) | (1 << 10)) << 18 << false << QList<int>{ 11, 14 };
}

void TstEcgStdSample::leadOffRule()
{
    QFETCH(int, status);
    QFETCH(int, leadCount);
    QFETCH(bool, refused);
    QFETCH(QList<int>, flagged);

    int flags[EcgStdSample::kLeadOffFlagCount];
    EcgStdSample::leadOffFlags(status, flags);
    QList<int> on;
    for (int i = 0; i < EcgStdSample::kLeadOffFlagCount; ++i) {
        if (flags[i])
            on << i;
    }
    QCOMPARE(on, flagged);
    QCOMPARE(EcgStdSample::limbLeadsOff(flags, leadCount), refused);
}

void TstEcgStdSample::deviceErrorTextsPerKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("causes");
    QTest::addColumn<QString>("shortText");

    QTest::newRow("Orvo") << 1 << "接收Orvo设备心电数据异常，常见原因: " << "1. Orvo设备发送心电数据服务异常<br>2. 网络异常"
                          << "接收Orvo设备心电数据异常！";
    QTest::newRow("wired box") << 2 << "接收采集盒数据异常，常见原因: "
                               << "1. 采集盒工作异常<br>2. 通信异常" << "接收采集盒数据异常！";
    QTest::newRow("Zel series") << 3 << "接收ZEL系列设备数据异常，常见原因: " << "1. ZEL系列设备工作异常<br>2. 通信异常"
                                << "接收ZEL系列设备数据异常！";
    QTest::newRow("Wi-Fi box") << 4 << "接收WIFI采集盒数据异常，常见原因: " << "1. WIFI采集盒工作异常<br>2. 网络异常"
                               << "接收WIFI采集盒数据异常！";
    QTest::newRow("Zel box") << 5 << "接收ZEL采集盒数据异常，常见原因: " << "1. ZEL采集盒工作异常<br>2. 通信异常"
                             << "接收ZEL采集盒数据异常！";
    QTest::newRow("Bluetooth") << 6 << "接收蓝牙采集盒数据异常，常见原因: " << "1. 蓝牙采集盒工作异常<br>2. 通信异常"
                               << "接收蓝牙采集盒数据异常！";
    QTest::newRow("no device") << 0 << QString() << QString() << QString();
}

void TstEcgStdSample::deviceErrorTextsPerKind()
{
    QFETCH(int, kind);
    QFETCH(QString, header);
    QFETCH(QString, causes);
    QFETCH(QString, shortText);

    EcgStdSample page;
    page.setWindowTitle(QStringLiteral("常规心电采集"));
    page.setDeviceName(QStringLiteral("设备"));
    selectDevice(page, kind, QStringLiteral("/dev/null"));
    page.updateConnectStatus(QString());
    auto *status = part<QLabel>(&page, "plabel_status_hint");
    QCOMPARE(status->text(), QStringLiteral("<html><b><font color='#24c58a'>设备</font></b></html>"));
    QCOMPARE(status->toolTip(), kind == 1 ? QStringLiteral("IP: 127.0.0.1") : QString());

    page.showHeartRate(72);
    // Time-outs and data errors take the same road. The screen shows the
    // loss at once, before the box comes up: red status, no rate.
    QMetaObject::invokeMethod(&page, "ecgSampleReadDataTimeout");
    if (kind == 0) {
        QCoreApplication::processEvents();
        QVERIFY(boxes().isEmpty());
        QVERIFY(!page.dataErrorPending());
        return;
    }
    QCOMPARE(status->text(), QStringLiteral("<html><b><font color='#ff0000'>设备</font></b></html>"));
    QCOMPARE(status->toolTip(), shortText);
    QCOMPARE(shownRate(page), qMakePair(QStringLiteral("--"), QString()));
    QVERIFY(page.reconnecting());
    QVERIFY(boxes().isEmpty());
    // A second report of the same loss brings no second box.
    QMetaObject::invokeMethod(&page, "ecgSampleReadDataError");
    QTRY_COMPARE(boxes().size(), 1);
    QTest::qWait(50);
    QCOMPARE(boxes().size(), 1);
    const QString message = "<html>" + header + "<br>" + causes + "<br><br>"
                            + "设备恢复后本页会自动重新连接。<br>若设备的串口或地址已改变，请在“系统设置”的“采集”页重新选择。</html>";
    const UxHintRecord &box = boxes().first();
    QCOMPARE(box.text, message);
    QCOMPARE(box.title, QStringLiteral("常规心电采集"));
    QCOMPARE(box.iconType, 2);
    QCOMPARE(box.buttons, 1);
    // What the box was shown over: it has not changed since.
    QCOMPARE(status->toolTip(), shortText);
    QCOMPARE(shownRate(page), qMakePair(QStringLiteral("--"), QString()));
    QCOMPARE(part<QLabel>(&page, "plabel_warning")->text(), QStringLiteral("设备未连接，正在尝试重新连接……"));
}

void TstEcgStdSample::boxesNameTheDeviceAsTheSettingsDo_data()
{
    QTest::addColumn<QString>("language");   // a catalogue suffix; "cn" is the source
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("settingsName");   // the settings list's text of the device
    for (const char *language : { "cn", "en" }) {
        QTest::addRow("wired box, %s", language) << language << int(KindEcgDaq) << "采集盒";
        QTest::addRow("Wi-Fi box, %s", language) << language << int(KindWifiDaq) << "WIFI采集盒";
        QTest::addRow("Bluetooth box, %s", language) << language << int(KindBluetoothDaq) << "蓝牙采集盒";
    }
}

// The settings list and the status line call the device by one name (the
// main window passes the settings' name to the page): the loss box, the
// status tip and the failed connection say the same name in each language.
void TstEcgStdSample::boxesNameTheDeviceAsTheSettingsDo()
{
    QFETCH(QString, language);
    QFETCH(int, kind);
    QFETCH(QString, settingsName);

    QTranslator pageCatalogue;
    QTranslator settings;
    QString name = settingsName;
    if (language != QLatin1String("cn")) {
        QVERIFY(pageCatalogue.load(QStringLiteral(VELTRIN_BIN_DIR "/language/ecgsample_%1.qm").arg(language)));
        QVERIFY(settings.load(QStringLiteral(VELTRIN_BIN_DIR "/language/corvane_%1.qm").arg(language)));
        name = settings.translate("SampleSetting", settingsName.toUtf8().constData());
        QVERIFY(!name.isEmpty() && name != settingsName);
        QCoreApplication::installTranslator(&pageCatalogue);
    }
    QStringList texts;
    {
        EcgStdSample page;
        page.setDeviceName(name);
        selectDevice(page, kind, QStringLiteral("/dev/null"));
        QMetaObject::invokeMethod(&page, "ecgSampleReadDataTimeout");
        QTRY_COMPARE(boxes().size(), 1);
        texts << boxes().first().text << part<QLabel>(&page, "plabel_status_hint")->toolTip();
    }
    UxHintWindow::instance()->clearTestRecords();
    if (kind == KindBluetoothDaq) {
        EcgStdSample page;
        page.setDeviceName(name);
        selectDevice(page, kind, m_app->filePath(QStringLiteral("no-such-port")));
        page.sampleInit();
        QTRY_COMPARE(boxes().size(), 1);
        texts << boxes().first().text;
    }
    QCoreApplication::removeTranslator(&pageCatalogue);
    // The loss box holds the header and the first cause, each naming it.
    QVERIFY2(texts.first().count(name, Qt::CaseInsensitive) >= 2, qPrintable(texts.first()));
    for (const QString &text : texts)
        QVERIFY2(text.contains(name, Qt::CaseInsensitive), qPrintable(name + QStringLiteral(" in ") + text));
}

void TstEcgStdSample::connectionDescription_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<int>("parity");
    QTest::addColumn<QString>("description");

    QTest::newRow("serial, parity 2, stop 1")
        << 5 << 1 << 2
        << "    连接类型: /dev/ttyS3<br>    波特率: 115200<br>    数据位: 8<br>    停止位: 1.5<br>    校验位: EVEN<br>";
    QTest::newRow("serial, defaults") << 2 << 0 << 0
                                      << "    连接类型: /dev/ttyS3<br>    波特率: 115200<br>    数据位: 8<br>"
                                         "    停止位: 1<br>    校验位: NONE<br>";
    const QString port = QString::number(unusedNetPort());
    QTest::newRow("Orvo") << 1 << 0 << 0 << "    连接类型: TCP<br>    主机: 127.0.0.1<br>    端口: " + port + "<br>";
    QTest::newRow("Wi-Fi box") << 4 << 0 << 0 << "    连接类型: UDP<br>    主机: 127.0.0.1<br>    端口: " + port + "<br>";
    QTest::newRow("none") << 0 << 0 << 0 << "unchanged";
}

void TstEcgStdSample::connectionDescription()
{
    QFETCH(int, kind);
    QFETCH(int, stopBits);
    QFETCH(int, parity);
    QFETCH(QString, description);

    EcgStdSample page;
    // The link type stored with a network device does not decide the text.
    selectDevice(page, kind, QStringLiteral("/dev/ttyS3"), stopBits, parity, kind == KindOrvoNet ? 4 : 1);
    QString text = QStringLiteral("unchanged");
    page.connectionInfo(text);
    QCOMPARE(text, description);
}

void TstEcgStdSample::failedDevicesReportTheirFailure_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("failure");
    QTest::newRow("Orvo") << 1 << "连接Orvo设备失败！";
    QTest::newRow("wired box") << 2 << "连接采集盒失败！";
    QTest::newRow("Bluetooth") << 6 << "连接蓝牙采集盒失败！";
    QTest::newRow("Zel box, no port") << 5 << "连接ZEL采集盒失败！";
}

void TstEcgStdSample::failedDevicesReportTheirFailure()
{
    QFETCH(int, kind);
    QFETCH(QString, failure);

    EcgStdSample page;
    page.setWindowTitle(QStringLiteral("常规心电采集"));
    page.setDeviceName(QStringLiteral("设备"));
    const QString port = m_app->filePath(QStringLiteral("no-such-port"));
    selectDevice(page, kind, port);
    page.sampleInit();
    QTRY_COMPARE(boxes().size(), 1);

    QString description;
    page.connectionInfo(description);
    const QString text = boxes().first().text;
    QVERIFY2(text.startsWith("<html>" + failure + "<br><br>" + description), qPrintable(text));
    QCOMPARE(part<QLabel>(&page, "plabel_status_hint")->toolTip(), failure);
    QVERIFY(part<QLabel>(&page, "plabel_status_hint")->text().contains("#ff0000"));
    // The failure is an ERROR line of the operation log, once.
    QTRY_COMPARE(errorLines().size(), 1);
    QCOMPARE(errorLines().first().section(QLatin1Char('|'), -1),
             QStringLiteral("【常规心电采集】连接设备：失败"));
}

// A quick ECG with no device chosen: the page says so in its box, and the
// sweep that keeps running names the unknown device in one debug line, not
// in one per tick.
void TstEcgStdSample::noDeviceIsNamedOnceNotPerTick()
{
    // The dispatcher last held a device kind, as after an earlier examination.
    EcgDataCollect::instance()->setSerialConfig(SerialApiConfig());
    EcgDataCollect::instance()->init(KindZelDaq);

    DebugCapture capture;
    DebugCapture::clear();
    EcgStdSample page;
    page.setWindowTitle(QStringLiteral("快速心电图"));
    page.setStdEcgSettingInfo(12, StdEcgSettingInfo());
    int ticks = 0;
    part<EcgStdSampleWidget>(&page, "page_wave")->setDeviceReader([&ticks](QByteArray *out) {
        ++ticks;
        return EcgDataCollect::instance()->getData(out);
    });
    page.sampleInit();
    QTRY_COMPARE(boxes().size(), 1);
    QVERIFY2(boxes().first().text.contains(QStringLiteral("未选择采集设备！")), qPrintable(boxes().first().text));
    // Ticks of the sweep once the page has given up on the device.
    ticks = 0;
    QTRY_VERIFY(ticks >= 10);
    qWarning() << "TICKS" << ticks; for (auto l : DebugCapture::lines()) fprintf(stderr, "L %s\n", qPrintable(l));
    QCOMPARE(DebugCapture::linesWith(QStringLiteral("心电采集模块未知！")).size(), 1);
}

void TstEcgStdSample::storageGuard_data()
{
    QTest::addColumn<qint64>("available");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<QString>("logged");

    const qint64 gb = 1024LL * 1024 * 1024;
    QTest::newRow("90.00 %") << 10 * gb << 100 * gb << false << " 90.00%(100.000GB/10.000GB)";
    QTest::newRow("90.01 %") << qint64(9.99 * gb) << 100 * gb << true << " 90.01%(100.000GB/9.990GB)";
    // The unit changes only above a whole unit of the next size.
    QTest::newRow("1 GB total") << 512LL * 1024 * 1024 << gb << false << " 50.00%(1024.000MB/512.000MB)";
    QTest::newRow("1 MB total") << 1024LL * 1024 << 1024LL * 1024 << false << " 0.00%(1024.000KB/1024.000KB)";
    QTest::newRow("query fails") << qint64(-1) << qint64(-1) << true << QString();
}

void TstEcgStdSample::storageGuard()
{
    QFETCH(qint64, available);
    QFETCH(qint64, total);
    QFETCH(bool, warned);
    QFETCH(QString, logged);

    EcgStdSample::setStorageQuery([=](const QString &dir, qint64 *a, qint64 *t) {
        if (dir != QLatin1String("/save/dir") || total < 0)
            return false;
        *a = available;
        *t = total;
        return true;
    });
    EcgStdSample page;
    page.setWindowTitle(QStringLiteral("常规心电采集"));
    const int logBefore = operationLogLines(m_app->path()).size();
    QCOMPARE(page.checkStorage(QStringLiteral("/save/dir")), !logged.isEmpty());
    QCOMPARE(boxes().size(), warned ? 1 : 0);
    const QStringList log = operationLogLines(m_app->path()).mid(logBefore);
    if (logged.isEmpty()) {
        QCOMPARE(boxes().first().text, QStringLiteral("获取存储介质容量失败！"));
        QVERIFY(log.isEmpty());
        return;
    }
    QCOMPARE(log, QStringList{ QStringLiteral("【常规心电采集】存储数据媒介达") + logged + QStringLiteral("：成功") });
    if (warned) {
        QVERIFY2(boxes().first().text.contains("存储数据媒介达 <b><font color='red'>90.01%</font></b>，  请删除或者转移数据！"),
                 qPrintable(boxes().first().text));
    }
}

// The storage warning is one sentence in each language: no Chinese comma
// between the percentage and the request in English.
void TstEcgStdSample::storageWarningInEnglish()
{
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(VELTRIN_BIN_DIR "/language/ecgsample_en.qm")));
    QCoreApplication::installTranslator(&english);
    EcgStdSample::setStorageQuery([](const QString &, qint64 *a, qint64 *t) {
        *a = 999;
        *t = 10000;
        return true;
    });
    EcgStdSample page;
    const bool checked = page.checkStorage(QStringLiteral("/save/dir"));
    QCoreApplication::removeTranslator(&english);
    QVERIFY(checked);
    QCOMPARE(boxes().size(), 1);
    const QString text = boxes().first().text;
    QVERIFY2(text.contains(QStringLiteral("Storage medium used: <b><font color='red'>90.01%</font></b>. Please delete or move data!")),
             qPrintable(text));
    QVERIFY2(!text.contains(QChar(0xff0c)), qPrintable(text));
}

void TstEcgStdSample::leadOffRefusesRecording_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("leadCount");
    QTest::addColumn<bool>("refused");
    QTest::newRow("left arm off") << 0x1 << 12 << true;
    QTest::newRow("left leg off, 6 leads") << 0x2 << 6 << true;
    QTest::newRow("V1 off") << 0x4 << 12 << false;
    // The Zel devices report no lead-off state: bits 12 and up are set.
    QTest::newRow("Zel device word, 18 leads") << -4096 << 18 << false;
    // Before a connected device's first status nothing is known of the
    // electrodes: the start is refused.
    QTest::newRow("no status yet") << int(EcgDataCollect::kNoLeadStatus) << 12 << true;
}

void TstEcgStdSample::leadOffRefusesRecording()
{
    QFETCH(int, status);
    QFETCH(int, leadCount);
    QFETCH(bool, refused);

    EcgStdSample page;
    page.setWindowTitle(QStringLiteral("常规心电采集"));
    page.setSavePath(saveDir());
    page.setStdEcgSettingInfo(leadCount, StdEcgSettingInfo());
    QSignalSpy started(&page, &EcgStdSample::sigEcgSampleStart);
    page.applyLeadStatus(status);
    QCOMPARE(page.leadsOff(), refused);

    auto *sample = part<QToolButton>(&page, "ptbtn_sample");
    sample->click();
    if (refused) {
        QCOMPARE(boxes().size(), 1);
        QCOMPARE(boxes().first().text, QStringLiteral("导联线不在位或脱落"));
        QCOMPARE(boxes().first().title, QStringLiteral("常规心电采集"));
        QCOMPARE(sample->text(), QStringLiteral("采集"));
        QCOMPARE(started.count(), 0);
        QVERIFY(!EcgStdFile::instance()->isSaving());
        QVERIFY(part<QWidget>(&page, "pcbbox_speed")->isEnabled());
        // Electrodes back on: the next press records.
        page.applyLeadStatus(0);
        sample->click();
    }
    QCOMPARE(started.count(), 1);
    QCOMPARE(sample->text(), QStringLiteral("停止"));
    sample->click();
    QVERIFY(!EcgStdFile::instance()->isSaving());
}

void TstEcgStdSample::unansweredWifiBoxIsNotConnected_data()
{
    QTest::addColumn<int>("status");   // the lead status the page reads meanwhile
    QTest::newRow("no status yet") << int(EcgDataCollect::kNoLeadStatus);
    // The box keeps its last word across connections: here one whose left
    // arm electrode was off when it was last heard.
    QTest::newRow("an earlier connection's word, left arm off") << 0x1;
}

// A Wi-Fi box whose port is open but that has not answered "连接" delivers
// nothing: a start is refused because the device is not connected, as for a
// lost device, whatever lead status the page holds.
void TstEcgStdSample::unansweredWifiBoxIsNotConnected()
{
    QFETCH(int, status);
    auto page = startedPage(KindWifiDaq, QString());
    QVERIFY(page);
    QVERIFY(!page->deviceConnected());
    page->applyLeadStatus(status);
    QSignalSpy started(page.get(), &EcgStdSample::sigEcgSampleStart);
    auto *sample = part<QToolButton>(page.get(), "ptbtn_sample");
    const int logged = operationLogLines(m_app->path()).size();
    sample->click();
    QCOMPARE(started.count(), 0);
    QVERIFY(!EcgStdFile::instance()->isSaving());
    QCOMPARE(boxes().size(), 1);
    QCOMPARE(boxes().first().text, QStringLiteral("采集设备未连接，无法开始采集！"));
    QCOMPARE(operationLogLines(m_app->path()).mid(logged),
             QStringList{ QStringLiteral("【常规心电采集】开始采集心电图数据：失败") });
    QCOMPARE(sample->text(), QStringLiteral("采集"));
}

// ---------------------------------------------------------------------------
// Recording from a simulated device

void TstEcgStdSample::startAndStopRecording()
{
    DeviceSimulator device(DeviceSimulator::ZelDaqDevice, &m_source, SimulatorOptions());
    QVERIFY(device.start());
    auto page = startedPage(KindZelDaq, device.portPath());
    QVERIFY(page);
    QSignalSpy started(page.get(), &EcgStdSample::sigEcgSampleStart);
    QSignalSpy stopped(page.get(), &EcgStdSample::sigEcgSampleStop);
    auto *sample = part<QToolButton>(page.get(), "ptbtn_sample");
    const QList<QWidget *> controls = { part<QWidget>(page.get(), "pcbbox_speed"),
                                        part<QWidget>(page.get(), "pcbbox_gain"),
                                        part<QWidget>(page.get(), "pcbbox_layout"),
                                        part<QWidget>(page.get(), "ptbtn_filter"),
                                        part<QWidget>(page.get(), "ptbtn_lead_hint"),
                                        part<QWidget>(page.get(), "ptbtn_pre_sample") };

    sample->click();
    QCOMPARE(started.count(), 1);
    QVERIFY(EcgStdFile::instance()->isSaving());
    QVERIFY(QFile::exists(EcgStdFile::instance()->tempPath()));
    QCOMPARE(sample->text(), QStringLiteral("停止"));
    QVERIFY(sample->isEnabled());
    for (QWidget *w : controls)
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    QVERIFY(part<QLabel>(page.get(), "plabel_sample_time")->text().contains("00:10"));
    // The storage figure is logged at every start, here from the seam.
    QVERIFY(operationLogLines(m_app->path()).contains("【常规心电采集】存储数据媒介达 50.00%(0.098KB/0.049KB)：成功"));

    sample->click();
    QCOMPARE(stopped.count(), 1);
    QVERIFY(!EcgStdFile::instance()->isSaving());
    QVERIFY(!QFile::exists(EcgStdFile::instance()->tempPath()));
    QCOMPARE(sample->text(), QStringLiteral("采集"));
    for (QWidget *w : controls)
        QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    QVERIFY(part<QLabel>(page.get(), "plabel_sample_time")->text().contains("00:00"));
    QVERIFY(!QDir(saveDir()).exists() || QDir(saveDir()).isEmpty());

    const QStringList log = operationLogLines(m_app->path());
    QVERIFY(log.contains("【常规心电采集】开始采集心电图数据：成功"));
    QVERIFY(log.contains("【常规心电采集】停止采集心电图数据：成功"));
}

void TstEcgStdSample::deviceLostMidRecordingLeavesNoRecord()
{
    auto device = std::make_unique<DeviceSimulator>(DeviceSimulator::ZelDaqDevice, &m_source, SimulatorOptions());
    QVERIFY(device->start());
    auto page = startedPage(KindZelDaq, device->portPath());
    QVERIFY(page);
    page->setWindowTitle(QStringLiteral("常规心电采集"));
    QSignalSpy stopped(page.get(), &EcgStdSample::sigEcgSampleStop);
    QSignalSpy added(page.get(), &EcgStdSample::sigAddEcgFile);
    auto *sample = part<QToolButton>(page.get(), "ptbtn_sample");
    const int logged = operationLogLines(m_app->path()).size();
    sample->click();
    QVERIFY(EcgStdFile::instance()->isSaving());
    const QString temp = EcgStdFile::instance()->tempPath();
    QVERIFY(QFile::exists(temp));

    device->unplug();
    QTRY_COMPARE(boxes().size(), 1);
    // The box says first that the recording was discarded, then why.
    QCOMPARE(boxes().first().text, EcgStdSample::recordingLostMessage(KindZelDaq));
    QVERIFY(boxes().first().text.contains(QStringLiteral("本次采集的数据已丢弃")));
    QVERIFY(boxes().first().text.contains(EcgStdSample::dataErrorMessage(KindZelDaq).mid(6)));
    QCOMPARE(part<QLabel>(page.get(), "plabel_status_hint")->toolTip(), QStringLiteral("接收ZEL采集盒数据异常！"));
    QVERIFY(!EcgStdFile::instance()->isSaving());
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(added.count(), 0);
    QCOMPARE(sample->text(), QStringLiteral("采集"));
    QVERIFY(!QFile::exists(temp));
    QVERIFY(!QDir(saveDir()).exists() || QDir(saveDir()).isEmpty());
    // The log tells the failure, and no stop that the user did not make.
    const QStringList log = operationLogLines(m_app->path()).mid(logged);
    QVERIFY(log.contains("【常规心电采集】采集心电图数据：失败"));
    QVERIFY(!log.contains("【常规心电采集】停止采集心电图数据：成功"));
}

void TstEcgStdSample::recordingWithoutDataEndsWithTheDeviceError_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("tickMs");       // the silence watchdog's tick
    QTest::addColumn<int>("boxesBefore");  // device boxes shown before the recording starts
    QTest::newRow("silent port") << "silent" << 20 << 0;
    QTest::newRow("silent port, silence already reported") << "silent" << 5 << 1;
    QTest::newRow("device lost before the recording") << "lost" << 5 << 1;
    QTest::newRow("port that never opened") << "missing" << 5 << 1;
}

// Nothing counts a recording down while no data arrive: without a report it
// would wait at its full time for ever. It ends with the device error, as a
// device lost mid-recording does, and leaves no record behind. A device that
// is known to be lost (its error shown) refuses the start and says so.
void TstEcgStdSample::recordingWithoutDataEndsWithTheDeviceError()
{
    QFETCH(QString, device);
    QFETCH(int, tickMs);
    QFETCH(int, boxesBefore);

    auto *driver = qobject_cast<EcgStreamDriver *>(EcgDataCollect::instance()->driver(KindZelDaq));
    QVERIFY(driver);
    driver->watchdog()->setCheckInterval(tickMs);
    const auto restoreTick = qScopeGuard([driver] {
        driver->watchdog()->setCheckInterval(UxClock::delay(UxClock::SerialCheck));
    });

    PtyPair pty;
    QString error;
    QVERIFY2(pty.open(&error), qPrintable(error));
    DeviceSimulator simulator(DeviceSimulator::ZelDaqDevice, &m_source, SimulatorOptions());
    QString port = pty.slavePath();
    if (device == QLatin1String("lost")) {
        QVERIFY(simulator.start());
        port = simulator.portPath();
    } else if (device == QLatin1String("missing")) {
        port = m_app->filePath(QStringLiteral("no-such-port"));
    }

    EcgStdSample page;
    page.setWindowTitle(QStringLiteral("常规心电采集"));
    page.setSavePath(saveDir());
    page.setDeviceName(QStringLiteral("ZEL采集盒"));
    page.setStdEcgSettingInfo(12, StdEcgSettingInfo());
    selectDevice(page, KindZelDaq, port);
    page.sampleInit();
    if (device == QLatin1String("missing")) {
        QTRY_COMPARE(boxes().size(), 1);   // the start failure
        QVERIFY(!driver->isOpened());
    } else {
        QTRY_VERIFY(driver->isOpened());
    }
    if (device == QLatin1String("lost"))
        simulator.unplug();
    if (boxesBefore > 0)
        QTRY_COMPARE(boxes().size(), boxesBefore);
    QCOMPARE(boxes().size(), boxesBefore);

    QSignalSpy started(&page, &EcgStdSample::sigEcgSampleStart);
    QSignalSpy stopped(&page, &EcgStdSample::sigEcgSampleStop);
    QSignalSpy added(&page, &EcgStdSample::sigAddEcgFile);
    auto *sample = part<QToolButton>(&page, "ptbtn_sample");
    sample->click();
    if (boxesBefore > 0) {
        QCOMPARE(started.count(), 0);
        QVERIFY(!EcgStdFile::instance()->isSaving());
        QCOMPARE(boxes().size(), boxesBefore + 1);
        QCOMPARE(boxes().last().text, QStringLiteral("采集设备未连接，无法开始采集！"));
        QVERIFY(operationLogLines(m_app->path()).contains("【常规心电采集】开始采集心电图数据：失败"));
        QCOMPARE(sample->text(), QStringLiteral("采集"));
        return;
    }
    QCOMPARE(started.count(), 1);
    QVERIFY(EcgStdFile::instance()->isSaving());
    const QString temp = EcgStdFile::instance()->tempPath();

    QTRY_VERIFY_WITH_TIMEOUT(!EcgStdFile::instance()->isSaving(), kSignalWaitMs);
    // The device error, with the word that the recording was discarded.
    QTRY_VERIFY(boxes().size() > boxesBefore);
    QTRY_COMPARE(boxes().last().text, EcgStdSample::recordingLostMessage(KindZelDaq));
    QCOMPARE(part<QLabel>(&page, "plabel_status_hint")->toolTip(), QStringLiteral("接收ZEL采集盒数据异常！"));
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(added.count(), 0);
    QCOMPARE(sample->text(), QStringLiteral("采集"));
    QVERIFY(part<QLabel>(&page, "plabel_sample_time")->text().contains("00:00"));
    QVERIFY(part<QWidget>(&page, "pcbbox_speed")->isEnabled());
    QVERIFY(!QFile::exists(temp));
    QVERIFY(!QDir(saveDir()).exists() || QDir(saveDir()).isEmpty());
}

void TstEcgStdSample::recordingFromDeviceIsSavedAndStopsTheScreen()
{
    SimulatorOptions options;
    options.fast = true;
    options.passes = 0;
    DeviceSimulator device(DeviceSimulator::ZelDaqDevice, &m_source, options);
    QVERIFY(device.start());
    auto page = startedPage(KindZelDaq, device.portPath());
    QVERIFY(page);
    QSignalSpy added(page.get(), &EcgStdSample::sigAddEcgFile);
    QSignalSpy stopped(page.get(), &EcgStdSample::sigEcgSampleStop);
    auto *sample = part<QToolButton>(page.get(), "ptbtn_sample");
    auto *sweep = part<EcgStdSampleWidget>(page.get(), "page_wave");
    QTRY_VERIFY(sweep->timersActive());

    sample->click();
    QCOMPARE(sweep->sampleState(), int(EcgStdSampleWidget::SampleRecording));
    // The sweep hands the device's records to the writer until 10 s are in.
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, 60000);
    const QString path = added.first().first().toString();
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(saveDir()).absoluteFilePath());
    QVERIFY(QFileInfo(path).size() > 0);
    QVERIFY(!QFile::exists(EcgStdFile::instance()->tempPath()));
    QCOMPARE(stopped.count(), 0);

    // A saved examination leaves the screen still: no sweep, no heart rate, no reading.
    QCOMPARE(sweep->sampleState(), int(EcgStdSampleWidget::SampleStopped));
    QVERIFY(!sweep->timersActive());
    QCOMPARE(sample->text(), QStringLiteral("采集"));
    QVERIFY(part<QWidget>(page.get(), "pcbbox_speed")->isEnabled());
    QVERIFY(part<QLabel>(page.get(), "plabel_sample_time")->text().contains("00:00"));
    QVERIFY(operationLogLines(m_app->path()).contains("【常规心电采集】采集心电图数据完成：成功"));
}

void TstEcgStdSample::restartHandlesEachDeviceSignalOnce()
{
    DeviceSimulator device(DeviceSimulator::ZelDaqDevice, &m_source, SimulatorOptions());
    QVERIFY(device.start());
    auto page = startedPage(KindZelDaq, device.portPath());
    QVERIFY(page);
    auto *sweep = part<EcgStdSampleWidget>(page.get(), "page_wave");

    // A settings change: the sweep restarts at once, the device 100 ms later.
    page->setStdEcgSettingInfo(18, StdEcgSettingInfo());
    EcgDeviceDriver *driver = EcgDataCollect::instance()->driver(KindZelDaq);
    // Closed here, so that only the repeated module set-up can open it again.
    EcgDataCollect::instance()->release();
    page->sampleInit();
    QCOMPARE(sweep->leadCount(), 18);
    QTRY_VERIFY(driver->isOpened());

    emit EcgDataCollect::instance()->sigReadDataError();
    QTRY_COMPARE(boxes().size(), 1);
    QTest::qWait(50);
    QCOMPARE(boxes().size(), 1);
}

namespace {

// Whether any pixel of an image is drawn (not fully transparent).
bool anythingDrawn(const QImage &layer)
{
    const QImage argb = layer.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 0)
                return true;
    }
    return false;
}

} // namespace

void TstEcgStdSample::deviceReturnsWithoutLeavingThePage_data()
{
    QTest::addColumn<bool>("presentAtStart");
    QTest::newRow("pulled out while running") << true;
    QTest::newRow("plugged in after the start") << false;
}

// The device's port is a fixed path (as a udev link gives a USB adapter):
// here a symbolic link to the simulator's pseudo-terminal. A device that goes
// away shows at once as a red status, "--" and an empty sweep, with one box;
// when a device is back on the path, the page takes it up by itself.
void TstEcgStdSample::deviceReturnsWithoutLeavingThePage()
{
    QFETCH(bool, presentAtStart);
    m_clock.setDelay(UxClock::DeviceReconnect, 100);
    QTemporaryDir dir;
    const QString port = dir.filePath(QStringLiteral("ttyZEL0"));
    auto page = std::make_unique<EcgStdSample>();
    page->setWindowTitle(QStringLiteral("常规心电采集"));
    page->setSavePath(saveDir());
    page->setDeviceName(QStringLiteral("ZEL采集盒"));
    page->setStdEcgSettingInfo(12, StdEcgSettingInfo());
    auto *status = part<QLabel>(page.get(), "plabel_status_hint");
    auto *sweep = part<EcgStdSampleWidget>(page.get(), "page_wave");
    auto *notice = part<QLabel>(page.get(), "plabel_warning");
    EcgDeviceDriver *driver = EcgDataCollect::instance()->driver(KindZelDaq);

    std::unique_ptr<DeviceSimulator> device;
    if (presentAtStart) {
        device = std::make_unique<DeviceSimulator>(DeviceSimulator::ZelDaqDevice, &m_source, SimulatorOptions());
        QVERIFY(device->start());
        QVERIFY(QFile::link(device->portPath(), port));
        selectDevice(*page, KindZelDaq, port);
        page->sampleInit();
        QTRY_VERIFY(driver->isOpened());
        // A running sweep with a heart rate, then the device is pulled out.
        QTRY_VERIFY_WITH_TIMEOUT(shownRate(*page).first.toInt() > 0, kSignalWaitMs);
        QVERIFY(anythingDrawn(sweep->cellLayer()));
        // Pulled out: the device's node goes with it (the pts number may be
        // handed to another program's terminal at once).
        device->unplug();
        QFile::remove(port);
        QTRY_VERIFY(page->dataErrorPending());
        QCOMPARE(status->toolTip(), QStringLiteral("接收ZEL采集盒数据异常！"));
        QCOMPARE(shownRate(*page), qMakePair(QStringLiteral("--"), QString()));
        QTRY_COMPARE(boxes().size(), 1);
        QCOMPARE(boxes().first().text, EcgStdSample::dataErrorMessage(KindZelDaq));
        QCOMPARE(errorLines().size(), 1);
        QCOMPARE(errorLines().first().section(QLatin1Char('|'), -1),
                 QStringLiteral("【常规心电采集】接收ZEL采集盒心电数据：失败"));
    } else {
        selectDevice(*page, KindZelDaq, port);  // nothing there yet
        page->sampleInit();
        QTRY_COMPARE(boxes().size(), 1);
        QVERIFY2(boxes().first().text.startsWith(QStringLiteral("<html>连接ZEL采集盒失败！")),
                 qPrintable(boxes().first().text));
        QCOMPARE(status->toolTip(), QStringLiteral("连接ZEL采集盒失败！"));
        QCOMPARE(errorLines().size(), 1);
        QCOMPARE(errorLines().first().section(QLatin1Char('|'), -1),
                 QStringLiteral("【常规心电采集】连接ZEL采集盒：失败"));
    }
    // While the device is away: red, no rate (several rate ticks), an empty
    // sweep, the notice over it, and no further box for the repeated tries.
    QVERIFY(page->reconnecting());
    QTest::qWait(2200);
    QVERIFY(status->text().contains(QStringLiteral("#ff0000")));
    QCOMPARE(shownRate(*page), qMakePair(QStringLiteral("--"), QString()));
    QVERIFY(!anythingDrawn(sweep->cellLayer()));
    QCOMPARE(notice->text(), QStringLiteral("设备未连接，正在尝试重新连接……"));
    QCOMPARE(boxes().size(), 1);

    // A device on the same path again.
    device = std::make_unique<DeviceSimulator>(DeviceSimulator::ZelDaqDevice, &m_source, SimulatorOptions());
    QVERIFY(device->start());
    QFile::remove(port);
    QVERIFY(QFile::link(device->portPath(), port));
    QTRY_VERIFY_WITH_TIMEOUT(!page->reconnecting(), kSignalWaitMs);
    QVERIFY(!page->dataErrorPending());
    QVERIFY(status->text().contains(QStringLiteral("#24c58a")));
    QVERIFY(notice->text().isEmpty());
    // The repeated tries while it was away added no line.
    QCOMPARE(errorLines().size(), 1);
    QTRY_VERIFY(anythingDrawn(sweep->cellLayer()));
    QTRY_VERIFY_WITH_TIMEOUT(shownRate(*page).first.toInt() > 0, kSignalWaitMs);
    // The first rate of the device that came back is the source's: no value
    // made of the lost signal's tail joined to the new one.
    const double sourceRate = 60000.0 * m_source.beats().size() / m_source.sampleCount();
    const int shown = shownRate(*page).first.toInt();
    QVERIFY2(qAbs(shown - sourceRate) <= 5, qPrintable(QStringLiteral("%1 for %2").arg(shown).arg(sourceRate)));
    QCOMPARE(boxes().size(), 1);
    m_clock.setDelay(UxClock::DeviceReconnect, UxClock::defaultDelayMs(UxClock::DeviceReconnect));
}

void TstEcgStdSample::liveHeartRateWaitsForAValidEstimate_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("nextKind");     // the device the page changes to
    QTest::addColumn<int>("nextDevice");
    QTest::newRow("Zel series") << int(KindZelSeries) << int(DeviceSimulator::ZelSeriesDevice) << int(KindZelDaq)
                                << int(DeviceSimulator::ZelDaqDevice);
    QTest::newRow("Zel box") << int(KindZelDaq) << int(DeviceSimulator::ZelDaqDevice) << int(KindEcgDaq)
                             << int(DeviceSimulator::EcgDaqDevice);
}

void TstEcgStdSample::liveHeartRateWaitsForAValidEstimate()
{
    QFETCH(int, kind);
    QFETCH(int, device);
    QFETCH(int, nextKind);
    QFETCH(int, nextDevice);

    // The recording's own rate, from the R waves of its ten seconds of lead II.
    QVector<qint16> leadII(m_source.sampleCount());
    for (int i = 0; i < leadII.size(); ++i)
        leadII[i] = qint16(m_source.microvolts(1, i));
    int beats = 0;
    int rr = 0;
    QVERIFY(get_rwave_position(leadII.constData(), leadII.size(), nullptr, nullptr, &beats, &rr));
    QVERIFY(beats > 5 && rr > 0);
    const int trueRate = 60000 / rr;
    QVERIFY2(trueRate >= 60 && trueRate <= 100, qPrintable(QString::number(trueRate)));

    // In real time, as the screen sees a steady signal from its first sample,
    // looped until the device change below.
    SimulatorOptions looped;
    looped.passes = 0;
    DeviceSimulator simulator(DeviceSimulator::Kind(device), &m_source, looped);
    QVERIFY(simulator.start());
    auto page = startedPage(kind, simulator.portPath());
    QVERIFY(page);

    // Every reading until the first rate and a while after it: nothing yet,
    // or "--" without a class, or the true rate as normal; never the slow
    // rate of a mean half filled with zeros.
    QList<QPair<QString, QString>> seen{ shownRate(*page) };
    QElapsedTimer clock;
    clock.start();
    qint64 firstRateAt = -1;
    while (clock.elapsed() < kSignalWaitMs && (firstRateAt < 0 || clock.elapsed() < firstRateAt + 1500)) {
        QTest::qWait(20);
        const auto now = shownRate(*page);
        if (now != seen.last())
            seen << now;
        if (firstRateAt < 0 && !now.first.isEmpty() && now.first != QLatin1String("--"))
            firstRateAt = clock.elapsed();
    }
    QString trace;
    for (const auto &s : seen)
        trace += s.first + QLatin1Char('/') + s.second + QLatin1Char(' ');
    QVERIFY2(firstRateAt >= 0, qPrintable(trace));
    QVERIFY2(seen.contains(qMakePair(QStringLiteral("--"), QString())), qPrintable(trace));
    for (const auto &s : seen) {
        if (s.first.isEmpty() || s.first == QLatin1String("--")) {
            QVERIFY2(s.second.isEmpty(), qPrintable(trace));
            continue;
        }
        bool isNumber = false;
        const int rate = s.first.toInt(&isNumber);
        QVERIFY2(isNumber && qAbs(rate - trueRate) <= 5, qPrintable(trace));
        QVERIFY2(s.second == QStringLiteral("心动正常"), qPrintable(trace));
    }

    // The next sweep, here with another device, starts from nothing: no
    // rate carried over from this one, not even until the next reading.
    QTRY_VERIFY_WITH_TIMEOUT(shownRate(*page).first.toInt() > 0, kSignalWaitMs);
    DeviceSimulator next(DeviceSimulator::Kind(nextDevice), &m_source, SimulatorOptions());
    QVERIFY(next.start());
    selectDevice(*page, nextKind, next.portPath());
    page->sampleInit();
    QCOMPARE(shownRate(*page), qMakePair(QStringLiteral("--"), QString()));
    QTRY_VERIFY(EcgDataCollect::instance()->driver(nextKind)->isOpened());
    QTest::qWait(1100);   // one tick of the rate, before the detector has learnt
    QCOMPARE(shownRate(*page), qMakePair(QStringLiteral("--"), QString()));
}

void TstEcgStdSample::preSampleButtonByDevice_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");     // empty: hidden
    QTest::addColumn<QString>("logged");
    QTest::newRow("Zel series") << 3 << "预采集" << "【常规心电采集】ZEL系列心电图机预采样完成：成功";
    // No box answers: the connection failed, and the log says so.
    QTest::newRow("Wi-Fi box") << 4 << "连接" << "【常规心电采集】连接WIFI采集盒：失败";
    QTest::newRow("Zel box") << 5 << QString() << QString();
}

void TstEcgStdSample::preSampleButtonByDevice()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QString, logged);

    m_clock.setDelay(UxClock::ZelSeriesPreSample, 30);
    m_clock.setDelay(UxClock::WifiDaqPreSample, 30);
    EcgStdSample page;
    selectDevice(page, kind, m_app->filePath(QStringLiteral("no-port")));
    page.show();
    auto *button = part<QToolButton>(&page, "ptbtn_pre_sample");
    QCOMPARE(button->isVisible(), !text.isEmpty());
    if (text.isEmpty())
        return;
    QCOMPARE(button->text(), text);

    button->click();
    QVERIFY(!button->isEnabled());
    QTRY_VERIFY(button->isEnabled());
    QVERIFY(operationLogLines(m_app->path()).contains(logged));
    m_clock.setDelay(UxClock::ZelSeriesPreSample, UxClock::defaultDelayMs(UxClock::ZelSeriesPreSample));
    m_clock.setDelay(UxClock::WifiDaqPreSample, UxClock::defaultDelayMs(UxClock::WifiDaqPreSample));
}

void TstEcgStdSample::recordingWaitsForSettledFilters()
{
    // The page's start clears the live filters; a recording started at
    // once keeps its full time until they have settled (5.7 s with the
    // default filters), and the page says so: a grey countdown, the wait's
    // text, traces not yet in the recording's green. Before, a record began
    // with their start-up: a flat stretch and a step where the signal came in.
    DeviceSimulator device(DeviceSimulator::ZelDaqDevice, &m_source, SimulatorOptions());
    QVERIFY(device.start());
    auto page = startedPage(KindZelDaq, device.portPath());
    QVERIFY(page);
    // A quick ECG: its id is the second the record begins.
    page->setEmergency(true);
    auto *sweep = part<EcgStdSampleWidget>(page.get(), "page_wave");
    auto *remaining = part<QLabel>(page.get(), "plabel_sample_time");
    const auto state = [&page] {
        return QTextDocumentFragment::fromHtml(part<QLabel>(page.get(), "plabel_sample_state")->text()).toPlainText();
    };
    const QString grey = QStringLiteral("#8c8c8c");
    QVERIFY(EcgFilter::settleSamples() > 2500);
    QCOMPARE(state(), QString());
    const qint64 mark = sweep->deviceRecordCount();
    part<QToolButton>(page.get(), "ptbtn_sample")->click();
    QVERIFY(EcgStdFile::instance()->isSaving());
    const QString pressId = page->patientId();
    // 1.5 s of the device's signal: the countdown would read 9 by now.
    QTRY_VERIFY_WITH_TIMEOUT(sweep->deviceRecordCount() > mark + 1500, kSignalWaitMs);
    QVERIFY2(remaining->text().contains(QStringLiteral("00:10")) && remaining->text().contains(grey),
             qPrintable(remaining->text()));
    QCOMPARE(state(), QStringLiteral("滤波稳定中…"));
    QCOMPARE(sweep->waveColor(), QColor(Qt::yellow));
    QVERIFY(EcgStdFile::instance()->isSaving());

    // Settled: the recording begins, and the page shows it.
    QTRY_VERIFY_WITH_TIMEOUT(!EcgStdFile::instance()->waitingForFilters(), kSignalWaitMs);
    QVERIFY(EcgStdFile::instance()->isSaving());
    QCOMPARE(state(), QString());
    QCOMPARE(sweep->waveColor(), QColor(Qt::green));
    QVERIFY2(!remaining->text().contains(grey), qPrintable(remaining->text()));
    const QString recordId = EcgStdFile::instance()->patientId();
    QCOMPARE(page->patientId(), recordId);
    const QDateTime pressed = QDateTime::fromString(pressId, QStringLiteral("yyyyMMddHHmmss"));
    const QDateTime begun = QDateTime::fromString(recordId, QStringLiteral("yyyyMMddHHmmss"));
    QVERIFY2(pressed.secsTo(begun) >= 5, qPrintable(pressId + QStringLiteral(" ") + recordId));
    part<QToolButton>(page.get(), "ptbtn_sample")->click();
    QVERIFY(!EcgStdFile::instance()->isSaving());
    QCOMPARE(state(), QString());
    QCOMPARE(sweep->waveColor(), QColor(Qt::yellow));
}

// Pre-sample opens the device and starts the filters afresh: in a
// recording it would start the recording over without a word. It is not
// offered while one runs, also when its own wait ends during the recording.
void TstEcgStdSample::preSampleIsNotOfferedWhileRecording()
{
    m_clock.setDelay(UxClock::ZelSeriesPreSample, 100);
    const auto restoreDelay = qScopeGuard([this] {
        m_clock.setDelay(UxClock::ZelSeriesPreSample, UxClock::defaultDelayMs(UxClock::ZelSeriesPreSample));
    });
    DeviceSimulator device(DeviceSimulator::ZelSeriesDevice, &m_source, SimulatorOptions());
    QVERIFY(device.start());
    auto page = startedPage(KindZelSeries, device.portPath());
    QVERIFY(page);
    page->show();
    auto *preSample = part<QToolButton>(page.get(), "ptbtn_pre_sample");
    auto *sample = part<QToolButton>(page.get(), "ptbtn_sample");
    const QString finished = QStringLiteral("【常规心电采集】ZEL系列心电图机预采样完成：成功");
    const auto preSamples = [this, &finished] { return operationLogLines(m_app->path()).count(finished); };
    const int before = preSamples();

    // Pressed just before "record": its wait ends in the recording.
    preSample->click();
    sample->click();
    QVERIFY(EcgStdFile::instance()->isSaving());
    QTRY_COMPARE_WITH_TIMEOUT(preSamples(), before + 1, kSignalWaitMs);
    QVERIFY(EcgStdFile::instance()->isSaving());
    QVERIFY(!preSample->isEnabled());

    // A press that reaches it all the same starts nothing.
    page->preSample();
    QTest::qWait(300);
    QCOMPARE(preSamples(), before + 1);
    QVERIFY(EcgStdFile::instance()->isSaving());
    QVERIFY(!preSample->isEnabled());

    sample->click();
    QVERIFY(!EcgStdFile::instance()->isSaving());
    QVERIFY(preSample->isEnabled());
}

void TstEcgStdSample::emergencyRecordingGetsNewPatientId()
{
    EcgStdSample page;
    page.setSavePath(saveDir());
    EcgSamplePatientInfo info;
    info.id = QStringLiteral("P1");
    page.setPatientInfo(info);
    page.setEmergency(true);
    const QString before = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    part<QToolButton>(&page, "ptbtn_sample")->click();
    const QString after = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    QVERIFY(page.patientId() >= before && page.patientId() <= after);
    QCOMPARE(part<QLabel>(&page, "plabel_patient_info")->text(), page.patientId() + QStringLiteral("  "));
    part<QToolButton>(&page, "ptbtn_sample")->click();
}

VELTRIN_TEST_MAIN(TstEcgStdSample)
#include "tst_ecgstdsample.moc"
