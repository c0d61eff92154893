/*
 * Tests StdEcgSetting in two roles: as a static reader and writer of the CorvaneSettingStdecg
 * section, and as a page that shows and saves that section. The section holds GeneralSetting plus
 * one LeadSetting_N member per lead count. Reader tests write JSON through SettingTestEnv and
 * compare StdEcgSettingInfo fields. Page tests build a StdEcgSetting, which loads the section when
 * made, change its sliders, switches and combo boxes found by object name, then call saveConfig
 * and read the stored section back. The helpers edits and items collect widget texts, so whole
 * label lists compare as one joined string.
 */
#include "settingtestenv.h"
#include "stdecgsetting.h"
#include "uxswitchbutton.h"
#include "widgettest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>
#include "veltrintest.h"

// The resting-ECG settings: reader and range rules, writer, and the page's
// form in both directions.
class TstStdEcgSetting : public QObject
{
    Q_OBJECT

private slots:
    void missingSection();
    void readChecks_data();
    void readChecks();
    void threeRhythmText_data();
    void threeRhythmText();
    void writeThenRead();
    void pageRoundTrip();
    void leadSystemSwitch();
    void leadPictureOfEachEntry_data();
    void leadPictureOfEachEntry();
    void cabreraStoredAsRecordValue_data();
    void cabreraStoredAsRecordValue();
    void sliders();
    void tabs();

private:
    // Collects one lead count's label fields in order. Their names pad the index to two digits, so
    // lead 3 of 12 is pledit_lead_label_12_03.
    static QStringList edits(QWidget *page, int leadCount);
    // Returns a combo box's item texts from first to last, so a refilled list can be compared
    // whole.
    static QStringList items(QComboBox *combo);
};

QStringList TstStdEcgSetting::edits(QWidget *page, int leadCount)
{
    QStringList texts;
    for (int i = 1; i <= leadCount; ++i) {
        const QByteArray name = QStringLiteral("pledit_lead_label_%1_%2").arg(leadCount).arg(i, 2, 10, QLatin1Char('0')).toLatin1();
        texts << part<QLineEdit>(page, name.constData())->text();
    }
    return texts;
}

