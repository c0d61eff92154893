#include "beatclassifier.h"

#include <QtTest>
#include "veltrintest.h"

#include <memory>

// Shape and noise measurements, the template store, the rhythm check, the
// rule list and the classifier's plausibility gate.
class TstBeatClassifier : public QObject
{
    Q_OBJECT

private slots:
    void noiseEstimates();
    void triangleShape();
    void flatWindowsCompare();
    void templateAveraging();
    void mergeLowersTheTypeCount();
    void ninthMorphologyReplacesLeastPopulated();
    void dominantFromCountsAlone();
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
