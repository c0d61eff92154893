#include "ecgaveragetemplate.h"

#include "averagetemplatewidget.h"
#include "chosenrwaves.h"
#include "ecglineitem.h"
#include "ecgwaveitem.h"
#include "ecgwavescene.h"
#include "sceneevents.h"
#include "tempappdir.h"
#include "templaterecord.h"
#include "uxhintwindow.h"
#include "drawnlook.h"
#include "uxmessagebox.h"
#include "waveformwidget.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QtTest>
#include "veltrintest.h"

#include <cmath>

namespace {

// True when the button is drawn with that face and words in that colour;
// says what it saw when not.
bool drawnLike(QWidget *button, const QColor &face, const QColor &words)
{
    const QImage drawn = drawnAs(button);
    const QColor seenFace = mostCommonColour(drawn);
    const QColor seenWords = drawnOver(drawn, seenFace);
    if (seenFace == face && seenWords == words)
        return true;
    qWarning("drawn with face %s and words %s", qPrintable(seenFace.name()), qPrintable(seenWords.name()));
    return false;
}

// R waves every 800 samples from 400 on: twelve beats in 10 s.
const int kRr = 800;
int beatR(int k) { return 400 + kRr * k; }

// One synthetic beat around its R wave (offset d samples, microvolts):
// P 140..220, Q dip before R, R, S, T 390..700.
qint16 syntheticBeat(int d)
{
    auto tri = [d](int centre, int half, int height) {
        const int off = std::abs(d - centre);
        return off >= half ? 0 : height * (half - off) / half;
    };
    return qint16(tri(-180, 40, 150) + tri(-22, 10, -120) + tri(0, 18, 1400) + tri(26, 12, -350) + tri(240, 90, 320));
}

qint16 syntheticLead(int, int sample)
{
    const int k = qBound(0, (sample - 400 + kRr / 2) / kRr, 11);
    return syntheticBeat(sample - beatR(k));
}

QJsonObject jsonOf(const QString &text)
{
    QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
    o.remove(QStringLiteral("CreateTime"));
    return o;
}

} // namespace

// The average-template window on records in the process-wide facade: the
// records it refuses, the averaged beats, the markers derived or restored,
// the lead selection and what it hands back.
class TstEcgAverageTemplate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void refusesOtherLeadSystems_data();
    void refusesOtherLeadSystems();
    void failuresAreShown_data();
    void failuresAreShown();
    void averagedBeatsAndNegation();
    void markers_data();
    void markers();
    void selectionModes();
    void restoreIgnoresUnavailableLeads();
    void diagnoseInfoChangesOnlyTemplateKeys();
    void speedGainIndexes_data();
    void speedGainIndexes();
    void markersStandOverTheirFeatures();
    void unmeasuredValuesShowEmpty_data();
    void unmeasuredValuesShowEmpty();

private:
    EcgAverageTemplate *open(const QString &diagnoseInfo = QString(), const TestRecordOptions &options = {},
                             const std::function<qint16(int, int)> &value = nullptr);
    void restoreSelection() { QMetaObject::invokeMethod(m_window, "updateAverageTemplateIndex"); }
    QList<int> checkedPositions() const;
    QList<int> visibleLeads() const;

    TempAppDir *m_dir = nullptr;
    QPointer<EcgAverageTemplate> m_window;
};

void TstEcgAverageTemplate::init()
{
    m_dir = new TempAppDir;
    UxHintWindow::instance()->setTestMode(true);
    UxHintWindow::instance()->clearTestRecords();
}

void TstEcgAverageTemplate::cleanup()
{
    delete m_window;
    UxEcgFile::instance()->close();
    delete m_dir;
}

EcgAverageTemplate *TstEcgAverageTemplate::open(const QString &diagnoseInfo, const TestRecordOptions &options,
                                                const std::function<qint16(int, int)> &value)
{
    if (!loadTemplateRecord(m_dir->filePath(QStringLiteral("t.zelecg")), options, value))
        return nullptr;
    m_window = new EcgAverageTemplate;
    if (!m_window->exec(diagnoseInfo))
        return nullptr;
    m_window->resize(1024, 760);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window))
        return nullptr;
    return m_window;
}

QList<int> TstEcgAverageTemplate::checkedPositions() const
{
    QList<int> list;
    for (int p = 0; p < EcgAverageTemplate::LeadCount; ++p) {
        if (m_window->templateButton(p)->isChecked())
            list << p;
    }
    return list;
}

