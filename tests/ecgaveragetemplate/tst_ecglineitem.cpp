#include "ecglineitem.h"

#include "sceneevents.h"

#include <QGraphicsScene>
#include <QSignalSpy>
#include <QtTest>
#include "veltrintest.h"

#include <cmath>

// The six fiducial markers: where they stand, how far a drag moves them,
// the bounds that keep them in order, and what an accepted step reports.
class TstEcgLineItem : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void markersStandOverTheirSamples();
    void dragMovesBySamples();
    void bounds_data();
    void bounds();
    void acceptedStepReports();
    void smallSteps();
    void pressOutsideEveryHandle();
    void updateTempPosIsSilent();
    void endWidensToTheBeat();

private:
    // Pixels for a move of `samples` at the item's speed.
    double pixels(double samples) const { return samples * m_speed * 3.543307 / 1000.0; }
    QPointF grip(int marker) const { return m_item->handle(marker).center(); }
    // One press on the marker and one move by `samples`.
    void drag(int marker, double samples)
    {
        const QPointF from = grip(marker);
        press(m_item, from);
        moveTo(m_item, from + QPointF(pixels(samples), 0));
        release(m_item, from + QPointF(pixels(samples), 0));
    }

    QGraphicsScene *m_scene = nullptr;
    UxQgi::EcgLineItem *m_item = nullptr;
    double m_speed = 100.0;
};

void TstEcgLineItem::init()
{
    m_scene = new QGraphicsScene;
    m_item = new UxQgi::EcgLineItem;
    m_scene->addItem(m_item);
    EcgTemplatePos pos;
    pos.hr = 75;
    pos.rr = 800;
    pos.start = 0;
    pos.end = 880;
    pos.pOn = 140;
    pos.pOff = 220;
    pos.qrsOn = 300;
    pos.qrsOff = 390;
    pos.tOn = 545;
    pos.tOff = 700;
    m_item->setItemRect(QRectF(0, 0, 896, 652));
    m_item->setEcgAverageInfo(pos);
    m_item->setItemInfo(880, m_speed, 40.0);
}

void TstEcgLineItem::cleanup()
{
    delete m_scene;
    m_scene = nullptr;
}

// With the trace items' offset rule a marker at v lies over sample
// v - start of a beat of `count` samples centred in the view.
void TstEcgLineItem::markersStandOverTheirSamples()
{
    QCOMPARE(m_item->type(), int(UxQgi::EcgLineItem::Type));
    QCOMPARE(m_item->type(), 65561);
    QCOMPARE(qRound(m_item->xOffset() * 100), 29209);
    const int half = qRound(m_item->handle(UxQgi::EcgLineItem::QrsOnset).width() - 1) / 2;
    QCOMPARE(m_item->markerX(0), m_item->xOffset());
    QCOMPARE(m_item->markerX(300), m_item->xOffset() + pixels(300));
    QCOMPARE(qRound(m_item->handle(UxQgi::EcgLineItem::QrsOnset).x() + half), qRound(m_item->markerX(300)));
    QCOMPARE(m_item->handle(UxQgi::EcgLineItem::TOffset).height(), 652.0);
}

// 30 px at 100 mm/s are 84.67 samples: Q moves by 84. A further 30 px would
// pass S - 10 (430) and is dropped.
void TstEcgLineItem::dragMovesBySamples()
{
    m_item->updateTempPos(140, 220, 300, 440, 545, 700);
    const QPointF from = grip(UxQgi::EcgLineItem::QrsOnset);
    press(m_item, from);
    QCOMPARE(m_item->selectedMarker(), int(UxQgi::EcgLineItem::QrsOnset));
    moveTo(m_item, from + QPointF(30, 0));
    QCOMPARE(m_item->positions().qrsOn, 384);
    moveTo(m_item, from + QPointF(60, 0));
    QCOMPARE(m_item->positions().qrsOn, 384);
    release(m_item, from + QPointF(60, 0));
}

