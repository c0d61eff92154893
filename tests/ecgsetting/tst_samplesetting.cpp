/*
 * Exercises the acquisition settings page against a SettingTestEnv holding the
 * CorvaneSettingSample section: how each device type shapes the form and what a save stores, how
 * stored values are shown, the serial port combo box and typed paths, the WiFi and Orvo replies,
 * the save path dialog and the device version query. Two hooks replace machine access:
 * setPortLister makes the page list s_ports, which init() resets to three names before each test,
 * and setVersionQuery replaces talking to the device and is cleared in cleanup(). UxHintWindow is
 * put in test mode and its testRecords() are cleared per test, so each test sees only the hints it
 * caused. Device types are combo indexes: 0 Orvo, 1 box, 2 ZEL, 3 WiFi box, 4 ZEL box, 5 Bluetooth
 * box.
 */
#include "samplesetting.h"
#include "ptypair.h"
#include "settingtestenv.h"
#include "uxdialogprovider.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "widgettest.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QtTest>
#include "veltrintest.h"

// The acquisition settings page: the device table, the form in both
// directions, the serial port list and the device version query.
class TstSampleSetting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void deviceTable_data();
    void deviceTable();
    void storedValuesShown();
    void bluetoothBaudRate_data();
    void bluetoothBaudRate();
    void storedPortIsKept_data();
    void storedPortIsKept();
    void typedPortIsOpenedOnSave_data();
    void typedPortIsOpenedOnSave();
    void wifiAndOrvoReplies();
    void savePathChooser();
    void deviceVersion_data();
    void deviceVersion();

private:
    // Selects a device type as a user would: setCurrentIndex alone does not emit activated, which
    // Qt sends only on user interaction, so the signal is raised by name to run the page's
    // handler.
    static void choose(SampleSetting *page, int deviceType)
    {
        auto *combo = part<QComboBox>(page, "pcbbox_device_type");
        combo->setCurrentIndex(deviceType);
        QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, deviceType));
    }
    static QStringList comboItems(QComboBox *combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    // Replaces the whole sample section with the given JSON.
    static void writeSample(SettingTestEnv &env, const char *json)
    {
        env.writeSection(QStringLiteral("CorvaneSettingSample"), obj(json));
    }
    // What the port lister returns; a test may change it before creating the page.
    static QStringList s_ports;
};

QStringList TstSampleSetting::s_ports;

void TstSampleSetting::initTestCase()
{
    UxHintWindow::instance()->setTestMode(true);
    // Installed once for the whole test case; the lambda reads s_ports on every call, so a change
    // made in a test applies to pages created afterwards.
    SampleSetting::setPortLister([] { return s_ports; });
}

void TstSampleSetting::init()
{
    s_ports = QStringList{ "ttyUSB1", "ttyS0", "ttyACM0" };
    UxHintWindow::instance()->clearTestRecords();
}

void TstSampleSetting::cleanup()
{
    // deviceVersion's query captures that test's locals by reference, so it must not stay
    // installed after the test.
    SampleSetting::setVersionQuery(nullptr);
}

void TstSampleSetting::deviceTable_data()
{
    // Per device type: the connection text shown, the ConnectType stored (0 TCP, 1 serial, 2 UDP),
    // whether the network fields rather than the serial ones show, whether the IP is read-only,
    // whether the baud rate can be chosen, and whether the version group shows.
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("connectText");
    QTest::addColumn<int>("connectType");
    QTest::addColumn<bool>("network");
    QTest::addColumn<bool>("ipReadOnly");
    QTest::addColumn<bool>("baudEnabled");
    QTest::addColumn<bool>("versionGroup");

    QTest::newRow("Orvo") << 0 << "TCP" << 0 << true << false << false << false;
    QTest::newRow("box") << 1 << "串口" << 1 << false << false << false << false;
    QTest::newRow("ZEL") << 2 << "串口" << 1 << false << false << false << false;
    // The WiFi box alone has a read-only IP; the Bluetooth box alone offers a baud rate and the
    // version query.
    QTest::newRow("WiFi box") << 3 << "UDP" << 2 << true << true << false << false;
    QTest::newRow("ZEL box") << 4 << "串口" << 1 << false << false << false << false;
    QTest::newRow("Bluetooth box") << 5 << "串口" << 1 << false << false << true << true;
}

