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
#include "hintboxes.h"
#include "uxlog4qt.h"
#include "uxmessagebox.h"
#include "uxqrcode.h"
#include "widgettest.h"
#include "wifiboxsimulator.h"
#include "ecglog.h"
#include "ecgstdfile.h"
#include "ecgstreamdriver.h"
#include "operationlog.h"
#include "simulatorprocess.h"
#include "uxsqltablemodel.h"
#include "wifidaq.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTableView>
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
const QString kBoxAddress = QStringLiteral("127.0.0.8");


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

// Opens the settings, chooses the device and presses Get (the Orvo search or
// the Wi-Fi box pairing window opens); the settings' acquisition page, or
// null when the settings did not open.
QWidget *askForDeviceAddress(Corvane *w, const QString &device, EcgSetting **setting)
{
    *setting = openSettings(w);
    if (!*setting)
        return nullptr;
    QWidget *acquisition = (*setting)->page(EcgSetting::PageSample);
    chooseDevice(acquisition, device);
    part<QPushButton>(acquisition, "pbtn_get_ip")->click();
    return acquisition;
}

// Pairs the Wi-Fi box in the settings (the pairing dialog offers one
// address of this machine with the data port) and closes them; false when a
// window did not open.
bool pairWifiBox(Corvane *w, int dataPort)
{
    UxQRCode::setHostLister([dataPort] {
        WifiHostInfo host;
        host.mac = QStringLiteral("02:00:00:00:00:01");
        host.ip = QStringLiteral("127.0.0.1");
        host.tcpPort = dataPort - 1;
        host.udpPort = dataPort;
        return QList<WifiHostInfo>{host};
    });
    EcgSetting *setting = nullptr;
    QWidget *acquisition = askForDeviceAddress(w, QStringLiteral("WIFI采集盒"), &setting);
    QPointer<UxQRCode> pairing = shownWindow<UxQRCode>();
    if (!acquisition || !pairing)
        return false;
    part<QLineEdit>(pairing, "pledit_wifi_name")->setText(QStringLiteral("心电图室"));
    part<QLineEdit>(pairing, "pledit_wifi_pwd")->setText(QStringLiteral("key-1234"));
    part<QPushButton>(pairing, "pbtn_ok")->click();
    if (!pairing->codeMade())
        return false;
    part<QPushButton>(pairing, "pbtn_close")->click();
    if (!QTest::qWaitFor([&pairing] { return pairing.isNull(); }))
        return false;
    if (part<QLineEdit>(acquisition, "pledit_net_ip")->text() != QLatin1String("127.0.0.1")
        || part<QLineEdit>(acquisition, "pledit_net_port")->text() != QString::number(dataPort))
        return false;
    part<QPushButton>(setting, "pbtn_ok")->click();
    flushDeletes();
    return true;
}

