// The wave preview item: layout with and without a scroll bar, handle size,
// drag arithmetic and clamps, start times, zoom requests and small rectangles.
#include <QtTest>
#include "veltrintest.h"

#include "stdecgpaint.h"
#include "stdecgpreviewitem.h"
#include "mouseprobe.h"
#include "tempappdir.h"
#include "testrecord.h"
#include "uxecgfile.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>

namespace {

const double kScreen = StdEcgPaint::kScreenPixelsPerMm;
// Item width whose track is `track` pixels: 2 x 10 mm sides and a 15 mm strip.
double widthForTrack(double track)
{
    return track + 35 * kScreen;
}

using ProbeItem = MouseProbe<StdEcgPreviewItem>;

} // namespace

class TstStdEcgPreviewItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scrollBarLayout();
    void wholeRecordInOneColumn();
    void dragging();
    void dragOutsideTheTrack();
    void startTimes();
    void zoomRequests();
    void smallRectangleKeepsLayout();
    void paintsScrollBar();

private:
    std::unique_ptr<ProbeItem> makeItem(int layout, double speed, double width, double height = 600);

    std::unique_ptr<TempAppDir> m_dir;
    std::unique_ptr<UxEcgFile> m_file;
};

void TstStdEcgPreviewItem::initTestCase()
{
    m_dir = std::make_unique<TempAppDir>();
    const QString path = m_dir->filePath(QStringLiteral("r.zelecg"));
    QVERIFY(writePaintRecord(path, PaintRecordOptions()));
    m_file = std::make_unique<UxEcgFile>();
    QVERIFY(m_file->load(QFile::encodeName(path).constData()));
    QCOMPARE(m_file->measureInfo().startMs, 0);
}

// The scene's calling order: scale, speed, gain, layout, then the rectangle.
std::unique_ptr<ProbeItem> TstStdEcgPreviewItem::makeItem(int layout, double speed, double width, double height)
{
    auto item = std::make_unique<ProbeItem>(m_file.get());
    item->setPixelsPerMm(kScreen);
    item->setSpeed(speed, false);
    item->setGain(10, false, false);
    item->setLayout(layout, false);
    item->setItemRect(QRectF(0, 0, width, height));
    return item;
}

// 10 s at 25 mm/s in "3x4" on a 1000-pixel item: columns of about 219
// pixels, a record of about 886, a track of about 876 and a 216-pixel handle.
void TstStdEcgPreviewItem::scrollBarLayout()
{
    auto item = makeItem(Layout3x4, 25, 1000);
    QCOMPARE(item->boundingRect(), QRectF(0, 0, 1000, 600));
    QCOMPARE(item->paintRect(), QRectF(10 * kScreen, 0, 1000 - 20 * kScreen, 580));
    QCOMPARE(item->trackRect(), QRectF(25 * kScreen, 580, 1000 - 35 * kScreen, 20));
    QCOMPARE(item->handleRect(), QRectF(25 * kScreen, 580, 216, 20));
    QCOMPARE(item->startText(), QStringLiteral("0.00"));
    QCOMPARE(item->ecgPaint()->paintRect(), item->paintRect());
    QCOMPARE(item->ecgPaint()->leftMargin(), 15 * kScreen);
}

// At 5 mm/s one "12x1" column holds the whole 10 s: no scroll bar, the item
// shows the record from its start at full height.
void TstStdEcgPreviewItem::wholeRecordInOneColumn()
{
    auto item = makeItem(Layout12x1, 25, 1000);
    item->setStartMs(3000);
    QVERIFY(item->trackRect().height() > 0);
    item->setSpeed(5, true);
    QCOMPARE(item->trackRect(), QRectF());
    QCOMPARE(item->paintRect().height(), 600.0);
    QCOMPARE(item->itemStartMs(), 0);
    QCOMPARE(item->getStartMs(), 0);
}

// A 680-pixel track over 10000 samples: 10 pixels are 147 ms.
void TstStdEcgPreviewItem::dragging()
{
    auto item = makeItem(Layout3x4, 25, widthForTrack(680));
    QCOMPARE(item->trackRect().width(), 680.0);
    QSignalSpy started(item.get(), &StdEcgPreviewItem::sigEcgWaveStartMs);
    const QRectF track = item->trackRect();
    const QPointF grip = item->handleRect().center();

    QVERIFY(item->press(grip));
    item->move(grip + QPointF(10, 0));
    QCOMPARE(item->getStartMs(), 147);
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.last().at(0).toInt(), 147);
    QCOMPARE(item->handleRect().x(), track.x() + 10);
    QCOMPARE(item->startText(), QStringLiteral("0.15"));

    // Past the track's end: the handle stops at the end, the start at the
    // record's end less one column.
    const double column = (680.0 / 4) * 1000 / 25 / kScreen;
    item->move(QPointF(track.right() - 1, grip.y()));
    QCOMPARE(item->handleRect().right(), track.right());
    QCOMPARE(item->getStartMs(), int(10000 - column));

    // Back to the far left: the start becomes 0.
    item->move(QPointF(track.x() + 1, grip.y()));
    QCOMPARE(item->handleRect().x(), track.x());
    QCOMPARE(item->getStartMs(), 0);
    item->release(QPointF(track.x() + 1, grip.y()));

    // After the release, moves do nothing.
    const int emitted = started.count();
    item->move(QPointF(track.x() + 300, grip.y()));
    QCOMPARE(item->getStartMs(), 0);
    QCOMPARE(started.count(), emitted);

    // A press beside the handle, or with another button, starts no drag.
    QVERIFY(!item->press(grip, Qt::RightButton));
    item->move(grip + QPointF(50, 0));
    QVERIFY(item->press(QPointF(track.right() - 2, grip.y())));
    item->move(QPointF(track.right() - 200, grip.y()));
    QCOMPARE(started.count(), emitted);
}