void TstSampleSetting::deviceTable()
{
    QFETCH(int, deviceType);
    QFETCH(QString, connectText);
    QFETCH(int, connectType);
    QFETCH(bool, network);
    QFETCH(bool, ipReadOnly);
    QFETCH(bool, baudEnabled);
    QFETCH(bool, versionGroup);
    SettingTestEnv env;
    // Start from the WiFi box with its own port, so that every row changes something.
    writeSample(env, R"({"SampleSetting":{"DeviceType":3,"ConnectType":2,"NetIp":"10.1.2.3","NetPort":8001,
                         "SerialPort":"ttyS0","SerialPortConf":"115200,8,1,None,None"}})");
    auto *page = new SampleSetting;
    // Shown so that isVisible() and the geometry checks reflect the laid-out form.
    page->show();
    choose(page, deviceType);
    QCOMPARE(part<QLineEdit>(page, "pledit_connect_type")->text(), connectText);
    for (const char *name : { "plab_net_ip", "pledit_net_ip", "pbtn_get_ip", "plab_net_port", "pledit_net_port" })
        QCOMPARE(part<QWidget>(page, name)->isVisible(), network);
    for (const char *name : { "plab_serial_port", "pcbbox_serial_port", "plab_baudrate", "pcbbox_serial_baudrate" })
        QCOMPARE(part<QWidget>(page, name)->isVisible(), !network);
    if (network)
        QCOMPARE(part<QLineEdit>(page, "pledit_net_ip")->isReadOnly(), ipReadOnly);
    auto *baud = part<QComboBox>(page, "pcbbox_serial_baudrate");
    // The baud rate list always has 13 entries; disabled it shows 921600, while the Bluetooth box
    // shows the stored 115200.
    QCOMPARE(baud->count(), 13);
    QCOMPARE(baud->isEnabled(), baudEnabled);
    QCOMPARE(baud->currentText(), QString(baudEnabled ? "115200" : "921600"));
    QCOMPARE(part<QGroupBox>(page, "groupBox_1_3")->isVisible(), versionGroup);
    // Beside the device type no empty button shows; the filler keeps the
    // column as wide as the buttons below it.
    auto *filler = part<QPushButton>(page, "pbtn_space");
    QVERIFY(!filler->isVisible());
    QVERIFY(filler->sizePolicy().retainSizeWhenHidden());
    const QWidget *type = part<QWidget>(page, "pcbbox_device_type");
    const QWidget *below = network ? part<QWidget>(page, "pledit_net_ip") : part<QWidget>(page, "pcbbox_serial_port");
    QCOMPARE(type->geometry().right(), below->geometry().right());

    // A marker that a successful save must clear.
    QString error = QStringLiteral("stale");
    QVERIFY(page->saveConfig(error));
    QVERIFY(error.isEmpty());
    SampleSettingInfo saved;
    QVERIFY(SampleSetting::readConfig(saved, error));
    QCOMPARE(saved.deviceType, deviceType);
    QCOMPARE(saved.connectType, connectType);
    QCOMPARE(saved.netIp, QStringLiteral("10.1.2.3"));  // kept whatever the type
    // Orvo on TCP stores the fixed port 9998; every other type keeps the stored 8001.
    QCOMPARE(saved.netPort, connectType == 0 ? 9998 : 8001);
    QCOMPARE(saved.serialPort, QStringLiteral("ttyS0"));
    // The serial settings become 921600 for every type but the Bluetooth box, which keeps its
    // stored 115200 rate.
    QCOMPARE(saved.serialPortConf, QString(baudEnabled ? "115200,8,1,None,None" : "921600,8,1,None,None"));
    delete page;
}