// One tick of the current device's silence watchdog at a time, until the
// page reports the device lost or maxTicks have passed; the ticks it took
// (maxTicks + 1: not reported).
int ticksUntilLoss(EcgStreamDriver *driver, EcgStdSample *page, int maxTicks)
{
    for (int tick = 1; tick <= maxTicks; ++tick) {
        QMetaObject::invokeMethod(driver->watchdog(), "readDataCheck");
        QCoreApplication::processEvents();
        if (page->dataErrorPending())
            return tick;
    }
    return maxTicks + 1;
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

// The status panel's text and whether it shows the device as connected
// (green), failed (red) or neither (grey).
QString statusColour(EcgStdSample *page)
{
    const QString text = part<QLabel>(page, "plabel_status_hint")->text();
    for (const char *colour : { "#24c58a", "#ff0000", "#8c8c8c" })
        if (text.contains(QLatin1String(colour)))
            return QLatin1String(colour);
    return text;
}

// The texts the operation-log viewer shows with one level box ticked.
QStringList viewerRows(EcgLog *viewer, const char *levelBox)
{
    auto *box = part<QCheckBox>(viewer, levelBox);
    box->click();
    QStringList rows;
    QAbstractItemModel *model = part<QTableView>(viewer, "tableView")->model();
    for (int r = 0; model && r < model->rowCount(); ++r)
        rows << model->index(r, UxSqlTableModel::TextColumn).data().toString();
    box->click();
    return rows;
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
    void wifiBoxAtTheMachinesOwnAddress();
    void wifiBoxThroughTwoRecordingsAndPulled();

private:
    void writeNetSettings(int discoveryPort, int boxPort);

    EcgSourceSignal m_source;
    QString m_orvoAddress;
    UxTestClock m_clock;
    std::unique_ptr<UserMgrTestEnv> m_env;
};

void TstNetworkDevices::initTestCase()
{
    QVERIFY(m_source.load(testDataPath(QStringLiteral("ptbdb/s0010_re.hea")), EcgSourceSignal::standardLeads()));
    m_clock.setDelay(UxClock::OrvoSearchTick, 20);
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
    settings.probeAddress = m_orvoAddress.isEmpty() ? QStringLiteral("127.0.0.1") : m_orvoAddress;
    settings.probePort = discoveryPort;
    settings.probeLocalPort = local.localPort();
    settings.boxAddress = kBoxAddress;
    settings.boxPort = boxPort;
    local.close();
    QVERIFY(EcgNetSettings::save(settings));
}

void TstNetworkDevices::orvoFoundPickedAndRecorded()
{
    // The machines' port is fixed: an address where nothing holds it.
    m_orvoAddress = freeLoopbackAddress(SampleSettingConfig::DefaultNetPort);
    QVERIFY(!m_orvoAddress.isEmpty());
    const QString kOrvoAddress = m_orvoAddress;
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
    EcgSetting *setting = nullptr;
    QWidget *acquisition = askForDeviceAddress(w, QStringLiteral("Orvo系列"), &setting);
    QVERIFY(acquisition);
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

    QPointer<Corvane> w = new Corvane;
    w->show();
    QTRY_VERIFY(w->isEnabled());
    QVERIFY(pairWifiBox(w, dataPort));

    QVERIFY(quickRecording(w, true));
    QCOMPARE(EcgDataCollect::instance()->kind(), int(KindWifiDaq));
    QCOMPARE(box.requests().size(), 1);
    QVERIFY(box.requests().first().contains(QByteArray("\"data_port\":") + QByteArray::number(dataPort)));
    QCOMPARE(QDir(w->savePath()).entryList({ QStringLiteral("*.zelecg") }, QDir::Files).size(), 1);
    QVERIFY2(warningTexts().isEmpty(), qPrintable(warningTexts().join('|')));
    UxHintWindow::instance()->setTestAnswer(UxMessageBox::Cancel);
    delete w;
}

// The Wi-Fi box as a clinic meets it on a machine with a network address: the
// pairing dialog offers the machine's addresses and the user picks one; the
// box simulator streams to it. Until the box answers "连接" the page shows the
// device in grey and refuses a recording; the box's records turn it green.
// A box lost during a recording ends it with a box that says the recording
// was discarded, and a recording refused. Every failure is an ERROR line in
// the operation-log viewer, and no success is logged that did not happen.
// The acquisition page's extra button follows each device change at once.
void TstNetworkDevices::wifiBoxAtTheMachinesOwnAddress()
{
    // This machine's own address (loopback when it has no other).
    const QList<WifiHostInfo> own = UxQRCode::machineHosts();
    const QString workstation = own.isEmpty() ? QStringLiteral("127.0.0.1") : own.first().ip;
    if (own.isEmpty())
        qInfo("no IPv4 address but loopback: the box streams to 127.0.0.1");
    auto box = std::make_unique<WifiBoxSimulator>(&m_source, [] {
        WifiBoxSimulator::Options options;
        options.address = QHostAddress(kBoxAddress);
        options.requestPort = 0;
        options.recordsPerDatagram = 4;
        return options;
    }());
    QString error;
    QVERIFY2(box->start(&error), qPrintable(error));
    writeNetSettings(9, box->requestPort());
    const int dataPort = freeDataPort(workstation);
    QVERIFY(dataPort > 0);
    // Two addresses offered: another one first, the machine's own second
    // (documentation range: no packet goes there).
    UxQRCode::setHostLister([dataPort, workstation] {
        WifiHostInfo other;
        other.mac = QStringLiteral("02:00:00:00:00:02");
        other.ip = QStringLiteral("198.51.100.7");
        WifiHostInfo mine;
        mine.mac = QStringLiteral("02:00:00:00:00:01");
        mine.ip = workstation;
        for (WifiHostInfo *host : { &other, &mine }) {
            host->tcpPort = dataPort - 1;
            host->udpPort = dataPort;
        }
        return QList<WifiHostInfo>{ other, mine };
    });

    // The log's lines name their user, as after a login.
    UxLog4Qt::instance()->setUser(QStringLiteral("doctor"));
    const auto noUser = qScopeGuard([] { UxLog4Qt::instance()->setUser(QString()); });
    QPointer<Corvane> w = new Corvane;
    w->show();
    QTRY_VERIFY(w->isEnabled());
    part<QToolButton>(w->toolBar(), "ptbtn_emergency")->click();
    EcgSample *sample = w->samplePage();
    QVERIFY(sample && sample->stdSample());
    EcgStdSample *page = sample->stdSample();
    auto *extra = part<QToolButton>(page, "ptbtn_pre_sample");
    QVERIFY(!extra->isVisible());   // the fresh installation's Orvo machine
    UxHintWindow::instance()->clearTestRecords();

    EcgSetting *setting = nullptr;
    QWidget *acquisition = askForDeviceAddress(w, QStringLiteral("WIFI采集盒"), &setting);
    QVERIFY(acquisition);
    QPointer<UxQRCode> pairing = shownWindow<UxQRCode>();
    QVERIFY(pairing);
    auto *addresses = part<QComboBox>(pairing, "pcbbox_ecg_ip");
    QCOMPARE(addresses->count(), 2);
    addresses->setCurrentIndex(1);
    emit addresses->activated(1);
    QCOMPARE(part<QLineEdit>(pairing, "pledit_ecg_mac")->text(), QStringLiteral("02:00:00:00:00:01"));
    part<QLineEdit>(pairing, "pledit_wifi_name")->setText(QStringLiteral("心电图室"));
    part<QLineEdit>(pairing, "pledit_wifi_pwd")->setText(QStringLiteral("key-1234"));
    part<QPushButton>(pairing, "pbtn_ok")->click();
    part<QPushButton>(pairing, "pbtn_close")->click();
    QTRY_VERIFY(pairing.isNull());
    QCOMPARE(part<QLineEdit>(acquisition, "pledit_net_ip")->text(), workstation);
    part<QPushButton>(setting, "pbtn_ok")->click();
    flushDeletes();

    // The same page follows the new device at once; the box has not
    // answered, so it is neither connected nor failed, and refuses a recording.
    QCOMPARE(w->samplePage(), sample);
    QVERIFY(extra->isVisible());
    QCOMPARE(extra->text(), QStringLiteral("连接"));
    EcgDataCollect *collect = EcgDataCollect::instance();
    QTRY_VERIFY(collect->kind() == KindWifiDaq && collect->driver(KindWifiDaq)->isOpened());
    QCOMPARE(statusColour(page), QStringLiteral("#8c8c8c"));
    auto *record = part<QToolButton>(page, "ptbtn_sample");
    record->click();
    QVERIFY(!EcgStdFile::instance()->isSaving());
    QCOMPARE(warningTexts(), QStringList{ QStringLiteral("采集设备未连接，无法开始采集！") });
    UxHintWindow::instance()->clearTestRecords();
    // Its silence before "连接" is no loss: no error box, still grey.
    auto *driver = static_cast<EcgStreamDriver *>(collect->driver(KindWifiDaq));
    driver->watchdog()->setCheckInterval(50);
    QTest::qWait(600);
    QVERIFY2(warningTexts().isEmpty(), qPrintable(warningTexts().join('|')));
    QCOMPARE(statusColour(page), QStringLiteral("#8c8c8c"));

    // "连接": the box streams to the chosen address, and only then is the
    // connection shown and logged.
    const QString connected = QStringLiteral("【常规心电采集】WIFI采集盒连接完成：成功");
    QVERIFY(!operationLogLines(m_env->path()).join('\n').contains(connected));
    extra->click();
    QTRY_COMPARE(statusColour(page), QStringLiteral("#24c58a"));
    QTRY_VERIFY(operationLogLines(m_env->path()).join('\n').contains(connected));
    QCOMPARE(box->requests().size(), 1);
    QVERIFY(box->requests().first().contains(QByteArray("\"ip\":\"") + workstation.toLatin1() + '"'));
    QVERIFY2(warningTexts().isEmpty(), qPrintable(warningTexts().join('|')));

    // The box is lost during a recording: the recording ends, nothing is
    // saved, and the box says why; the red device refuses the next start.
    auto *sweep = page->findChild<EcgStdSampleWidget *>();
    const qint64 before = sweep->deviceRecordCount();
    QTRY_VERIFY_WITH_TIMEOUT(sweep->deviceRecordCount() > before + 500, recordingTimeoutMs);
    record->click();
    QVERIFY(EcgStdFile::instance()->isSaving());
    driver->watchdog()->setCheckInterval(100);
    box.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!EcgStdFile::instance()->isSaving(), 10000);
    QTRY_VERIFY(!warningTexts().isEmpty());
    QVERIFY2(warningTexts().first().contains(QStringLiteral("采集设备连接中断，本次采集的数据已丢弃！")),
             qPrintable(warningTexts().first()));
    QCOMPARE(statusColour(page), QStringLiteral("#ff0000"));
    QCOMPARE(record->text(), QStringLiteral("采集"));
    record->click();
    QVERIFY(!EcgStdFile::instance()->isSaving());
    QCOMPARE(warningTexts().last(), QStringLiteral("采集设备未连接，无法开始采集！"));
    driver->watchdog()->setCheckInterval(UxClock::defaultDelayMs(UxClock::SerialCheck));
    QVERIFY(QDir(w->savePath()).entryList({ QStringLiteral("*.zelecg") }, QDir::Files).isEmpty());

    // Back to an Orvo machine: the extra button goes at once.
    setting = openSettings(w);
    QVERIFY(setting);
    chooseDevice(setting->page(EcgSetting::PageSample), QStringLiteral("Orvo系列"));
    part<QPushButton>(setting, "pbtn_ok")->click();
    flushDeletes();
    QCOMPARE(w->samplePage(), sample);
    QVERIFY(!extra->isVisible());

    // The viewer's ERROR box finds every failure and nothing else; no line
    // claims an outcome that did not happen.
    const QStringList lines = operationLogLines(m_env->path());
    for (const QString &unreal : { QStringLiteral("【常规心电采集】停止采集心电图数据：成功"),
                                   QStringLiteral("【常规心电采集】采集心电图数据完成：成功") })
        QVERIFY2(!lines.join('\n').contains(unreal), qPrintable(lines.join('\n')));
    QVERIFY2(lines.contains(QStringLiteral("doctor|") + connected), qPrintable(lines.join('\n')));
    UxHintWindow::instance()->setTestAnswer(UxMessageBox::Cancel);
    delete w;
    flushDeletes();
    auto *viewer = new EcgLog;
    QSignalSpy imported(viewer, &EcgLog::sigJobFinished);
    viewer->show();
    QVERIFY(imported.wait(10000));
    const QStringList errors = viewerRows(viewer, "pchbox_error");
    const QStringList infos = viewerRows(viewer, "pchbox_info");
    QVERIFY2(errors.contains(QStringLiteral("【常规心电采集】开始采集心电图数据：失败")), qPrintable(errors.join('|')));
    QVERIFY2(errors.contains(QStringLiteral("【常规心电采集】采集心电图数据：失败")), qPrintable(errors.join('|')));
    QVERIFY2(errors.contains(QStringLiteral("【常规心电采集】接收WIFI采集盒心电数据：失败")), qPrintable(errors.join('|')));
    for (const QString &row : errors)
        QVERIFY2(row.endsWith(QStringLiteral("：失败")), qPrintable(row));
    for (const QString &row : infos)
        QVERIFY2(!row.endsWith(QStringLiteral("：失败")), qPrintable(row));
    QVERIFY(infos.contains(connected));
    viewer->close();
    delete viewer;
}

