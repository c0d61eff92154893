/*
 * Tests BaseExportSetting. The static readConfig is covered with its range checks and its defaults
 * on a missing section. The static toJson is tested against the reader. The page's form is checked
 * for what it loads from corvane.json and what getConfig or updateConfig saves back. Two helpers
 * do the setup: readBase writes one BaseExport object into a fresh temporary config and reads it
 * back, and typeInto types into a field key by key. The widget tests find controls by object name
 * and check the naming lists, the language switch, the coupling between the scaling slider and
 * field, and the delimiter validator.
 */
#include "baseexportsetting.h"
#include "settingtestenv.h"
#include "widgettest.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTranslator>
#include <QtTest>
#include "veltrintest.h"

// The basic export settings: reader with its range check, JSON writer, and
// the page's form with the scaling slider and field.
class TstBaseExportSetting : public QObject
{
    Q_OBJECT

private slots:
    void missingSection();
    void readChecks_data();
    void readChecks();
    void nameModeList_data();
    void nameModeList();
    void toJsonRoundTrip();
    void pageRoundTrip();
    void nameModeShownAndSaved();
    void nameModeTextsFollowLanguage_data();
    void nameModeTextsFollowLanguage();
    void scalingCoupling();
    void delimiterValidator_data();
    void delimiterValidator();

private:
    // The record's second name item is preset to mode 1 and "kept" before the read, so a row can
    // show whether the read overwrote it.
    static BaseExportSettingInfo readBase(const QJsonObject &base);
    // Keystrokes go through the field's validator and edit signals; setText would bypass the
    // validator.
    static void typeInto(QLineEdit *edit, const QString &text);
};

BaseExportSettingInfo TstBaseExportSetting::readBase(const QJsonObject &base)
{
    QJsonObject section;
    section.insert(QStringLiteral("BaseExport"), base);
    // Each call gets its own temporary directory, holding a corvane.json with only this BaseExport
    // object.
    SettingTestEnv env;
    env.writeSection(QStringLiteral("CorvaneSettingExport"), section);
    BaseExportSettingInfo info;
    info.nameMode[1].mode = 1;
    info.nameMode[1].delimit = QStringLiteral("kept");
    QString error;
    if (!BaseExportSetting::readConfig(info, error))
        qWarning("readConfig failed");
    return info;
}

