// The lead wave painter: slot geometry of every layout, labels per lead count
// and lead system, calibration pulse sets, samples per column, ruler ticks,
// the information line, zoom hits, pacemaker ticks and the Cabrera display.
#include <QtTest>
#include "veltrintest.h"

#include "stdecgpaint.h"
#include "tempappdir.h"
#include "testrecord.h"
#include "uxecgfile.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>

namespace {

// Exercises StdEcgPaint against synthetic records that loadPaintRecord writes into a temporary
// application directory, created once in initTestCase before any record is loaded. Each test
// builds a fresh painter over a record, configures it through layOut and then reads back geometry,
// labels, calibration pulses, sample counts, ticks, text or pixels, comparing them with values
// worked out by hand from the pixel scale. Data-driven tests pair a _data method, whose rows hold
// the hand-computed numbers, with a body that fetches those columns. Pulse checks go through
// pulseSlots, which maps each stored pulse position back to the slot it belongs to.
const double kScreen = StdEcgPaint::kScreenPixelsPerMm;

// Only the lead count and record length in seconds are set; every other option keeps its default,
// and tests change fields such as leadSystem or paceSamples on the returned copy.
PaintRecordOptions leads(int count, int seconds = 10)
{
    PaintRecordOptions options;
    options.leads = count;
    options.seconds = seconds;
    return options;
}

// A painter laid out the way every caller does it.
void layOut(StdEcgPaint &paint, int layout, const QRectF &rect, double margin, double speed = 25, double gain = 10,
            bool autoGain = false)
{
    // Each setter gets a final false; changesWithUpdatePlacePulsesAnew shows that a false flag
    // leaves the pulses as they were. setPaintRect comes last, so it lays out the grid with speed,
    // gain and layout already in place.
    paint.setSpeed(speed, false);
    paint.setGain(gain, autoGain, false);
    paint.setLayout(layout, false);
    paint.setPaintRect(rect, margin);
}

// The slots that hold a pulse, as "slot:gain" in slot order.
QStringList pulseSlots(const StdEcgPaint &paint)
{
    // A pulse belongs to a slot when its y equals the slot baseline and its x equals the slot
    // origin, either directly or after adding the left margin, since pulses can sit in the margin
    // strip or just left of an inner column. Output runs slot by slot, and within a slot in the
    // map's key order (the gain), so "3:20" means slot 3 holds a 20 mm/mV pulse.
    QStringList out;
    for (int slot = 0; slot < paint.slotCount(); ++slot) {
        const QPoint origin = paint.slotOrigin(slot);
        const auto &pulses = paint.calibrationPulses();
        for (auto it = pulses.cbegin(); it != pulses.cend(); ++it) {
            if (qFuzzyCompare(it.value().y(), double(origin.y()))
                && (qFuzzyCompare(it.value().x() + paint.leftMargin(), double(origin.x()))
                    || qFuzzyCompare(it.value().x(), double(origin.x()))))
                out << QStringLiteral("%1:%2").arg(slot).arg(it.key());
        }
    }
    return out;
}

} // namespace

// QtTest runs the private slots in declaration order, so initTestCase has created m_dir before any
// test loads a record.
class TstStdEcgPaint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void slotGeometry_data();
    void slotGeometry();
    void badRectanglesKeepGeometry();
    void labels_data();
    void labels();
    void cabreraDisplay();
    void manualPulses_data();
    void manualPulses();
    void changesWithUpdatePlacePulsesAnew();
    void automaticPulses_data();
    void automaticPulses();
    void pulseShape();
    void samplesPerColumn_data();
    void samplesPerColumn();
    void rulerTicks_data();
    void rulerTicks();
    void infoLine_data();
    void infoLine();
    void zoomHits();
    void paceTicks();
    void paintsTracesWithinRect();

private:
    // Owns the temporary application directory for the whole run; every loadPaintRecord call
    // writes its record here.
    std::unique_ptr<TempAppDir> m_dir;
};

void TstStdEcgPaint::initTestCase()
{
    m_dir = std::make_unique<TempAppDir>();
    QVERIFY(m_dir->isValid());
}

