/*
 * Tests the EcgSample acquisition page facade. Its static converters turn settings indexes into
 * paper speed, gain and layout name, and it parses a nine-entry string list into a patient record.
 * setSampleMode opens a child standard page only for mode 0, and that page's signals are passed on
 * as the facade's own. Closing the page releases the device that the shared dispatcher holds open,
 * and its status label names the chosen device. Each test builds its own page, while m_dir is
 * checked once and lends a path for a port that does not exist.
 */
#include "ecgsample.h"

#include "devicesimulator.h"
#include "ecgdatacollect.h"
#include "ecgdevicedriver.h"
#include "ecgdevicekind.h"
#include "ecgstdsample.h"
#include "tempappdir.h"
#include "testdata.h"
#include "widgettest.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>
#include "veltrintest.h"

// The acquisition page facade: the conversions it applies for the record's
// display tags and the patient record, the examination modes, the signals it
// passes on, and the device release on destruction.
class TstEcgSample : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void displayInfo_data();
    void displayInfo();
    void patientInfo_data();
    void patientInfo();
    void sampleModes_data();
    void sampleModes();
    void signalsCarryStandardType();
    void destructionReleasesDevice();
    void deviceLine_data();
    void deviceLine();

private:
    // Temporary application directory kept for the whole run; deviceLine builds a port path inside
    // it that names no file.
    TempAppDir m_dir;
};

void TstEcgSample::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TstEcgSample::displayInfo_data()
{
    QTest::addColumn<int>("leads");
    QTest::addColumn<int>("speedIndex");
    QTest::addColumn<int>("gainIndex");
    QTest::addColumn<int>("layoutIndex");
    QTest::addColumn<float>("speed");  // mm/s
    QTest::addColumn<float>("gain");   // mm/mV
    QTest::addColumn<QString>("layout");

    // Out-of-range indexes (9 here, -1 below) give the same results: 25 mm/s, 20 mm/mV and, for 12
    // leads, layout 6x2.
    QTest::newRow("12 leads, indexes past the tables") << 12 << 9 << 9 << 9 << 25.0f << 20.0f << "6x2";
    QTest::newRow("6 leads, smallest values") << 6 << 0 << 0 << 3 << 5.0f << 1.25f << "6x1";
    // Nine leads have no layout name whatever the index, so the result is an empty string.
    QTest::newRow("9 leads have no layout") << 9 << 4 << 3 << 0 << 25.0f << 10.0f << "";
    QTest::newRow("negative indexes take the fallback") << 12 << -1 << -1 << -1 << 25.0f << 20.0f << "6x2";
    QTest::newRow("largest speed and gain") << 12 << 5 << 5 << 5 << 50.0f << 40.0f << "12x1";
    QTest::newRow("12 leads, 3x4+1") << 12 << 1 << 1 << 1 << 6.25f << 2.5f << "3x4+1";
    QTest::newRow("15 leads, 5x3+1") << 15 << 2 << 2 << 1 << 10.0f << 5.0f << "5x3+1";
    // For 15 leads layout index 1 gives 5x3+1 and index 2 gives 5x3, so the layout table depends
    // on the lead count.
    QTest::newRow("15 leads, index past the row") << 15 << 3 << 4 << 2 << 12.5f << 20.0f << "5x3";
    QTest::newRow("18 leads, 9x2+1") << 18 << 4 << 4 << 3 << 25.0f << 20.0f << "9x2+1";
    QTest::newRow("18 leads, index past the row") << 18 << 4 << 4 << 4 << 25.0f << 20.0f << "6x3";
}

void TstEcgSample::displayInfo()
{
    QFETCH(int, leads);
    QFETCH(int, speedIndex);
    QFETCH(int, gainIndex);
    QFETCH(int, layoutIndex);
    QFETCH(float, speed);
    QFETCH(float, gain);
    QFETCH(QString, layout);

    QCOMPARE(EcgSample::paperSpeedOf(speedIndex), speed);
    QCOMPARE(EcgSample::gainOf(gainIndex), gain);
    QCOMPARE(EcgSample::layoutNameOf(leads, layoutIndex), layout);
}

