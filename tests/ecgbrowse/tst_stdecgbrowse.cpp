// The wave view on real records in the process-wide record facade: where it
// starts from, what getDiagnoseInfo keeps and takes, layout switches between
// the two panels, re-analysis merges and the display choices.

#include "diagnoseinfo.h"
#include "ecgsession.h"
#include "recordbuilder.h"
#include "stdbrowseinforight.h"
#include "stdbrowseinfotop.h"
#include "stdecgbrowse.h"
#include "tempappdir.h"
#include "uxcombobox.h"
#include "uxecgfile.h"
#include "widgettest.h"

#include <QtTest>
#include "veltrintest.h"
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTextEdit>

#include <memory>

namespace {

// The draw settings loadRecord writes into the record's display info; defaults are 25 mm/s, 10
// mm/mV and the automatic-gain flag off.
struct DisplayState
{
    float speed = 25.f;
    float gain = 10.f;
    int autoGain = 0;
};

// Writes a record of the real excerpt and loads it into the process-wide
// facade, with the display record's speed, gains and automatic-gain flag.
bool loadRecord(const TempAppDir &dir, const TestRecordOptions &options, const DisplayState &display = {})
{
    // The counter gives every call a new file, r1.zelecg, r2.zelecg and so on, so one test run
    // never overwrites an earlier record.
    static int serial = 0;
    const QString path = dir.filePath(QStringLiteral("r%1.zelecg").arg(++serial));
    if (!RecordBuilder::build(path, options))
        return false;
    UxEcgFile *file = UxEcgFile::instance();
    // open() reports success as 1; any other result fails the load.
    if (file->open(QFile::encodeName(path).constData()) != 1)
        return false;
    // The same gain is written as both limb and chest gain.
    if (!file->updateDrawInfo(display.speed, display.gain, display.gain, display.autoGain, nullptr, nullptr))
        return false;
    file->readAll();
    return true;
}

// Options for a record of the given lead count and stored layout name, with everything else left
// at TestRecordOptions' defaults.
TestRecordOptions record(int leads, const QByteArray &layout)
{
    TestRecordOptions options;
    options.leads = leads;
    options.layout = layout;
    return options;
}

// Stops the whole run with qFatal when the text does not parse, so no test goes on with a
// default-built info.
diagnoseInfo_t parse(const QString &text)
{
    diagnoseInfo_t info;
    if (!DiagnoseInfo::getDiagnoseInfoJson(info, text))
        qFatal("not a diagnoseInfo text");
    return info;
}

// Finds the first child panel of that type, then the named line edit inside it; both panels carry
// edits of the same names.
template <typename Panel>
QLineEdit *edit(StdEcgBrowse &view, const char *name)
{
    return part<QLineEdit>(view.findChild<Panel *>(), name);
}

// The scene rect of the wave view's graphics view, found by its object name.
QRectF sceneRect(StdEcgBrowse &view)
{
    return part<QGraphicsView>(&view, "graphicsView")->scene()->sceneRect();
}

} // namespace

class TstStdEcgBrowse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawIndexFromTheRecord_data();
    void drawIndexFromTheRecord();
    void startsFromTheRecordFile();
    void unmeasuredValuesShowEmpty_data();
    void unmeasuredValuesShowEmpty();
    void diagnoseInfoTextIsWrittenIntoTheRecord();
    void malformedTextLeavesTheViewEmpty();
    void getDiagnoseInfoKeepsAndTakes();
    void onlySigningStampsTheReviewer();
    void layoutSwitchMovesTheEdits();
    void panelFramesTheScene();
    void reanalysisIsMergedIntoThePanels();
    void reanalysisMarksTheReportOnlyWhenItChanges_data();
    void reanalysisMarksTheReportOnlyWhenItChanges();
    void gainChoices();
    void zoomDisablesThePanels();

private:
    std::unique_ptr<TempAppDir> m_dir;
};

// One login for all tests; the user info maps doc1 to the name and signature path that signing
// stamps into the report.
void TstStdEcgBrowse::initTestCase()
{
    m_dir = std::make_unique<TempAppDir>();
    EcgSession *session = EcgSession::instance();
    session->setLoginUser(QStringLiteral("doc1"));
    session->setUserInfo(QStringLiteral(R"({"UserInfo": [{"user": "doc1", "name": "Dr One", "sign": "sign/doc1.png"}]})"));
}