QStringList TstStdEcgSetting::items(QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

void TstStdEcgSetting::missingSection()
{
    SettingTestEnv env;
    StdEcgSettingInfo info;
    // sampleTime starts at 99 to show that the defaults overwrite it.
    info.sampleTime = 99;
    QString error;
    QVERIFY(!StdEcgSetting::readConfig(info, error));
    QCOMPARE(error, QStringLiteral("心电工作站常规心电配置未设置！"));
    QCOMPARE(info.sampleTime, 10);
    QCOMPARE(info.rhythmAnalysis, 1);
    QCOMPARE(info.paceSwitch, 0);
    QCOMPARE(info.diagnosisSwitch, 1);
    QCOMPARE(info.minnesotaSwitch, 1);
    // leadSetting[1] is the 12-lead entry, whose default rhythm leads are 0, 1 and 2.
    QCOMPARE(info.leadSetting[1].threeRhythm[2], 2);
}

void TstStdEcgSetting::readChecks_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QVector<int>>("general");  // sample, rhythm, pace, diagnosis, minnesota
    QTest::addColumn<QVector<int>>("lead12");   // system, single, three x3

    // The 12-lead entry after a read with nothing usable: system 0, single rhythm lead 0, three
    // rhythm leads 0, 1 and 2.
    const QVector<int> std12 = { 0, 0, 0, 1, 2 };
    // Absent members read as 0. SampleTime 0 and RhythmAnalysis 0 fail the range check and become
    // 10 and 1. The three switches accept 0 and stay off, unlike the defaults in missingSection.
    QTest::newRow("no GeneralSetting: zeros checked, switches off")
        << QByteArray("{}") << QVector<int>{ 10, 1, 0, 0, 0 } << std12;
    QTest::newRow("in range")
        << QByteArray(R"({"GeneralSetting":{"SampleTime":300,"RhythmAnalysis":5,"PaceSwitch":1,"DiagnosisSwitch":0,"MinnesotaSwitch":0},
                         "LeadSetting_12":{"LeadSystem":5,"SingleRhythm":11,"ThreeRhythm":"9,10,11"}})")
        << QVector<int>{ 300, 5, 1, 0, 0 } << QVector<int>{ 5, 11, 9, 10, 11 };
    // Each value falls back to its default: SampleTime 301 to 10, RhythmAnalysis 6 to 1,
    // PaceSwitch -1 to 0, the other two switches 5 to 1, LeadSystem 8 and SingleRhythm 12 to 0.
    // Each bad rhythm lead becomes its own index.
    QTest::newRow("out of range")
        << QByteArray(R"({"GeneralSetting":{"SampleTime":301,"RhythmAnalysis":6,"PaceSwitch":-1,"DiagnosisSwitch":5,"MinnesotaSwitch":5},
                         "LeadSetting_12":{"LeadSystem":8,"SingleRhythm":12,"ThreeRhythm":"12,-1,99"}})")
        << QVector<int>{ 10, 1, 0, 1, 1 } << std12;
    // Strings, booleans and arrays read as 0 and take the same checks. A number in place of the
    // ThreeRhythm text leaves 0, 1 and 2.
    QTest::newRow("wrong types")
        << QByteArray(R"({"GeneralSetting":{"SampleTime":"60","RhythmAnalysis":true,"PaceSwitch":"1"},
                         "LeadSetting_12":{"LeadSystem":"2","SingleRhythm":[3],"ThreeRhythm":7}})")
        << QVector<int>{ 10, 1, 0, 0, 0 } << QVector<int>{ 0, 0, 0, 1, 2 };
    QTest::newRow("sample time below range") << QByteArray(R"({"GeneralSetting":{"SampleTime":5}})")
                                             << QVector<int>{ 10, 1, 0, 0, 0 } << std12;
    // LeadSystem 6 is turned into 7 on read, while 7 itself passes the check and 8 does not.
    QTest::newRow("Cabrera written as 6 reads as 7")
        << QByteArray(R"({"LeadSetting_12":{"LeadSystem":6,"SingleRhythm":1,"ThreeRhythm":"0,1,2"}})")
        << QVector<int>{ 10, 1, 0, 0, 0 } << QVector<int>{ 7, 1, 0, 1, 2 };
}

void TstStdEcgSetting::readChecks()
{
    QFETCH(QByteArray, section);
    QFETCH(QVector<int>, general);
    QFETCH(QVector<int>, lead12);
    SettingTestEnv env;
    env.writeSection(QStringLiteral("CorvaneSettingStdecg"), QJsonDocument::fromJson(section).object());
    StdEcgSettingInfo info;
    QString error;
    // A section that is present, even one holding nothing usable, makes readConfig return true.
    QVERIFY(StdEcgSetting::readConfig(info, error));
    QCOMPARE((QVector<int>{ info.sampleTime, info.rhythmAnalysis, info.paceSwitch, info.diagnosisSwitch,
                            info.minnesotaSwitch }),
             general);
    const LeadSettingInfo &l = info.leadSetting[StdEcgSettingInfo::Leads12];
    QCOMPARE((QVector<int>{ l.leadSystem, l.singleRhythm, l.threeRhythm[0], l.threeRhythm[1], l.threeRhythm[2] }),
             lead12);
}

void TstStdEcgSetting::threeRhythmText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<int>>("expected");
    // The record enters with 4, 5, 6 for the 15-lead entry.
    QTest::newRow("two parts keep the third") << "7,8" << QVector<int>{ 7, 8, 6 };
    QTest::newRow("four parts ignore the fourth") << "1,2,3,14" << QVector<int>{ 1, 2, 3 };
    QTest::newRow("non-numeric parts") << "a,b,c" << QVector<int>{ 0, 0, 0 };
    QTest::newRow("empty parts") << ",," << QVector<int>{ 0, 0, 0 };
    // An out-of-range lead resets to its own index: 15 at index 0 gives 0 and 20 at index 2 gives
    // 2, while 1 stays.
    QTest::newRow("out of range reset per index") << "15,1,20" << QVector<int>{ 0, 1, 2 };
}