// Paint rectangle (0, 0, 1000, 415) at 2 pixels per mm with a 40-pixel
// margin: the wave area is (40, 10, 960, 385).
void TstStdEcgPaint::slotGeometry_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("slotTotal");
    QTest::addColumn<int>("columnWidth");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("probe");
    QTest::addColumn<QRectF>("probeRect");
    QTest::addColumn<int>("baseline");

    // Worked row: 385 / 3 rows = 128.33, so row height 128 and column width 960 / 4 = 240. Slots
    // fill column-major, so probe 4 is column 1, row 1: x = 40 + 240 = 280, y = int(10 + 128.33) =
    // 138, baseline int(10 + 1.5 × 128.33) = 202.
    QTest::newRow("3x4") << 0 << 12 << 240 << 128 << 4 << QRectF(280, 138, 240, 128) << 202;
    // The rhythm strip counts as a fourth row: 385 / 4 = 96.25, and slot 12 spans the full
    // 960-pixel width from y = int(10 + 3 × 96.25) = 298, with baseline int(10 + 3.5 × 96.25) =
    // 346.
    QTest::newRow("3x4+1") << 1 << 13 << 240 << 96 << 12 << QRectF(40, 298, 960, 96) << 346;
    QTest::newRow("3x4+3") << 2 << 15 << 240 << 64 << 14 << QRectF(40, 330, 960, 64) << 362;
    QTest::newRow("6x2") << 3 << 12 << 480 << 64 << 7 << QRectF(520, 74, 480, 64) << 106;
    QTest::newRow("6x2+1") << 4 << 13 << 480 << 55 << 12 << QRectF(40, 340, 960, 55) << 367;
    QTest::newRow("12x1") << 5 << 12 << 960 << 32 << 11 << QRectF(40, 362, 960, 32) << 378;
    QTest::newRow("6x3") << 6 << 18 << 320 << 64 << 17 << QRectF(680, 330, 320, 64) << 362;
    QTest::newRow("6x3+1") << 7 << 19 << 320 << 55 << 18 << QRectF(40, 340, 960, 55) << 367;
    // Nine rows give 385 / 9 = 42.78, truncated to 42; slot 9 opens the second column at the top,
    // so y = 10 and baseline int(10 + 0.5 × 42.78) = 31.
    QTest::newRow("9x2") << 8 << 18 << 480 << 42 << 9 << QRectF(520, 10, 480, 42) << 31;
    QTest::newRow("9x2+1") << 9 << 19 << 480 << 38 << 18 << QRectF(40, 356, 960, 38) << 375;
    // Five rows of exactly 77: slot 7 is column 1, row 2, so x = 40 + 320 = 360, y = 10 + 154 =
    // 164, and baseline int(164 + 38.5) = 202.
    QTest::newRow("5x3") << 10 << 15 << 320 << 77 << 7 << QRectF(360, 164, 320, 77) << 202;
    QTest::newRow("5x3+1") << 11 << 16 << 320 << 64 << 15 << QRectF(40, 330, 960, 64) << 362;
    QTest::newRow("6x1") << 12 << 6 << 960 << 64 << 5 << QRectF(40, 330, 960, 64) << 362;
}

void TstStdEcgPaint::slotGeometry()
{
    QFETCH(int, layout);
    QFETCH(int, slotTotal);
    QFETCH(int, columnWidth);
    QFETCH(int, rowHeight);
    QFETCH(int, probe);
    QFETCH(QRectF, probeRect);
    QFETCH(int, baseline);

    // One 18-lead record serves every row, so no layout runs short of leads to place.
    auto file = loadPaintRecord(*m_dir, leads(18));
    QVERIFY(file);
    StdEcgPaint paint(file.get());
    // The scale is set before layOut so that the layout, and with it the wave area, is computed at
    // 2 pixels per mm instead of the screen scale.
    paint.setPixelsPerMm(2.0);
    layOut(paint, layout, QRectF(0, 0, 1000, 415), 40);

    QCOMPARE(paint.waveArea(), QRectF(40, 10, 960, 385));
    QCOMPARE(paint.slotCount(), slotTotal);
    QCOMPARE(paint.slotRects().size(), slotTotal);
    QCOMPARE(paint.columnWidth(), columnWidth);
    QCOMPARE(paint.rowHeight(), rowHeight);
    QCOMPARE(paint.slotRects().at(probe), probeRect);
    QCOMPARE(paint.slotOrigin(probe).y(), baseline);
    // The grid fills column by column from the wave area's top left corner.
    QCOMPARE(paint.slotOrigin(0), QPoint(40, int(10 + 0.5 * 385.0 / (UxEcgVocabulary::layoutShape(layout).rows
                                                                      + UxEcgVocabulary::layoutShape(layout).rhythmRows))));
}

void TstStdEcgPaint::badRectanglesKeepGeometry()
{
    auto file = loadPaintRecord(*m_dir, leads(12));
    QVERIFY(file);
    StdEcgPaint paint(file.get());
    layOut(paint, Layout3x4, QRectF(0, 0, 1053, 600), 53);
    const QVector<QRectF> before = paint.slotRects();
    // The count taken from the good layout is what the later checks expect to survive both bad
    // rectangles.
    const int pulses = paint.calibrationPulses().size();
    QVERIFY(pulses > 0);

    // An empty rectangle is ignored outright: the slot rectangles stay identical to the good
    // layout's.
    paint.setPaintRect(QRectF(0, 0, 0, 0), 53);
    QCOMPARE(paint.slotRects(), before);

    // A 99-pixel-wide rectangle is laid out but places no new pulses: the
    // map keeps what it had.
    paint.setGain(5, false, false);
    // The gain was changed to 5 without an update, so a freshly placed pulse set would be keyed 5;
    // a first key still at 10 shows that the map from the 600-pixel-high layout was kept, even
    // though the narrow rectangle changed the slot rectangles.
    paint.setPaintRect(QRectF(0, 0, 99, 600), 10);
    QVERIFY(paint.slotRects() != before);
    QCOMPARE(paint.calibrationPulses().size(), pulses);
    QCOMPARE(paint.calibrationPulses().firstKey(), 10.0);
}

