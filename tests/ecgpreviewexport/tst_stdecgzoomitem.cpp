// The zoomed lead item: taking a lead out of the record (whole frames, the
// Cabrera display), scale and layout, the slider and its clamps, the time
// ruler, and the return to the preview.
#include <QtTest>
#include "veltrintest.h"

#include "stdecgpaint.h"
#include "stdecgzoomitem.h"
#include "mouseprobe.h"
#include "tempappdir.h"
#include "testrecord.h"
#include "uxecgfile.h"
#include "widgettest.h"

#include <QImage>
#include <QPainter>
#include <QPointer>

#include <cmath>
#include <memory>

namespace {

const double kZoom = 5 * StdEcgPaint::kScreenPixelsPerMm;   // 17.716535 pixels per mm

using ProbeZoom = MouseProbe<StdEcgZoomItem>;

} // namespace

class TstStdEcgZoomItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void extraction_data();
    void extraction();
    void wholeLeadFits();
    void scrollLayout();
    void startNearTheEnd();
    void shortSliderIsWidened();
    void draggingClamps();
    void rulerTicks();
    void returnsToPreview();

private:
    UxEcgFile *record(const PaintRecordOptions &options);
    std::unique_ptr<ProbeZoom> makeZoom(double speed, int startMs, double width = 1600);

    std::unique_ptr<TempAppDir> m_dir;
    std::vector<std::unique_ptr<UxEcgFile>> m_files;
};

void TstStdEcgZoomItem::initTestCase()
{
    m_dir = std::make_unique<TempAppDir>();
}

UxEcgFile *TstStdEcgZoomItem::record(const PaintRecordOptions &options)
{
    const QString path = m_dir->filePath(QStringLiteral("r%1.zelecg").arg(m_files.size()));
    if (!writePaintRecord(path, options))
        return nullptr;
    auto file = std::make_unique<UxEcgFile>();
    if (!file->load(QFile::encodeName(path).constData()))
        return nullptr;
    m_files.push_back(std::move(file));
    return m_files.back().get();
}

// Lead II of the 12-lead excerpt, laid out in an item of the given width.
std::unique_ptr<ProbeZoom> TstStdEcgZoomItem::makeZoom(double speed, int startMs, double width)
{
    UxEcgFile *file = record(PaintRecordOptions());
    if (!file)
        return nullptr;
    auto zoom = std::make_unique<ProbeZoom>(file);
    QString label = QStringLiteral("II");
    zoom->setWaveZoomInfo(speed, 10, kZoom, 1, label, startMs);
    zoom->setItemRect(QRectF(0, 0, width, 700));
    return zoom;
}

void TstStdEcgZoomItem::extraction_data()
{
    QTest::addColumn<int>("leads");
    QTest::addColumn<int>("leadSystem");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("extraWords");
    QTest::addColumn<int>("storedLead");   // -1: no samples
    QTest::addColumn<bool>("inverted");

    QTest::newRow("12 leads, II") << 12 << 0 << 1 << 0 << 1 << false;
    QTest::newRow("12 leads, V6") << 12 << 0 << 11 << 0 << 11 << false;
    QTest::newRow("18 leads, V5R") << 18 << 0 << 17 << 0 << 17 << false;
    QTest::newRow("6 leads, partial frame") << 6 << 0 << 5 << 4 << 5 << false;
    QTest::newRow("Cabrera aVL") << 12 << 7 << 0 << 0 << 4 << false;
    QTest::newRow("Cabrera -aVR") << 12 << 7 << 2 << 0 << 3 << true;
    QTest::newRow("lead beyond the record") << 6 << 0 << 6 << 0 << -1 << false;
}

void TstStdEcgZoomItem::extraction()
{
    QFETCH(int, leads);
    QFETCH(int, leadSystem);
    QFETCH(int, position);
    QFETCH(int, extraWords);
    QFETCH(int, storedLead);
    QFETCH(bool, inverted);

    PaintRecordOptions options;
    options.leads = leads;
    options.leadSystem = leadSystem;
    options.extraWords = extraWords;
    UxEcgFile *file = record(options);
    QVERIFY(file);
    StdEcgZoomItem zoom(file);
    QString label = QStringLiteral("x");
    zoom.setWaveZoomInfo(25, 10, kZoom, position, label, 0);
    if (storedLead < 0) {
        QVERIFY(zoom.samples().isEmpty());
        return;
    }
    // Whole frames only: the partial frame's words are no sample.
    QCOMPARE(zoom.samples().size(), 10000);
    const QVector<qint16> wave = RecordBuilder::packedWaveform(leads, 10);
    for (int s = 0; s < 10000; s += 7) {
        const qint16 v = wave[s * (leads + 1) + storedLead];
        QCOMPARE(zoom.samples().at(s), inverted ? qint16(-v) : v);
    }
}

// At 5 mm/s the 10 s lead is 886 pixels: it fits into a 1600-pixel item.
void TstStdEcgZoomItem::wholeLeadFits()
{
    auto zoom = makeZoom(5, 4000);
    QVERIFY(zoom);
    QCOMPARE(zoom->barRect().width(), 0.0);
    QCOMPARE(zoom->waveRect(), QRectF(5 * kZoom, 0, 1600 - 10 * kZoom, 700));
    QCOMPARE(zoom->startMs(), 0);
    QCOMPARE(zoom->endMs(), 10000);
    QCOMPARE(zoom->boundingRect(), QRectF(0, 0, 1600, 700));
}