// Speed indexes: 0 is 5, 3 is 12.5, 4 is 25 and 5 is 50 mm/s; gain indexes: 1 is 2.5, 2 is 5, 3 is
// 10, 4 is 20 and 5 is 40 mm/mV; layout indexes count within each lead count's own list, for 12
// leads 0 is 3x4, 3 is 6x2, 4 is 6x2+1 and 5 is 12x1.
void TstStdEcgBrowse::drawIndexFromTheRecord_data()
{
    QTest::addColumn<int>("leads");
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<float>("speed");
    QTest::addColumn<float>("gain");
    QTest::addColumn<int>("fileAutoGain");
    QTest::addColumn<int>("speedIndex");
    QTest::addColumn<int>("gainIndex");
    QTest::addColumn<int>("layoutIndex");
    QTest::addColumn<QString>("layoutName");
    QTest::newRow("12 leads 3x4") << 12 << QByteArray("3x4") << 25.f << 10.f << 0 << 4 << 3 << 0 << "3x4";
    QTest::newRow("12 leads 6x2+1") << 12 << QByteArray("6x2+1") << 50.f << 20.f << 0 << 5 << 4 << 4 << "6x2+1";
    QTest::newRow("12x1") << 12 << QByteArray("12x1") << 12.5f << 2.5f << 0 << 3 << 1 << 5 << "12x1";
    // Values off the tables fall back to 25 mm/s and 10 mm/mV.
    QTest::newRow("off-table values") << 12 << QByteArray("3x4") << 8.f << 7.f << 0 << 4 << 3 << 0 << "3x4";
    // Opened without a text the view shows the limb gain as a fixed gain.
    QTest::newRow("file auto gain") << 12 << QByteArray("3x4") << 25.f << 5.f << 1 << 4 << 2 << 0 << "3x4";
    // A name missing from the 12-lead list falls back to 6x2, index 3, and the text reports that
    // name.
    QTest::newRow("12 leads, unknown layout") << 12 << QByteArray("4x4") << 25.f << 10.f << 0 << 4 << 3 << 3
                                              << "6x2";
    QTest::newRow("6 leads") << 6 << QByteArray("6x1") << 25.f << 10.f << 0 << 4 << 3 << 0 << "6x1";
    // For 6 leads an unknown name falls back to index 0, 6x1.
    QTest::newRow("6 leads, unknown layout") << 6 << QByteArray("4x4") << 25.f << 10.f << 0 << 4 << 3 << 0
                                             << "6x1";
    // A layout of another lead count is no index of this one's list.
    QTest::newRow("6 leads, 12-lead layout") << 6 << QByteArray("3x4") << 25.f << 10.f << 0 << 4 << 3 << 0
                                             << "6x1";
    QTest::newRow("15 leads") << 15 << QByteArray("5x3+1") << 25.f << 10.f << 0 << 4 << 3 << 1 << "5x3+1";
    QTest::newRow("18 leads") << 18 << QByteArray("9x2") << 5.f << 40.f << 0 << 0 << 5 << 2 << "9x2";
    // For 18 leads a foreign layout falls back to index 0, 6x3.
    QTest::newRow("18 leads, 12-lead layout") << 18 << QByteArray("6x2") << 25.f << 10.f << 0 << 4 << 3 << 0
                                              << "6x3";
}

void TstStdEcgBrowse::drawIndexFromTheRecord()
{
    QFETCH(int, leads);
    QFETCH(QByteArray, layout);
    QFETCH(float, speed);
    QFETCH(float, gain);
    QFETCH(int, fileAutoGain);
    QFETCH(int, speedIndex);
    QFETCH(int, gainIndex);
    QFETCH(int, layoutIndex);
    QFETCH(QString, layoutName);
    QVERIFY(loadRecord(*m_dir, record(leads, layout), {speed, gain, fileAutoGain}));
    StdEcgBrowse view;
    // An empty text makes the view start from the record already loaded in the facade.
    QVERIFY(view.exec(QString(), 0));
    int lc = 0, si = 0, gi = 0, li = 0;
    view.getDrawIndex(lc, si, gi, li);
    QCOMPARE(lc, leads);
    QCOMPARE(si, speedIndex);
    QCOMPARE(gi, gainIndex);
    QCOMPARE(li, layoutIndex);
    const diagnoseInfo_t info = parse(view.getDiagnoseInfo());
    QCOMPARE(info.Layout, layoutName);
    QCOMPARE(info.Lead, leads);
    // Opened without a text the view shows the limb gain as a fixed gain for
    // every lead, whatever the record's chest gain and flag.
    QCOMPARE(info.AutoGainFlag, 0);
    // In the off-table row this is 7, the record's gain, even though the gain box fell back to
    // index 3.
    QCOMPARE(info.LimbGain, double(gain));
    QCOMPARE(info.ChestGain, double(gain));
}