// Beyond the track's right end a step counts only when it comes back
// towards the last point over the track.
void TstStdEcgPreviewItem::dragOutsideTheTrack()
{
    auto item = makeItem(Layout3x4, 25, widthForTrack(680));
    const QRectF track = item->trackRect();
    const QPointF grip = item->handleRect().center();
    QVERIFY(item->press(grip));
    item->move(QPointF(track.x() + 100, grip.y()));
    const int start = item->getStartMs();
    QVERIFY(start > 0);
    item->move(QPointF(track.right() + 40, grip.y()));   // beyond: ignored
    QCOMPARE(item->getStartMs(), start);
    item->move(QPointF(track.right() + 20, grip.y()));   // still beyond the last track point
    QCOMPARE(item->getStartMs(), start);
    // Over the track again: the step is measured from the last pointer
    // position, far right, so it sweeps back to the record's start.
    item->move(QPointF(track.x() + 90, grip.y()));
    QCOMPARE(item->getStartMs(), 0);
    QCOMPARE(item->handleRect().x(), track.x());
}

void TstStdEcgPreviewItem::startTimes()
{
    auto item = makeItem(Layout3x4, 25, 1000);
    item->setStartMs(1250);
    QCOMPARE(item->startText(), QStringLiteral("1.25"));
    QCOMPARE(item->getStartMs(), 1250);
    const QRectF track = item->trackRect();
    QVERIFY(std::fabs(item->handleRect().x() - (track.x() + 1250 * 25 * kScreen / 1000 * track.width()
                                                              / (10000 * 25 * kScreen / 1000)))
            < 1e-6);

    // Beyond the scrollable range the handle is pinned to the end, and the
    // painter still draws from the requested start.
    item->setStartMs(9900);
    const double handle = track.width() * (track.width() / 4) / (10000 * 25 * kScreen / 1000);
    QVERIFY(std::fabs(item->handleRect().x() - (track.right() - handle)) < 1e-6);
    QCOMPARE(item->getStartMs(), 9900);
    QVERIFY(item->itemStartMs() < 9900);
    QCOMPARE(item->startText(), QString::number(item->itemStartMs() / 1000.0, 'f', 2));
}

void TstStdEcgPreviewItem::zoomRequests()
{
    auto item = makeItem(Layout3x4, 25, 1000);
    item->setStartMs(1000);
    int lead = -2;
    QString label;
    int start = -1;
    qreal speed = 0, gain = 0;
    int count = 0;
    connect(item.get(), &StdEcgPreviewItem::sigEcgWaveZoom, this,
            [&](int l, QString &text, int s, qreal sp, qreal g) {
                lead = l;
                label = text;
                start = s;
                speed = sp;
                gain = g;
                ++count;
            });
    const StdEcgPaint *paint = item->ecgPaint();
    item->doubleClick(paint->slotRects().at(1).center());
    QCOMPARE(count, 1);
    QCOMPARE(lead, 1);
    QCOMPARE(label, QStringLiteral("II"));
    QCOMPARE(start, 1000);
    QCOMPARE(speed, 25.0);
    QCOMPARE(gain, 10.0);

    // Between the slots (the margin left of the first column): nothing.
    item->doubleClick(QPointF(paint->slotRects().at(0).left() - 5, paint->slotRects().at(0).center().y()));
    QCOMPARE(count, 1);
}

void TstStdEcgPreviewItem::smallRectangleKeepsLayout()
{
    auto item = makeItem(Layout3x4, 25, 1000);
    const QRectF paint = item->paintRect();
    const QRectF track = item->trackRect();
    item->setItemRect(QRectF(0, 0, 1000, 99));
    QCOMPARE(item->boundingRect(), QRectF(0, 0, 1000, 99));
    QCOMPARE(item->paintRect(), paint);
    QCOMPARE(item->trackRect(), track);
    QCOMPARE(item->ecgPaint()->paintRect(), paint);
}

// The scroll bar is drawn in the track and handle colours under the waves.
void TstStdEcgPreviewItem::paintsScrollBar()
{
    auto item = makeItem(Layout3x4, 25, 1000);
    item->setScrollBarColors(QColor(0, 200, 0), QColor(0, 0, 200));
    QImage image(1000, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        item->paint(&painter, nullptr);
    }
    const QRectF track = item->trackRect();
    const QRectF handle = item->handleRect();
    QCOMPARE(image.pixel(handle.center().toPoint()), qRgb(0, 0, 200));
    QCOMPARE(image.pixel(QPoint(int(handle.right()) + 100, int(track.center().y()) - 6)), qRgb(0, 200, 0));
    // Traces above the bar.
    int dark = 0;
    for (int x = 0; x < 1000; ++x)
        dark += qGray(image.pixel(x, int(item->ecgPaint()->slotOrigin(0).y()))) < 128;
    QVERIFY(dark > 0);
}

VELTRIN_TEST_MAIN(TstStdEcgPreviewItem)
#include "tst_stdecgpreviewitem.moc"