void TstStdEcgPaint::labels_data()
{
    QTest::addColumn<int>("leadCount");
    QTest::addColumn<int>("leadSystem");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QVector<int>>("rhythm");   // single rhythm lead, three rhythm leads
    QTest::addColumn<QString>("expected");

    // Default rhythm choice: single strip lead index 1 (II), three strips on indices 0, 1, 2 (I,
    // II, III). The rhythm labels are looked up by index in the row's own label list.
    const QVector<int> rhythm{1, 0, 1, 2};
    QTest::newRow("6 leads") << 6 << 0 << 12 << rhythm << "I,II,III,aVR,aVL,aVF";
    QTest::newRow("12 standard") << 12 << 0 << 3 << rhythm << "I,II,III,aVR,aVL,aVF,V1,V2,V3,V4,V5,V6";
    QTest::newRow("12 posterior") << 12 << 1 << 3 << rhythm << "I,II,III,aVR,aVL,aVF,V1,V2,V3,V7,V8,V9";
    QTest::newRow("12 right chest") << 12 << 2 << 3 << rhythm << "I,II,III,aVR,aVL,aVF,V1,V2,V3,V3R,V4R,V5R";
    QTest::newRow("12 right and posterior")
        << 12 << 3 << 3 << rhythm << "I,II,III,aVR,aVL,aVF,V3R,V4R,V5R,V7,V8,V9";
    QTest::newRow("12 one space up") << 12 << 4 << 3 << rhythm
                                     << QString::fromUtf8("I,II,III,aVR,aVL,aVF,V\u00601,V\u00602,V\u00603,"
                                                          "V\u00604,V\u00605,V\u00606");
    QTest::newRow("12 one space down") << 12 << 5 << 3 << rhythm << "I,II,III,aVR,aVL,aVF,V.1,V.2,V.3,V.4,V.5,V.6";
    QTest::newRow("12 Frank") << 12 << 6 << 3 << rhythm << "I,II,III,aVR,aVL,aVF,I,E,C,A,M,H";
    QTest::newRow("12 Cabrera") << 12 << 7 << 3 << rhythm << "aVL,I,-aVR,II,aVF,III,V1,V2,V3,V4,V5,V6";
    // Lead system 8 yields no names at all, so the joined string is empty; labels() then skips the
    // size check.
    QTest::newRow("12 custom without names") << 12 << 8 << 3 << rhythm << "";
    QTest::newRow("12 3x4+1 rhythm II") << 12 << 0 << 1 << rhythm << "I,II,III,aVR,aVL,aVF,V1,V2,V3,V4,V5,V6,II";
    QTest::newRow("12 3x4+3 rhythm II V1 V5")
        << 12 << 0 << 2 << QVector<int>{1, 1, 6, 10} << "I,II,III,aVR,aVL,aVF,V1,V2,V3,V4,V5,V6,II,V1,V5";
    // With the Cabrera list, rhythm index 2 names the third Cabrera label, "-aVR", and not the
    // standard list's III.
    QTest::newRow("12 Cabrera 6x2+1 rhythm -aVR")
        << 12 << 7 << 4 << QVector<int>{2, 0, 1, 2} << "aVL,I,-aVR,II,aVF,III,V1,V2,V3,V4,V5,V6,-aVR";
    // An index past the end of the list gives an empty rhythm label, which shows up only as the
    // trailing comma of the join.
    QTest::newRow("12 rhythm outside the list")
        << 12 << 0 << 1 << QVector<int>{40, 0, 1, 2} << "I,II,III,aVR,aVL,aVF,V1,V2,V3,V4,V5,V6,";
    // In the 15-lead list, index 13 is V4R (12 is V3R), so the 5x3+1 strip is labelled V4R.
    QTest::newRow("15 5x3+1") << 15 << 0 << 11 << QVector<int>{13, 0, 1, 2}
                              << "I,II,III,aVR,aVL,aVF,V1,V2,V3,V4,V5,V6,V3R,V4R,V5R,V4R";
    QTest::newRow("18 9x2+1") << 18 << 0 << 9 << rhythm
                              << "I,II,III,aVR,aVL,aVF,V1,V2,V3,V4,V5,V6,V7,V8,V9,V3R,V4R,V5R,II";
}

void TstStdEcgPaint::labels()
{
    QFETCH(int, leadCount);
    QFETCH(int, leadSystem);
    QFETCH(int, layout);
    QFETCH(QVector<int>, rhythm);
    QFETCH(QString, expected);

    // The rhythm indices are written into fileInfo after loading but before the painter is built
    // and laid out, so the labels reflect the overridden choices.
    PaintRecordOptions options = leads(leadCount);
    options.leadSystem = leadSystem;
    auto file = loadPaintRecord(*m_dir, options);
    QVERIFY(file);
    file->fileInfo().singleRhythm = rhythm[0];
    file->fileInfo().threeRhythm1 = rhythm[1];
    file->fileInfo().threeRhythm2 = rhythm[2];
    file->fileInfo().threeRhythm3 = rhythm[3];
    StdEcgPaint paint(file.get());
    layOut(paint, layout, QRectF(0, 0, 1053, 600), 53);
    QCOMPARE(paint.leadNames().join(QLatin1Char(',')), expected);
    // Whenever names exist, there is exactly one per slot, rhythm strips included.
    if (!expected.isEmpty())
        QCOMPARE(paint.leadNames().size(), paint.slotCount());
    // Because slots fill column-major with three rows, indices 0, 3, 6 and 9 are the first slot of
    // each column, i.e. the top row.
    if (leadCount == 12 && leadSystem == 0 && layout == Layout3x4) {
        // "3x4" reads I, aVR, V1, V4 across its first row.
        QCOMPARE(QStringList({paint.leadNames().at(0), paint.leadNames().at(3), paint.leadNames().at(6),
                              paint.leadNames().at(9)}),
                 QStringList({"I", "aVR", "V1", "V4"}));
    }
}