void TstStdEcgBrowse::startsFromTheRecordFile()
{
    QVERIFY(loadRecord(*m_dir, record(12, "3x4")));
    StdEcgBrowse view;
    // With 1 as exec's second argument, the top panel reports case dictionary language 1 below.
    QVERIFY(view.exec(QString(), 1));
    QCOMPARE(edit<StdBrowseInfoTop>(view, "pledit_pid")->text(), QStringLiteral("PTB-S0010"));
    QCOMPARE(edit<StdBrowseInfoRight>(view, "pledit_name")->text(), QStringLiteral("Patient 001"));
    QCOMPARE(edit<StdBrowseInfoTop>(view, "pledit_rv5_sv1")->text(), QStringLiteral("2.000"));
    // The record's 3x4 layout shows the top panel and hides the right one.
    QVERIFY(!view.findChild<StdBrowseInfoTop *>()->isHidden());
    QVERIFY(view.findChild<StdBrowseInfoRight *>()->isHidden());
    QCOMPARE(view.findChild<StdBrowseInfoTop *>()->caseDictLanguage(), 1);

    const diagnoseInfo_t &info = view.diagnoseInfo();
    QCOMPARE(info.Gender, 'F');
    QCOMPARE(info.Age, 81);
    QCOMPARE(info.HR, 75);
    QCOMPARE(info.MinnesotaCode, QStringLiteral("1-2-1"));
    QCOMPARE(info.DiagnosticResult, QStringLiteral("窦性心律"));
    QVERIFY(info.DiagnosticDoctor.isEmpty());
    QVERIFY(info.Sign.isEmpty());
    // With no diagnosis yet, the time is the record's creation time and no doctor or signature is
    // filled in.
    QCOMPARE(info.DiagnosticTime, QString::fromUtf8(UxEcgFile::instance()->createTime()));
    QVERIFY(!info.DiagnosticTime.isEmpty());
    QCOMPARE(info.TemplateSpeed, 100.0);
    QCOMPARE(info.TemplateGain, 40.0);
}

void TstStdEcgBrowse::unmeasuredValuesShowEmpty_data()
{
    QTest::addColumn<int>("leads");
    QTest::addColumn<QVector<int>>("values"); // HR, PR, QRS, QT, QTc, P, QRS and T axes
    // HR, PR, QRS, QT, QTc, the three axes, RV5, SV1, RV5+SV1 as shown
    QTest::addColumn<QStringList>("shown");

    // RV5 1.25 and SV1 0.75 stored throughout.
    QTest::newRow("flat, no beats") << 12 << QVector<int>{0, 0, 0, 0, 0, 0, 0, 0} << QStringList(QVector<QString>(11).toList());
    // The row above shows all eleven fields empty: with no beats even the stored RV5 and SV1 go
    // blank. Here a zero P axis beside a zero PR shows empty while the other axes and the voltages
    // show.
    QTest::newRow("no P wave") << 12 << QVector<int>{75, 0, 96, 380, 410, 0, 30, 40}
                               << QStringList{"75", "", "96", "380", "410", "", "30", "40", "1.250", "0.750",
                                              "2.000"};
    // A 6-lead record has no V1 or V5, so RV5, SV1 and their sum show empty.
    QTest::newRow("6 leads: no V1, no V5") << 6 << QVector<int>{75, 160, 96, 380, 410, 50, 30, 40}
                                           << QStringList{"75", "160", "96", "380", "410", "50", "30", "40", "",
                                                          "", ""};
    // Axes of 0 beside measured intervals still show as 0, so zero alone does not make an axis
    // blank.
    QTest::newRow("measured axes of 0 degrees") << 12 << QVector<int>{75, 160, 96, 380, 410, 0, 0, 0}
                                                << QStringList{"75", "160", "96", "380", "410", "0", "0", "0",
                                                               "1.250", "0.750", "2.000"};
}