void TstSampleSetting::storedValuesShown()
{
    SettingTestEnv env;
    // DeviceType 7 and ConnectType 5 have no entry, and the save path is read from the
    // ReportSetting part of the same section.
    writeSample(env, R"({"ReportSetting":{"SavePath":"/records/ecg"},
                         "SampleSetting":{"DeviceType":7,"ConnectType":5,"NetIp":"192.168.1.20","NetPort":5000}})");
    auto *page = new SampleSetting;
    // Out-of-range types read as the Orvo device on TCP, whose port is fixed.
    QCOMPARE(page->settingInfo().deviceType, 0);
    QCOMPARE(part<QComboBox>(page, "pcbbox_device_type")->currentIndex(), 0);
    QCOMPARE(part<QLineEdit>(page, "pledit_connect_type")->text(), QStringLiteral("TCP"));
    QCOMPARE(part<QLineEdit>(page, "pledit_net_ip")->text(), QStringLiteral("192.168.1.20"));
    // The stored 5000 gives way to the fixed Orvo port.
    QCOMPARE(part<QLineEdit>(page, "pledit_net_port")->text(), QStringLiteral("9998"));
    QCOMPARE(part<QLineEdit>(page, "pledit_save_path")->text(), QStringLiteral("/records/ecg"));
    QCOMPARE(comboItems(part<QComboBox>(page, "pcbbox_device_type")),
             (QStringList{ "Orvo系列", "采集盒", "ZEL系列", "WIFI采集盒", "ZEL采集盒", "蓝牙采集盒" }));
    // The IP field takes dotted addresses only.
    auto *ip = part<QLineEdit>(page, "pledit_net_ip");
    // validate() takes the cursor position by reference; it is not checked here.
    int pos = 0;
    // Rejected: an octet over 255, a fifth part, and letters in place of digits.
    for (QString text : { QStringLiteral("256.1.1.1"), QStringLiteral("1.2.3.4.5"), QStringLiteral("a.b.c.d") })
        QCOMPARE(ip->validator()->validate(text, pos), QValidator::Invalid);
    // Three-digit octets up to 255 pass, including 249 and 199.
    QString good = QStringLiteral("255.249.199.9");
    QCOMPARE(ip->validator()->validate(good, pos), QValidator::Acceptable);
    delete page;
}

void TstSampleSetting::bluetoothBaudRate_data()
{
    // Rows give the stored SerialPortConf of a Bluetooth box and the rate the combo then shows.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("selected");
    QTest::newRow("stored rate") << "115200,8,1,None,None" << "115200";
    // A rate without the other fields is not taken: the combo shows 921600.
    QTest::newRow("rate alone") << "115200" << "921600";
    // A rate that is not in the list leaves the combo with no text.
    QTest::newRow("rate not offered") << "300,8,1,None,None" << "";
}

void TstSampleSetting::bluetoothBaudRate()
{
    QFETCH(QString, stored);
    QFETCH(QString, selected);
    SettingTestEnv env;
    QJsonObject sample = obj(R"({"DeviceType":5,"ConnectType":1,"SerialPort":"ttyS0"})");
    sample.insert(QStringLiteral("SerialPortConf"), stored);
    QJsonObject section;
    section.insert(QStringLiteral("SampleSetting"), sample);
    env.writeSection(QStringLiteral("CorvaneSettingSample"), section);
    auto *page = new SampleSetting;
    QCOMPARE(part<QComboBox>(page, "pcbbox_serial_baudrate")->currentText(), selected);
    delete page;
}

void TstSampleSetting::storedPortIsKept_data()
{
    // Rows give the ports the machine lists, the stored port, and the index the combo should hold,
    // -1 when the port is not listed.
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("listIndex");

    const QStringList machine{ "ttyUSB1", "ttyS0", "ttyACM0" };
    QTest::newRow("listed port is selected") << machine << "ttyS0" << 1;
    QTest::newRow("unplugged adapter is kept") << machine << "ttyUSB9" << -1;
    QTest::newRow("pseudo-terminal path is kept") << machine << "/dev/pts/77" << -1;
    QTest::newRow("machine without ports") << QStringList() << "ttyUSB9" << -1;
}

// A save stores the port the page shows, and the page shows the stored port
// even when the machine does not list it: an OK on any page never swaps the
// device's port for the first one the machine lists.
void TstSampleSetting::storedPortIsKept()
{
    QFETCH(QStringList, ports);
    QFETCH(QString, stored);
    QFETCH(int, listIndex);
    s_ports = ports;
    SettingTestEnv env;
    QJsonObject sample = obj(R"({"DeviceType":4,"ConnectType":1,"SerialPortConf":"921600,8,1,None,None"})");
    sample.insert(QStringLiteral("SerialPort"), stored);
    env.writeSection(QStringLiteral("CorvaneSettingSample"), QJsonObject{ { "SampleSetting", sample } });
    auto *page = new SampleSetting;
    auto *box = part<QComboBox>(page, "pcbbox_serial_port");
    // The combo lists the machine's ports sorted and does not add the stored one as an item.
    QStringList sorted = ports;
    sorted.sort();
    QCOMPARE(comboItems(box), sorted);
    // The stored name is shown even at index -1, as the combo's edit text.
    QCOMPARE(box->currentText(), stored);
    QCOMPARE(box->currentIndex(), listIndex);

    // Another serial device type keeps the port; a network type and back too.
    choose(page, 2);
    choose(page, 0);
    choose(page, 4);
    QCOMPARE(box->currentText(), stored);
    QString error;
    QVERIFY(page->saveConfig(error));
    QCOMPARE(env.section(QStringLiteral("CorvaneSettingSample")).value("SampleSetting").toObject().value("SerialPort"),
             QJsonValue(stored));
    // Nothing in the switches or the save recorded a hint.
    QVERIFY(UxHintWindow::instance()->testRecords().isEmpty());
    delete page;
}