void TstStdEcgSetting::threeRhythmText()
{
    QFETCH(QString, text);
    QFETCH(QVector<int>, expected);
    SettingTestEnv env;
    QJsonObject lead;
    lead.insert(QStringLiteral("ThreeRhythm"), text);
    QJsonObject section;
    section.insert(QStringLiteral("LeadSetting_15"), lead);
    env.writeSection(QStringLiteral("CorvaneSettingStdecg"), section);
    StdEcgSettingInfo info;
    // The 15-lead entry is preset, so each row can show which leads the text leaves untouched.
    info.leadSetting[StdEcgSettingInfo::Leads15] = LeadSettingInfo{ 0, 0, { 4, 5, 6 } };
    QString error;
    QVERIFY(StdEcgSetting::readConfig(info, error));
    const LeadSettingInfo &l = info.leadSetting[StdEcgSettingInfo::Leads15];
    QCOMPARE((QVector<int>{ l.threeRhythm[0], l.threeRhythm[1], l.threeRhythm[2] }), expected);
}

void TstStdEcgSetting::writeThenRead()
{
    SettingTestEnv env;
    StdEcgSettingInfo info;
    info.sampleTime = 120;
    info.rhythmAnalysis = 3;
    info.paceSwitch = 1;
    info.diagnosisSwitch = 0;
    // LeadSettingInfo takes, in order, the lead system, the single rhythm lead and the three
    // rhythm leads.
    info.leadSetting[StdEcgSettingInfo::Leads12] = LeadSettingInfo{ 7, 4, { 6, 7, 11 } };
    info.leadSetting[StdEcgSettingInfo::Leads18].singleRhythm = 17;
    QString error = QStringLiteral("old");
    QVERIFY(StdEcgSetting::writeConfig(info, error));
    QVERIFY(error.isEmpty());
    const QJsonObject section = env.section(QStringLiteral("CorvaneSettingStdecg"));
    // The three rhythm leads are stored as a single comma-joined text, not as a JSON array.
    QCOMPARE(section.value("LeadSetting_12").toObject().value("ThreeRhythm").toString(), QStringLiteral("6,7,11"));
    QCOMPARE(section.value("GeneralSetting").toObject().value("SampleTime").toInt(), 120);

    StdEcgSettingInfo back;
    QVERIFY(StdEcgSetting::readConfig(back, error));
    QCOMPARE(back.sampleTime, 120);
    QCOMPARE(back.rhythmAnalysis, 3);
    QCOMPARE(back.paceSwitch, 1);
    QCOMPARE(back.diagnosisSwitch, 0);
    QCOMPARE(back.leadSetting[1].leadSystem, 7);
    QCOMPARE(back.leadSetting[1].singleRhythm, 4);
    QCOMPARE(back.leadSetting[1].threeRhythm[2], 11);
    // Index 3 holds the 18-lead entry, set above through Leads18.
    QCOMPARE(back.leadSetting[3].singleRhythm, 17);
}