// Cabrera labels stand over the matching data: the record stores the limb
// leads in the standard order, so the painter reorders them and inverts aVR.
void TstStdEcgPaint::cabreraDisplay()
{
    // lead is the stored lead index drawn at a display position; inverted says whether that lead
    // is drawn negated there.
    struct Expect
    {
        int lead;
        bool inverted;
    };
    // Position 0 shows stored lead 4 (aVL), position 1 lead 0 (I), position 2 lead 3 (aVR)
    // inverted, and so on; positions 6 and 11 show that chest leads keep their own index.
    const Expect cabrera[] = {{4, false}, {0, false}, {3, true}, {1, false}, {5, false}, {2, false}, {6, false},
                              {11, false}};
    const int positions[] = {0, 1, 2, 3, 4, 5, 6, 11};
    for (int k = 0; k < 8; ++k) {
        // Preset to true so that the standard-system call has to clear the flag explicitly for the
        // check below to pass.
        bool inverted = true;
        QCOMPARE(UxEcgVocabulary::displayLead(12, 7, positions[k], &inverted), cabrera[k].lead);
        QCOMPARE(inverted, cabrera[k].inverted);
        QCOMPARE(UxEcgVocabulary::displayLead(12, 0, positions[k], &inverted), positions[k]);
        QVERIFY(!inverted);
    }
    // With 18 leads the Cabrera system leaves positions unchanged, and a null inverted pointer is
    // accepted.
    QCOMPARE(UxEcgVocabulary::displayLead(18, 7, 2, nullptr), 2);

    // Drawn: the Cabrera "aVL" row looks like the standard record's aVL row,
    // and its "-aVR" row like aVR drawn at the negated gain.
    PaintRecordOptions options = leads(12);
    options.leadSystem = 7;
    auto cab = loadPaintRecord(*m_dir, options);
    auto std = loadPaintRecord(*m_dir, leads(12));
    QVERIFY(cab && std);
    const QRectF rect(0, 0, 1200, 900);
    const auto render = [&](UxEcgFile *file, double gain) {
        StdEcgPaint paint(file);
        layOut(paint, Layout6x1, rect, 53, 25, gain);
        // Six empty labels keep label text out of the bands, so compared pixels differ only where
        // the traces differ.
        paint.setLeadList(QVector<QString>(6).toList());
        QImage image(rect.size().toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        paint.paint(&painter);
        return std::make_pair(image, paint.slotRects());
    };
    const auto cabImage = render(cab.get(), 2.5);
    const auto stdImage = render(std.get(), 2.5);
    // Drawing the standard record at a negated gain turns each trace upside down, giving the
    // reference for Cabrera's inverted aVR.
    const auto stdNegated = render(std.get(), -2.5);
    const auto band = [](const std::pair<QImage, QVector<QRectF>> &r, int slot) {
        return r.first.copy(r.second.at(slot).toRect());
    };
    QCOMPARE(band(cabImage, 0), band(stdImage, 4));
    QCOMPARE(band(cabImage, 1), band(stdImage, 0));
    QCOMPARE(band(cabImage, 2), band(stdNegated, 3));
    // Guards the inversion check: if aVR looked the same either way up, the comparison above would
    // prove nothing.
    QVERIFY(band(cabImage, 2) != band(stdImage, 3));
}

// Manual gain: a pulse in every row while 1 mV fits in half a row, else the
// layout's reduced set.
void TstStdEcgPaint::manualPulses_data()
{
    QTest::addColumn<int>("leadCount");
    QTest::addColumn<int>("layout");
    QTest::addColumn<double>("height");   // paint rectangle height, pixels
    QTest::addColumn<double>("gain");
    QTest::addColumn<QStringList>("expected");

    // One pulse per row, placed in the first column: slots 0, 1 and 2 of the column-major grid.
    QTest::newRow("3x4 every row") << 12 << 0 << 800.0 << 10.0 << QStringList{"0:10", "1:10", "2:10"};
    QTest::newRow("3x4+3 every row and strip")
        << 12 << 2 << 800.0 << 10.0 << QStringList{"0:10", "1:10", "2:10", "12:10", "13:10", "14:10"};
    // 12 rows of 80 pixels: 20 mm/mV is 70.9 pixels, more than half a row.
    QTest::newRow("12x1 reduced") << 12 << 5 << 960 + 15 * kScreen << 20.0 << QStringList{"5:20", "11:20"};
    // Too tall for every row, so 6x2+1 keeps only slot 3 (the last row of the first column) and
    // the rhythm strip, slot 12.
    QTest::newRow("6x2+1 reduced") << 12 << 4 << 400.0 << 20.0 << QStringList{"3:20", "12:20"};
    QTest::newRow("9x2+1 reduced") << 18 << 9 << 400.0 << 20.0 << QStringList{"4:20", "18:20"};
    QTest::newRow("6x1 every row") << 6 << 12 << 800.0 << 5.0
                                   << QStringList{"0:5", "1:5", "2:5", "3:5", "4:5", "5:5"};
}

void TstStdEcgPaint::manualPulses()
{
    QFETCH(int, leadCount);
    QFETCH(int, layout);
    QFETCH(double, height);
    QFETCH(double, gain);
    QFETCH(QStringList, expected);

    auto file = loadPaintRecord(*m_dir, leads(leadCount));
    QVERIFY(file);
    StdEcgPaint paint(file.get());
    // The gain passed here is a manual gain, since layOut's autoGain defaults to false.
    layOut(paint, layout, QRectF(0, 0, 1053, height), 53, 25, gain);
    QCOMPARE(pulseSlots(paint), expected);
    // Every manual pulse sits in the margin strip left of its slot.
    for (const QPointF &p : paint.calibrationPulses())
        QCOMPARE(p.x(), 0.0);
}

// A change made without update keeps the pulses until the next update.
void TstStdEcgPaint::changesWithUpdatePlacePulsesAnew()
{
    auto file = loadPaintRecord(*m_dir, leads(12));
    QVERIFY(file);
    StdEcgPaint paint(file.get());
    // A 15 mm margin in screen pixels leaves a wave area 960 pixels high: 12 rows of 80. At 10
    // mm/mV a pulse is 35.4 pixels, under half a row, so all 12 rows get one.
    const double margin = 15 * kScreen;
    layOut(paint, Layout12x1, QRectF(0, 0, 1053, 960 + margin), margin, 25, 10);
    QCOMPARE(pulseSlots(paint).size(), 12);

    // 20 mm/mV is 70.9 pixels, too tall for every row, but without the update flag the twelve
    // gain-10 pulses stay.
    paint.setGain(20, false, false);
    QCOMPARE(pulseSlots(paint).size(), 12);
    paint.setGain(20, false, true);
    QCOMPARE(pulseSlots(paint), QStringList({"5:20", "11:20"}));

    // Six rows of 160 pixels hold a 70.9-pixel pulse within half a row, so the updated layout puts
    // one in each row of the first column.
    paint.setLayout(Layout6x2, true);
    QCOMPARE(pulseSlots(paint), QStringList({"0:20", "1:20", "2:20", "3:20", "4:20", "5:20"}));
}

// Automatic gain: one limb pulse, one chest pulse and the rhythm pulses.
void TstStdEcgPaint::automaticPulses_data()
{
    QTest::addColumn<int>("leadCount");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QVector<int>>("rhythm");
    QTest::addColumn<QStringList>("expected");   // "slot:limb" or "slot:chest"
    // True when the chest pulse's x is the slot origin minus the left margin, i.e. it sits in the
    // margin strip; false when it sits at the slot's own origin x.
    QTest::addColumn<bool>("chestInMargin");

    // Limb pulse in slot 2 (III, bottom of the first column), chest pulse in slot 7 (V2, middle of
    // the third column).
    QTest::newRow("3x4") << 12 << 0 << QVector<int>{1, 0, 1, 2} << QStringList{"2:limb", "7:chest"} << false;
    QTest::newRow("12x1") << 12 << 5 << QVector<int>{1, 0, 1, 2} << QStringList{"5:limb", "11:chest"} << true;
    // Single rhythm index 7 puts V2 on the strip, so the strip's pulse carries the chest gain.
    QTest::newRow("3x4+1 rhythm V2") << 12 << 1 << QVector<int>{7, 0, 1, 2}
                                     << QStringList{"1:limb", "7:chest", "12:chest"} << false;
    QTest::newRow("3x4+3 II V1 V5") << 12 << 2 << QVector<int>{1, 1, 6, 10}
                                    << QStringList{"2:limb", "7:chest", "12:limb", "13:chest", "14:chest"} << false;
    QTest::newRow("3x4+3 I II III") << 12 << 2 << QVector<int>{1, 0, 1, 2}
                                    << QStringList{"2:limb", "7:chest", "14:limb"} << false;
    QTest::newRow("9x2") << 18 << 8 << QVector<int>{1, 0, 1, 2} << QStringList{"2:limb", "6:chest"} << true;
    // A six-lead record has no chest leads, so only a limb pulse is expected, and the body skips
    // its chest position check.
    QTest::newRow("6x1 no chest") << 6 << 12 << QVector<int>{1, 0, 1, 2} << QStringList{"5:limb"} << false;
}

void TstStdEcgPaint::automaticPulses()
{
    QFETCH(int, leadCount);
    QFETCH(int, layout);
    QFETCH(QVector<int>, rhythm);
    QFETCH(QStringList, expected);
    QFETCH(bool, chestInMargin);

    auto file = loadPaintRecord(*m_dir, leads(leadCount));
    QVERIFY(file);
    file->fileInfo().singleRhythm = rhythm[0];
    file->fileInfo().threeRhythm1 = rhythm[1];
    file->fileInfo().threeRhythm2 = rhythm[2];
    file->fileInfo().threeRhythm3 = rhythm[3];
    StdEcgPaint paint(file.get());

    // Before the page is laid out the row height is 0: the gains stay.
    paint.setGain(10, true, false);
    float limb = 0, chest = 0;
    // getGain writes both gains through its reference arguments.
    paint.getGain(limb, chest);
    QCOMPARE(limb, 10.f);
    QCOMPARE(chest, 10.f);

    layOut(paint, layout, QRectF(0, 0, 1053, 800), 53, 25, 10, true);
    paint.getGain(limb, chest);
    float fileLimb = 0, fileChest = 0;
    // The painter's automatic gains have to match the file's own computation for 80 % of a row in
    // whole millimetres; for example, a 100-pixel row is 28.2 mm, times 0.8 is 22.6, passed as 22.
    QVERIFY(file->getAutoGain(fileLimb, fileChest, int(paint.rowHeight() / kScreen * 0.8)));
    QCOMPARE(limb, fileLimb);
    QCOMPARE(chest, fileChest);

    QStringList actual = pulseSlots(paint);
    QStringList named;
    // Each symbolic name becomes the actual gain as QString::number prints it, matching how
    // pulseSlots prints map keys.
    for (QString entry : expected) {
        entry.replace(QLatin1String("limb"), QString::number(double(limb)));
        entry.replace(QLatin1String("chest"), QString::number(double(chest)));
        named << entry;
    }
    actual.sort();
    named.sort();
    // With equal gains, "limb" and "chest" print the same, so only the slot numbers are compared.
    if (qFuzzyCompare(limb, chest)) {
        // Equal gains: compare the slots only.
        actual.replaceInStrings(QRegularExpression(":.*"), QString());
        named.replaceInStrings(QRegularExpression(":.*"), QString());
    }
    QCOMPARE(actual, named);
    if (leadCount != 6) {
        // The chest slot is taken from the second expected entry, which every row with chest leads
        // lists as its chest pulse.
        const int chestSlot = expected.at(1).section(QLatin1Char(':'), 0, 0).toInt();
        const double x = paint.slotOrigin(chestSlot).x() - (chestInMargin ? paint.leftMargin() : 0.0);
        bool found = false;
        // qFuzzyCompare is relative and fails near zero, so both x values get 1 added, keeping a
        // pulse at x = 0 comparable.
        for (const QPointF &p : paint.calibrationPulses())
            found |= qFuzzyCompare(p.x() + 1, x + 1) && int(p.y()) == paint.slotOrigin(chestSlot).y();
        QVERIFY(found);
    }
}

// A pulse is 2 mm, 0.2 s at 1 mV, 2 mm, centred in the margin strip.
void TstStdEcgPaint::pulseShape()
{
    auto file = loadPaintRecord(*m_dir, leads(12));
    QVERIFY(file);
    StdEcgPaint paint(file.get());
    paint.setPixelsPerMm(4.0);
    layOut(paint, Layout3x4, QRectF(0, 0, 1000, 800), 60, 25, 10);
    // At 4 pixels per mm, 1 mV at 10 mm/mV rises 40 pixels, from y 100 to 60; the 0.2 s top at 25
    // mm/s is 5 mm = 20 pixels wide, and each 2 mm foot is 8 pixels.
    const QPolygonF pulse = paint.calibrationPolyline(10, QPointF(0, 100));
    // 2c + d = 4 + 5 mm = 36 pixels in a 60-pixel strip: starts at 12.
    QCOMPARE(pulse, QPolygonF({QPointF(12, 100), QPointF(20, 100), QPointF(20, 60), QPointF(40, 60),
                               QPointF(40, 100), QPointF(48, 100)}));
}

void TstStdEcgPaint::samplesPerColumn_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("startMs");
    QTest::addColumn<int>("extraWords");
    QTest::addColumn<int>("gridSamples");
    QTest::addColumn<int>("rhythmSamples");

    // 250-pixel columns at 25 mm/s: 2822 samples; the strip under four of them 11288.
    QTest::newRow("from the start") << 20 << 0 << 0 << 2822 << 11288;
    // A 10-second record at 1000 samples per second caps the strip at 10000 samples, less than
    // four columns' 11288.
    QTest::newRow("rhythm limited by the record") << 10 << 0 << 0 << 2822 << 10000;
    // Starting at 9000 ms leaves 1000 samples, fewer than one column's 2822, so every slot shows
    // just those.
    QTest::newRow("near the end") << 10 << 9000 << 0 << 1000 << 1000;
    QTest::newRow("past the end") << 10 << 12000 << 0 << 0 << 0;
    // Seven extra trailing words do not make up a whole frame, so the counts match the row without
    // them.
    QTest::newRow("partial frame never read") << 10 << 9000 << 7 << 1000 << 1000;
}