QList<int> TstEcgAverageTemplate::visibleLeads() const
{
    QList<int> list;
    for (UxQgi::EcgWaveItem *item : m_window->templateView()->scene()->waveItems()) {
        if (item->isVisible())
            list << item->leadNumber();
    }
    std::sort(list.begin(), list.end());
    return list;
}

void TstEcgAverageTemplate::refusesOtherLeadSystems_data()
{
    QTest::addColumn<int>("leads");
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("text");

    const QString head = QStringLiteral("平均模板只支持常规12导心电图！\n");
    QTest::newRow("15 leads") << 15 << 0 << head + QStringLiteral("    导联模式：15导\n    导联体系：标准\n");
    QTest::newRow("18 leads") << 18 << 0 << head + QStringLiteral("    导联模式：18导\n    导联体系：标准\n");
    QTest::newRow("custom system") << 12 << 8 << head + QStringLiteral("    导联模式：12导\n    导联体系：自定义\n");
    QTest::newRow("Cabrera") << 12 << 7 << head + QStringLiteral("    导联模式：12导\n    导联体系：CABRERA\n");
    QTest::newRow("system 99") << 12 << 99 << head + QStringLiteral("    导联模式：12导\n    导联体系：未知\n");
}

void TstEcgAverageTemplate::refusesOtherLeadSystems()
{
    QFETCH(int, leads);
    QFETCH(int, system);
    QFETCH(QString, text);
    TestRecordOptions options;
    options.leads = leads;
    QVERIFY(loadTemplateRecord(m_dir->filePath(QStringLiteral("t.zelecg")), options));
    UxEcgFile::instance()->fileInfo().leadSystem = system;
    ChosenRWaves source;
    m_window = new EcgAverageTemplate;
    QVERIFY(!m_window->exec(QString()));
    QCOMPARE(source.calls, 0);
    const QList<UxHintRecord> &boxes = UxHintWindow::instance()->testRecords();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, text);
    QCOMPARE(boxes[0].iconType, int(UxMessageBox::Warning));
    QCOMPARE(boxes[0].buttons, int(UxMessageBox::Ok));
    QCOMPARE(boxes[0].title, QStringLiteral("Form"));
    QVERIFY(!m_window->templateView());
}

// Each failure shows its own warning; the leads read before a failing one
// stay in the maps.
void TstEcgAverageTemplate::failuresAreShown_data()
{
    QTest::addColumn<int>("failingCall");   // the detector call that fails, 0: none
    QTest::addColumn<QString>("diagnoseInfo");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("strips");

    QTest::newRow("fourth lead") << 4 << QString() << QStringLiteral("心电平均模板数据解析失败！") << 3;
    QTest::newRow("analysis of lead II") << 13 << QString() << QStringLiteral("心电平均模板数据分析失败！") << 12;
    QTest::newRow("report text not JSON") << 0 << QStringLiteral("{\"PatientInfo\": ") << QStringLiteral("更新诊断异常！")
                                          << 12;
}

void TstEcgAverageTemplate::failuresAreShown()
{
    QFETCH(int, failingCall);
    QFETCH(QString, diagnoseInfo);
    class FailingSource : public ChosenRWaves
    {
    public:
        int failAt = 0;
        bool detect(const qint16 *s, int n, QVector<int> &out, int &count, int &rr) override
        {
            ChosenRWaves::detect(s, n, out, count, rr);
            return calls != failAt;
        }
    } source;
    source.failAt = failingCall;
    source.positions = { 400, 1200, 2000, 2800, 3600, 4400, 5200 };
    QVERIFY(loadTemplateRecord(m_dir->filePath(QStringLiteral("t.zelecg"))));
    m_window = new EcgAverageTemplate;
    QVERIFY(!m_window->exec(diagnoseInfo));
    const QList<UxHintRecord> &boxes = UxHintWindow::instance()->testRecords();
    QCOMPARE(boxes.size(), 1);
    QTEST(boxes[0].text, "warning");
    QTEST(int(m_window->leadStrips().size()), "strips");
    QVERIFY(!m_window->templateView());
}

