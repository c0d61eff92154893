/*
 * Tests StdEcgExportSetting in two roles: as a static reader of the StdEcgExport member of the
 * CorvaneSettingExport section, and as a page whose check boxes, radio buttons and path field are
 * found by object name through part<T>. Tests store a member with readStd, then either inspect the
 * record read back or build a page, which loads the same section, and drive its widgets. The
 * directory chooser goes through UxDialogProvider, which is replaced here by a preset provider.
 * Tests queue its answers and inspect the calls it records.
 */
#include "settingtestenv.h"
#include "stdecgexportsetting.h"
#include "uxdialogprovider.h"
#include "widgettest.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QJsonArray>
#include <QtTest>
#include "veltrintest.h"

// The resting-ECG export settings: reader with its range check, JSON writer,
// and the page's form with the format boxes, radio groups and directory.
class TstStdEcgExportSetting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void missingSection();
    void readChecks_data();
    void readChecks();
    void pageShowsRecord();
    void buttonTexts_data();
    void buttonTexts();
    void pageRoundTrip();
    void formatBitElevenKept();
    void chooseDirectory();

private:
    // Writes std as the whole StdEcgExport member and reads it back. A failed read only warns, so
    // callers get whatever the reader left in the record.
    static StdEcgExportSettingInfo readStd(SettingTestEnv &env, const QJsonObject &std);
    // Lives as long as the test object, so the provider installed in initTestCase stays valid for
    // every test.
    UxPresetDialogProvider m_dialogs;
};

void TstStdEcgExportSetting::initTestCase()
{
    // Installed before any page exists, so each directory chooser takes a queued answer instead of
    // opening a real dialog.
    UxDialogProvider::setInstance(&m_dialogs);
}

StdEcgExportSettingInfo TstStdEcgExportSetting::readStd(SettingTestEnv &env, const QJsonObject &std)
{
    QJsonObject section;
    section.insert(QStringLiteral("StdEcgExport"), std);
    env.writeSection(QStringLiteral("CorvaneSettingExport"), section);
    StdEcgExportSettingInfo info;
    QString error;
    if (!StdEcgExportSetting::readConfig(info, error))
        qWarning("readConfig failed");
    return info;
}

void TstStdEcgExportSetting::missingSection()
{
    SettingTestEnv env;
    StdEcgExportSettingInfo info;
    // format starts at 7 to show that the defaults overwrite it.
    info.format = 7;
    QString error;
    QVERIFY(!StdEcgExportSetting::readConfig(info, error));
    QCOMPARE(error, QStringLiteral("心电工作站常规心电导出配置未设置！"));
    QCOMPARE(info.exportPath, env.path() + QStringLiteral("/stdecgexport"));
    QVERIFY(QDir(info.exportPath).exists());
    // These defaults are also the values that out-of-range members fall back to in readChecks.
    QCOMPARE((QVector<int>{ info.format, info.grid, info.speed, info.gain, info.layout6, info.layout12,
                            info.layout15, info.layout18 }),
             (QVector<int>{ 0, 1, 3, 3, 2, 3, 0, 0 }));
}

void TstStdEcgExportSetting::readChecks_data()
{
    QTest::addColumn<QByteArray>("std");
    // format, grid, speed, gain, layout6, 12, 15, 18
    QTest::addColumn<QVector<int>>("expected");

    // A null member makes every value read as 0. 0 is in range everywhere except Layout_6, which
    // resets to 2. So a missing value is not the same as the default: grid stays 0 here, not 1.
    QTest::newRow("missing member") << QByteArray("null") << QVector<int>{ 0, 0, 0, 0, 2, 0, 0, 0 };
    QTest::newRow("in range")
        << QByteArray(R"({"Format":2047,"Grid":0,"Speed":5,"Gain":5,"Layout_6":2,"Layout_12":5,"Layout_15":1,"Layout_18":3})")
        << QVector<int>{ 2047, 0, 5, 5, 2, 5, 1, 3 };
    // Each value lies just outside its range and falls back to the missingSection default. Format
    // 2049 is rejected while 2047 and 2048 pass.
    QTest::newRow("out of range")
        << QByteArray(R"({"Format":2049,"Grid":2,"Speed":6,"Gain":-1,"Layout_6":0,"Layout_12":7,"Layout_15":2,"Layout_18":4})")
        << QVector<int>{ 0, 1, 3, 3, 2, 3, 0, 0 };
    QTest::newRow("negative format") << QByteArray(R"({"Format":-1,"Grid":-1})")
                                     << QVector<int>{ 0, 1, 0, 0, 2, 0, 0, 0 };
    QTest::newRow("format 2048 kept") << QByteArray(R"({"Format":2048})") << QVector<int>{ 2048, 0, 0, 0, 2, 0, 0, 0 };
    // Values of the wrong JSON type read as 0 and then go through the same range check, so only
    // Layout_6 moves, to 2.
    QTest::newRow("wrong types") << QByteArray(R"({"Format":"1","Grid":true,"Speed":[2],"Layout_12":{"a":1}})")
                                 << QVector<int>{ 0, 0, 0, 0, 2, 0, 0, 0 };
}