void TstStdEcgPaint::samplesPerColumn()
{
    QFETCH(int, seconds);
    QFETCH(int, startMs);
    QFETCH(int, extraWords);
    QFETCH(int, gridSamples);
    QFETCH(int, rhythmSamples);

    PaintRecordOptions options = leads(12, seconds);
    options.extraWords = extraWords;
    auto file = loadPaintRecord(*m_dir, options);
    QVERIFY(file);
    StdEcgPaint paint(file.get());
    // The sample count is the record's seconds times 1000.
    QCOMPARE(paint.getSampleCount(), seconds * 1000);
    // A 15 mm margin leaves exactly 1000 pixels of wave width: four columns of 250. 250 / 3.543307
    // = 70.56 mm, which is 2.822 s at 25 mm/s, i.e. 2822 samples.
    layOut(paint, Layout3x4p1, QRectF(0, 0, 1000 + 15 * kScreen, 800), 15 * kScreen);
    paint.setStartMs(startMs);
    QCOMPARE(paint.columnWidth(), 250);
    for (int slot = 0; slot < 12; ++slot)
        QCOMPARE(paint.slotSampleCount(slot), gridSamples);
    QCOMPARE(paint.slotSampleCount(12), rhythmSamples);

    // Painting past the end still draws everything but the traces.
    QImage image(1060, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // No check follows: the test only needs paint to return with a start past the end of the
    // record.
    paint.paint(&painter);
}

void TstStdEcgPaint::rulerTicks_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<int>("seconds");     // 4 mm ticks
    QTest::addColumn<int>("halves");      // 2 mm ticks
    QTest::addColumn<int>("tenths");      // 1 mm ticks

    // A 1000-pixel wave area at 3.543307 pixels per mm.
    QTest::newRow("25 mm/s") << 25.0 << 12 << 11 << 90;
    // At 10 mm/s the area covers 28.22 s: 29 second ticks, 28 half-second ticks, and 283 − 57 =
    // 226 tenth ticks.
    QTest::newRow("10 mm/s") << 10.0 << 29 << 28 << 226;
    QTest::newRow("6.25 mm/s: no tenths") << 6.25 << 46 << 45 << 0;
    QTest::newRow("5 mm/s: no tenths") << 5.0 << 57 << 56 << 0;
}