// A value the analysis did not measure shows empty in both panels, as the
// exports and the printed page leave it out; unedited, the report keeps the
// record's values and is not taken for changed.
void TstStdEcgBrowse::unmeasuredValuesShowEmpty()
{
    QFETCH(int, leads);
    QFETCH(QVector<int>, values);
    QFETCH(QStringList, shown);
    // The 6-lead record uses 6x1 and the 12-lead one 12x1, so the right panel is the one shown.
    TestRecordOptions options = record(leads, leads == 6 ? "6x1" : "12x1");
    options.setIntervalsAndAxes(values);
    QVERIFY(loadRecord(*m_dir, options));
    StdEcgBrowse view;
    QVERIFY(view.exec(QString(), 1));
    const char *const fields[] = {"pledit_hr", "pledit_pr", "pledit_qrs", "pledit_qt", "pledit_qtc",
                                  "pledit_p_axis", "pledit_qrs_axis", "pledit_t_axis", "pledit_rv5",
                                  "pledit_sv1", "pledit_rv5_sv1"};
    QStringList top;
    QStringList right;
    for (const char *field : fields) {
        top << edit<StdBrowseInfoTop>(view, field)->text();
        right << edit<StdBrowseInfoRight>(view, field)->text();
    }
    QCOMPARE(top, shown);
    QCOMPARE(right, shown);

    // Blank display is not an edit: the view stays unmodified and the text still returns the
    // stored zeros, RV5 and SV1.
    QVERIFY(!view.isModified());
    const diagnoseInfo_t read = parse(view.getDiagnoseInfo());
    QCOMPARE((QVector<int>{read.HR, read.PR, read.QRS, read.QT, read.QTc, read.PAxis, read.QRSAxis, read.TAxis}),
             values);
    QCOMPARE(read.RV5, 1.25);
    QCOMPARE(read.SV1, 0.75);

    // The 12-lead record opens in "12x1" (the right panel); a layout switch
    // moves the panel's edits there and back, and each panel shows them by
    // the same rule.
    if (leads == 12) {
        view.updateLayout(3);
        view.updateLayout(StdEcgBrowse::Layout12x1Index);
        QStringList moved;
        for (const char *field : fields)
            moved << edit<StdBrowseInfoRight>(view, field)->text();
        QCOMPARE(moved, shown);
        QVERIFY(!view.isModified());
    }
}

void TstStdEcgBrowse::diagnoseInfoTextIsWrittenIntoTheRecord()
{
    QVERIFY(loadRecord(*m_dir, record(12, "3x4")));
    diagnoseInfo_t text;
    {
        StdEcgBrowse first;
        QVERIFY(first.exec(QString(), 0));
        text = parse(first.getDiagnoseInfo());
    }
    text.Name = QStringLiteral("王芳");
    text.HR = 66;
    text.Speed = 50;
    text.LimbGain = 20;
    text.ChestGain = 5;
    text.AutoGainFlag = 0;
    text.Layout = QStringLiteral("12x1");
    text.TemplatePos = QStringLiteral("100,200,300,400");
    StdEcgBrowse view;
    // exec with a text writes it into the record in memory before showing it.
    QVERIFY(view.exec(DiagnoseInfo::diagnoseInfoToJson(text), 0));

    // The loaded record holds the text now (memory only).
    const UxEcgFile *file = UxEcgFile::instance();
    QCOMPARE(QString::fromUtf8(file->patientInfo().name), QStringLiteral("王芳"));
    QCOMPARE(file->measureInfo().hr, 66);
    QCOMPARE(file->drawInfo().layout, QByteArray("12x1"));
    QCOMPARE(file->drawInfo().templatePos, QByteArray("100,200,300,400"));
    // The view takes speed, both gains and the layout from it.
    int lc = 0, si = 0, gi = 0, li = 0;
    view.getDrawIndex(lc, si, gi, li);
    // Speed 50 gives index 5, limb gain 20 index 4 and 12x1 index 5; the 12x1 layout hides the top
    // panel.
    QCOMPARE(si, 5);
    QCOMPARE(gi, 4);
    QCOMPARE(li, 5);
    QVERIFY(view.findChild<StdBrowseInfoTop *>()->isHidden());
    QCOMPARE(edit<StdBrowseInfoRight>(view, "pledit_name")->text(), QStringLiteral("王芳"));
    const diagnoseInfo_t back = parse(view.getDiagnoseInfo());
    // The screen shows every lead at the limb gain, and the text says so.
    QCOMPARE(back.LimbGain, 20.0);
    QCOMPARE(back.ChestGain, 20.0);
    QCOMPARE(back.Layout, QStringLiteral("12x1"));
}

void TstStdEcgBrowse::malformedTextLeavesTheViewEmpty()
{
    QVERIFY(loadRecord(*m_dir, record(12, "3x4")));
    StdEcgBrowse view;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("诊断数据格式异常")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("更新诊断异常")));
    // A truncated text makes exec fail with the two expected debug messages; the panels stay
    // empty, the start is 0 ms and the record keeps its stored name.
    QVERIFY(!view.exec(QStringLiteral("{\"PatientInfo\": "), 0));
    QVERIFY(edit<StdBrowseInfoTop>(view, "pledit_pid")->text().isEmpty());
    QCOMPARE(view.getStartMs(), 0);
    QCOMPARE(UxEcgFile::instance()->patientInfo().name, QByteArray("Patient 001"));
}

