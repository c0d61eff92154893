#include "beatclassifier.h"

#include <QtTest>
#include "veltrintest.h"

#include <array>
#include <memory>

// Shape and noise measurements, the template store, the rhythm check, the
// rule list and the classifier's plausibility gate.
class TstBeatClassifier : public QObject
{
    Q_OBJECT

private slots:
    void noiseEstimates();
    void triangleShape();
    void isoelectricStart_data();
    void isoelectricStart();
    void flatWindowsCompare();
    void templateAveraging();
    void mergeLowersTheTypeCount();
    void ninthMorphologyReplacesLeastPopulated();
    void dominantFromCountsAlone();
    void unknownBeatsGiveADominantType();
    void dominantMonitor_data();
    void dominantMonitor();
    void rhythmCheck_data();
    void rhythmCheck();
    void ruleClassify_data();
    void ruleClassify();
    void gate_data();
    void gate();
};

namespace {

using Window = std::vector<int>;

// A flat window with a triangle of height h and half-width w points at the
// R point.
Window triangle(int h, int w = 12, int base = 0)
{
    Window b(kBeatLength, base);
    for (int i = -w; i <= w; ++i)
        b[kFiducialPoint + i] = base + h * (w - std::abs(i)) / w;
    return b;
}

Window constant(int v)
{
    return Window(kBeatLength, v);
}

} // namespace

void TstBeatClassifier::noiseEstimates()
{
    // QRS height 3: no high-frequency ratio.
    QCOMPARE(highFreqNoiseRatio(triangle(3).data()), 0);
    QVERIFY(highFreqNoiseRatio(triangle(1000).data()) >= 0);

    // Delay 0: only the ring moves.
    auto n = std::make_unique<LowFreqNoise>();
    QCOMPARE(n->check(5000, 0, 800, 100, 300), 0);

    // A spike 900 samples back. rr 2000 would reach 2300 samples back; the
    // stretch is cut to 250 samples (ages 950..701) and the spike is in it:
    // 1000 / 250 x 10.
    for (int d : {0, 1}) {
        auto m = std::make_unique<LowFreqNoise>();
        const int total = 3000;
        int est = 0;
        for (int t = 0; t < total; ++t) {
            const int x = t == total - 900 ? 1000 : 0;
            est = m->check(x, t == total - 1 ? 600 : 0, d ? 600 : 2000, 100, 300);
        }
        // rr 600: the stretch runs from 900 back (600 + 600 - 300) to 700
        // back, 200 samples: 1000 / 200 x 10.
        QCOMPARE(est, d ? 50 : 40);
    }
}

void TstBeatClassifier::triangleShape()
{
    // A clean triangle on a flat line: onset and offset at its feet (within
    // the search tolerance), the level of the flat line, amplitude = height.
    const Window b = triangle(1000, 12, 300);
    const BeatShape s = analyzeBeatShape(b.data());
    QCOMPARE(s.isoLevel, 300);
    QCOMPARE(s.amplitude, 1000);
    QVERIFY2(s.onset >= 180 && s.onset <= 189, qPrintable(QString::number(s.onset)));
    QVERIFY2(s.offset >= 211 && s.offset <= 225, qPrintable(QString::number(s.offset)));

    // No flat run before the R point at all (a steep saw): isoStart stays 24
    // and no read leaves the window; the onset keeps its place and the level
    // is the onset's value.
    Window saw(kBeatLength);
    for (int i = 0; i < kBeatLength; ++i)
        saw[i] = (i % 2) * 400;
    const BeatShape z = analyzeBeatShape(saw.data());
    QVERIFY(z.onset >= -1 && z.offset <= kBeatLength && z.onset < z.offset);
    QVERIFY(z.isoLevel == 0 || z.isoLevel == 400);
    QVERIFY(z.beatBegin >= 39 && z.beatEnd <= kBeatLength);
}