void TstStdEcgPaint::rulerTicks()
{
    QFETCH(double, speed);
    QFETCH(int, seconds);
    QFETCH(int, halves);
    QFETCH(int, tenths);

    auto file = loadPaintRecord(*m_dir, leads(12));
    QVERIFY(file);
    StdEcgPaint paint(file.get());
    const double margin = 15 * kScreen;
    layOut(paint, Layout3x4, QRectF(0, 0, 1000 + margin, 700), margin, speed);
    const QVector<QLineF> ticks = paint.rulerTicks();
    // Indexed by tick length in mm, so only slots 1, 2 and 4 are ever counted.
    int counts[5] = {};
    // Every tick starts 5 mm above the paint rectangle's bottom, truncated to a whole pixel.
    const double base = std::trunc(700 - 5 * kScreen);
    for (const QLineF &tick : ticks) {
        QCOMPARE(tick.x1(), tick.x2());
        QCOMPARE(tick.y1(), base);
        // Tick x positions are whole pixels.
        QCOMPARE(tick.x1(), std::trunc(tick.x1()));
        const int mm = int(std::lround(tick.length() / kScreen));
        QVERIFY(mm == 1 || mm == 2 || mm == 4);
        ++counts[mm];
    }
    QCOMPARE(counts[4], seconds);
    QCOMPARE(counts[2], halves);
    QCOMPARE(counts[1], tenths);
    // The first tick, at time 0, sits at the wave area's left edge, truncated.
    QCOMPARE(ticks.first().x1(), std::trunc(margin));
    // One second apart: speed mm.
    const QLineF second = ticks.at(seconds > 1 ? (tenths ? 10 : 2) : 0);
    // A one-pixel allowance covers the truncation of both ends.
    QVERIFY(std::fabs(second.x1() - ticks.first().x1() - speed * kScreen) <= 1.0);
}

