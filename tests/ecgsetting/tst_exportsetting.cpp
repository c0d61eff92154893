/*
 * Drives the export settings page against a temporary settings environment: merging a JSON text
 * into a section object, saving the page over the stored CorvaneSettingExport section, reading
 * that section into an ExportSettingInfo, and switching sub-pages. Each test creates its
 * SettingTestEnv before the page and reads saved results back through env.section(). Widgets are
 * found by object name through part<>(), so renaming one in the form breaks these tests.
 */
#include "exportsetting.h"
#include "settingtestenv.h"
#include "widgettest.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>
#include "veltrintest.h"

// The export page: merging the sub-pages into one section, the combined
// reader and the sub-page bar.
class TstExportSetting : public QObject
{
    Q_OBJECT

private slots:
    void addExportConfig_data();
    void addExportConfig();
    void saveRewritesSectionWhole();
    void saveFailureKeepsFile();
    void readExportConfig();
    void tabs();
};

void TstExportSetting::addExportConfig_data()
{
    // Each row gives the text to merge, the expected return, whether the error string should be
    // overwritten, and the keys the section must hold afterwards; every row starts from a section
    // holding only "Old".
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("errorSet");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("one object member") << QByteArray(R"({"BaseExport":{"Scaling":50}})") << true << false
                                       << QStringList{ "BaseExport", "Old" };
    QTest::newRow("replaces a member") << QByteArray(R"({"Old":{"b":2}})") << true << false << QStringList{ "Old" };
    // An empty object and an object whose first member is a number both return false without
    // touching the error or the section; only text that does not parse writes an error.
    QTest::newRow("empty object") << QByteArray("{}") << false << false << QStringList{ "Old" };
    QTest::newRow("not JSON") << QByteArray("{\"BaseExport\":") << false << true << QStringList{ "Old" };
    QTest::newRow("first member a number") << QByteArray(R"({"A":5,"B":{}})") << false << false
                                           << QStringList{ "Old" };
}

void TstExportSetting::addExportConfig()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(bool, errorSet);
    QFETCH(QStringList, keys);
    SettingTestEnv env;
    ExportSetting page;
    QJsonObject section;
    section.insert(QStringLiteral("Old"), obj(R"({"a":1})"));
    // A non-empty marker: comparing against it shows whether addExportConfig wrote the error, and
    // the next check holds that the error is never left empty.
    QString error = QStringLiteral("as passed");
    QCOMPARE(page.addExportConfig(section, text, error), ok);
    QCOMPARE(error != QStringLiteral("as passed"), errorSet);
    QVERIFY(!error.isEmpty());
    // QJsonObject::keys() comes back sorted, so the expected list is sorted the same way.
    QStringList expected = keys;
    expected.sort();
    QCOMPARE(section.keys(), expected);
    // Only this row changes an existing member, so it alone checks that the new value replaced the
    // old {"a":1}.
    if (QTest::currentDataTag() == QLatin1String("replaces a member"))
        QCOMPARE(section.value("Old").toObject().value("b").toInt(), 2);
}

// A save holds exactly the two parts and the time stamp, with the values the
// page shows (range-checked), whatever else the section held.
void TstExportSetting::saveRewritesSectionWhole()
{
    SettingTestEnv env;
    // Scaling 5 and Speed 9 lie outside what the page accepts, and "Extra" is a member the page
    // does not own.
    env.writeSection(QStringLiteral("CorvaneSettingExport"),
                     obj(R"({"Extra":{"x":1},"BaseExport":{"Scaling":5,"InstitutionName":"东院"},
                            "StdEcgExport":{"Speed":9,"Format":33,"ExportPath":"/e"}})"));
    ExportSetting page;
    // Turning on PNG adds bit value 2 to the stored Format: 33 | 2 gives the 35 checked below.
    part<QCheckBox>(&page, "pchbox_png")->click();
    QString error;
    QVERIFY(page.saveConfig(error));
    const QJsonObject section = env.section(QStringLiteral("CorvaneSettingExport"));
    // "Extra" is gone; "--CreateTime" sorts first because '-' comes before letters.
    QCOMPARE(section.keys(), (QStringList{ "--CreateTime", "BaseExport", "StdEcgExport" }));
    // The out-of-range values come back as 100 and 3, while the institution name and the path are
    // kept as read.
    QCOMPARE(section.value("BaseExport").toObject().value("Scaling").toDouble(), 100.0);
    QCOMPARE(section.value("BaseExport").toObject().value("InstitutionName").toString(), QStringLiteral("东院"));
    QCOMPARE(section.value("StdEcgExport").toObject().value("Speed").toInt(), 3);
    QCOMPARE(section.value("StdEcgExport").toObject().value("Format").toInt(), 35);
    QCOMPARE(section.value("StdEcgExport").toObject().value("ExportPath").toString(), QStringLiteral("/e"));
}