void TstBeatClassifier::isoelectricStart_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("knee");
    QTest::addColumn<int>("onset");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("isoLevel");
    QTest::addColumn<int>("beatBegin");
    QTest::addColumn<int>("amplitude");

    // "saw": a saw of swing 40 (steps of 20) up to the knee, no flat run of 25
    // anywhere before the R point, then a ramp of 100 per point up to point
    // 200 and a fall of 1300 per point to the knee's level. Slopes: rise 100,
    // fall -1300, both taken as 100, so up = 25 and down = -25; the onset
    // search stops on the ramp's first point (slope 0): onset = knee - 1.
    // isoStart stays 24. Above 24 the onset keeps its place and is the
    // reference; at 20 it moves forward to 24, the reference then.
    // The offset search ends one point past the fall, isoEnd on the fall's
    // last point, one before it: offset = isoEnd. No flat run ends between
    // 40 and 75: beat begin 39.
    QTest::newRow("no isoelectric run, onset 30") << "saw" << 31 << 30 << 213 << -460 << 39 << 16900;
    QTest::newRow("no isoelectric run, onset 20") << "saw" << 21 << 24 << 214 << -200 << 39 << 17600;

    // "gentle": flat 0 to point 150, then 10 per point up to the knee, then
    // 400 per point up to 200 and down again by 800 per point to 0. The last
    // flat 40-run ends on point 151 (value 10; 152 is 20): isoStart 151. Up =
    // 100 (the smaller slope), so the onset stops where the gentle part ends:
    // knee - 1. At most 24 points after isoStart the onset moves back to
    // it; the reference is isoStart either way (level 10). Beat begin: the
    // first flat run before 75 is found at once, then moved up to onset - 26.
    QTest::newRow("onset 10 after isoStart: moved") << "gentle" << 162 << 151 << 220 << 10 << 125 << 15310;
    QTest::newRow("onset 24 after isoStart: moved") << "gentle" << 176 << 151 << 213 << 10 << 125 << 9850;
    QTest::newRow("onset 25 after isoStart: kept") << "gentle" << 177 << 176 << 212 << 10 << 150 << 9210;
}

void TstBeatClassifier::isoelectricStart()
{
    QFETCH(QString, kind);
    QFETCH(int, knee);
    QFETCH(int, onset);
    QFETCH(int, offset);
    QFETCH(int, isoLevel);
    QFETCH(int, beatBegin);
    QFETCH(int, amplitude);

    Window b(kBeatLength);
    if (kind == "saw") {
        static const int saw[4] = {0, 20, 40, 20};
        for (int i = 0; i < knee; ++i)
            b[i] = -500 + saw[i % 4];
        for (int i = knee; i <= kFiducialPoint; ++i)
            b[i] = b[knee - 1] + 100 * (i - knee);
        for (int i = kFiducialPoint + 1; i < kBeatLength; ++i)
            b[i] = std::max(b[knee - 1], b[i - 1] - 1300);
    } else {
        for (int i = 0; i <= knee; ++i)
            b[i] = i <= 150 ? 0 : 10 * (i - 150);
        for (int i = knee + 1; i <= kFiducialPoint; ++i)
            b[i] = b[i - 1] + 400;
        for (int i = kFiducialPoint + 1; i < kBeatLength; ++i)
            b[i] = std::max(0, b[i - 1] - 800);
    }
    const BeatShape s = analyzeBeatShape(b.data());
    QCOMPARE(s.onset, onset);
    QCOMPARE(s.offset, offset);
    QCOMPARE(s.isoLevel, isoLevel);
    QCOMPARE(s.beatBegin, beatBegin);
    QCOMPARE(s.beatEnd, 350);   // flat from there on
    QCOMPARE(s.amplitude, amplitude);
}

void TstBeatClassifier::flatWindowsCompare()
{
    const Window a = constant(100), b = constant(-300);
    int shift = 99;
    QCOMPARE(BeatTemplates::compareBeats(a.data(), b.data(), &shift), 0.0);
    QCOMPARE(shift, -20);
    QCOMPARE(BeatTemplates::compareBeatsScaled(a.data(), b.data(), &shift), 0.0);
    const Window t = triangle(1000);
    const double d = BeatTemplates::compareBeatsScaled(t.data(), a.data(), &shift);
    QVERIFY(std::isfinite(d) && d > 0);
    QVERIFY(std::isfinite(BeatTemplates::compareBeatsScaled(a.data(), t.data(), &shift)));
}