// Beat k of every lead holds (lead + 1) x 10 x k in its window of 880
// samples from 352 before R (RR 800; where two windows overlap, the earlier
// beat's value). The second beat's window starts before sample 0 and the
// first and last beats never count: the mean is that of beats 3..11,
// negated like the strips.
void TstEcgAverageTemplate::averagedBeatsAndNegation()
{
    ChosenRWaves source;
    source.positions = { 100, 300 };
    for (int k = 2; k <= 11; ++k)
        source.positions << 400 + 800 * (k - 1) + 100;    // 1300 .. 8500
    source.rr = kRr;
    auto value = [&source](int lead, int sample) -> qint16 {
        if (sample == 0 && lead == 5)
            return qint16(-32768);
        for (int k = 0; k < source.positions.size(); ++k) {
            const int first = source.positions[k] - 352;
            if (sample >= first && sample < first + 880)
                return qint16((lead + 1) * 10 * k);
        }
        return qint16(-5);
    };
    QVERIFY(open(QString(), TestRecordOptions(), value));
    QCOMPARE(source.calls, 13);
    const int n = source.positions.size();
    for (int lead = 1; lead <= 12; ++lead) {
        const QVector<qint16> &beat = m_window->averagedBeats().value(lead);
        QCOMPARE(beat.size(), 880);
        int sum = 0;
        for (int k = 2; k <= n - 2; ++k)
            sum += lead * 10 * k;
        const qint16 mean = qint16(-(sum / (n - 3)));
        QCOMPARE(beat[400], mean);
        QCOMPARE(beat.last(), mean);
        const QVector<qint16> &strip = m_window->leadStrips().value(lead);
        QCOMPARE(strip.size(), 10000);
        QCOMPARE(strip[9999], qint16(5));
        QCOMPARE(strip[source.positions[3]], qint16(-lead * 10 * 3));
    }
    // The one value without a positive counterpart.
    QCOMPARE(m_window->leadStrips().value(6)[0], qint16(32767));
}

// Without stored positions (none, or fewer than four items) the markers
// come from the analysis's QRS offset and the report's PR 160, QRS 96 and
// QT 380; four stored items are taken as they are, halves in between.
void TstEcgAverageTemplate::markers_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("derived");

    QTest::newRow("none") << QString() << true;
    QTest::newRow("three items") << QStringLiteral("900,1100,1190") << true;
    QTest::newRow("four items") << QStringLiteral("901, 1101,1191,1501") << false;
    QTest::newRow("not a number") << QStringLiteral("x,1101,1191,1501") << false;
}

void TstEcgAverageTemplate::markers()
{
    QFETCH(QString, stored);
    QFETCH(bool, derived);
    ChosenRWaves source;
    for (int k = 0; k < 12; ++k)
        source.positions << beatR(k);
    diagnoseInfo_t info;
    info.PR = 160;
    info.QRS = 96;
    info.QT = 380;
    info.TemplatePos = stored;
    info.TemplateSpeed = 200;
    info.TemplateGain = 20;
    QVERIFY(open(DiagnoseInfo::diagnoseInfoToJson(info), TestRecordOptions(), syntheticLead));
    const EcgTemplatePos *pos = m_window->templatePos();
    QVERIFY(pos);
    QCOMPARE(m_window->speed(), 200.0);
    QCOMPARE(m_window->gain(), 20.0);
    const int qrsOff = EcgAverageAlgorithm::instance()->result().qrsOff;
    if (derived) {
        QCOMPARE(pos->qrsOff, qrsOff);
        QCOMPARE(pos->qrsOn, qrsOff - 96);
        QCOMPARE(pos->pOn, qrsOff - 96 - 160);
        QCOMPARE(pos->pOff, qrsOff - 96 - 80);
        QCOMPARE(pos->tOff, qrsOff - 96 + 380);
        QCOMPARE(pos->tOn, pos->tOff - (pos->tOff - qrsOff) / 2);
        QCOMPARE(m_window->templatePosText(),
                 QStringLiteral("%1,%2,%3,%4").arg(pos->pOn).arg(pos->qrsOn).arg(pos->qrsOff).arg(pos->tOff));
    } else {
        const int pOn = stored.startsWith(QLatin1Char('x')) ? 0 : 901;
        QCOMPARE(pos->pOn, pOn);
        QCOMPARE(pos->qrsOn, 1101);
        QCOMPARE(pos->pOff, pOn + (1101 - pOn) / 2);
        QCOMPARE(pos->qrsOff, 1191);
        QCOMPARE(pos->tOn, 1191 + (1501 - 1191) / 2);
        QCOMPARE(pos->tOff, 1501);
        QCOMPARE(m_window->templatePosText(), QStringLiteral("%1,1101,1191,1501").arg(pOn));
    }
    // The markers' window is the averaged beat's: D = 352 before an R wave.
    QCOMPARE((pos->start - 400 + 352) % kRr, 0);
    QCOMPARE(pos->end - pos->start, 880);
    UxQgi::EcgLineItem *line = m_window->templateView()->scene()->lineItems().value(0);
    QVERIFY(line);
    QCOMPARE(line->positions().qrsOn, pos->qrsOn);
}