void TstStdEcgExportSetting::readChecks()
{
    QFETCH(QByteArray, std);
    QFETCH(QVector<int>, expected);
    SettingTestEnv env;
    // The brackets let a bare null parse, and a null value's toObject() gives an empty object.
    const StdEcgExportSettingInfo info = readStd(env, QJsonDocument::fromJson("[" + std + "]").array().at(0).toObject());
    QCOMPARE((QVector<int>{ info.format, info.grid, info.speed, info.gain, info.layout6, info.layout12,
                            info.layout15, info.layout18 }),
             expected);
    // A present section creates no directory.
    QVERIFY(!QDir(env.path() + QStringLiteral("/stdecgexport")).exists());
}

void TstStdEcgExportSetting::pageShowsRecord()
{
    SettingTestEnv env;
    // Format 2047 sets bits 0 to 10, which covers every box below. Layout_6 is absent, so it reads
    // 0, resets to 2 and shows as 6x1.
    readStd(env, obj(R"({"ExportPath":"/nowhere/x","Format":2047,"Grid":0,"Speed":1,"Gain":4,"Layout_12":5,
                        "Layout_15":1,"Layout_18":2})"));
    StdEcgExportSetting page;
    QCOMPARE(part<QLineEdit>(&page, "pledit_exportpath")->text(), QStringLiteral("/nowhere/x"));
    // Showing a path in the field must not create that directory.
    QVERIFY(!QDir(QStringLiteral("/nowhere/x")).exists());
    // With 2047 all eleven boxes are ticked. PDF stands for 1, PNG for 2, DICOM for 32 and JSON
    // for 512, as the sums in pageRoundTrip and formatBitElevenKept show.
    for (const char *box : { "pchbox_pdf", "pchbox_png", "pchbox_jpg", "pchbox_xml", "pchbox_hl7", "pchbox_dicom",
                             "pchbox_png_w", "pchbox_jpg_w", "pchbox_ini", "pchbox_json", "pchbox_xml_nw" })
        QVERIFY2(part<QCheckBox>(&page, box)->isChecked(), box);
    // Stored values map to buttons: Grid 0 to grid_off, Speed 1 to 6.25 mm/s, Gain 4 to 20 mm/mV,
    // Layout_12 5 to 12x1, Layout_15 1 to 5x3+1 and Layout_18 2 to 9x2.
    for (const char *on : { "prbtn_grid_off", "prbtn_speed_6_25", "prbtn_gain_20", "prbtn_12x1", "prbtn_5x3_1",
                            "prbtn_9x2", "prbtn_6x1" })
        QVERIFY2(part<QRadioButton>(&page, on)->isChecked(), on);
    for (const char *off : { "prbtn_grid_on", "prbtn_speed_12_5", "prbtn_gain_10", "prbtn_6x2", "prbtn_5x3", "prbtn_6x3" })
        QVERIFY2(!part<QRadioButton>(&page, off)->isChecked(), off);
}

// The speed, gain and layout buttons carry the shown texts of their values,
// the gains in mm/mV.
void TstStdEcgExportSetting::buttonTexts_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("first speed") << "prbtn_speed_5" << "5mm/s";
    QTest::newRow("6.25 mm/s") << "prbtn_speed_6_25" << "6.25mm/s";
    QTest::newRow("last speed") << "prbtn_speed_50" << "50mm/s";
    QTest::newRow("first gain") << "prbtn_gain_1_25" << "1.25mm/mV";
    QTest::newRow("10 mm/mV") << "prbtn_gain_10" << "10mm/mV";
    QTest::newRow("last gain") << "prbtn_gain_40" << "40mm/mV";
    QTest::newRow("6 leads") << "prbtn_6x1" << "6x1";
    QTest::newRow("12 leads first") << "prbtn_3x4" << "3x4";
    QTest::newRow("12 leads last") << "prbtn_12x1" << "12x1";
    QTest::newRow("15 leads") << "prbtn_5x3_1" << "5x3+1";
    QTest::newRow("18 leads") << "prbtn_9x2_1" << "9x2+1";
}

void TstStdEcgExportSetting::buttonTexts()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    SettingTestEnv env;
    StdEcgExportSetting page;
    // The row holds a QString, but part takes a char pointer, hence toLatin1.
    QCOMPARE(part<QRadioButton>(&page, button.toLatin1().constData())->text(), text);
}