// Edits on the form reach the section; the other lead counts keep their
// fixed three rhythm leads.
void TstStdEcgSetting::pageRoundTrip()
{
    SettingTestEnv env;
    env.writeSection(QStringLiteral("CorvaneSettingStdecg"),
                     obj(R"({"LeadSetting_15":{"LeadSystem":0,"SingleRhythm":3,"ThreeRhythm":"4,5,6"}})"));
    StdEcgSetting page;
    // The slider counts 5 s steps, so 12 saves as 60.
    part<QSlider>(&page, "phslider_sample_time")->setValue(12);
    part<QSlider>(&page, "phslider_rhythm_analysis")->setValue(4);
    part<UxSwitchButton>(&page, "psbtn_pace_switch")->setChecked(true);
    part<UxSwitchButton>(&page, "psbtn_minnesota_switch")->setChecked(true);
    part<QComboBox>(&page, "pcbbox_lead_system_12")->setCurrentIndex(2);
    part<QComboBox>(&page, "pcbbox_single_rhythm_12")->setCurrentIndex(9);
    // This is the third 12-lead rhythm list. The first two stay at the 0 and 1 read for an absent
    // member, giving "0,1,11".
    part<QComboBox>(&page, "pcbbox_three_rhythm_12_3")->setCurrentIndex(11);
    part<QComboBox>(&page, "pcbbox_single_rhythm_18")->setCurrentIndex(15);
    // Before any save, the 15-lead single rhythm list shows the stored 3.
    QCOMPARE(part<QComboBox>(&page, "pcbbox_single_rhythm_15")->currentIndex(), 3);
    QString error;
    QVERIFY(page.saveConfig(error));

    const QJsonObject section = env.section(QStringLiteral("CorvaneSettingStdecg"));
    const QJsonObject general = section.value("GeneralSetting").toObject();
    QCOMPARE(general.value("SampleTime").toInt(), 60);
    QCOMPARE(general.value("RhythmAnalysis").toInt(), 4);
    QCOMPARE(general.value("PaceSwitch").toInt(), 1);
    QCOMPARE(general.value("MinnesotaSwitch").toInt(), 1);
    QCOMPARE(general.value("DiagnosisSwitch").toInt(), 0);  // section had none: read as off
    const QJsonObject lead12 = section.value("LeadSetting_12").toObject();
    QCOMPARE(lead12.value("LeadSystem").toInt(), 2);
    QCOMPARE(lead12.value("SingleRhythm").toInt(), 9);
    QCOMPARE(lead12.value("ThreeRhythm").toString(), QStringLiteral("0,1,11"));
    QCOMPARE(section.value("LeadSetting_18").toObject().value("SingleRhythm").toInt(), 15);
    // The 6-, 15- and 18-lead entries save 0,1,2 whatever was stored, including the 15-lead 4,5,6.
    for (const char *key : { "LeadSetting_6", "LeadSetting_15", "LeadSetting_18" })
        QCOMPARE(section.value(key).toObject().value("ThreeRhythm").toString(), QStringLiteral("0,1,2"));
    QCOMPARE(section.value("LeadSetting_15").toObject().value("SingleRhythm").toInt(), 3);
}

// Choosing another 12-lead system relabels the fields and refills the rhythm
// lists with the new labels, reselecting the stored rhythm leads.
void TstStdEcgSetting::leadSystemSwitch()
{
    SettingTestEnv env;
    env.writeSection(QStringLiteral("CorvaneSettingStdecg"),
                     obj(R"({"LeadSetting_12":{"LeadSystem":0,"SingleRhythm":1,"ThreeRhythm":"3,4,5"}})"));
    StdEcgSetting page;
    // A set size gives the hint label a definite width, which the placement picture is scaled to.
    page.resize(640, 621);
    QComboBox *system = part<QComboBox>(&page, "pcbbox_lead_system_12");
    QComboBox *single = part<QComboBox>(&page, "pcbbox_single_rhythm_12");
    QComboBox *third = part<QComboBox>(&page, "pcbbox_three_rhythm_12_3");
    QCOMPARE(edits(&page, 12).join(','), QStringLiteral("I,II,III,aVR,aVL,aVF,V1,V2,V3,V4,V5,V6"));

    single->setCurrentIndex(7);  // an unsaved choice is dropped by the refill
    // Entry 6 is CABRERA. Choosing it relabels the fields and refills both rhythm lists in the
    // Cabrera order.
    system->setCurrentIndex(6);
    QCOMPARE(system->currentText(), QStringLiteral("CABRERA"));
    const QString cabrera = QStringLiteral("aVL,I,-aVR,II,aVF,III,V1,V2,V3,V4,V5,V6");
    QCOMPARE(edits(&page, 12).join(','), cabrera);
    QCOMPARE(items(single).join(','), cabrera);
    QCOMPARE(items(third).join(','), cabrera);
    QCOMPARE(single->currentIndex(), 1);
    QCOMPARE(single->currentText(), QStringLiteral("I"));
    QCOMPARE(third->currentIndex(), 5);
    QVERIFY(!part<QLabel>(&page, "label_lead_hint_12")->pixmap(Qt::ReturnByValue).isNull());

    // Entry 3 swaps the chest labels for V3R to V9. The third list keeps index 5, which now reads
    // aVF.
    system->setCurrentIndex(3);
    QCOMPARE(edits(&page, 12).join(','), QStringLiteral("I,II,III,aVR,aVL,aVF,V3R,V4R,V5R,V7,V8,V9"));
    QCOMPARE(third->currentText(), QStringLiteral("aVF"));

    // Relabelling the 12-lead fields leaves the other lead counts' labels as they were.
    QCOMPARE(edits(&page, 6).join(','), QStringLiteral("I,II,III,aVR,aVL,aVF"));
    QCOMPARE(edits(&page, 15).last(), QStringLiteral("V5R"));
    QCOMPARE(items(part<QComboBox>(&page, "pcbbox_single_rhythm_18")).size(), 18);
    // leadPicturePath builds the resource path from the lead count and the system. 12 with system
    // 8, or lead count 9, gives an empty text.
    QCOMPARE(StdEcgSetting::leadPicturePath(12, 7), QStringLiteral(":/uxcustom/images/leadhint/lead12_7.png"));
    QVERIFY(StdEcgSetting::leadPicturePath(12, 8).isEmpty());
    QVERIFY(StdEcgSetting::leadPicturePath(9, 0).isEmpty());
}