void TstStdEcgPaint::infoLine_data()
{
    QTest::addColumn<int>("leadCount");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("gain");
    QTest::addColumn<bool>("autoGain");
    QTest::addColumn<bool>("compare");
    QTest::addColumn<int>("mains");
    QTest::addColumn<QString>("expected");   // %L limb gain, %C chest gain, %T the examination time

    // Outside compare mode the line goes on after the gain with the program name, its version and
    // the examination time.
    QTest::newRow("full") << 12 << 25.0 << 10.0 << false << false << 50
                          << "0.50 Hz - 35 Hz AC 50 Hz  25mm/s  10mm/mV   Veltrin   1.0.0   检查时间：%T";
    // A mains filter of 0 prints the off text in place of a frequency, and compare mode ends the
    // line after the gain.
    QTest::newRow("compare, mains off") << 12 << 6.25 << 2.5 << false << true << 0
                                        << "0.50 Hz - 35 Hz AC 关闭  6.25mm/s  2.5mm/mV";
    // Automatic gain on 12 leads prints limb and chest gains separated by "|"; with 6 leads only
    // the limb gain appears.
    QTest::newRow("automatic 12 leads") << 12 << 12.5 << 0.0 << true << true << 50
                                        << "0.50 Hz - 35 Hz AC 50 Hz  12.5mm/s  %L|%Cmm/mV";
    QTest::newRow("automatic 6 leads") << 6 << 50.0 << 0.0 << true << true << 50
                                       << "0.50 Hz - 35 Hz AC 50 Hz  50mm/s  %Lmm/mV";
}

void TstStdEcgPaint::infoLine()
{
    QFETCH(int, leadCount);
    QFETCH(double, speed);
    QFETCH(double, gain);
    QFETCH(bool, autoGain);
    QFETCH(bool, compare);
    QFETCH(int, mains);
    QFETCH(QString, expected);

    auto file = loadPaintRecord(*m_dir, leads(leadCount));
    QVERIFY(file);
    file->fileInfo().mainsFilter = mains;
    StdEcgPaint paint(file.get());
    paint.setCompareMode(compare);
    layOut(paint, leadCount == 6 ? Layout6x1 : Layout6x2, QRectF(0, 0, 1053, 700), 53, speed, gain, autoGain);
    float limb = 0, chest = 0;
    paint.getGain(limb, chest);
    // Six significant digits in 'g' form print 10 as "10" and 2.5 as "2.5", matching the line's
    // own number format.
    expected.replace(QLatin1String("%L"), QString::number(double(limb), 'g', 6));
    expected.replace(QLatin1String("%C"), QString::number(double(chest), 'g', 6));
    expected.replace(QLatin1String("%T"), QString::fromUtf8(file->createTime()));
    // Makes sure %T was replaced by real text, not removed.
    QVERIFY(!file->createTime().isEmpty());
    QCOMPARE(paint.infoText(), expected);
}

