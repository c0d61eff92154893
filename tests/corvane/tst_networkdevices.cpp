#include "corvane.h"

#include "ecgdatacollect.h"
#include "ecgdevicedriver.h"
#include "ecgdevicekind.h"
#include "ecgnetsettings.h"
#include "ecgsample.h"
#include "ecgsetting.h"
#include "ecgsourcesignal.h"
#include "ecgstdsample.h"
#include "ecgstdsamplewidget.h"
#include "ecgtoolbar.h"
#include "orvomgr.h"
#include "orvonetsimulator.h"
#include "samplesettingconfig.h"
#include "testdata.h"
#include "usermgrtestenv.h"
#include "uxclock.h"
#include "uxhintwindow.h"
#include "uxlog4qt.h"
#include "uxmessagebox.h"
#include "uxqrcode.h"
#include "widgettest.h"
#include "wifiboxsimulator.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTcpServer>
#include <QToolButton>
#include <QUdpSocket>
#include <QtTest>
#include "veltrintest.h"

#include <memory>

// The network devices as a user meets them: in the settings the address
// comes from the Orvo search window or the Wi-Fi box pairing dialog, and a
// quick ECG then records 10 s from the simulated device. Everything runs on
// 127.0.0.0/8; the network settings name the simulators' loopback addresses.
namespace {

const int recordingTimeoutMs = 60000;
const QString kOrvoAddress = QStringLiteral("127.0.0.7");
const QString kBoxAddress = QStringLiteral("127.0.0.8");

// The boxes other than information (a quick recording's end says so).
QStringList warningTexts()
{
    QStringList texts;
    for (const UxHintRecord &record : UxHintWindow::instance()->testRecords()) {
        if (record.iconType != UxMessageBox::Information)
            texts << record.text;
    }
    return texts;
}

EcgSetting *openSettings(Corvane *w)
{
    part<QToolButton>(w->toolBar(), "ptbtn_setting")->click();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible())
            if (auto *setting = top->findChild<EcgSetting *>())
                return setting;
    return nullptr;
}

template <typename T>
T *shownWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible())
            if (auto *found = top->findChild<T *>())
                return found;
    return nullptr;
}

void chooseDevice(QWidget *acquisition, const QString &name)
{
    auto *types = part<QComboBox>(acquisition, "pcbbox_device_type");
    const int index = types->findText(name);
    QVERIFY(index >= 0);
    types->setCurrentIndex(index);
    emit types->activated(index);
}

// Starts the quick ECG, presses the connect button when asked to, and records
// one examination; true when the page was saved and replaced.
bool quickRecording(Corvane *w, bool pressConnect)
{
    part<QToolButton>(w->toolBar(), "ptbtn_emergency")->click();
    EcgSample *page = w->samplePage();
    if (!page || !page->stdSample())
        return false;
    auto *sweep = page->stdSample()->findChild<EcgStdSampleWidget *>();
    EcgDataCollect *collect = EcgDataCollect::instance();
    if (!QTest::qWaitFor([collect] { return collect->driver(collect->kind()) && collect->driver(collect->kind())->isOpened(); },
                         recordingTimeoutMs))
        return false;
    if (pressConnect)
        part<QAbstractButton>(page->stdSample(), "ptbtn_pre_sample")->click();
    const qint64 before = sweep->deviceRecordCount();
    if (!QTest::qWaitFor([sweep, before] { return sweep->deviceRecordCount() > before + 1000; }, recordingTimeoutMs))
        return false;
    part<QAbstractButton>(page->stdSample(), "ptbtn_sample")->click();
    return QTest::qWaitFor([w, page] { return w->samplePage() != page; }, recordingTimeoutMs);
}

// A data port P whose status port P - 1 is free on 127.0.0.1.
int freeDataPort()
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        QUdpSocket udp;
        if (!udp.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0))
            continue;
        const int port = udp.localPort();
        QTcpServer tcp;
        if (port > 1025 && tcp.listen(QHostAddress(QStringLiteral("127.0.0.1")), quint16(port - 1)))
            return port;
    }
    return 0;
}

} // namespace