void TstBeatClassifier::templateAveraging()
{
    auto c = std::make_unique<BeatClassifier>();
    BeatTemplates &t = c->templates();
    QCOMPARE(t.newBeatType(constant(100).data()), 0);
    QCOMPARE(t.beatCount(0), 1);
    QCOMPARE(t.beatClass(0), 13);
    t.updateBeatType(0, constant(301).data(), 0.25, 0);   // plain average
    QCOMPARE(t.type(0).beat[0], 200);
    t.updateBeatType(0, constant(1000).data(), 0.75, 0);  // one eighth
    QCOMPARE(t.type(0).beat[250], (7 * 200 + 1000) >> 3);
    QCOMPARE(t.beatCount(0), 3);
    QCOMPARE(t.type(0).matchIndex[0], 0.75);
    QCOMPARE(t.type(0).matchIndex[1], 0.25);
    QVERIFY(!t.isLowVariation(0));
    // A shifted update takes beat[i + shift] and leaves points without one.
    t.updateBeatType(0, triangle(800).data(), 0, 5);
    QCOMPARE(t.type(0).beat[kFiducialPoint - 5], (7 * 300 + 800) >> 3);
    QCOMPARE(t.type(0).beat[kBeatLength - 1], 300);
}

void TstBeatClassifier::mergeLowersTheTypeCount()
{
    auto c = std::make_unique<BeatClassifier>();
    BeatTemplates &t = c->templates();
    t.newBeatType(triangle(1000).data());
    t.newBeatType(triangle(1100).data());
    t.setBeatClass(1, NormalBeat);
    QCOMPARE(t.typeCount(), 2);
    int type = -1, shift = 0;
    double m = 0, m2 = 0;
    t.findBestMatch(triangle(1050).data(), &type, &m, &m2, &shift);
    QCOMPARE(t.typeCount(), 1);
    QCOMPARE(type, 0);
    QCOMPARE(t.beatCount(0), 2);
    QCOMPARE(t.beatClass(0), 1);   // normal if either was
    QCOMPARE(t.type(0).beat[kFiducialPoint], (1000 + 1100) >> 1);
    QCOMPARE(t.beatClass(1), 13);  // the freed slot
    QVERIFY(m < 0.1 && m2 < 0.5);

    // No types: index 1000, type 0.
    auto e = std::make_unique<BeatClassifier>();
    e->templates().findBestMatch(triangle(1000).data(), &type, &m, &m2, &shift);
    QCOMPARE(type, 0);
    QCOMPARE(m, 1000.0);
}

void TstBeatClassifier::ninthMorphologyReplacesLeastPopulated()
{
    auto c = std::make_unique<BeatClassifier>();
    BeatTemplates &t = c->templates();
    for (int k = 0; k < 8; ++k)
        t.newBeatType(triangle(500 + 300 * k, 4 + 3 * k).data());
    for (int k = 0; k < 8; ++k)
        if (k != 3 && k != 6)
            t.type(k).count = 5;
    // Types 3 and 6 hold one beat each; 3 has waited longer since its match.
    t.type(3).sinceLastMatch = 9;
    t.type(6).sinceLastMatch = 2;
    QCOMPARE(t.newBeatType(triangle(-900, 30).data()), 3);
    QCOMPARE(t.typeCount(), 8);
    QCOMPARE(t.type(3).beat[kFiducialPoint], -900);
    QCOMPARE(t.type(3).sinceLastMatch, 0);
    QCOMPARE(t.type(6).sinceLastMatch, 3);
}