void TstEcgSample::patientInfo_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("texts");  // id, name, gender, age unit, birthday, department, bed, race
    QTest::addColumn<int>("age");

    // Nine entries in the order id, name, gender, age, age unit, birthday, department, bed, race;
    // the age is parsed into info.age and left out of the eight expected texts.
    const QStringList registered = { "P0042", "张三", "男", "57", "岁", "1969-03-02", "内科", "12", "汉" };
    QTest::newRow("registered patient") << registered << QStringList{ "P0042", "张三", "男", "岁", "1969-03-02",
                                                                     "内科", "12", "汉" }
                                        << 57;
    // An age of "-1" is kept as -1 and not clamped.
    QTest::newRow("quick ECG") << QStringList{ "20261214101500", "快速心电图", "U", "-1", "U", "", "", "", "U" }
                               << QStringList{ "20261214101500", "快速心电图", "U", "U", "", "", "", "U" } << -1;
    // An age that does not parse as an integer gives 0.
    QTest::newRow("age that is no number") << QStringList{ "P1", "李四", "女", "abc", "月", "", "", "", "U" }
                                           << QStringList{ "P1", "李四", "女", "月", "", "", "", "U" } << 0;
    // "0x10" is parsed in base 10, so it fails and the age is 0 rather than 16.
    QTest::newRow("hexadecimal-looking age is decimal") << QStringList{ "P2", "", "", "0x10", "", "", "", "", "" }
                                                        << QStringList{ "P2", "", "", "", "", "", "", "" } << 0;
    // A list shorter than nine entries gives a record with every text empty and age 0.
    QTest::newRow("eight entries give the empty record")
        << QStringList(registered.mid(0, 8)) << QStringList{ "", "", "", "", "", "", "", "" } << 0;
    // Ten entries are read like nine; the tenth is ignored.
    QTest::newRow("extra entries are ignored") << QStringList(registered + QStringList{ "extra" })
                                               << QStringList{ "P0042", "张三", "男", "岁", "1969-03-02", "内科",
                                                               "12", "汉" }
                                               << 57;
}

void TstEcgSample::patientInfo()
{
    QFETCH(QStringList, list);
    QFETCH(QStringList, texts);
    QFETCH(int, age);

    const EcgSamplePatientInfo info = EcgSample::patientInfoFromList(list);
    QCOMPARE((QStringList{ info.id, info.name, info.gender, info.ageUnit, info.birthday, info.department,
                           info.bedNumber, info.race }),
             texts);
    QCOMPARE(info.age, age);
}

void TstEcgSample::sampleModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("opened");

    QTest::newRow("standard resting ECG") << 0 << true;
    for (int mode = 1; mode <= 7; ++mode)
        QTest::newRow(qPrintable(QStringLiteral("mode %1 has no page").arg(mode))) << mode << false;
    QTest::newRow("below the modes") << -1 << false;
    QTest::newRow("above the modes") << 8 << false;
}

// Only mode 0 opens a page; every other mode leaves the facade without one,
// and its forwarders then change nothing.
void TstEcgSample::sampleModes()
{
    QFETCH(int, mode);
    QFETCH(bool, opened);

    // Ignores one debug message of any text from the page; QtTest fails the test if no such
    // message arrives.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(".")));
    // QPointer lets the test see the page's deletion after close.
    QPointer<EcgSample> page = new EcgSample;
    QCOMPARE(page->objectName(), QStringLiteral("EcgSample"));
    QCOMPARE(page->size(), QSize(780, 588));
    // With WA_DeleteOnClose, close schedules deletion, and the flush afterwards must run it before
    // the pointer turns null.
    QVERIFY(page->testAttribute(Qt::WA_DeleteOnClose));
    // A new facade has no mode until setSampleMode succeeds.
    QCOMPARE(page->sampleMode(), int(EcgSample::NoMode));

    // Modes 1 to 7 and values outside the range return false and leave the mode at NoMode.
    QCOMPARE(page->setSampleMode(mode), opened);
    QCOMPARE(page->sampleMode(), opened ? mode : int(EcgSample::NoMode));
    QCOMPARE(page->stdSample() != nullptr, opened);
    // An opened page is exactly one EcgStdSample child, and no child exists otherwise.
    QCOMPARE(page->findChildren<EcgStdSample *>().size(), opened ? 1 : 0);
    if (opened) {
        QCOMPARE(page->stdSample()->windowTitle(), QStringLiteral("常规心电采集"));
        QCOMPARE(page->stdSample()->parentWidget(), page.data());
    }

    // A lead count the page takes from the settings shows only with a page.
    StdEcgSettingInfo settings;
    page->setStdEcgSettingInfo(18, settings);
    // Without a page the lead count stays at 12 whatever the settings say.
    QCOMPARE(page->leadCount(), opened ? 18 : 12);
    // The device choice is passed on to the page, which then reports the ZelDaq kind.
    page->setZelDaqDevice(QStringLiteral("/dev/null"), 921600, 8, 0, 0, 0);
    if (opened)
        QCOMPARE(page->stdSample()->deviceKind(), int(KindZelDaq));

    page->close();
    flushDeletes();
    QVERIFY(page.isNull());
}

