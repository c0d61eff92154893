/*
 * Checks SampleSettingConfig's static readConfig and writeConfig against the settings area that a
 * fresh SettingTestEnv gives each test. The reader tests write the CorvaneSettingSample section as
 * JSON, read it into a SampleSettingInfo and compare the fields. writeThenRead goes the other way:
 * it writes a filled record, inspects the stored JSON and reads it back. Each _data function feeds
 * one row per case to the test of the same name.
 */
#include "ecgsettingjson.h"
#include "samplesettingconfig.h"
#include "filemode.h"
#include "settingtestenv.h"

#include <QDir>
#include <QJsonArray>
#include <QtTest>
#include "veltrintest.h"

// The acquisition settings record: defaults, the reader with its range rules
// and the writer.
class TstSampleSettingConfig : public QObject
{
    Q_OBJECT

private slots:
    void missingSection_data();
    void missingSection();
    void readsAndChecks_data();
    void readsAndChecks();
    void writeThenRead();
};

void TstSampleSettingConfig::missingSection_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<int>("rootBefore"); // mode of a save root made earlier, 0: none
    QTest::newRow("no file") << false << 0;
    QTest::newRow("section not an object") << true << 0;
    // A directory already there with mode 0755 must still end up 0700, so the reader sets the mode
    // of an existing directory too and not only of one it creates.
    QTest::newRow("save root made earlier, open to all") << false << 0755;
}

// Without a usable section the record holds the defaults, the default save
// directory exists, readable by its owner only (it holds the records), and
// the caller gets the message.
void TstSampleSettingConfig::missingSection()
{
    QFETCH(bool, fileExists);
    QFETCH(int, rootBefore);
    // With umask 022 a new directory would come out 0755 unless the code sets its mode, so the
    // 0700 check below tests the code and not the umask.
    ScopedUmask umask(022);
    SettingTestEnv env;
    if (rootBefore) {
        QVERIFY(QDir().mkpath(env.path() + QStringLiteral("/ecg")));
        // The compare after chmod proves the row really starts from the mode it names.
        QCOMPARE(::chmod(QFile::encodeName(env.path() + QStringLiteral("/ecg")).constData(), mode_t(rootBefore)), 0);
        QCOMPARE(fileMode(env.path() + QStringLiteral("/ecg")), rootBefore);
    }
    if (fileExists)
        env.writeSection(QStringLiteral("CorvaneSettingSample"), QStringLiteral("text"));
    SampleSettingInfo info;
    // deviceType starts at 4 so that the later check for 0 shows the reader overwrote it with the
    // default.
    info.deviceType = 4;
    QString error;
    // A failed read still fills info with defaults and makes the save directory; only the false
    // result and the message tell the caller that the section was unusable.
    QVERIFY(!SampleSettingConfig::readConfig(info, error));
    QCOMPARE(error, QStringLiteral("心电工作站采集配置未设置！"));
    QCOMPARE(info.savePath, env.path() + QStringLiteral("/ecg"));
    QVERIFY(QDir(info.savePath).exists());
    QCOMPARE(fileMode(info.savePath), 0700);
    QCOMPARE(info.deviceType, 0);
    QCOMPARE(info.connectType, 0);
    QCOMPARE(info.netIp, QStringLiteral("127.0.0.1"));
    QCOMPARE(info.netPort, 9998);
    QCOMPARE(info.serialPort, QString()); // a Linux machine has no "COM1": the user picks a port
    QCOMPARE(info.serialPortConf, QStringLiteral("921600,8,1,None,None"));
}