void TstStdEcgBrowse::getDiagnoseInfoKeepsAndTakes()
{
    QVERIFY(loadRecord(*m_dir, record(12, "3x4")));
    StdEcgBrowse view;
    diagnoseInfo_t start;
    {
        StdEcgBrowse first;
        QVERIFY(first.exec(QString(), 0));
        start = parse(first.getDiagnoseInfo());
    }
    // Fields no panel shows; getDiagnoseInfo must hand them back unchanged.
    start.P = 110;
    start.RR = 790;
    start.Race = 'H';
    start.Weight = 62;
    start.TemplateIndex = QStringLiteral("1,6");
    start.TemplatePos = QStringLiteral("1,2,3,4");
    QVERIFY(view.exec(DiagnoseInfo::diagnoseInfoToJson(start), 0));

    // The panel shows other values for what it does not own...
    edit<StdBrowseInfoTop>(view, "pledit_pid")->setText(QStringLiteral("changed"));
    // ...and the user edits what it does.
    edit<StdBrowseInfoTop>(view, "pledit_name")->setText(QStringLiteral("赵六"));
    edit<StdBrowseInfoTop>(view, "pledit_hr")->setText(QStringLiteral("90"));
    edit<StdBrowseInfoTop>(view, "pledit_sv1")->setText(QStringLiteral("0.4"));
    part<QTextEdit>(view.findChild<StdBrowseInfoTop *>(), "ptedit_diagnosis")
        ->setPlainText(QStringLiteral("窦性心律\n左心室高电压"));

    const diagnoseInfo_t got = parse(view.getDiagnoseInfo());
    // Pid stays at the start value because the pid edit's text is not taken; only name, HR, SV1
    // and the diagnosis come from the panel.
    diagnoseInfo_t expected = start;
    expected.Name = QStringLiteral("赵六");
    expected.HR = 90;
    expected.SV1 = 0.4;
    expected.DiagnosticResult = QStringLiteral("窦性心律\n左心室高电压");
    // On a mismatch the message prints the text actually read.
    QVERIFY2(got == expected, qPrintable(DiagnoseInfo::diagnoseInfoToJson(got)));
}