void TstSampleSetting::typedPortIsOpenedOnSave_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("typed");   // "<pty>": a pseudo-terminal; "<file>": a plain file
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("error");   // the start of the error text

    // ZEL (2) and ZEL box (4) are serial types; Orvo (0) is a network type whose port field is not
    // used.
    QTest::newRow("pseudo-terminal that opens") << 2 << "<pty>" << true << "";
    // A name the lister returns is saved as it is.
    QTest::newRow("listed name is taken as listed") << 4 << "ttyACM0" << true << "";
    QTest::newRow("typing error") << 2 << "/dev/pts/no-such-port" << false
                                  << "串口“/dev/pts/no-such-port”无法打开（";
    QTest::newRow("plain file is no serial port") << 4 << "<file>" << false << "串口“";
    // An empty port fails with its own complete message.
    QTest::newRow("empty port") << 2 << "" << false << "未填写串口号，采集设置未保存！";
    QTest::newRow("network device does not use it") << 0 << "/dev/pts/no-such-port" << true << "";
}

// A typed device path is opened once when the page is saved: a port that
// cannot be opened is named in the error, and nothing of the page is stored.
void TstSampleSetting::typedPortIsOpenedOnSave()
{
    QFETCH(int, deviceType);
    QFETCH(QString, typed);
    QFETCH(bool, saved);
    QFETCH(QString, error);
    SettingTestEnv env;
    writeSample(env, R"({"SampleSetting":{"DeviceType":1,"ConnectType":1,"SerialPort":"ttyS0"}})");
    // A pseudo-terminal and a temporary plain file are made for every row, so either placeholder
    // can be replaced by a real path.
    PtyPair pty;
    QVERIFY(pty.open());
    QTemporaryFile plain;
    QVERIFY(plain.open());
    typed.replace(QStringLiteral("<pty>"), pty.slavePath()).replace(QStringLiteral("<file>"), plain.fileName());

    auto *page = new SampleSetting;
    choose(page, deviceType);
    auto *box = part<QComboBox>(page, "pcbbox_serial_port");
    QVERIFY(box->isEditable() && !box->lineEdit()->isReadOnly());
    // Typing over the selection replaces the stored ttyS0; keyClicks with an empty string types
    // nothing, so Delete clears the selected text instead.
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), typed);
    if (typed.isEmpty())
        QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
    QCOMPARE(box->currentText(), typed);

    QString text;
    QCOMPARE(page->saveConfig(text), saved);
    const QJsonObject stored = env.section(QStringLiteral("CorvaneSettingSample")).value("SampleSetting").toObject();
    if (saved) {
        QVERIFY(text.isEmpty());
        QCOMPARE(stored.value("DeviceType").toInt(), deviceType);
        QCOMPARE(stored.value("SerialPort").toString(), typed);
    } else {
        // Each error ends with the full-width exclamation mark, and only its start is fixed by the
        // row.
        QVERIFY2(text.startsWith(error) && text.endsWith(QStringLiteral("！")), qPrintable(text));
        // The section still holds the values written before the page was created.
        QCOMPARE(stored.value("DeviceType").toInt(), 1);
        QCOMPARE(stored.value("SerialPort").toString(), QStringLiteral("ttyS0"));
        QCOMPARE(box->currentText(), typed);  // kept for correcting it
    }
    delete page;
}

void TstSampleSetting::wifiAndOrvoReplies()
{
    SettingTestEnv env;
    auto *page = new SampleSetting;
    choose(page, 3);
    // The IP is taken from the reply, while the port field shows 8001 rather than the reported
    // 8000.
    page->updateWifiInfo(QStringLiteral("10.0.0.7"), 8000);
    QCOMPARE(part<QLineEdit>(page, "pledit_net_ip")->text(), QStringLiteral("10.0.0.7"));
    QCOMPARE(part<QLineEdit>(page, "pledit_net_port")->text(), QStringLiteral("8001"));

    choose(page, 0);
    page->updateOrvoInfo({ "Orvo", "SN1" });  // too short: nothing changes
    QCOMPARE(part<QLineEdit>(page, "pledit_net_ip")->text(), QStringLiteral("10.0.0.7"));
    // With four items the third is taken as the IP.
    page->updateOrvoInfo({ "Orvo", "SN1", "10.0.0.9", "9998" });
    QCOMPARE(part<QLineEdit>(page, "pledit_net_ip")->text(), QStringLiteral("10.0.0.9"));
    delete page;
}