void TstStdEcgPaint::zoomHits()
{
    auto file = loadPaintRecord(*m_dir, leads(12));
    QVERIFY(file);
    // Index 7 (V2) becomes the single rhythm strip's lead, which the slot-12 case expects back.
    file->fileInfo().singleRhythm = 7;
    StdEcgPaint paint(file.get());
    layOut(paint, Layout3x4p1, QRectF(0, 0, 1053, 800), 53, 50, 10, true);
    float limb = 0, chest = 0;
    paint.getGain(limb, chest);

    struct Case
    {
        QPointF point;
        int lead;
        QString label;
        float gain;
    };
    const QVector<QRectF> &rects = paint.slotRects();
    // The rhythm strip reports the lead it shows (7), not its slot number, and takes the chest
    // gain because V2 is a chest lead.
    const Case cases[] = {
        {rects.at(1).center(), 1, QStringLiteral("II"), limb},
        {rects.at(9).center(), 9, QStringLiteral("V4"), chest},
        {rects.at(12).center(), 7, QStringLiteral("V2"), chest},   // the rhythm strip's lead
        {QPointF(5, 5), -1, QStringLiteral("untouched"), limb},   // left of every slot
    };
    for (const Case &c : cases) {
        // Preset values reveal what the call writes: a miss sets lead to −1 but leaves the label
        // alone, while speed and gain are still filled in.
        int lead = 99;
        QString label = QStringLiteral("untouched");
        qreal speed = 0, gain = 0;
        paint.getWaveZoomInInfo(c.point, lead, label, speed, gain);
        QCOMPARE(lead, c.lead);
        QCOMPARE(label, c.label);
        QCOMPARE(speed, 50.0);
        QCOMPARE(float(gain), c.gain);
    }
}

// Every marked sample of a drawn window gets its tick, at the sample's x.
void TstStdEcgPaint::paceTicks()
{
    PaintRecordOptions options = leads(12);
    // Pace marks are sample indices; 100 to 102 are adjacent samples, and 2900 lies past the first
    // column's 2822 samples.
    options.paceSamples = {100, 101, 102, 500, 2900};
    auto file = loadPaintRecord(*m_dir, options);
    QVERIFY(file);
    // The loader switches pacing on for a record with pace samples.
    QCOMPARE(file->fileInfo().paceSwitch, 1);
    StdEcgPaint paint(file.get());
    // The 15 mm margin again gives four 250-pixel columns of 2822 samples each.
    layOut(paint, Layout3x4p1, QRectF(0, 0, 1000 + 15 * kScreen, 800), 15 * kScreen);
    // 2822 samples per column: the mark at 2900 lies only in the rhythm strip.
    // The samples the ticks of a slot stand for; -1 for a misshapen tick.
    const auto xs = [&](int slot) {
        QVector<double> out;
        for (const QLineF &tick : paint.paceTicks(slot)) {
            const bool shaped = qFuzzyCompare(tick.length(), 5.0) && tick.x1() == tick.x2()
                && qFuzzyCompare(tick.y1(), paint.slotOrigin(slot).y() - paint.rowHeight() / 2.0);
            // The x offset is turned back into a sample index: at 25 mm/s and 1000 samples per
            // second, one sample spans kScreen × 0.025 = 0.0886 pixels.
            out << (shaped ? (tick.x1() - paint.slotOrigin(slot).x()) / (kScreen * 25 / 1000) : -1.0);
        }
        return out;
    };
    const auto near = [](const QVector<double> &a, const QVector<int> &b) {
        if (a.size() != b.size())
            return false;
        for (int k = 0; k < a.size(); ++k) {
            if (std::fabs(a[k] - b[k]) > 1e-6)
                return false;
        }
        return true;
    };
    // Slot 4, in the second column, shows the marks at the same offsets as the first column would,
    // so each grid column starts at the same sample.
    QVERIFY(near(xs(4), {100, 101, 102, 500}));
    QVERIFY(near(xs(12), {100, 101, 102, 500, 2900}));
    // Starting at 101 ms drops the mark at 100; 101, 102, 500 and 2900 land at 0, 1, 399 and 2799,
    // all inside the 2822-sample column.
    paint.setStartMs(101);
    QVERIFY(near(xs(0), {0, 1, 399, 2799}));

    // With pacing switched off, a painter built afterwards draws no ticks even though the marks
    // remain in the record.
    file->fileInfo().paceSwitch = 0;
    StdEcgPaint off(file.get());
    layOut(off, Layout3x4, QRectF(0, 0, 1053, 800), 53);
    QVERIFY(off.paceTicks(0).isEmpty());
}

// Large deflections reach into neighbouring rows but never leave the paint
// rectangle; the preview's decimated trace covers what the full one covers.
void TstStdEcgPaint::paintsTracesWithinRect()
{
    auto file = loadPaintRecord(*m_dir, leads(12));
    QVERIFY(file);
    StdEcgPaint paint(file.get());
    // The rectangle is offset from the image's corner, so any drawing that ignored its position
    // would land outside it.
    const QRectF rect(20, 30, 900, 500);
    // Gain 40 on short 12x1 rows makes deflections large enough to cross into neighbouring rows.
    layOut(paint, Layout12x1, rect, 53, 25, 40);
    QImage image(960, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paint.paint(&painter);
    }
    int outside = 0;
    int inside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == qRgb(255, 255, 255))
                continue;
            // A 2-pixel allowance around the rectangle leaves room for pen width and antialiasing
            // at its edges.
            if (rect.adjusted(-2, -2, 2, 2).contains(x, y))
                ++inside;
            else
                ++outside;
        }
    }
    // More than 1000 non-white pixels shows that traces were actually drawn, so the zero-outside
    // check is not passing merely on an empty image.
    QVERIFY(inside > 1000);
    QCOMPARE(outside, 0);
}

VELTRIN_TEST_MAIN(TstStdEcgPaint)
#include "tst_stdecgpaint.moc"