// The standard page's events reach the main window as the facade's signals;
// a saved record always carries examination type 0.
void TstEcgSample::signalsCarryStandardType()
{
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(".")));
    EcgSample page;
    QVERIFY(page.setSampleMode(EcgSample::StdMode));
    QSignalSpy added(&page, &EcgSample::sigAddEcgFile);
    QSignalSpy started(&page, &EcgSample::sigEcgSampleStart);
    QSignalSpy stopped(&page, &EcgSample::sigEcgSampleStop);

    emit page.stdSample()->sigEcgSampleStart();
    emit page.stdSample()->sigAddEcgFile(QStringLiteral("/records/20261214/20261214101500.zelecg"));
    emit page.stdSample()->sigEcgSampleStop();

    QCOMPARE(started.count(), 1);
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(0).toInt(), 0);
    QCOMPARE(added.at(0).at(1).toString(), QStringLiteral("/records/20261214/20261214101500.zelecg"));
}

// Closing the page ends the device link, whatever the mode: a driver the
// dispatcher holds open is released.
void TstEcgSample::destructionReleasesDevice()
{
    // A simulated ZelDaq device serves a recorded ECG on a port, so the dispatcher can open a real
    // driver.
    EcgSourceSignal source;
    QVERIFY(source.load(testDataPath(QStringLiteral("ptbdb/s0010_re.hea")), EcgSourceSignal::standardLeads()));
    SimulatorOptions options;
    options.fast = true;
    options.passes = 0;
    DeviceSimulator device(DeviceSimulator::ZelDaqDevice, &source, options);
    QVERIFY(device.start());

    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(".")));
    // The dispatcher is a single shared instance, so the open driver outlives the page unless the
    // page's destruction releases it.
    EcgDataCollect *dispatcher = EcgDataCollect::instance();
    SerialApiConfig config;
    config.portName = device.portPath();
    config.baudRate = 921600;
    dispatcher->setSerialConfig(config);
    QVERIFY(dispatcher->init(KindZelDaq));
    QVERIFY(dispatcher->driver(KindZelDaq)->isOpened());

    auto *page = new EcgSample;
    // HRV mode opens no page, but closing still releases the driver.
    QVERIFY(!page->setSampleMode(EcgSample::HrvMode));
    page->close();
    flushDeletes();
    QVERIFY(!dispatcher->driver(KindZelDaq)->isOpened());
}

void TstEcgSample::deviceLine_data()
{
    // Settings kinds 1, 2 and 4 each have their own setter below, and any other value (5 here)
    // goes to the Bluetooth setter.
    QTest::addColumn<int>("deviceType"); // the settings' device kind
    QTest::addColumn<QString>("name");

    QTest::newRow("Brantal card") << 1 << QStringLiteral("采集盒");
    QTest::newRow("ZEL series machine is no Brantal device") << 2 << QStringLiteral("ZEL系列");
    QTest::newRow("ZEL box") << 4 << QStringLiteral("ZEL采集盒");
    QTest::newRow("Bluetooth card") << 5 << QStringLiteral("蓝牙采集盒");
}

// The status line of the page names the device that the settings chose, by
// the name the settings list it under.
void TstEcgSample::deviceLine()
{
    QFETCH(int, deviceType);
    QFETCH(QString, name);

    auto *page = new EcgSample;
    QVERIFY(page->setSampleMode(EcgSample::StdMode));
    // The port does not exist, so no device is opened, but the status line still names the kind.
    const QString port = m_dir.filePath(QStringLiteral("no-such-port"));
    switch (deviceType) {
    case 1:
        page->setEcgDaqDevice(port, 921600, 8, 0, 0, 0);
        break;
    case 2:
        page->setZelSeriesDevice(port, 921600, 8, 0, 0, 0);
        break;
    case 4:
        page->setZelDaqDevice(port, 921600, 8, 0, 0, 0);
        break;
    default:
        page->setBluetoothDaqDevice(port, 921600, 8, 0, 0, 0);
        break;
    }
    // sampleInit writes the status hint label that is read next.
    page->sampleInit();
    const QString line = part<QLabel>(page, "plabel_status_hint")->text();
    // The page is deleted before the check so that a failing check leaks nothing.
    delete page;
    // The name must stand whole between ">" and "<", so "采集盒" does not match inside "ZEL采集盒".
    QVERIFY2(line.contains(QStringLiteral(">") + name + QStringLiteral("<")), qPrintable(line));
}

VELTRIN_TEST_MAIN(TstEcgSample)
#include "tst_ecgsample.moc"