void TstEcgAverageTemplate::selectionModes()
{
    ChosenRWaves source;
    for (int k = 0; k < 12; ++k)
        source.positions << beatR(k);
    QVERIFY(open(QString(), TestRecordOptions(), syntheticLead));
    const QList<int> all = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };
    QCOMPARE(checkedPositions(), all);
    QCOMPARE(visibleLeads(), QList<int>({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }));
    QCOMPARE(m_window->shownRecordLead(), 1);
    for (int p = 12; p < 18; ++p) {
        QVERIFY(!m_window->templateButton(p)->isEnabled());
        QVERIFY(!m_window->recordButton(p)->isEnabled());
    }
    // Nothing stored: the restore clicks ALL, which does nothing in mode 0.
    restoreSelection();
    QCOMPARE(m_window->selectionMode(), 0);
    QCOMPARE(checkedPositions(), all);

    m_window->templateButton(6)->click();               // V1 alone
    QCOMPARE(m_window->selectionMode(), 1);
    QCOMPARE(checkedPositions(), QList<int>({ 6 }));
    QCOMPARE(visibleLeads(), QList<int>({ 7 }));
    QCOMPARE(m_window->shownRecordLead(), 7);
    QCOMPARE(m_window->recordView()->scene()->waveItems().size(), 1);
    // The chosen lead's button in its lead colour with white words; ALL back to grey with black ones.
    QVERIFY(drawnLike(m_window->templateButton(6), QColor(QStringLiteral("#0000e6")), Qt::white));
    QVERIFY(drawnLike(m_window->allButton(), QColor(QStringLiteral("#ebebeb")), Qt::black));

    m_window->templateButton(1)->click();               // and II
    QCOMPARE(m_window->selectionMode(), 2);
    QCOMPARE(checkedPositions(), QList<int>({ 1, 6 }));
    QCOMPARE(m_window->selectionHistory(), QList<int>({ 7, 2 }));
    QCOMPARE(m_window->shownRecordLead(), 2);
    QCOMPARE(visibleLeads(), QList<int>({ 2, 7 }));

    m_window->templateButton(1)->click();               // II off again: V1 comes back
    QCOMPARE(m_window->selectionHistory(), QList<int>({ 7 }));
    QCOMPARE(m_window->shownRecordLead(), 7);
    m_window->templateButton(6)->click();               // the last lead stays
    QCOMPARE(checkedPositions(), QList<int>({ 6 }));
    QCOMPARE(visibleLeads(), QList<int>({ 7 }));

    m_window->recordButton(3)->click();                 // aVR below, selection unchanged
    QCOMPARE(m_window->shownRecordLead(), 4);
    QCOMPARE(checkedPositions(), QList<int>({ 6 }));

    m_window->allButton()->click();
    QCOMPARE(m_window->selectionMode(), 0);
    QCOMPARE(checkedPositions(), all);
    QCOMPARE(m_window->shownRecordLead(), 1);
    QVERIFY(drawnLike(m_window->recordButton(0), QColor(QStringLiteral("#da251c")), Qt::white));
    // Disabled buttons ignore clicks.
    m_window->templateButton(14)->click();
    QCOMPARE(m_window->selectionMode(), 0);
}

// Positions 12-17 are no leads of a 12-lead record, and an item that is not
// a position at all is passed over: II and V1 remain, V1 shown below.
void TstEcgAverageTemplate::restoreIgnoresUnavailableLeads()
{
    ChosenRWaves source;
    for (int k = 0; k < 12; ++k)
        source.positions << beatR(k);
    diagnoseInfo_t info;
    info.TemplateIndex = QStringLiteral(" 1, 12,x,17 , 6,-1,40");
    QVERIFY(open(DiagnoseInfo::diagnoseInfoToJson(info), TestRecordOptions(), syntheticLead));
    QTRY_COMPARE(m_window->selectionMode(), 2);         // the restore runs 100 ms after exec
    QCOMPARE(checkedPositions(), QList<int>({ 1, 6 }));
    QCOMPARE(m_window->selectionHistory(), QList<int>({ 2, 7 }));
    QCOMPARE(m_window->shownRecordLead(), 7);
}