void TstBaseExportSetting::typeInto(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// No file is written at all, so the section is missing.
void TstBaseExportSetting::missingSection()
{
    SettingTestEnv env;
    BaseExportSettingInfo info;
    info.institutionName = QStringLiteral("old");
    info.scaling = 20;
    QString error;
    // The read fails, yet it resets the record to its defaults: the old name and the scaling of 20
    // are gone.
    QVERIFY(!BaseExportSetting::readConfig(info, error));
    QCOMPARE(error, QStringLiteral("心电工作站基础导出配置未设置！"));
    QCOMPARE(info.institutionName, QString());
    QCOMPARE(info.direction, 0);
    // By default the first name item has mode 2 and the second mode 0.
    QCOMPARE(info.nameMode[0].mode, 2);
    QCOMPARE(info.nameMode[1].mode, 0);
    QVERIFY(info.nameMode[0].delimit.isEmpty());
    QCOMPARE(info.pageSize, 0);
    QCOMPARE(info.scaling, 100.0);
    QCOMPARE(info.exportMode, 0);
}

void TstBaseExportSetting::readChecks_data()
{
    // Each row gives a BaseExport object and the values expected after the read.
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<double>("scaling");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("exportMode");

    QTest::newRow("missing keys") << QByteArray("{}") << 100.0 << 0 << 0 << 0;
    // Scaling is accepted from 10 up to 100 with a tiny allowance: 9.99 and 100.00001 fall back to
    // 100, while 100.0000005 is kept.
    QTest::newRow("scaling 9.99") << QByteArray(R"({"Scaling":9.99})") << 100.0 << 0 << 0 << 0;
    QTest::newRow("scaling 10") << QByteArray(R"({"Scaling":10})") << 10.0 << 0 << 0 << 0;
    QTest::newRow("scaling 100.0000005") << QByteArray(R"({"Scaling":100.0000005})") << 100.0000005 << 0 << 0 << 0;
    QTest::newRow("scaling 100.00001") << QByteArray(R"({"Scaling":100.00001})") << 100.0 << 0 << 0 << 0;
    // A number given as text is not converted; the default is used instead.
    QTest::newRow("scaling as text") << QByteArray(R"({"Scaling":"50"})") << 100.0 << 0 << 0 << 0;
    QTest::newRow("in range") << QByteArray(R"({"Scaling":55.5,"Direction":1,"PageSize":1,"ExportMode":1})") << 55.5
                              << 1 << 1 << 1;
    // Direction, page size and export mode accept only 0 or 1; -1 and 2 fall back to 0.
    QTest::newRow("direction -1") << QByteArray(R"({"Direction":-1})") << 100.0 << 0 << 0 << 0;
    QTest::newRow("page size 2, export mode 2") << QByteArray(R"({"PageSize":2,"ExportMode":2})") << 100.0 << 0
                                                << 0 << 0;
    // A fractional export mode is cut to its whole part: 1.7 gives 1.
    QTest::newRow("export mode 1.7 truncates") << QByteArray(R"({"ExportMode":1.7})") << 100.0 << 0 << 0 << 1;
    QTest::newRow("wrong types") << QByteArray(R"({"Direction":"1","PageSize":true,"ExportMode":[1]})") << 100.0
                                 << 0 << 0 << 0;
}

void TstBaseExportSetting::readChecks()
{
    QFETCH(QByteArray, base);
    QFETCH(double, scaling);
    QFETCH(int, direction);
    QFETCH(int, pageSize);
    QFETCH(int, exportMode);
    const BaseExportSettingInfo info = readBase(QJsonDocument::fromJson(base).object());
    QCOMPARE(info.scaling, scaling);
    QCOMPARE(info.direction, direction);
    QCOMPARE(info.pageSize, pageSize);
    QCOMPARE(info.exportMode, exportMode);
}

void TstBaseExportSetting::nameModeList_data()
{
    // Three columns: the NameMode value and the expected modes and delimiters of both items.
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QVector<int>>("modes");
    QTest::addColumn<QStringList>("delimits");
    QTest::newRow("two items") << QByteArray(R"([{"Mode":1,"Delimit":"_"},{"Mode":2,"Delimit":""}])")
                               << QVector<int>{ 1, 2 } << QStringList{ "_", "" };
    // Only the first two items are read.
    QTest::newRow("third ignored")
        << QByteArray(R"([{"Mode":2,"Delimit":"-"},{"Mode":1,"Delimit":"x"},{"Mode":0,"Delimit":"y"}])")
        << QVector<int>{ 2, 1 } << QStringList{ "-", "x" };
    // A list with one item overwrites only the first item; the second keeps the preset 1 and
    // "kept".
    QTest::newRow("one item keeps the second") << QByteArray(R"([{"Mode":2,"Delimit":"#"}])") << QVector<int>{ 2, 1 }
                                               << QStringList{ "#", "kept" };
    // Modes outside 0 to 2 become 0. These items have no Delimit member, so their delimiters are
    // empty.
    QTest::newRow("mode 3 and -1") << QByteArray(R"([{"Mode":3},{"Mode":-1}])") << QVector<int>{ 0, 0 }
                                   << QStringList{ "", "" };
    QTest::newRow("items not objects") << QByteArray(R"([5,"x"])") << QVector<int>{ 0, 0 } << QStringList{ "", "" };
    // A NameMode that is not a list resets the first item to mode 2 with no delimiter and leaves
    // the second item alone.
    QTest::newRow("not a list") << QByteArray(R"({"Mode":1})") << QVector<int>{ 2, 1 }
                                << QStringList{ "", "kept" };
}

void TstBaseExportSetting::nameModeList()
{
    QFETCH(QByteArray, list);
    QFETCH(QVector<int>, modes);
    QFETCH(QStringList, delimits);
    QJsonObject base;
    // The text is wrapped in brackets and element 0 taken out, because QJsonDocument::fromJson
    // parses only an object or an array at the top level.
    base.insert(QStringLiteral("NameMode"), QJsonDocument::fromJson("[" + list + "]").array().at(0));
    const BaseExportSettingInfo info = readBase(base);
    // A record that was read before (first item mode 2 by default).
    QCOMPARE((QVector<int>{ info.nameMode[0].mode, info.nameMode[1].mode }), modes);
    QCOMPARE((QStringList{ info.nameMode[0].delimit, info.nameMode[1].delimit }), delimits);
}

void TstBaseExportSetting::toJsonRoundTrip()
{
    BaseExportSettingInfo info;
    // Quotes and Chinese text in the name check that the writer escapes and the reader restores
    // them.
    info.institutionName = QStringLiteral("市第一人民医院 \"心电\"");
    info.direction = 1;
    info.nameMode[0] = { 1, QStringLiteral("~!") };
    info.nameMode[1] = { 2, QString() };
    info.pageSize = 1;
    info.scaling = 45.5;
    info.exportMode = 1;
    const QJsonDocument doc = QJsonDocument::fromJson(BaseExportSetting::toJson(info));
    // toJson writes BaseExport as the only top-level member; the reader can then take it back by
    // that key.
    QCOMPARE(doc.object().keys(), QStringList{ "BaseExport" });
    const QJsonObject base = doc.object().value("BaseExport").toObject();
    QCOMPARE(base.keys(), (QStringList{ "Direction", "ExportMode", "InstitutionName", "NameMode", "PageSize",
                                        "Scaling" }));
    QCOMPARE(base.value("NameMode").toArray().size(), 2);

    // The reader is fed the written object, so writer and reader must agree on every key.
    const BaseExportSettingInfo back = readBase(base);
    QCOMPARE(back.institutionName, info.institutionName);
    QCOMPARE(back.direction, 1);
    QCOMPARE(back.nameMode[0].mode, 1);
    QCOMPARE(back.nameMode[0].delimit, QStringLiteral("~!"));
    QCOMPARE(back.nameMode[1].mode, 2);
    QCOMPARE(back.pageSize, 1);
    QCOMPARE(back.scaling, 45.5);
    QCOMPARE(back.exportMode, 1);
}

// Form to record to JSON: what the page shows is what it saves.
void TstBaseExportSetting::pageRoundTrip()
{
    SettingTestEnv env;
    env.writeSection(QStringLiteral("CorvaneSettingExport"),
                     obj(R"({"BaseExport":{"InstitutionName":"东院","Direction":1,"PageSize":0,"Scaling":80,
                            "ExportMode":0,"NameMode":[{"Mode":2,"Delimit":"_"},{"Mode":1,"Delimit":""}]}})"));
    // The page reads the file when it is constructed.
    BaseExportSetting page;
    QCOMPARE(part<QLineEdit>(&page, "pledit_institution")->text(), QStringLiteral("东院"));
    QVERIFY(part<QRadioButton>(&page, "prbtn_portrait")->isChecked());
    QVERIFY(part<QRadioButton>(&page, "prbtn_pagesize_a4")->isChecked());
    QVERIFY(part<QRadioButton>(&page, "prbtn_export_manual")->isChecked());
    QCOMPARE(part<QSlider>(&page, "phslider_scaling")->value(), 80);
    // The pixel label follows the scaling, the paper and the direction; at 80 with portrait A4 it
    // reads 1983×2806.
    QCOMPARE(part<QLabel>(&page, "plabel_pixel")->text(),
             QStringLiteral("<html><font color='blue'>1983×2806</font></html>"));

    // Leading and trailing spaces are dropped on save: "  总院  " becomes "总院" and " ## " becomes
    // "##".
    part<QLineEdit>(&page, "pledit_institution")->setText(QStringLiteral("  总院  "));
    part<QRadioButton>(&page, "prbtn_export_auto")->setChecked(true);
    part<QLineEdit>(&page, "pledit_nameMode_1")->setText(QStringLiteral(" ## "));
    // getConfig() returns JSON bytes in the same shape as toJson.
    const QJsonObject base = QJsonDocument::fromJson(page.getConfig()).object().value("BaseExport").toObject();
    QCOMPARE(base.value("InstitutionName").toString(), QStringLiteral("总院"));
    QCOMPARE(base.value("ExportMode").toInt(), 1);
    QCOMPARE(base.value("Direction").toInt(), 1);
    QCOMPARE(base.value("Scaling").toDouble(), 80.0);
    const QJsonArray names = base.value("NameMode").toArray();
    QCOMPARE(names.at(0).toObject().value("Mode").toInt(), 2);
    QCOMPARE(names.at(0).toObject().value("Delimit").toString(), QStringLiteral("##"));
    QCOMPARE(names.at(1).toObject().value("Mode").toInt(), 1);
    QCOMPARE(names.at(1).toObject().value("Delimit").toString(), QString());

    // Both paper sizes are offered; A5 is saved as 1 and changes the pixel size.
    auto *a5 = part<QRadioButton>(&page, "prbtn_pagesize_a5");
    // isVisibleTo checks that A5 can be seen within the page, not only that the button exists.
    QVERIFY(a5->isVisibleTo(&page));
    // click() changes the radio button the way a user does, so the page's own handlers update the
    // saved size and the label.
    a5->click();
    QCOMPARE(QJsonDocument::fromJson(page.getConfig()).object().value("BaseExport").toObject().value("PageSize").toInt(),
             1);
    QVERIFY(part<QLabel>(&page, "plabel_pixel")->text() != QStringLiteral("<html><font color='blue'>1983×2806</font></html>"));
}

// The first item always names something: a stored 0 shows "PID" and saves 1;
// the second item's 0 is its empty entry.
void TstBaseExportSetting::nameModeShownAndSaved()
{
    SettingTestEnv env;
    env.writeSection(QStringLiteral("CorvaneSettingExport"),
                     obj(R"({"BaseExport":{"NameMode":[{"Mode":0,"Delimit":"-"},{"Mode":0,"Delimit":"x"}]}})"));
    BaseExportSetting page;
    // A stored 0 in the first item shows its first entry, "PID".
    QCOMPARE(part<QComboBox>(&page, "pcbbox_nameMode_1")->currentText(), QStringLiteral("PID"));
    QCOMPARE(part<QComboBox>(&page, "pcbbox_nameMode_2")->currentText(), QString());
    // updateConfig copies the form into settingInfo(), which the checks below read.
    page.updateConfig();
    QCOMPARE(page.settingInfo().nameMode[0].mode, 1);
    QCOMPARE(page.settingInfo().nameMode[1].mode, 0);
    // The stored delimiter "x" is not kept when the second item's mode is 0.
    QCOMPARE(page.settingInfo().nameMode[1].delimit, QString());
}

void TstBaseExportSetting::nameModeTextsFollowLanguage_data()
{
    // Two columns: the translation suffix and the expected text for the time entry.
    QTest::addColumn<QString>("language"); // translation file suffix; empty: Chinese, the source
    QTest::addColumn<QString>("time");

    QTest::newRow("Chinese") << QString() << QStringLiteral("时间");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Time");
}

// The naming lists speak the interface language, also after a switch while
// the page is open; the stored mode is the item's position whatever its text.
void TstBaseExportSetting::nameModeTextsFollowLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, time);

    SettingTestEnv env;
    env.writeSection(QStringLiteral("CorvaneSettingExport"),
                     obj(R"({"BaseExport":{"NameMode":[{"Mode":2,"Delimit":"-"},{"Mode":2,"Delimit":""}]}})"));
    BaseExportSetting page;
    auto *first = part<QComboBox>(&page, "pcbbox_nameMode_1");
    auto *second = part<QComboBox>(&page, "pcbbox_nameMode_2");
    // The translator is declared outside the if, so it lives until it is removed; it is loaded
    // only for the English row.
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(VELTRIN_BIN_DIR "/language/corvane_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        deliverLanguageChange();
    }
    const QString shownFirst = first->currentText();
    // The second list's first three entries: the empty entry, PID and the time text.
    const QStringList items2 = { second->itemText(0), second->itemText(1), second->itemText(2) };
    // The scaling hint shows whether texts outside the naming lists were translated as well.
    const QString scalingHint = part<QLabel>(&page, "plabel_scaling_hint")->text();
    if (!language.isEmpty()) {
        // The translator is removed before the checks, so a failed check does not leave English in
        // place.
        QCoreApplication::removeTranslator(&translator);
        deliverLanguageChange();
    }

    QCOMPARE(shownFirst, time);
    QCOMPARE(items2, (QStringList{ QString(), QStringLiteral("PID"), time }));
    QCOMPARE(scalingHint.contains(QStringLiteral("仅对图片有效")), language.isEmpty());
    // Back in Chinese the lists say so again; the modes are unchanged.
    QCOMPARE(first->currentText(), QStringLiteral("时间"));
    // The saved modes stay at the stored 2 in both languages, because the mode is the item's
    // position.
    page.updateConfig();
    QCOMPARE(page.settingInfo().nameMode[0].mode, 2);
    QCOMPARE(page.settingInfo().nameMode[1].mode, 2);
}