// Ticking PDF, DICOM and JSON on a page opened with no format and choosing
// other radio buttons reaches the JSON text.
void TstStdEcgExportSetting::pageRoundTrip()
{
    SettingTestEnv env;
    // The spaces around the path check that the page trims the field before writing it.
    readStd(env, obj(R"({"ExportPath":"  /data/out  ","Format":0})"));
    StdEcgExportSetting page;
    for (const char *box : { "pchbox_pdf", "pchbox_dicom", "pchbox_json" })
        part<QCheckBox>(&page, box)->click();
    part<QRadioButton>(&page, "prbtn_grid_on")->click();
    part<QRadioButton>(&page, "prbtn_speed_50")->click();
    part<QRadioButton>(&page, "prbtn_gain_1_25")->click();
    part<QRadioButton>(&page, "prbtn_3x4_3")->click();
    part<QRadioButton>(&page, "prbtn_5x3_1")->click();
    part<QRadioButton>(&page, "prbtn_9x2_1")->click();
    part<QRadioButton>(&page, "prbtn_6x1")->click();
    QVERIFY(part<QRadioButton>(&page, "prbtn_6x1")->isChecked());
    // getConfig returns the form as JSON text, with StdEcgExport as its only member.
    const QJsonDocument doc = QJsonDocument::fromJson(page.getConfig());
    QCOMPARE(doc.object().keys(), QStringList{ "StdEcgExport" });
    const QJsonObject std = doc.object().value("StdEcgExport").toObject();
    QCOMPARE(std.value("ExportPath").toString(), QStringLiteral("/data/out"));
    // 545 = 1 (PDF) + 32 (DICOM) + 512 (JSON), counted from the stored Format 0.
    QCOMPARE(std.value("Format").toInt(), 545);
    QCOMPARE(std.value("Grid").toInt(), 1);
    // speed_50 saves 5 and gain_1_25 saves 0, the ends of their ranges. Likewise 3x4_3 saves
    // Layout_12 2, 5x3_1 saves Layout_15 1 and 9x2_1 saves Layout_18 3.
    QCOMPARE(std.value("Speed").toInt(), 5);
    QCOMPARE(std.value("Gain").toInt(), 0);
    QCOMPARE(std.value("Layout_6").toInt(), 2);
    QCOMPARE(std.value("Layout_12").toInt(), 2);
    QCOMPARE(std.value("Layout_15").toInt(), 1);
    QCOMPARE(std.value("Layout_18").toInt(), 3);
}

// Bit 11 has no box: the page carries it through unchanged.
void TstStdEcgExportSetting::formatBitElevenKept()
{
    SettingTestEnv env;
    readStd(env, obj(R"({"Format":2048})"));
    StdEcgExportSetting page;
    part<QCheckBox>(&page, "pchbox_png")->click();
    // updateConfig copies the form into the record that settingInfo returns. Ticking PNG adds 2 to
    // the untouched 2048.
    page.updateConfig();
    QCOMPARE(page.settingInfo().format, 2048 + 2);
}

// The chooser starts in the stored directory when it exists; its choice goes
// into the field only, and a cancelled chooser changes nothing.
void TstStdEcgExportSetting::chooseDirectory()
{
    SettingTestEnv env;
    const QString stored = env.path() + QStringLiteral("/stored");
    QDir().mkpath(stored);
    QJsonObject std;
    std.insert(QStringLiteral("ExportPath"), stored);
    readStd(env, std);
    StdEcgExportSetting page;
    QLineEdit *edit = part<QLineEdit>(&page, "pledit_exportpath");
    // The next chooser call consumes this answer. The following call finds nothing queued and acts
    // as a cancel.
    m_dialogs.queueAnswer(QStringLiteral("/chosen/one"));
    part<QPushButton>(&page, "pbtn_selectpath")->click();
    QCOMPARE(edit->text(), QStringLiteral("/chosen/one"));
    part<QPushButton>(&page, "pbtn_selectpath")->click();  // nothing queued: cancelled
    QCOMPARE(edit->text(), QStringLiteral("/chosen/one"));
    QCOMPARE(m_dialogs.calls().size(), 2);
    QCOMPARE(m_dialogs.calls().at(0).dir, stored);
    QCOMPARE(m_dialogs.calls().at(1).dir, stored);  // the record changes only on save
    QCOMPARE(m_dialogs.calls().at(0).caption, QStringLiteral("选择常规心电导出目录"));

    // Once the stored directory is gone, the chooser is given an empty start directory instead.
    QDir(stored).removeRecursively();
    part<QPushButton>(&page, "pbtn_selectpath")->click();
    QCOMPARE(m_dialogs.calls().at(2).dir, QString());
}

VELTRIN_TEST_MAIN(TstStdEcgExportSetting)
#include "tst_stdecgexportsetting.moc"