void TstStdEcgBrowse::onlySigningStampsTheReviewer()
{
    QVERIFY(loadRecord(*m_dir, record(12, "3x4")));
    StdEcgBrowse view;
    QVERIFY(view.exec(QString(), 0));
    // Reading for a print or a re-analysis does not sign an undiagnosed report.
    diagnoseInfo_t read = parse(view.getDiagnoseInfo());
    QVERIFY(read.DiagnosticDoctor.isEmpty());
    QVERIFY(read.Sign.isEmpty());
    QCOMPARE(read.DiagnosticTime, QString::fromUtf8(UxEcgFile::instance()->createTime()));

    // A report reviewed by someone else keeps its reviewer when this user
    // prints it or switches the layout.
    read.DiagnosticDoctor = QStringLiteral("Dr Two");
    read.Sign = QStringLiteral("sign/doc2.png");
    read.DiagnosticTime = QStringLiteral("2026-12-01 10:00:00");
    // Loads a text that names another reviewer, signature and time.
    QVERIFY(view.updateDiagnoseInfo(DiagnoseInfo::diagnoseInfoToJson(read)));
    // A switch to 12x1 and back to a top-panel layout moves the edits between panels but leaves
    // the reviewer fields as loaded.
    view.updateLayout(5);
    view.updateLayout(3);
    read = parse(view.getDiagnoseInfo());
    QCOMPARE(read.DiagnosticDoctor, QStringLiteral("Dr Two"));
    QCOMPARE(read.Sign, QStringLiteral("sign/doc2.png"));
    QCOMPARE(read.DiagnosticTime, QStringLiteral("2026-12-01 10:00:00"));

    // Diagnosing or reviewing signs as the logged-in user, now, and the
    // panel shows it.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const diagnoseInfo_t signed_ = parse(view.signDiagnoseInfo());
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    QCOMPARE(signed_.DiagnosticDoctor, QStringLiteral("Dr One"));
    QCOMPARE(signed_.Sign, QStringLiteral("sign/doc1.png"));
    const QDateTime stamped = QDateTime::fromString(signed_.DiagnosticTime, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QVERIFY(stamped >= before.addMSecs(-before.time().msec()) && stamped <= after);
    // The top panel's time label shows the same stamp as the text.
    QCOMPARE(part<QLabel>(view.findChild<StdBrowseInfoTop *>(), "plabel_diagnosis_time")->text(),
             signed_.DiagnosticTime);
    // Reads after signing keep the signer.
    QCOMPARE(parse(view.getDiagnoseInfo()).DiagnosticDoctor, QStringLiteral("Dr One"));
}

void TstStdEcgBrowse::layoutSwitchMovesTheEdits()
{
    QVERIFY(loadRecord(*m_dir, record(12, "3x4")));
    StdEcgBrowse view;
    QVERIFY(view.exec(QString(), 0));
    auto *top = view.findChild<StdBrowseInfoTop *>();
    auto *right = view.findChild<StdBrowseInfoRight *>();

    edit<StdBrowseInfoTop>(view, "pledit_name")->setText(QStringLiteral("钱七"));
    edit<StdBrowseInfoTop>(view, "pledit_qt")->setText(QStringLiteral("400"));
    // Index 5 is 12x1: the top panel is hidden and its edits are copied into the right panel.
    view.updateLayout(5);
    QVERIFY(top->isHidden());
    QVERIFY(!right->isHidden());
    QCOMPARE(edit<StdBrowseInfoRight>(view, "pledit_name")->text(), QStringLiteral("钱七"));
    QCOMPARE(edit<StdBrowseInfoRight>(view, "pledit_qt")->text(), QStringLiteral("400"));
    QCOMPARE(parse(view.getDiagnoseInfo()).Layout, QStringLiteral("12x1"));

    // Choosing "12x1" again moves nothing: the hidden top panel is stale.
    edit<StdBrowseInfoRight>(view, "pledit_hr")->setText(QStringLiteral("61"));
    view.updateLayout(5);
    QCOMPARE(edit<StdBrowseInfoRight>(view, "pledit_hr")->text(), QStringLiteral("61"));

    // Back to a top-panel layout, the right panel's edits, the new HR included, are copied into
    // the top panel.
    view.updateLayout(3);
    QVERIFY(!top->isHidden());
    QVERIFY(right->isHidden());
    QCOMPARE(edit<StdBrowseInfoTop>(view, "pledit_hr")->text(), QStringLiteral("61"));
    QCOMPARE(parse(view.getDiagnoseInfo()).HR, 61);

    // Between two layouts with the top panel nothing moves.
    edit<StdBrowseInfoRight>(view, "pledit_name")->setText(QStringLiteral("hidden edit"));
    // So the edit made in the hidden right panel is dropped, and the name and layout come from the
    // top panel.
    view.updateLayout(0);
    QCOMPARE(edit<StdBrowseInfoTop>(view, "pledit_name")->text(), QStringLiteral("钱七"));
    const diagnoseInfo_t info = parse(view.getDiagnoseInfo());
    QCOMPARE(info.Name, QStringLiteral("钱七"));
    QCOMPARE(info.Layout, QStringLiteral("3x4"));
}

void TstStdEcgBrowse::panelFramesTheScene()
{
    QVERIFY(loadRecord(*m_dir, record(12, "3x4")));
    StdEcgBrowse view;
    QVERIFY(view.exec(QString(), 0));
    // The view is shown and its events processed so that panel and scene sizes are settled before
    // they are compared.
    view.resize(1200, 800);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    QWidget *body = part<QWidget>(&view, "widget_body");
    auto *top = view.findChild<StdBrowseInfoTop *>();
    auto *right = view.findChild<StdBrowseInfoRight *>();
    // With the top panel, the scene takes the body's full width and its height minus the panel's
    // height.
    QCOMPARE(sceneRect(view), QRectF(0, 0, body->width(), body->height() - top->height()));
    QVERIFY(top->height() > 0);

    view.updateLayout(5);
    QCoreApplication::processEvents();
    // The right panel is at most 280 pixels wide, and the scene takes the body's width minus it
    // and the full height.
    QVERIFY(right->width() > 0 && right->width() <= 280);
    QCOMPARE(sceneRect(view), QRectF(0, 0, body->width() - right->width(), body->height()));

    QSize size;
    QRect rect;
    // The wave geometry is the view's own size plus the graphics view's rect in the view's
    // coordinates, which differs from its position within the body because of the body's margins.
    view.getWaveGeometry(size, rect);
    QCOMPARE(size, view.size());
    auto *graphicsView = part<QGraphicsView>(&view, "graphicsView");
    QCOMPARE(rect, QRect(graphicsView->mapTo(&view, QPoint(0, 0)), graphicsView->size()));
    QVERIFY(rect.topLeft() != graphicsView->pos());   // inside the body's margins
}

void TstStdEcgBrowse::reanalysisIsMergedIntoThePanels()
{
    QVERIFY(loadRecord(*m_dir, record(12, "3x4")));
    StdEcgBrowse view;
    QVERIFY(view.exec(QString(), 0));
    edit<StdBrowseInfoTop>(view, "pledit_name")->setText(QStringLiteral("孙八"));
    const QString shown = view.getDiagnoseInfo();
    // PR arrives as the string "150" and is still shown as 150.
    const QString reanalysis = QStringLiteral(R"({"ReanalysisInfo": {"HR": 80, "PR": "150", "P": 98, "RR": 750,
        "MinnesotaCode": "4-1", "DiagnosticResult": "窦性心律\nST段压低", "DiagnosticTime": "2026-12-14 09:00:00"}})");

    // The two-argument form merges the re-analysis results into the text currently shown.
    QVERIFY(view.updateDiagnoseInfo(reanalysis, shown));
    for (StdBrowseInfo *panel : view.findChildren<StdBrowseInfo *>()) {
        QCOMPARE(part<QLineEdit>(panel, "pledit_hr")->text(), QStringLiteral("80"));
        QCOMPARE(part<QLineEdit>(panel, "pledit_pr")->text(), QStringLiteral("150"));
        // Results the re-analysis does not give are cleared: no measurement,
        // shown empty.
        QCOMPARE(part<QLineEdit>(panel, "pledit_qrs")->text(), QString());
        QCOMPARE(part<QLineEdit>(panel, "pledit_name")->text(), QStringLiteral("孙八"));
        QCOMPARE(part<QTextEdit>(panel, "ptedit_diagnosis")->toPlainText(), QStringLiteral("窦性心律\nST段压低"));
    }
    // The record file is not touched; the next text carries the whole result.
    QCOMPARE(UxEcgFile::instance()->measureInfo().hr, 75);
    const diagnoseInfo_t merged = parse(view.getDiagnoseInfo());
    QCOMPARE(merged.HR, 80);
    // QRS, absent from the re-analysis, becomes 0; P and RR, which no panel shows, are taken from
    // it as well.
    QCOMPARE(merged.QRS, 0);
    QCOMPARE(merged.P, 98);
    QCOMPARE(merged.RR, 750);
    QCOMPARE(merged.MinnesotaCode, QStringLiteral("4-1"));
    QCOMPARE(merged.Name, QStringLiteral("孙八"));
    // Fields the re-analysis does not carry, such as name and pid, keep the shown text's values.
    QCOMPARE(merged.Pid, QStringLiteral("PTB-S0010"));

    // Texts that do not parse change nothing.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("重分析报告诊断数据格式异常")));
    // A broken re-analysis text and a broken shown text each fail with their own debug message,
    // and the merged values stay in the panel and the next text.
    QVERIFY(!view.updateDiagnoseInfo(QStringLiteral("{broken"), shown));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("诊断数据格式异常")));
    QVERIFY(!view.updateDiagnoseInfo(reanalysis, QStringLiteral("[")));
    QCOMPARE(edit<StdBrowseInfoTop>(view, "pledit_hr")->text(), QStringLiteral("80"));
    QCOMPARE(parse(view.getDiagnoseInfo()).MinnesotaCode, QStringLiteral("4-1"));
}