// Each marker's open interval, tried half a sample inside and half a
// sample outside each end.
void TstEcgLineItem::bounds_data()
{
    QTest::addColumn<int>("marker");
    QTest::addColumn<double>("target");
    QTest::addColumn<int>("result");    // the marker's position afterwards

    using M = UxQgi::EcgLineItem;
    QTest::newRow("P1 above start") << int(M::POnset) << 0.5 << 0;
    QTest::newRow("P1 at start") << int(M::POnset) << -0.5 << 140;
    QTest::newRow("P1 below P2 - 10") << int(M::POnset) << 209.5 << 209;
    QTest::newRow("P1 at P2 - 10") << int(M::POnset) << 210.5 << 140;
    QTest::newRow("P2 above P1 + 10") << int(M::POffset) << 150.5 << 150;
    QTest::newRow("P2 at P1 + 10") << int(M::POffset) << 149.5 << 220;
    QTest::newRow("P2 below Q - 10") << int(M::POffset) << 289.5 << 289;
    QTest::newRow("P2 at Q - 10") << int(M::POffset) << 290.5 << 220;
    QTest::newRow("Q above P2 + 10") << int(M::QrsOnset) << 230.5 << 230;
    QTest::newRow("Q at P2 + 10") << int(M::QrsOnset) << 229.5 << 300;
    QTest::newRow("Q below S - 10") << int(M::QrsOnset) << 379.5 << 379;
    QTest::newRow("Q at S - 10") << int(M::QrsOnset) << 380.5 << 300;
    QTest::newRow("S above Q + 10") << int(M::QrsOffset) << 310.5 << 310;
    QTest::newRow("S at Q + 10") << int(M::QrsOffset) << 309.5 << 390;
    QTest::newRow("S below T1 - 10") << int(M::QrsOffset) << 534.5 << 534;
    QTest::newRow("S at T1 - 10") << int(M::QrsOffset) << 535.5 << 390;
    QTest::newRow("T1 above S + 10") << int(M::TOnset) << 400.5 << 400;
    QTest::newRow("T1 at S + 10") << int(M::TOnset) << 399.5 << 545;
    QTest::newRow("T1 below T2 - 10") << int(M::TOnset) << 689.5 << 689;
    QTest::newRow("T1 at T2 - 10") << int(M::TOnset) << 690.5 << 545;
    QTest::newRow("T2 above T1 + 10") << int(M::TOffset) << 555.5 << 555;
    QTest::newRow("T2 at T1 + 10") << int(M::TOffset) << 554.5 << 700;
    QTest::newRow("T2 below end") << int(M::TOffset) << 879.5 << 879;
    QTest::newRow("T2 at end") << int(M::TOffset) << 880.5 << 700;
}

void TstEcgLineItem::bounds()
{
    QFETCH(int, marker);
    QFETCH(double, target);
    const int values[] = { 0, 140, 220, 300, 390, 545, 700 };
    QSignalSpy spy(m_item, &UxQgi::EcgLineItem::sigUpdateTempPos);
    drag(marker, target - values[marker]);
    const EcgTemplatePos &p = m_item->positions();
    const int now[] = { 0, p.pOn, p.pOff, p.qrsOn, p.qrsOff, p.tOn, p.tOff };
    QTEST(now[marker], "result");
    QFETCH(int, result);
    QCOMPARE(spy.size(), result == values[marker] ? 0 : 1);
    for (int other = 1; other <= 6; ++other) {
        if (other != marker)
            QCOMPARE(now[other], values[other]);
    }
}