void TstStdEcgSetting::leadPictureOfEachEntry_data()
{
    QTest::addColumn<int>("entry");  // position in the 12-lead list
    QTest::addColumn<int>("value");  // the record's (and the lead hint's) lead-system value

    QTest::newRow("常规") << 0 << 0;
    QTest::newRow("后壁") << 1 << 1;
    QTest::newRow("右胸") << 2 << 2;
    QTest::newRow("右胸后壁") << 3 << 3;
    QTest::newRow("上一肋间") << 4 << 4;
    QTest::newRow("下一肋间") << 5 << 5;
    // Position 6 holds CABRERA, whose record and picture value is 7. Picture 6, Frank's, is the
    // one it must not show.
    QTest::newRow("CABRERA shows Cabrera's picture, not Frank's") << 6 << 7;
}

// Each entry of the 12-lead list shows the placement picture that the lead
// hint shows for a record of that lead system, and saves that value: one
// numbering of lead systems from the settings to the record.
void TstStdEcgSetting::leadPictureOfEachEntry()
{
    QFETCH(int, entry);
    QFETCH(int, value);

    SettingTestEnv env;
    StdEcgSetting page;
    page.resize(640, 621);
    QComboBox *system = part<QComboBox>(&page, "pcbbox_lead_system_12");
    // Moving to another entry first makes the change signal fire even when entry is the index the
    // page starts at.
    system->setCurrentIndex(entry == 0 ? 1 : 0);
    system->setCurrentIndex(entry);
    QLabel *label = part<QLabel>(&page, "label_lead_hint_12");
    const QImage shown = label->pixmap(Qt::ReturnByValue).toImage();
    // Builds the expected picture for a lead system: the resource scaled to the label's width with
    // its height kept in proportion. For example, a 400x300 picture at width 200 gives 200x150.
    const auto scaled = [label](int leadSystem) {
        const QPixmap picture(QStringLiteral(":/uxcustom/images/leadhint/lead12_%1.png").arg(leadSystem));
        const int w = label->width();
        return picture.scaled(w, w * picture.height() / picture.width(), Qt::IgnoreAspectRatio,
                              Qt::SmoothTransformation).toImage();
    };
    QVERIFY(!shown.isNull());
    // Exact image equality holds only if the page scales to the same size with smooth
    // transformation.
    QCOMPARE(shown, scaled(value));
    const int frank = 6;
    QVERIFY(shown != scaled(frank));

    QString error;
    QVERIFY(page.saveConfig(error));
    const QJsonObject back = env.section(QStringLiteral("CorvaneSettingStdecg")).value("LeadSetting_12").toObject();
    // The saved LeadSystem equals the picture's value, not the list position.
    QCOMPARE(back.value("LeadSystem").toInt(), value);
}

void TstStdEcgSetting::cabreraStoredAsRecordValue_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("saved");
    QTest::newRow("7 is Cabrera") << 7 << 7;
    // A stored 6 reads as 7, so the page finds the Cabrera entry and saves 7.
    QTest::newRow("6 from the former list is Cabrera too") << 6 << 7;
    QTest::newRow("posterior stays") << 1 << 1;
}