// The returned report is the given one with PR, QRS, QT, QTc, the start and
// the four template keys replaced; a dragged S marker changes QRS and QT's
// neighbours' text and the stored positions.
void TstEcgAverageTemplate::diagnoseInfoChangesOnlyTemplateKeys()
{
    ChosenRWaves source;
    for (int k = 0; k < 12; ++k)
        source.positions << beatR(k);
    diagnoseInfo_t info;
    info.Pid = QStringLiteral("P-7");
    info.Name = QStringLiteral("张三");
    info.Age = 61;
    info.HR = 72;
    info.PR = 150;
    info.QRS = 90;
    info.QT = 390;
    info.QTc = 420;
    info.RV5 = 1.5;
    info.DiagnosticResult = QStringLiteral("窦性心律");
    info.DiagnosticDoctor = QStringLiteral("李医生");
    info.Speed = 25;
    info.Layout = QStringLiteral("3x4");
    info.TemplateIndex = QStringLiteral("1,6");
    const QString in = DiagnoseInfo::diagnoseInfoToJson(info);
    QVERIFY(open(in, TestRecordOptions(), syntheticLead));
    QTRY_COMPARE(m_window->selectionMode(), 2);

    m_window->setStartMs(2500);
    m_window->setSpeed(50);
    m_window->setGain(80);
    UxQgi::EcgLineItem *line = m_window->templateView()->scene()->lineItems().value(0);
    const EcgTemplatePos before = line->positions();
    const QPointF grip = line->handle(UxQgi::EcgLineItem::QrsOffset).center();
    press(line, grip);
    moveTo(line, grip + QPointF(1.0, 0));               // 1 px at 50 mm/s: 5.6 samples
    release(line, grip + QPointF(1.0, 0));
    const EcgTemplatePos &after = line->positions();
    QCOMPARE(after.qrsOff, before.qrsOff + 5);

    const QJsonObject out = jsonOf(m_window->getDiagnoseInfo());
    QJsonObject expected = jsonOf(in);
    QJsonObject d = expected.value(QStringLiteral("DiagnosisInfo")).toObject();
    d[QStringLiteral("QRS")] = after.qrsOff - after.qrsOn;
    d[QStringLiteral("PR")] = after.qrsOn - after.pOn;
    d[QStringLiteral("QT")] = after.tOff - after.qrsOn;
    d[QStringLiteral("QTc")] = int((after.tOff - after.qrsOn) / std::sqrt(after.rr / 1000.0));
    d[QStringLiteral("StartMs")] = 2500;
    d[QStringLiteral("TemplateSpeed")] = QStringLiteral("50.00");
    d[QStringLiteral("TemplateGain")] = QStringLiteral("80.00");
    d[QStringLiteral("TemplateIndex")] = QStringLiteral("1,6");
    d[QStringLiteral("TemplatePos")] =
        QStringLiteral("%1,%2,%3,%4").arg(after.pOn).arg(after.qrsOn).arg(after.qrsOff).arg(after.tOff);
    expected[QStringLiteral("DiagnosisInfo")] = d;
    QCOMPARE(out, expected);

    int pr = 0, qrs = 0, qt = 0, qtc = 0;
    QString text;
    m_window->getDiagnosticInfo(pr, qrs, qt, qtc, text);
    QCOMPARE(qrs, after.qrsOff - after.qrsOn);
    QCOMPARE(text, d[QStringLiteral("TemplatePos")].toString());

    // Values from the review page move the markers but not the kept text.
    m_window->setDiagnosticInfo(100, 80, 300, 350, QStringLiteral("1000,1100,1180,1400"));
    QCOMPARE(line->positions().pOff, 1050);
    QCOMPARE(line->positions().tOn, 1290);
    m_window->getDiagnosticInfo(pr, qrs, qt, qtc, text);
    QCOMPARE(QList<int>({ pr, qrs, qt, qtc }), QList<int>({ 100, 80, 300, 350 }));
    QCOMPARE(text, d[QStringLiteral("TemplatePos")].toString());
}

void TstEcgAverageTemplate::speedGainIndexes_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("gain");
    QTest::addColumn<int>("speedIndex");
    QTest::addColumn<int>("gainIndex");

    QTest::newRow("defaults") << 100.0 << 40.0 << 1 << 1;
    QTest::newRow("50 and 20") << 50.0 << 20.0 << 0 << 0;
    QTest::newRow("200 and 80") << 200.0 << 80.0 << 2 << 2;
    QTest::newRow("25 and 10: not listed") << 25.0 << 10.0 << 1 << 1;
    QTest::newRow("a hair off 200") << 200.000001 << 79.9999999 << 2 << 2;
}