void TstStdEcgZoomItem::scrollLayout()
{
    auto zoom = makeZoom(25, 2500);
    QVERIFY(zoom);
    QVERIFY(std::fabs(zoom->leadLength() - 4429.13) < 0.01);
    const double view = 1600 - 10 * kZoom;
    QCOMPARE(zoom->waveRect(), QRectF(5 * kZoom, 0, view, 680));
    QCOMPARE(zoom->barRect(), QRectF(5 * kZoom, 680, view, 20));
    QCOMPARE(zoom->sliderRect().width(), std::trunc(view * view / zoom->leadLength()));
    QCOMPARE(zoom->startMs(), 2500);
    QCOMPARE(zoom->endMs(), int(2500 + view * 1000 / (25 * kZoom)));
    QCOMPARE(zoom->startText(), QStringLiteral("2.50"));
    const double offset = (25 * 2500 * kZoom / 1000) * view / zoom->leadLength();
    QVERIFY(std::fabs(zoom->sliderRect().x() - (5 * kZoom + offset)) < 1e-6);

    // A smaller rectangle keeps the layout.
    zoom->setItemRect(QRectF(0, 0, 99, 700));
    QCOMPARE(zoom->barRect(), QRectF(5 * kZoom, 680, view, 20));
}

// A start near the end puts the slider at the bar's end and the start at
// the time that position stands for; the view ends with the lead.
void TstStdEcgZoomItem::startNearTheEnd()
{
    auto zoom = makeZoom(25, 9500);
    QVERIFY(zoom);
    const QRectF bar = zoom->barRect();
    QVERIFY(std::fabs(zoom->sliderRect().right() - bar.right()) < 1e-6);
    QVERIFY(zoom->startMs() < 9500);
    QVERIFY(std::abs(zoom->endMs() - 10000) <= 1);
}

void TstStdEcgZoomItem::shortSliderIsWidened()
{
    auto zoom = makeZoom(50, 0, 300);
    QVERIFY(zoom);
    QVERIFY(zoom->barRect().width() * zoom->barRect().width() / zoom->leadLength() < 40);
    QCOMPARE(zoom->sliderRect().width(), 40.0);
}

void TstStdEcgZoomItem::draggingClamps()
{
    auto zoom = makeZoom(25, 0);
    QVERIFY(zoom);
    const QRectF bar = zoom->barRect();
    const double span = bar.width() * 1000 / (25 * kZoom);

    // Another button starts no drag.
    QVERIFY(!zoom->press(zoom->sliderRect().center(), Qt::RightButton));
    zoom->move(zoom->sliderRect().center() + QPointF(100, 0));
    QCOMPARE(zoom->startMs(), 0);

    QVERIFY(zoom->press(zoom->sliderRect().center()));
    zoom->move(QPointF(bar.right() - 1, bar.center().y()));
    QCOMPARE(zoom->sliderRect().right(), bar.right());
    QCOMPARE(zoom->endMs(), 10000);
    QCOMPARE(zoom->startMs(), int(10000 - span));

    zoom->move(QPointF(bar.x() + 1, bar.center().y()));
    QCOMPARE(zoom->sliderRect().x(), bar.x());
    QCOMPARE(zoom->startMs(), 0);
    QCOMPARE(zoom->endMs(), int(span));
    QCOMPARE(zoom->startText(), QStringLiteral("0.00"));
}

// 4 mm at every second (0 included), 2 mm at every half second, else 1 mm.
void TstStdEcgZoomItem::rulerTicks()
{
    auto zoom = makeZoom(25, 0);
    QVERIFY(zoom);
    const QVector<QLineF> ticks = zoom->rulerTicks();
    const double step = kZoom * 25 * 0.1;
    QCOMPARE(ticks.size(), int(zoom->waveRect().width() / step) + 1);
    for (int m = 0; m < ticks.size(); ++m) {
        const double mm = m % 10 == 0 ? 4 : m % 5 == 0 ? 2 : 1;
        QCOMPARE(ticks[m].x1(), std::trunc(zoom->waveRect().x() + m * step));
        QVERIFY(std::fabs(ticks[m].length() - mm * kZoom) < 1.0);
    }
}

// A double-click on the wave asks for the preview; the receiver disposes of
// the item later, after its handler has returned.
void TstStdEcgZoomItem::returnsToPreview()
{
    auto owned = makeZoom(25, 0);
    QVERIFY(owned);
    QPointer<StdEcgZoomItem> zoom = owned.release();
    int asked = 0;
    connect(zoom.data(), &StdEcgZoomItem::sigEcgPreview, this, [&] {
        ++asked;
        zoom->deleteLater();
    });
    static_cast<ProbeZoom *>(zoom.data())->doubleClick(QPointF(3, 3));   // left of the wave
    QCOMPARE(asked, 0);

    // The item paints its paper, hint, wave and bar before it goes.
    QImage image(1600, 700, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        zoom->paint(&painter, nullptr);
    }
    QCOMPARE(image.pixel(8, 8), qRgb(255, 255, 255));   // paper over the black fill
    QCOMPARE(image.pixel(zoom->sliderRect().center().toPoint()), QColor("#4a7ac4").rgb());

    static_cast<ProbeZoom *>(zoom.data())->doubleClick(zoom->waveRect().center());
    QCOMPARE(asked, 1);
    QVERIFY(zoom);
    flushDeletes();
    QVERIFY(!zoom);
}

VELTRIN_TEST_MAIN(TstStdEcgZoomItem)
#include "tst_stdecgzoomitem.moc"