// Typing a fraction moves the slider to its whole part without overwriting
// the field; dragging the slider writes whole numbers into the field.
void TstBaseExportSetting::scalingCoupling()
{
    SettingTestEnv env;
    BaseExportSetting page;
    QLineEdit *edit = part<QLineEdit>(&page, "pledit_scaling");
    QSlider *slider = part<QSlider>(&page, "phslider_scaling");
    QLabel *pixel = part<QLabel>(&page, "plabel_pixel");
    // With no section, the page shows the default scaling of 100.
    QCOMPARE(edit->text(), QStringLiteral("100"));
    QCOMPARE(slider->value(), 100);

    // Typing 45.5 moves the slider to 45 and leaves the field as typed; the record keeps 45.5 and
    // the label changes with it.
    typeInto(edit, QStringLiteral("45.5"));
    QCOMPARE(edit->text(), QStringLiteral("45.5"));
    QCOMPARE(slider->value(), 45);
    page.updateConfig();
    QCOMPARE(page.settingInfo().scaling, 45.5);
    QCOMPARE(pixel->text(), QStringLiteral("<html><font color='blue'>1596×1127</font></html>"));

    // Moving the slider writes its whole value into the field.
    slider->setValue(37);
    QCOMPARE(edit->text(), QStringLiteral("37"));

    // Typing the value the slider already has must not swallow the next drag.
    typeInto(edit, QStringLiteral("37"));
    // The edit to 37 matched the slider, and the drag to 60 must still reach the field.
    slider->setValue(60);
    QCOMPARE(edit->text(), QStringLiteral("60"));

    typeInto(edit, QStringLiteral("100"));
    QCOMPARE(slider->value(), 100);

    // 5 is below the reader's lower bound of 10, but the page saves it as typed.
    typeInto(edit, QStringLiteral("5"));
    page.updateConfig();
    QCOMPARE(page.settingInfo().scaling, 5.0);  // saved as typed; the next read resets it

    // Clearing the field leaves no number, so the page logs the bad scaling and shows 0×0.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("缩放比例参数异常")));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(pixel->text(), QStringLiteral("<html><font color='blue'>0×0</font></html>"));
}

void TstBaseExportSetting::delimiterValidator_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("allowed set") << "a~!@" << "a~!@";
    // Delimiters are limited to four characters, so "abcdef" is cut to "abcd".
    QTest::newRow("at most four") << "abcdef" << "abcd";
    // The validator refuses '/', '\\' and '.', so "a/b\\c." keeps only "abc".
    QTest::newRow("refused characters") << "a/b\\c." << "abc";
    QTest::newRow("dash and underscore") << "_-^$" << "_-^$";
}

void TstBaseExportSetting::delimiterValidator()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    SettingTestEnv env;
    BaseExportSetting page;
    QLineEdit *edit = part<QLineEdit>(&page, "pledit_nameMode_1");
    // typeInto sends each key, so the validator sees every character.
    typeInto(edit, typed);
    QCOMPARE(edit->text(), shown);
}

VELTRIN_TEST_MAIN(TstBaseExportSetting)
#include "tst_baseexportsetting.moc"