class TstNetworkDevices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void orvoFoundPickedAndRecorded();
    void wifiBoxPairedConnectedAndRecorded();

private:
    void writeNetSettings(int discoveryPort, int boxPort);

    EcgSourceSignal m_source;
    UxTestClock m_clock;
    std::unique_ptr<UserMgrTestEnv> m_env;
};

void TstNetworkDevices::initTestCase()
{
    QVERIFY(m_source.load(testDataPath(QStringLiteral("ptbdb/s0010_re.hea")), EcgSourceSignal::standardLeads()));
    m_clock.setDelay(UxClock::OrvoSearchTick, 20);
    m_clock.setDelay(UxClock::WifiDaqPreSample, 50);
}

void TstNetworkDevices::init()
{
    m_env.reset(new UserMgrTestEnv);
    QVERIFY(QFile::copy(QStringLiteral(VELTRIN_CASEDICT_DB), m_env->filePath(QStringLiteral("data/casedict.db"))));
    UxLog4Qt::instance()->init(QStringLiteral(VELTRIN_BIN_DIR "/logconfig/log4qt.conf"));
    UxLog4Qt::instance()->reopen();
    UxHintWindow::instance()->setTestMode(true);
    UxHintWindow::instance()->clearTestRecords();
    EcgStdSample::setStorageQuery([](const QString &, qint64 *available, qint64 *total) {
        *available = 50;
        *total = 100;
        return true;
    });
    const QJsonObject report{ { "SavePath", m_env->filePath(QStringLiteral("records")) } };
    const QJsonObject root{ { "CorvaneSettingSample", QJsonObject{ { "ReportSetting", report } } } };
    QFile file(m_env->filePath(QStringLiteral("config/corvane.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(root).toJson());
}

void TstNetworkDevices::cleanup()
{
    flushDeletes();
    EcgDataCollect::instance()->release();
    UxQRCode::setHostLister(nullptr);
    EcgStdSample::setStorageQuery(EcgStdSample::StorageQuery());
    m_env.reset();
}

void TstNetworkDevices::writeNetSettings(int discoveryPort, int boxPort)
{
    QUdpSocket local;
    QVERIFY(local.bind(QHostAddress(QHostAddress::AnyIPv4), quint16(0)));
    EcgNetSettings settings;
    settings.probeAddress = kOrvoAddress;
    settings.probePort = discoveryPort;
    settings.probeLocalPort = local.localPort();
    settings.boxAddress = kBoxAddress;
    settings.boxPort = boxPort;
    local.close();
    QVERIFY(EcgNetSettings::save(settings));
}

void TstNetworkDevices::orvoFoundPickedAndRecorded()
{
    OrvoNetSimulator::Options options;
    options.address = QHostAddress(kOrvoAddress);
    options.port = SampleSettingConfig::DefaultNetPort;
    options.discoveryPort = 0;
    OrvoNetSimulator machine(&m_source, options);
    QString error;
    QVERIFY2(machine.start(&error), qPrintable(error));
    writeNetSettings(machine.discoveryPort(), 9);

    QPointer<Corvane> w = new Corvane;
    w->show();
    QTRY_VERIFY(w->isEnabled());
    EcgSetting *setting = openSettings(w);
    QVERIFY(setting);
    QWidget *acquisition = setting->page(EcgSetting::PageSample);
    chooseDevice(acquisition, QStringLiteral("Orvo系列"));
    part<QPushButton>(acquisition, "pbtn_get_ip")->click();
    QPointer<OrvoMgr> search = shownWindow<OrvoMgr>();
    QVERIFY(search);
    QTRY_VERIFY(search->isSearching());
    QTRY_VERIFY(!search->isSearching());
    auto *table = search->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    QCOMPARE(table->item(0, 3)->text(), kOrvoAddress);
    table->cellWidget(0, 5)->findChild<QToolButton *>()->click();
    QTRY_VERIFY(search.isNull());
    QCOMPARE(part<QLineEdit>(acquisition, "pledit_net_ip")->text(), kOrvoAddress);
    part<QPushButton>(setting, "pbtn_ok")->click();
    flushDeletes();

    QVERIFY(quickRecording(w, false));
    QCOMPARE(EcgDataCollect::instance()->kind(), int(KindOrvoNet));
    QCOMPARE(EcgDataCollect::instance()->netConfig().ip, kOrvoAddress);
    QCOMPARE(QDir(w->savePath()).entryList({ QStringLiteral("*.zelecg") }, QDir::Files).size(), 1);
    QVERIFY2(warningTexts().isEmpty(), qPrintable(warningTexts().join('|')));
    UxHintWindow::instance()->setTestAnswer(UxMessageBox::Cancel);
    delete w;
}

void TstNetworkDevices::wifiBoxPairedConnectedAndRecorded()
{
    WifiBoxSimulator::Options options;
    options.address = QHostAddress(kBoxAddress);
    options.requestPort = 0;
    options.recordsPerDatagram = 4;
    WifiBoxSimulator box(&m_source, options);
    QString error;
    QVERIFY2(box.start(&error), qPrintable(error));
    writeNetSettings(9, box.requestPort());
    const int dataPort = freeDataPort();
    QVERIFY(dataPort > 0);
    UxQRCode::setHostLister([dataPort] {
        WifiHostInfo host;
        host.mac = QStringLiteral("02:00:00:00:00:01");
        host.ip = QStringLiteral("127.0.0.1");
        host.tcpPort = dataPort - 1;
        host.udpPort = dataPort;
        return QList<WifiHostInfo>{host};
    });

    QPointer<Corvane> w = new Corvane;
    w->show();
    QTRY_VERIFY(w->isEnabled());
    EcgSetting *setting = openSettings(w);
    QVERIFY(setting);
    QWidget *acquisition = setting->page(EcgSetting::PageSample);
    chooseDevice(acquisition, QStringLiteral("WIFI采集盒"));
    part<QPushButton>(acquisition, "pbtn_get_ip")->click();
    QPointer<UxQRCode> pairing = shownWindow<UxQRCode>();
    QVERIFY(pairing);
    part<QLineEdit>(pairing, "pledit_wifi_name")->setText(QStringLiteral("心电图室"));
    part<QLineEdit>(pairing, "pledit_wifi_pwd")->setText(QStringLiteral("key-1234"));
    part<QPushButton>(pairing, "pbtn_ok")->click();
    QVERIFY(pairing->codeMade());
    part<QPushButton>(pairing, "pbtn_close")->click();
    QTRY_VERIFY(pairing.isNull());
    QCOMPARE(part<QLineEdit>(acquisition, "pledit_net_ip")->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(part<QLineEdit>(acquisition, "pledit_net_port")->text(), QString::number(dataPort));
    part<QPushButton>(setting, "pbtn_ok")->click();
    flushDeletes();

    QVERIFY(quickRecording(w, true));
    QCOMPARE(EcgDataCollect::instance()->kind(), int(KindWifiDaq));
    QCOMPARE(box.requests().size(), 1);
    QVERIFY(box.requests().first().contains(QByteArray("\"data_port\":") + QByteArray::number(dataPort)));
    QCOMPARE(QDir(w->savePath()).entryList({ QStringLiteral("*.zelecg") }, QDir::Files).size(), 1);
    QVERIFY2(warningTexts().isEmpty(), qPrintable(warningTexts().join('|')));
    UxHintWindow::instance()->setTestAnswer(UxMessageBox::Cancel);
    delete w;
}

VELTRIN_TEST_MAIN(TstNetworkDevices)
#include "tst_networkdevices.moc"