void TstSampleSetting::savePathChooser()
{
    SettingTestEnv env;
    // The preset provider answers from its queue and records each call; with nothing queued the
    // dialog counts as cancelled.
    UxPresetDialogProvider dialogs;
    UxDialogProvider::setInstance(&dialogs);
    auto *page = new SampleSetting;
    const QString stored = page->settingInfo().savePath;
    QVERIFY(QDir(stored).exists());  // the default directory is made
    auto *edit = part<QLineEdit>(page, "pledit_save_path");
    part<QPushButton>(page, "pbtn_save_path")->click();  // cancelled
    QCOMPARE(edit->text(), stored);
    dialogs.queueAnswer(QStringLiteral("/data/ecg"));
    part<QPushButton>(page, "pbtn_save_path")->click();
    QCOMPARE(edit->text(), QStringLiteral("/data/ecg"));
    // Both clicks opened the dialog, the cancelled one included.
    QCOMPARE(dialogs.calls().size(), 2);
    QCOMPARE(dialogs.calls().at(1).dir, stored);  // starts at the stored path, not the edit
    QCOMPARE(dialogs.calls().at(1).kind, UxPresetDialogProvider::Directory);
    // Reset before the stack-held provider goes out of scope, so UxDialogProvider does not keep
    // its address.
    UxDialogProvider::setInstance(nullptr);
    delete page;
}

void TstSampleSetting::deviceVersion_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("warning");
    QTest::newRow("version") << 0 << "VER1.2.3.4" << "1.2.3" << "";
    QTest::newRow("port failed") << -1 << "" << "" << "连接失败，请检查适配器连接串口！";
    QTest::newRow("timeout") << -2 << "" << "" << "读取设备版本号超时！";
}

void TstSampleSetting::deviceVersion()
{
    QFETCH(int, result);
    QFETCH(QString, reply);
    QFETCH(QString, shown);
    QFETCH(QString, warning);
    SettingTestEnv env;
    // A Bluetooth box on ttyS0 at 115200, the port and rate the query must receive.
    writeSample(env, R"({"SampleSetting":{"DeviceType":5,"ConnectType":1,"SerialPort":"ttyS0",
                         "SerialPortConf":"115200,8,1,None,None"}})");
    auto *page = new SampleSetting;
    QString askedPort;
    int askedBaud = 0;
    bool lockedDuringQuery = false;
    // Records every sigWindowEnable emission, with its bool argument first.
    QSignalSpy lock(page, &SampleSetting::sigWindowEnable);
    // The query runs inside the click; it notes the port and baud it receives, and whether at that
    // moment exactly one sigWindowEnable(false) has been sent and the wait box is open.
    SampleSetting::setVersionQuery([&](QString &version, const QString &port, int baud) {
        askedPort = port;
        askedBaud = baud;
        lockedDuringQuery = lock.count() == 1 && !lock.at(0).at(0).toBool()
                            && UxHintWindow::instance()->isWaitBoxOpen();
        version = reply;
        return result;
    });
    part<QPushButton>(page, "pbtn_get_version")->click();
    QCOMPARE(askedPort, QStringLiteral("ttyS0"));
    QCOMPARE(askedBaud, 115200);
    QVERIFY(lockedDuringQuery);
    // After the query a second emission enables the window again, and the wait box is closed.
    QCOMPARE(lock.count(), 2);
    QVERIFY(lock.at(1).at(0).toBool());
    QVERIFY(!UxHintWindow::instance()->isWaitBoxOpen());
    QCOMPARE(part<QLineEdit>(page, "pledit_device_version")->text(), shown);
    const QList<UxHintRecord> &boxes = UxHintWindow::instance()->testRecords();
    // A failed query shows one warning box with the row's text; success shows none.
    QCOMPARE(boxes.size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty()) {
        QCOMPARE(boxes.first().text, warning);
        QCOMPARE(boxes.first().iconType, int(UxMessageBox::Warning));
    }
    delete page;
}

VELTRIN_TEST_MAIN(TstSampleSetting)
#include "tst_samplesetting.moc"