// The Wi-Fi box on a clinic's quick-ECG road: two recordings in a row. After
// each one the next page opens while the "saved" box is read, and a modal
// box holds the page before it from deletion until the box is closed (here
// the reader holds it until the next page has opened the box's socket and
// has its records). Every next page keeps the data socket, gets the box's
// records and connects on "连接", as the first one does. A box that falls
// silent, in live view and in a recording, is reported within a few ticks of
// the silence watchdog, on the road of every lost device: red status, "--",
// one box, and the retry takes the box back once it streams again.
void TstNetworkDevices::wifiBoxThroughTwoRecordingsAndPulled()
{
    WifiBoxSimulator::Options options;
    options.address = QHostAddress(kBoxAddress);
    options.requestPort = 0;
    options.recordsPerDatagram = 4;
    auto box = std::make_unique<WifiBoxSimulator>(&m_source, options);
    QString error;
    QVERIFY2(box->start(&error), qPrintable(error));
    options.requestPort = box->requestPort();
    writeNetSettings(9, options.requestPort);
    const int dataPort = freeDataPort();
    QVERIFY(dataPort > 0);
    m_clock.setDelay(UxClock::DeviceReconnect, 50);
    const auto restore = qScopeGuard([this] {
        UxHintWindow::instance()->setTestReader(nullptr);
        m_clock.setDelay(UxClock::DeviceReconnect, UxClock::defaultDelayMs(UxClock::DeviceReconnect));
    });

    QPointer<Corvane> w = new Corvane;
    w->show();
    QTRY_VERIFY(w->isEnabled());
    QVERIFY(pairWifiBox(w, dataPort));
    EcgDataCollect *collect = EcgDataCollect::instance();
    const auto sweepOf = [](EcgSample *page) { return page->stdSample()->findChild<EcgStdSampleWidget *>(); };
    // The user reads the "saved" box while the next page starts behind it.
    int boxesRead = 0;
    UxHintWindow::instance()->setTestReader([&](const QString &, const QString &text) {
        if (!text.contains(QStringLiteral("已保存到报告列表")))
            return;
        ++boxesRead;
        QEventLoop reading;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, &reading, [&] {
            EcgSample *next = w->samplePage();
            if (next && collect->driver(KindWifiDaq)->isOpened() && sweepOf(next)->deviceRecordCount() > 200)
                reading.quit();
        });
        QTimer::singleShot(recordingTimeoutMs, &reading, &QEventLoop::quit);
        look.start(10);
        reading.exec();
    });

    const QString connected = QStringLiteral("【常规心电采集】WIFI采集盒连接完成：成功");
    for (int recording = 1; recording <= 2; ++recording) {
        QVERIFY2(quickRecording(w, true), qPrintable(QString::number(recording)));
        QCOMPARE(boxesRead, recording);
        flushDeletes();
        // The next page holds the box's data socket, its records come, and
        // the box shows as connected.
        EcgSample *next = w->samplePage();
        QVERIFY(next);
        QCOMPARE(collect->kind(), int(KindWifiDaq));
        QVERIFY(collect->driver(KindWifiDaq)->isOpened());
        QUdpSocket probe;
        QVERIFY(!probe.bind(QHostAddress::AnyIPv4, quint16(dataPort), QAbstractSocket::DontShareAddress));
        const qint64 before = sweepOf(next)->deviceRecordCount();
        QTRY_VERIFY_WITH_TIMEOUT(sweepOf(next)->deviceRecordCount() > before + 500, recordingTimeoutMs);
        QTRY_COMPARE(statusColour(next->stdSample()), QStringLiteral("#24c58a"));
    }
    // "连接" on every page reached the box, and was answered every time.
    QCOMPARE(box->requests().size(), 2);
    const QStringList lines = operationLogLines(m_env->path());
    QCOMPARE(lines.filter(connected).size(), 2);
    QCOMPARE(QDir(w->savePath()).entryList({ QStringLiteral("*.zelecg") }, QDir::Files).size(), 2);
    QVERIFY2(warningTexts().isEmpty(), qPrintable(warningTexts().join('|')));

    // The box is pulled in live view: reported within a few ticks (the
    // watchdog ticks only when told to here), as a lost device.
    EcgStdSample *page = w->samplePage()->stdSample();
    auto *driver = static_cast<EcgStreamDriver *>(collect->driver(KindWifiDaq));
    driver->watchdog()->setCheckInterval(3600 * 1000);
    box.reset();
    QTest::qWait(100);   // the datagrams on the way are read
    QVERIFY(ticksUntilLoss(driver, page, WifiDaq::kLossTicks + 2) <= WifiDaq::kLossTicks + 2);
    QCOMPARE(statusColour(page), QStringLiteral("#ff0000"));
    QVERIFY(part<QLabel>(page, "plabel_heartrate_value")->text().contains(QStringLiteral("--")));
    QTRY_COMPARE(warningTexts(), QStringList{ EcgStdSample::dataErrorMessage(KindWifiDaq) });
    QVERIFY(page->reconnecting());

    // The box is back at its address: the retry asks it to stream again and
    // takes it back, with no second box.
    box = std::make_unique<WifiBoxSimulator>(&m_source, options);
    QVERIFY2(box->start(&error), qPrintable(error));
    QTRY_VERIFY_WITH_TIMEOUT(!page->reconnecting() && !page->dataErrorPending(), recordingTimeoutMs);
    QCOMPARE(statusColour(page), QStringLiteral("#24c58a"));
    QVERIFY(!box->requests().isEmpty());
    QCOMPARE(warningTexts().size(), 1);

    // Pulled in a recording: the recording ends as discarded, the same way.
    auto *sweep = page->findChild<EcgStdSampleWidget *>();
    const qint64 before = sweep->deviceRecordCount();
    QTRY_VERIFY_WITH_TIMEOUT(sweep->deviceRecordCount() > before + 500, recordingTimeoutMs);
    part<QToolButton>(page, "ptbtn_sample")->click();
    QVERIFY(EcgStdFile::instance()->isSaving());
    box.reset();
    QTest::qWait(100);
    QVERIFY(ticksUntilLoss(driver, page, WifiDaq::kLossTicks + 2) <= WifiDaq::kLossTicks + 2);
    QVERIFY(!EcgStdFile::instance()->isSaving());
    QTRY_COMPARE(warningTexts().size(), 2);
    QVERIFY2(warningTexts().last().contains(QStringLiteral("采集设备连接中断，本次采集的数据已丢弃！")),
             qPrintable(warningTexts().last()));
    QCOMPARE(statusColour(page), QStringLiteral("#ff0000"));
    QCOMPARE(QDir(w->savePath()).entryList({ QStringLiteral("*.zelecg") }, QDir::Files).size(), 2);

    driver->watchdog()->setCheckInterval(UxClock::defaultDelayMs(UxClock::SerialCheck));
    UxHintWindow::instance()->setTestAnswer(UxMessageBox::Cancel);
    delete w;
}

VELTRIN_TEST_MAIN(TstNetworkDevices)
#include "tst_networkdevices.moc"