void TstBeatClassifier::dominantFromCountsAlone()
{
    auto c = std::make_unique<BeatClassifier>();
    BeatTemplates &t = c->templates();
    t.newBeatType(triangle(1000).data());
    t.newBeatType(triangle(-1000).data());
    t.type(0).count = 100;
    t.type(1).count = 200;
    QCOMPARE(t.getDominantType(), -1);   // 300 unknown beats: none yet
    t.type(0).count = 101;
    QCOMPARE(t.getDominantType(), 1);    // 301: the most populated
    t.setBeatClass(0, NormalBeat);
    QCOMPARE(t.getDominantType(), 0);    // a normal type comes first
}

namespace {

// Adds a triangle of height h (negative: downward) and half-width w centred
// on point c.
void addTriangle(Window &b, int c, int w, int h)
{
    for (int i = -w; i <= w; ++i)
        b[c + i] += h * (w - std::abs(i)) / w;
}

// Nine QRS shapes on a flat zero line that no shift of up to 20 points and
// no scaling makes alike (the test checks that each makes a type of its
// own).
Window morphology(int k)
{
    Window b(kBeatLength, 0);
    switch (k) {
    case 0: addTriangle(b, 200, 10, 1000); break;
    case 1: addTriangle(b, 200, 10, -1000); break;
    case 2: addTriangle(b, 190, 10, 1000); addTriangle(b, 210, 10, -1000); break;
    case 3: addTriangle(b, 200, 40, 1000); break;
    case 4: addTriangle(b, 200, 40, -1000); break;
    case 5: addTriangle(b, 200, 10, 1000); addTriangle(b, 240, 30, -500); break;
    case 6: addTriangle(b, 200, 10, -1000); addTriangle(b, 240, 30, 500); break;
    case 7: addTriangle(b, 170, 30, 1000); addTriangle(b, 230, 30, -1000); break;
    default: addTriangle(b, 170, 30, -1000); addTriangle(b, 230, 30, 1000); break;
    }
    return b;
}

} // namespace

void TstBeatClassifier::unknownBeatsGiveADominantType()
{
    // A fresh classifier makes its first type normal at once (the recent
    // types start as zeros: a run of eight). Eight more shapes fill the
    // store and the ninth replaces type 0, the longest unmatched of the
    // one-beat types, as an unknown type: from then on no type is normal.
    // Steady rr 1000 (regular after three learning beats) and shapes in the
    // order 3 5 3 6 never make two alike beats in a row, so no run, no
    // bigeminy and no normal-looking beat in the monitor sets a class.
    // Without a normal type the store names a dominant type only once its
    // beat counts add up to more than 300: the most populated, type 3.
    auto c = std::make_unique<BeatClassifier>();
    int total = 0;   // beats in the store
    auto classify = [&](int shape, int expectedType) {
        Window w = morphology(shape);
        int match = -1, fid = 0;
        const int cls = c->classifyBeat(w.data(), 1000, 0, &match, &fid);
        if (match != expectedType)
            qWarning("shape %d went to type %d, not %d", shape, match, expectedType);
        return match == expectedType ? cls : -1;
    };
    for (int k = 0; k < 8; ++k) {
        QVERIFY(classify(k, k) > 0);
        ++total;
    }
    QCOMPARE(c->templates().beatClass(0), 1);
    QCOMPARE(c->templates().typeCount(), 8);
    QVERIFY(classify(8, 0) > 0);   // replaces type 0 (one beat)
    for (int t = 0; t < 8; ++t)
        QCOMPARE(c->templates().beatClass(t), 13);
    QCOMPARE(c->templates().beatCount(0), 1);
    QCOMPARE(c->dominantType(), -1);

    const int order[4] = {3, 5, 3, 6};
    for (int k = 0; total < 301; ++k) {
        const int shape = order[k % 4];
        const int cls = classify(shape, shape);
        ++total;
        if (total <= 300) {
            QVERIFY2(cls == 13, qPrintable(QStringLiteral("beat %1: class %2").arg(total).arg(cls)));
            QCOMPARE(c->dominantType(), -1);
        }
    }
    int stored = 0;
    for (int t = 0; t < 8; ++t)
        stored += c->templates().beatCount(t);
    QCOMPARE(stored, 301);
    QCOMPARE(c->dominantType(), 3);
    for (int t = 0; t < 8; ++t)
        QCOMPARE(c->templates().beatClass(t), 13);
}