// Every stored value has a list entry, so a save keeps the lead system and
// the rhythm leads instead of writing -1.
void TstStdEcgSetting::cabreraStoredAsRecordValue()
{
    QFETCH(int, stored);
    QFETCH(int, saved);
    SettingTestEnv env;
    QJsonObject lead;
    lead.insert(QStringLiteral("LeadSystem"), stored);
    lead.insert(QStringLiteral("SingleRhythm"), 2);
    lead.insert(QStringLiteral("ThreeRhythm"), QStringLiteral("6,7,8"));
    QJsonObject section;
    section.insert(QStringLiteral("LeadSetting_12"), lead);
    env.writeSection(QStringLiteral("CorvaneSettingStdecg"), section);
    StdEcgSetting page;
    // A negative index here would mean the stored lead system matched no list entry.
    QVERIFY(part<QComboBox>(&page, "pcbbox_lead_system_12")->currentIndex() >= 0);
    // A list left without a selection saves the stored value, never -1.
    part<QComboBox>(&page, "pcbbox_three_rhythm_12_2")->setCurrentIndex(-1);
    QString error;
    QVERIFY(page.saveConfig(error));
    const QJsonObject back = env.section(QStringLiteral("CorvaneSettingStdecg")).value("LeadSetting_12").toObject();
    // SingleRhythm 2 and "6,7,8" come back unchanged, including the 7 of the list cleared above.
    QCOMPARE(back.value("LeadSystem").toInt(), saved);
    QCOMPARE(back.value("SingleRhythm").toInt(), 2);
    QCOMPARE(back.value("ThreeRhythm").toString(), QStringLiteral("6,7,8"));
}

// The sample-time slider moves in 5 s steps: a stored 12 shows as 12 with the
// slider at 2 and saves as 10; the value label follows the slider.
void TstStdEcgSetting::sliders()
{
    SettingTestEnv env;
    env.writeSection(QStringLiteral("CorvaneSettingStdecg"),
                     obj(R"({"GeneralSetting":{"SampleTime":12,"RhythmAnalysis":2}})"));
    StdEcgSetting page;
    QSlider *sample = part<QSlider>(&page, "phslider_sample_time");
    QLabel *sampleLabel = part<QLabel>(&page, "plabel_sample_time");
    // 12 / 5 truncates to slider position 2, while the label shows the stored 12 until the slider
    // moves.
    QCOMPARE(sample->value(), 2);
    QCOMPARE(sampleLabel->text(), QStringLiteral("12"));
    QCOMPARE(part<QLabel>(&page, "plabel_rhythm_analysis")->text(), QStringLiteral("2"));
    // The slider spans positions 2 to 60, which is 10 s to 300 s.
    QCOMPARE(sample->minimum() * 5, 10);
    QCOMPARE(sample->maximum() * 5, 300);
    QString error;
    QVERIFY(page.saveConfig(error));
    // The save takes the slider position, 2 x 5 = 10, not the 12 shown in the label.
    QCOMPARE(env.section("CorvaneSettingStdecg").value("GeneralSetting").toObject().value("SampleTime").toInt(), 10);
    sample->setValue(37);
    // The label follows the slider: 37 x 5 = 185.
    QCOMPARE(sampleLabel->text(), QStringLiteral("185"));
    part<QSlider>(&page, "phslider_rhythm_analysis")->setValue(5);
    QCOMPARE(part<QLabel>(&page, "plabel_rhythm_analysis")->text(), QStringLiteral("5"));
}

void TstStdEcgSetting::tabs()
{
    SettingTestEnv env;
    StdEcgSetting page;
    QStackedWidget *stack = part<QStackedWidget>(&page, "stackedWidget");
    QCOMPARE(page.getTabIndex(), 0);
    // Clicking a lead-count button switches the stack to that count's page.
    part<QToolButton>(&page, "ptbtn_lead_18")->click();
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_lead_18"));
    page.setTabIndex(4);  // the 6-lead page, whose button is hidden
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_lead_6"));
    QVERIFY(part<QToolButton>(&page, "ptbtn_lead_6")->isChecked());
    // An index of 7 is not taken; the page stays on 4.
    page.setTabIndex(7);
    QCOMPARE(page.getTabIndex(), 4);
}

VELTRIN_TEST_MAIN(TstStdEcgSetting)
#include "tst_stdecgsetting.moc"