void TstEcgAverageTemplate::speedGainIndexes()
{
    QFETCH(double, speed);
    QFETCH(double, gain);
    EcgAverageTemplate window;
    window.setSpeed(speed);
    window.setGain(gain);
    int s = -1, g = -1;
    window.getTemplateSpeedGainIndex(s, g);
    QTEST(s, "speedIndex");
    QTEST(g, "gainIndex");
}

// Identical synthetic beats through the real detector: every marker stands
// within 1 px of the averaged trace's sample of the recording sample it
// marks (the beat around the marker's R wave, aligned on the true R).
void TstEcgAverageTemplate::markersStandOverTheirFeatures()
{
    diagnoseInfo_t info;
    info.PR = 160;
    info.QRS = 96;
    info.QT = 380;
    QVERIFY(open(DiagnoseInfo::diagnoseInfoToJson(info), TestRecordOptions(), syntheticLead));
    UxQgi::EcgLineItem *line = m_window->templateView()->scene()->lineItems().value(0);
    UxQgi::EcgWaveItem *trace = m_window->templateView()->scene()->waveItems().value(1);
    QVERIFY(line && trace);
    const EcgTemplatePos &p = line->positions();
    const int window = m_window->averagedBeats().value(2).size();
    const int leadIn = 2 * window / 5;
    const int values[] = { p.pOn, p.pOff, p.qrsOn, p.qrsOff, p.tOn, p.tOff };
    for (int v : values) {
        int k = 0;
        while (k < 11 && std::abs(beatR(k + 1) - v) < std::abs(beatR(k) - v))
            ++k;
        const double feature = trace->sampleX(v - (beatR(k) - leadIn));
        QVERIFY2(std::abs(line->markerX(v) - feature) <= 1.0,
                 qPrintable(QStringLiteral("marker at %1: %2 px, feature at %3 px").arg(v).arg(line->markerX(v)).arg(feature)));
    }
}

void TstEcgAverageTemplate::unmeasuredValuesShowEmpty_data()
{
    QTest::addColumn<QVector<int>>("values"); // HR, PR, QRS, QT, QTc, P, QRS and T axes
    // HR, PR, QRS, QT, QTc, the three axes, RV5, SV1 as shown
    QTest::addColumn<QStringList>("shown");

    // RV5 1.25 and SV1 0.75 stored throughout.
    QTest::newRow("no beats measured") << QVector<int>{0, 0, 0, 0, 0, 0, 0, 0} << QStringList(QVector<QString>(10).toList());
    QTest::newRow("no P wave") << QVector<int>{75, 0, 96, 380, 410, 0, 30, 40}
                               << QStringList{"75", "", "96", "380", "410", "", "30", "40", "1.250", "0.750"};
    QTest::newRow("measured axes of 0 degrees") << QVector<int>{75, 160, 96, 380, 410, 0, 0, 0}
                                                << QStringList{"75", "160", "96", "380", "410", "0", "0", "0",
                                                               "1.250", "0.750"};
}

// The record's measurements beside the averaged beats: a value the analysis
// did not measure shows empty, as on the review page.
void TstEcgAverageTemplate::unmeasuredValuesShowEmpty()
{
    QFETCH(QVector<int>, values);
    QFETCH(QStringList, shown);
    TestRecordOptions options;
    options.setIntervalsAndAxes(values);
    QVERIFY(open(QString(), options));
    QStringList texts;
    for (const char *name : {"plabel_hr", "plabel_pr", "plabel_qrs", "plabel_qt", "plabel_qtc", "plabel_p_axis",
                             "plabel_qrs_axis", "plabel_t_axis", "plabel_rv5", "plabel_sv1"}) {
        auto *label = m_window->findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label, name);
        texts << label->text();
    }
    QCOMPARE(texts, shown);
    // The report the page gives back keeps the record's intervals.
    diagnoseInfo_t read;
    QVERIFY(DiagnoseInfo::getDiagnoseInfoJson(read, m_window->getDiagnoseInfo()));
    QCOMPARE((QVector<int>{read.PR, read.QRS, read.QT, read.QTc}),
             (QVector<int>{values[1], values[2], values[3], values[4]}));
}

VELTRIN_TEST_MAIN(TstEcgAverageTemplate)

#include "tst_ecgaveragetemplate.moc"