void TstStdEcgBrowse::reanalysisMarksTheReportOnlyWhenItChanges_data()
{
    // One member of the record's results (RecordBuilder's) replaced in the
    // re-analysis text; no key: the very results the record holds.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("modified");
    QTest::newRow("same results, a later analysis time") << QString() << QString() << false;
    // 1.2500 equals the stored RV5 of 1.250 at three decimals, so it counts as no change.
    QTest::newRow("RV5 as the record holds it, to 3 decimals") << "RV5" << "1.2500" << false;
    QTest::newRow("other heart rate") << "HR" << "76" << true;
    QTest::newRow("other T axis") << "TAxis" << "41" << true;
    QTest::newRow("other SV1") << "SV1" << "0.751" << true;
    QTest::newRow("other Minnesota code") << "MinnesotaCode" << "1-2-2" << true;
    QTest::newRow("other statement") << "DiagnosticResult" << "窦性心动过缓" << true;
}

// Leaving the page asks about unsaved changes: a re-analysis that finds what
// the report says is none (its analysis time included, which stays), one
// that finds anything else is.
void TstStdEcgBrowse::reanalysisMarksTheReportOnlyWhenItChanges()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, modified);
    QVERIFY(loadRecord(*m_dir, record(12, "3x4")));
    StdEcgBrowse view;
    QVERIFY(view.exec(QString(), 0));
    QVERIFY(!view.isModified());
    const QString shown = view.getDiagnoseInfo();
    const diagnoseInfo_t before = parse(shown);
    QVERIFY(!before.DiagnosticTime.isEmpty());

    // The record's own results as the builder writes them, with a later analysis time; a row's key
    // replaces one of them.
    QJsonObject results{ { "HR", 75 }, { "P", 0 }, { "RR", 0 }, { "PR", 160 }, { "QRS", 96 }, { "QT", 380 },
                         { "QTc", 410 }, { "PAxis", 50 }, { "QRSAxis", 30 }, { "TAxis", 40 }, { "RV5", "1.250" },
                         { "SV1", "0.750" }, { "MinnesotaCode", "1-2-1" }, { "DiagnosticResult", "窦性心律" },
                         { "DiagnosticTime", "2030-01-01 09:00:00" } };
    if (!key.isEmpty())
        results.insert(key, value);
    const QString reanalysis =
        QString::fromUtf8(QJsonDocument(QJsonObject{ { "ReanalysisInfo", results } }).toJson());
    QVERIFY(view.updateDiagnoseInfo(reanalysis, shown));
    // Modified only when a value other than the time differs; otherwise the report keeps its
    // earlier time and the later one is dropped.
    QCOMPARE(view.isModified(), modified);
    const diagnoseInfo_t after = parse(view.getDiagnoseInfo());
    QCOMPARE(after.DiagnosticTime, modified ? QStringLiteral("2030-01-01 09:00:00") : before.DiagnosticTime);
}