// One beat for the dominant monitor: type, rhythm class, width, rr.
using MonitorBeats = QVector<std::array<int, 4>>;
Q_DECLARE_METATYPE(MonitorBeats)

namespace {

MonitorBeats repeat(int n, std::array<int, 4> beat)
{
    return MonitorBeats(n, beat);
}

} // namespace

void TstBeatClassifier::dominantMonitor_data()
{
    QTest::addColumn<MonitorBeats>("beats");
    QTest::addColumn<int>("class1");     // type 1's class before the beats
    QTest::addColumn<int>("dominant");   // after the last beat
    QTest::addColumn<int>("beats0");
    QTest::addColumn<int>("normals0");
    QTest::addColumn<int>("beats1");
    QTest::addColumn<int>("normals1");
    QTest::addColumn<int>("irregular");
    QTest::addColumn<int>("class1After");

    // Both types have beat begin 150: the rr rule needs rr < (200 - 150) x 2.
    // A beat looks normal when it has rhythm 1, width below 65 and the
    // previous entry is of its type; or when rr is below that limit and the
    // entry two back is of its type. While the chosen type has half its
    // beats or fewer looking normal the template store decides, and with two
    // unknown types of one beat each it has no dominant type (-1).
    QTest::newRow("width 64 in a run") << repeat(3, {0, 1, 64, 1000}) << 13 << 0 << 3 << 2 << 0 << 0 << 0 << 13;
    QTest::newRow("width 65 in a run") << repeat(3, {0, 1, 65, 1000}) << 13 << -1 << 3 << 0 << 0 << 0 << 0 << 13;
    QTest::newRow("rhythm 5 in a run") << repeat(3, {0, 5, 64, 1000}) << 13 << -1 << 3 << 0 << 0 << 0 << 0 << 13;
    QTest::newRow("half normal: store decides")
        << (repeat(1, {1, 1, 64, 1000}) + repeat(2, {0, 1, 64, 1000})) << 13 << -1 << 2 << 1 << 1 << 0 << 0 << 13;
    QTest::newRow("two of three normal")
        << (repeat(1, {1, 1, 64, 1000}) + repeat(3, {0, 1, 64, 1000})) << 13 << 0 << 3 << 2 << 1 << 0 << 0 << 13;
    MonitorBeats alternate;
    for (int k = 0; k < 5; ++k)
        alternate.append({k % 2, 5, 80, 99});
    QTest::newRow("rr 99 two back") << alternate << 13 << 0 << 3 << 2 << 2 << 1 << 0 << 13;
    for (auto &b : alternate)
        b[3] = 100;
    QTest::newRow("rr 100 two back") << alternate << 13 << -1 << 3 << 0 << 2 << 0 << 0 << 13;
    QTest::newRow("irregular beats counted") << repeat(4, {1, 13, 80, 1000}) << 13 << -1 << 0 << 0 << 4 << 0 << 4 << 13;
    // 181 beats: the first (type 1, irregular) leaves the ring of 180; the
    // first type-0 beat follows a type-1 entry and does not look normal.
    QTest::newRow("ring of 180")
        << (repeat(1, {1, 13, 64, 1000}) + repeat(180, {0, 1, 64, 1000})) << 13 << 0 << 180 << 179 << 0 << 0 << 0 << 13;
    // A normal type with more than 10 beats in the ring, none looking
    // normal, and not dominant, becomes unknown again.
    QTest::newRow("11 beats never normal: demoted")
        << (repeat(12, {0, 1, 64, 1000}) + repeat(11, {1, 5, 80, 1000})) << 1 << 0 << 12 << 11 << 11 << 0 << 0 << 13;
    QTest::newRow("10 beats never normal: kept")
        << (repeat(12, {0, 1, 64, 1000}) + repeat(10, {1, 5, 80, 1000})) << 1 << 0 << 12 << 11 << 10 << 0 << 0 << 1;
}