// A step that leaves Q at 300 (a fifth of a sample to the right) is
// accepted: PR 160, QRS 90, QT 400, QTc 400 / sqrt(0.8) = 447, then the four
// stored positions, in this order.
void TstEcgLineItem::acceptedStepReports()
{
    QStringList order;
    QList<QList<int>> values;
    connect(m_item, &UxQgi::EcgLineItem::sigUpdateDiagnosticInfo, this, [&](int pr, int qrs, int qt, int qtc) {
        order << QStringLiteral("diagnostic");
        values << QList<int>{ pr, qrs, qt, qtc };
    });
    connect(m_item, &UxQgi::EcgLineItem::sigUpdateTempPos, this, [&](int p, int q, int s, int t) {
        order << QStringLiteral("positions");
        values << QList<int>{ p, q, s, t };
    });
    drag(UxQgi::EcgLineItem::QrsOnset, 0.2);
    QCOMPARE(order, QStringList({ QStringLiteral("diagnostic"), QStringLiteral("positions") }));
    QCOMPARE(values.value(0), QList<int>({ 160, 90, 400, 447 }));
    QCOMPARE(values.value(1), QList<int>({ 140, 300, 390, 700 }));
}

// Positions truncate toward zero: a fraction of a sample to the left moves
// a marker by one, to the right by none.
void TstEcgLineItem::smallSteps()
{
    drag(UxQgi::EcgLineItem::QrsOffset, -0.3);
    QCOMPARE(m_item->positions().qrsOff, 389);
    drag(UxQgi::EcgLineItem::QrsOffset, 0.3);
    QCOMPARE(m_item->positions().qrsOff, 389);
}

void TstEcgLineItem::pressOutsideEveryHandle()
{
    drag(UxQgi::EcgLineItem::TOnset, 20);
    QCOMPARE(m_item->positions().tOn, 565);
    QSignalSpy spy(m_item, &UxQgi::EcgLineItem::sigUpdateDiagnosticInfo);
    const QPointF empty(m_item->markerX(470), 300);   // between S and T1
    press(m_item, empty);
    moveTo(m_item, empty + QPointF(pixels(20), 0));
    QCOMPARE(m_item->selectedMarker(), int(UxQgi::EcgLineItem::TOnset));
    QCOMPARE(m_item->positions().tOn, 565);
    QCOMPARE(spy.size(), 0);
    // Only the left button picks a marker.
    press(m_item, grip(UxQgi::EcgLineItem::POnset), Qt::RightButton);
    QCOMPARE(m_item->selectedMarker(), int(UxQgi::EcgLineItem::TOnset));
}

void TstEcgLineItem::updateTempPosIsSilent()
{
    QSignalSpy info(m_item, &UxQgi::EcgLineItem::sigUpdateDiagnosticInfo);
    QSignalSpy positions(m_item, &UxQgi::EcgLineItem::sigUpdateTempPos);
    const double before = m_item->handle(UxQgi::EcgLineItem::QrsOnset).x();
    m_item->updateTempPos(100, 180, 260, 360, 500, 650);
    QCOMPARE(info.size(), 0);
    QCOMPARE(positions.size(), 0);
    QCOMPARE(m_item->positions().qrsOn, 260);
    QCOMPARE(m_item->positions().tOn, 500);
    QCOMPARE(qRound((before - m_item->handle(UxQgi::EcgLineItem::QrsOnset).x()) * 1000), qRound(pixels(40) * 1000));
    QCOMPARE(m_item->positions().end, 880);
}

// A window shorter than the beat is widened to it, so T2 may move to the
// beat's last sample.
void TstEcgLineItem::endWidensToTheBeat()
{
    EcgTemplatePos pos = m_item->positions();
    pos.end = 800;
    m_item->setEcgAverageInfo(pos);
    QCOMPARE(m_item->positions().end, 800);
    m_item->setItemRect(QRectF(0, 0, 896, 652));
    QCOMPARE(m_item->positions().end, 880);
    pos.end = 700 + 20;
    m_item->setEcgAverageInfo(pos);
    m_item->setItemInfo(1000, m_speed, 40.0);
    QCOMPARE(m_item->positions().end, 1000);
    drag(UxQgi::EcgLineItem::TOffset, 250.5);
    QCOMPARE(m_item->positions().tOff, 950);
}

VELTRIN_TEST_MAIN(TstEcgLineItem)

#include "tst_ecglineitem.moc"