// A save that cannot be written reports failure and leaves the file as it
// was.
void TstExportSetting::saveFailureKeepsFile()
{
    SettingTestEnv env;
    env.writeSection(QStringLiteral("CorvaneSettingExport"), obj(R"({"BaseExport":{"Scaling":50}})"));
    ExportSetting page;
    const QString configDir = env.path() + QStringLiteral("/config");
    // Owner read and execute only, so no file can be created in the config directory.
    QFile::setPermissions(configDir, QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(configDir + QStringLiteral("/probe"));
    // The probe shows whether the permission change really blocks writes for the user running the
    // test.
    const bool writable = probe.open(QIODevice::WriteOnly);  // root ignores the permissions
    if (writable)
        probe.remove();
    QString error;
    const bool saved = page.saveConfig(error);
    // Write permission is restored before any skip or check can end the test, so the directory is
    // not left read-only.
    QFile::setPermissions(configDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (writable)
        QSKIP("the configuration directory stays writable for this user");
    QVERIFY(!saved);
    // The earlier 50 is still stored, so the failed save left the section as it was.
    QCOMPARE(env.section(QStringLiteral("CorvaneSettingExport")).value("BaseExport").toObject().value("Scaling").toDouble(),
             50.0);
}

void TstExportSetting::readExportConfig()
{
    SettingTestEnv env;
    ExportSettingInfo info;
    QString error;
    // With no stored section the read fails with this message but still fills info with defaults,
    // such as name mode 2 and speed index 3.
    QVERIFY(!ExportSetting::readExportConfig(info, error));
    QCOMPARE(error, QStringLiteral("心电工作站常规心电导出配置未设置！"));
    QCOMPARE(info.baseExport.nameMode[0].mode, 2);
    QCOMPARE(info.stdEcgExport.speed, 3);

    // Only some keys are given; the read succeeds and takes each of them.
    env.writeSection(QStringLiteral("CorvaneSettingExport"),
                     obj(R"({"BaseExport":{"Scaling":30,"PageSize":1},"StdEcgExport":{"Layout_12":4,"Format":5}})"));
    error.clear();
    QVERIFY(ExportSetting::readExportConfig(info, error));
    QVERIFY(error.isEmpty());
    QCOMPARE(info.baseExport.scaling, 30.0);
    QCOMPARE(info.baseExport.pageSize, 1);
    QCOMPARE(info.stdEcgExport.layout12, 4);
    QCOMPARE(info.stdEcgExport.format, 5);
}

void TstExportSetting::tabs()
{
    SettingTestEnv env;
    ExportSetting page;
    QStackedWidget *stack = part<QStackedWidget>(&page, "stackedWidget");
    // A new page opens on the first sub-page with its button checked, and the HRV button is
    // hidden.
    QCOMPARE(page.getTabIndex(), 0);
    QVERIFY(part<QToolButton>(&page, "ptbtn_base_export")->isChecked());
    QVERIFY(part<QToolButton>(&page, "ptbtn_hrv_export")->isHidden());
    QCOMPARE(part<QToolButton>(&page, "ptbtn_base_export")->property("custom").toString(),
             QStringLiteral("sub_navbar_left"));
    part<QToolButton>(&page, "ptbtn_std_ecg_export")->click();
    QCOMPARE(page.getTabIndex(), 1);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_std_ecg_export"));

    ExportSetting other;
    other.setTabIndex(1);
    QVERIFY(part<QToolButton>(&other, "ptbtn_std_ecg_export")->isChecked());
    QCOMPARE(other.getTabIndex(), 1);
    // An index with no page is ignored, leaving index 1 and its checked button.
    other.setTabIndex(9);
    QCOMPARE(other.getTabIndex(), 1);
    QVERIFY(part<QToolButton>(&other, "ptbtn_std_ecg_export")->isChecked());
    other.setTabIndex(5);  // hidden pages remain reachable
    QCOMPARE(part<QStackedWidget>(&other, "stackedWidget")->currentWidget()->objectName(),
             QStringLiteral("page_fcg_export"));
}

VELTRIN_TEST_MAIN(TstExportSetting)
#include "tst_exportsetting.moc"