void TstBeatClassifier::dominantMonitor()
{
    QFETCH(MonitorBeats, beats);
    QFETCH(int, class1);
    QFETCH(int, dominant);
    QFETCH(int, beats0);
    QFETCH(int, normals0);
    QFETCH(int, beats1);
    QFETCH(int, normals1);
    QFETCH(int, irregular);
    QFETCH(int, class1After);

    auto c = std::make_unique<BeatClassifier>();
    BeatTemplates &t = c->templates();
    QCOMPARE(t.newBeatType(triangle(1000).data()), 0);
    QCOMPARE(t.newBeatType(triangle(-1000).data()), 1);
    t.type(0).beatBegin = 150;
    t.type(1).beatBegin = 150;
    t.setBeatClass(1, class1);
    int dom = -2;
    for (const auto &b : beats)
        dom = c->monitor().monitor(b[0], b[1], b[2], b[3]);
    QCOMPARE(dom, dominant);
    QCOMPARE(c->monitor().beatCount(0), beats0);
    QCOMPARE(c->monitor().normalCount(0), normals0);
    QCOMPARE(c->monitor().beatCount(1), beats1);
    QCOMPARE(c->monitor().normalCount(1), normals1);
    QCOMPARE(c->monitor().irregularCount(), irregular);
    QCOMPARE(t.beatClass(1), class1After);
}

void TstBeatClassifier::rhythmCheck_data()
{
    QTest::addColumn<QVector<int>>("rr");
    QTest::addColumn<QVector<int>>("classes");
    QTest::addColumn<bool>("bigeminy");

    QTest::newRow("three learning calls, the fourth classifies")
        << QVector<int>{1000, 1000, 1000, 1000} << QVector<int>{13, 13, 13, 1} << false;
    QTest::newRow("premature 600 after 1000s")
        << QVector<int>{1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 600}
        << QVector<int>{13, 13, 13, 1, 1, 1, 1, 1, 5} << false;
    QTest::newRow("RR[1] 1500: bradycardia, 13")
        << QVector<int>{1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 600}
        << QVector<int>{13, 13, 13, 1, 1, 1, 1, 1, 13} << false;
    QTest::newRow("RR[1] 1499: 5")
        << QVector<int>{1499, 1499, 1499, 1499, 1499, 1499, 1499, 1499, 600}
        << QVector<int>{13, 13, 13, 1, 1, 1, 1, 1, 5} << false;
    QTest::newRow("bigeminy")
        << QVector<int>{1000, 600, 1000, 600, 1000, 600, 1000, 600}
        << QVector<int>{13, 13, 13, 13, 13, 13, 13, 5} << true;
    QTest::newRow("after bigeminy: VN then NV")
        << QVector<int>{1000, 600, 1000, 600, 1000, 600, 1000, 600, 1000, 600}
        << QVector<int>{13, 13, 13, 13, 13, 13, 13, 5, 1, 5} << false;
}

void TstBeatClassifier::rhythmCheck()
{
    QFETCH(QVector<int>, rr);
    QFETCH(QVector<int>, classes);
    QFETCH(bool, bigeminy);
    auto c = std::make_unique<BeatClassifier>();
    QVector<int> got;
    for (int v : rr)
        got << c->rhythmCheck(v);
    QCOMPARE(got, classes);
    QCOMPARE(c->bigeminy(), bigeminy);
}