void TstStdEcgBrowse::gainChoices()
{
    QVERIFY(loadRecord(*m_dir, record(12, "3x4")));
    StdEcgBrowse view;
    QVERIFY(view.exec(QString(), 0));
    int lc = 0, si = 0, gi = 0, li = 0;

    // At the automatic gain index the wave view picks both gains itself; they come back positive
    // and the text sets the flag.
    view.setGain(StdEcgBrowse::AutoGainIndex);
    view.getDrawIndex(lc, si, gi, li);
    QCOMPARE(gi, int(StdEcgBrowse::AutoGainIndex));
    float limb = 0, chest = 0;
    view.getGain(&limb, &chest);
    QVERIFY(limb > 0 && chest > 0);
    diagnoseInfo_t info = parse(view.getDiagnoseInfo());
    QCOMPARE(info.AutoGainFlag, 1);
    // The text holds the limb gain rounded to two decimals, so a gain of 7.3456 would read back as
    // 7.35.
    QCOMPARE(info.LimbGain, double(QString::number(limb, 'f', 2).toDouble()));

    // Gain index 1 and speed index 5 give 2.5 mm/mV for limb and chest leads alike and 50 mm/s,
    // with the flag cleared.
    view.setGain(1);
    view.setSpeed(5);
    view.getDrawIndex(lc, si, gi, li);
    QCOMPARE(gi, 1);
    QCOMPARE(si, 5);
    info = parse(view.getDiagnoseInfo());
    QCOMPARE(info.AutoGainFlag, 0);
    QCOMPARE(info.LimbGain, 2.5);
    QCOMPARE(info.ChestGain, 2.5);
    QCOMPARE(info.Speed, 50.0);
}

void TstStdEcgBrowse::zoomDisablesThePanels()
{
    QVERIFY(loadRecord(*m_dir, record(12, "3x4")));
    StdEcgBrowse view;
    QVERIFY(view.exec(QString(), 0));
    // The spy records every sigEcgWaveZoom the view sends, with the scale and the zoom-on flag as
    // its arguments.
    QSignalSpy spy(&view, &StdEcgBrowse::sigEcgWaveZoom);
    // 17.716535 is five times 3.543307; zooming in disables both info panels, and zooming back out
    // enables them again.
    view.ecgWaveZoom(17.716535, true);
    QVERIFY(!view.findChild<StdBrowseInfoTop *>()->isEnabled());
    QVERIFY(!view.findChild<StdBrowseInfoRight *>()->isEnabled());
    view.ecgWaveZoom(3.543307, false);
    QVERIFY(view.findChild<StdBrowseInfoTop *>()->isEnabled());
    // Each of the two zoom calls sends exactly one signal.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toDouble(), 17.716535);
    QCOMPARE(spy.at(0).at(1).toBool(), true);
    QCOMPARE(spy.at(1).at(1).toBool(), false);
}

VELTRIN_TEST_MAIN(TstStdEcgBrowse)
#include "tst_stdecgbrowse.moc"