void TstSampleSettingConfig::readsAndChecks_data()
{
    QTest::addColumn<QByteArray>("sample");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("connectType");
    QTest::addColumn<int>("netPort");
    QTest::addColumn<QString>("netIp");

    QTest::newRow("in range, UDP keeps its port")
        << QByteArray(R"({"DeviceType":3,"ConnectType":2,"NetPort":5000,"NetIp":"10.0.0.7"})") << 3 << 2 << 5000
        << "10.0.0.7";
    // ConnectType 5 falls back to 0, and with 0 the port is forced to 9998, so the stored 5000 is
    // lost.
    QTest::newRow("types out of range") << QByteArray(R"({"DeviceType":7,"ConnectType":5,"NetPort":5000})") << 0
                                        << 0 << 9998 << "";
    QTest::newRow("negative types") << QByteArray(R"({"DeviceType":-1,"ConnectType":-2})") << 0 << 0 << 9998 << "";
    QTest::newRow("TCP always 9998") << QByteArray(R"({"DeviceType":0,"ConnectType":0,"NetPort":5000})") << 0
                                     << 0 << 9998 << "";
    QTest::newRow("serial keeps port") << QByteArray(R"({"DeviceType":5,"ConnectType":1,"NetPort":1234})") << 5
                                       << 1 << 1234 << "";
    // Members of the wrong JSON type read as 0 or empty. NetPort "x" gives 0, which stays 0
    // because ConnectType 2 keeps its port.
    QTest::newRow("wrong types read as 0")
        << QByteArray(R"({"DeviceType":"5","ConnectType":2,"NetPort":"x","NetIp":7})") << 0 << 2 << 0 << "";
    // With SampleSetting null every member reads as 0, and ConnectType 0 then forces port 9998.
    QTest::newRow("no SampleSetting") << QByteArray("null") << 0 << 0 << 9998 << "";
}

void TstSampleSettingConfig::readsAndChecks()
{
    QFETCH(QByteArray, sample);
    QFETCH(int, deviceType);
    QFETCH(int, connectType);
    QFETCH(int, netPort);
    QFETCH(QString, netIp);
    SettingTestEnv env;
    QJsonObject section;
    // The brackets let a bare null parse, since QJsonDocument::fromJson accepts only an object or
    // an array at the top level. at(0) takes the value back out.
    section.insert(QStringLiteral("SampleSetting"), QJsonDocument::fromJson("[" + sample + "]").array().at(0));
    env.writeSection(QStringLiteral("CorvaneSettingSample"), section);
    SampleSettingInfo info;
    // This text acts as a sentinel: on success the reader must leave the error text alone.
    QString error = QStringLiteral("untouched");
    QVERIFY(SampleSettingConfig::readConfig(info, error));
    QCOMPARE(error, QStringLiteral("untouched"));
    QCOMPARE(info.deviceType, deviceType);
    QCOMPARE(info.connectType, connectType);
    QCOMPARE(info.netPort, netPort);
    QCOMPARE(info.netIp, netIp);
    // A present section is taken as stored: no default save path, no directory.
    QCOMPARE(info.savePath, QString());
    QVERIFY(!QDir(env.path() + QStringLiteral("/ecg")).exists());
}

void TstSampleSettingConfig::writeThenRead()
{
    SettingTestEnv env;
    SampleSettingInfo info;
    // A non-ASCII path checks that the text survives the JSON round trip unchanged.
    info.savePath = QStringLiteral("/data/心电");
    info.deviceType = 5;
    info.connectType = 1;
    info.netIp = QStringLiteral("192.168.1.20");
    info.netPort = 8001;
    info.serialPort = QStringLiteral("/dev/ttyUSB0");
    info.serialPortConf = QStringLiteral("115200,8,1,None,None");
    QString error = QStringLiteral("old");
    QVERIFY(SampleSettingConfig::writeConfig(info, error));
    // On success writeConfig clears the error text, so "old" must be gone.
    QVERIFY(error.isEmpty());
    const QJsonObject section = env.section(QStringLiteral("CorvaneSettingSample"));
    // The save path is stored under ReportSetting, apart from the acquisition members under
    // SampleSetting.
    QCOMPARE(section.value("ReportSetting").toObject().value("SavePath").toString(), info.savePath);
    // NetPort must be a JSON number, because the reader turns a string port into 0.
    QVERIFY(section.value("SampleSetting").toObject().value("NetPort").isDouble());
    QVERIFY(section.contains(QStringLiteral("--CreateTime")));

    SampleSettingInfo back;
    QVERIFY(SampleSettingConfig::readConfig(back, error));
    QCOMPARE(back.savePath, info.savePath);
    QCOMPARE(back.deviceType, info.deviceType);
    QCOMPARE(back.connectType, info.connectType);
    QCOMPARE(back.netIp, info.netIp);
    QCOMPARE(back.netPort, info.netPort);
    QCOMPARE(back.serialPort, info.serialPort);
    QCOMPARE(back.serialPortConf, info.serialPortConf);
}

VELTRIN_TEST_GUILESS_MAIN(TstSampleSettingConfig)
#include "tst_samplesettingconfig.moc"