void TstBeatClassifier::ruleClassify_data()
{
    QTest::addColumn<int>("rhythm");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("domWidth");
    QTest::addColumn<int>("dom");
    QTest::addColumn<int>("hf");
    QTest::addColumn<double>("index");
    QTest::addColumn<int>("expected");

    QTest::newRow("1: no dominant type") << 1 << 0 << 40 << 40 << -1 << 0 << 0.0 << 13;
    QTest::newRow("2: premature, like nothing dominant, regular") << 5 << 0 << 60 << 50 << 0 << 0 << 1.1 << 5;
    QTest::newRow("3: narrow") << 1 << 0 << 40 << 50 << 0 << 0 << 3.0 << 1;
    QTest::newRow("4: no type, not premature") << 13 << 8 << 60 << 50 << 0 << 0 << 3.0 << 1;
    QTest::newRow("6: regular interval, like the dominant") << 1 << 0 << 60 << 50 << 0 << 0 << 1.1 << 1;
    QTest::newRow("12: regular interval, regular rhythm") << 1 << 0 << 60 << 50 << 0 << 0 << 3.0 << 1;
    QTest::newRow("13: wide and unlike") << 13 << 0 << 80 << 50 << 0 << 0 << 4.0 << 5;
    QTest::newRow("17: noisy") << 13 << 0 << 80 << 50 << 0 << 80 << 3.0 << 1;
    QTest::newRow("18: otherwise") << 13 << 0 << 80 << 50 << 0 << 0 << 3.0 << 5;
}

void TstBeatClassifier::ruleClassify()
{
    QFETCH(int, rhythm);
    QFETCH(int, type);
    QFETCH(int, width);
    QFETCH(int, domWidth);
    QFETCH(int, dom);
    QFETCH(int, hf);
    QFETCH(double, index);
    QFETCH(int, expected);
    auto c = std::make_unique<BeatClassifier>();
    c->templates().newBeatType(triangle(1000).data());
    QCOMPARE(c->ruleClassify(rhythm, type, width, domWidth, dom, hf, 0, 0, index), expected);
}

void TstBeatClassifier::gate_data()
{
    QTest::addColumn<int>("amplitude");
    QTest::addColumn<int>("halfWidth");
    QTest::addColumn<bool>("rejected");
    QTest::newRow("amplitude 199") << 199 << 12 << true;
    QTest::newRow("amplitude 200") << 200 << 12 << false;
    QTest::newRow("amplitude 5000") << 5000 << 12 << false;
    QTest::newRow("amplitude 5001") << 5001 << 12 << true;
    QTest::newRow("width below 20") << 0 << 4 << true;
}

void TstBeatClassifier::gate()
{
    QFETCH(int, amplitude);
    QFETCH(int, halfWidth);
    QFETCH(bool, rejected);
    auto c = std::make_unique<BeatClassifier>();
    // The triangle whose measured amplitude is the one asked for (its feet
    // lie outside onset and offset, so the height is a little larger).
    Window w;
    if (amplitude == 0) {
        w = triangle(1000, halfWidth);
        const BeatShape s = analyzeBeatShape(w.data());
        QVERIFY2(s.offset - s.onset < 20, qPrintable(QString::number(s.offset - s.onset)));
    } else {
        for (int h = amplitude; h < 2 * amplitude && w.empty(); ++h)
            if (analyzeBeatShape(triangle(h, halfWidth).data()).amplitude == amplitude)
                w = triangle(h, halfWidth);
        QVERIFY(!w.empty());
        const BeatShape s = analyzeBeatShape(w.data());
        QVERIFY(s.offset - s.onset >= 20);
    }
    const int height = w[kFiducialPoint];
    int match = -1, fid = -1;
    const int cls = c->classifyBeat(w.data(), 1000, 0, &match, &fid);
    if (rejected) {
        QCOMPARE(cls, 100);
        QCOMPARE(match, -1);                      // nothing written
        QCOMPARE(c->rhythmHistory()[0], 0);       // no rhythm check
        QCOMPARE(c->templates().typeCount(), 0);
        QCOMPARE(c->recentRRs()[0], 0);
        QCOMPARE(w[kFiducialPoint], height);      // the level is not subtracted
    } else {
        // The recent types start as eight zeros, so type 0 already has a run
        // of eight and, with no dominant type, is set normal.
        QCOMPARE(cls, 1);
        QCOMPARE(match, 0);
        QCOMPARE(c->rhythmHistory()[0], 1000);
        QCOMPARE(c->templates().typeCount(), 1);
    }
}

VELTRIN_TEST_APPLESS_MAIN(TstBeatClassifier)
#include "tst_beatclassify.moc"
