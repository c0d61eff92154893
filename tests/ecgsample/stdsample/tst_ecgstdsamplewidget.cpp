#include "ecgstdsamplewidget.h"

#include "ecgdemo.h"
#include "ecgsamplepoint.h"
#include "tempappdir.h"
#include "uxecgfile.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>
#include "veltrintest.h"

#include <cstring>

// Records and device bytes for the sweep.
namespace {

QVector<EcgSamplePoint> records(int count, int lead = -1, qint16 value = 0, quint16 status = 0)
{
    QVector<EcgSamplePoint> out(count);
    for (EcgSamplePoint &r : out) {
        if (lead >= 0)
            r.value[lead] = value;
        r.value[EcgSamplePoint::Status] = qint16(status);
    }
    return out;
}

// Every value of record k is k * 100 + its index, so packing order shows.
QByteArray numberedBytes(int count)
{
    QVector<EcgSamplePoint> out(count);
    for (int k = 0; k < count; ++k) {
        for (int i = 0; i < EcgSamplePoint::ValueCount; ++i)
            out[k].value[i] = qint16(k * 100 + i);
    }
    return QByteArray(reinterpret_cast<const char *>(out.constData()), count * kEcgSamplePointSize);
}

QByteArray bytesOf(const QVector<EcgSamplePoint> &r)
{
    return QByteArray(reinterpret_cast<const char *>(r.constData()), r.size() * kEcgSamplePointSize);
}

// A device that hands out what the test queued, once.
struct FakeDevice
{
    QByteArray queued;
    int calls = 0;
    bool fail = false;
    int read(QByteArray *out)
    {
        ++calls;
        if (fail)
            return -1;
        out->append(queued);
        queued.clear();
        return out->size();
    }
};

// The record writer's side of the hand-over.
struct FakeWriter
{
    QByteArray received;
    QVector<int> lengths;
    void save(const char *data, int length)
    {
        received.append(data, length);
        lengths << length;
    }
};

// The points at x nearer to a cell's centre line than its neighbours' lines
// (flat neighbours lie a row height away).
QVector<QPoint> cellPointsAt(const EcgStdSampleWidget &w, int cell, int x)
{
    QVector<QPoint> out;
    for (const QPoint &p : w.cellPoints()) {
        if (p.x() == x && qAbs(p.y() - w.cellY(cell)) < w.rowHeight())
            out << p;
    }
    return out;
}

bool containsPoint(const QVector<QPoint> &points, const QPoint &p)
{
    return points.contains(p);
}

QVector<QPoint> pointsAtX(const QVector<QPoint> &points, int x)
{
    QVector<QPoint> out;
    for (const QPoint &p : points) {
        if (p.x() == x)
            out << p;
    }
    return out;
}

// The widget is never shown (showing waits for the window system); its
// resize arrives as it would on screen.
void sizeTo(EcgStdSampleWidget &w, int width, int height)
{
    const QSize old = w.size();
    w.resize(width, height);
    QResizeEvent event(QSize(width, height), old);
    QCoreApplication::sendEvent(&w, &event);
    w.setAttribute(Qt::WA_PendingResizeEvent, false);   // delivered
}

// A sized widget in device mode with its timers stopped, reading from the
// fake device, handing over to the fake writer, with a suggester that never
// suggests.
struct Sweep
{
    FakeDevice device;
    FakeWriter writer;
    EcgStdSampleWidget w;

    explicit Sweep(int width = 1200, int height = 600)
    {
        w.setDeviceReader([this](QByteArray *out) { return device.read(out); });
        w.setRecordSink([this](const char *data, int length) { writer.save(data, length); });
        w.setGainSuggester([](const qint16 *, int, int) { return QString(); });
        sizeTo(w, width, height);
        w.stopTimers();
    }
};

} // namespace

class TstEcgStdSampleWidget : public QObject
{
    Q_OBJECT

private:
    void tick(EcgStdSampleWidget &w) { QMetaObject::invokeMethod(&w, "readEcgData", Qt::DirectConnection); }
    void draw(EcgStdSampleWidget &w) { QMetaObject::invokeMethod(&w, "updateEcgDraw", Qt::DirectConnection); }

private slots:
    void handOverPacking_data();
    void handOverPacking();
    void speedTable_data();
    void speedTable();
    void deviceBacklog();
    void deviceFailureDrawsNothing();
    void demonstrationSource();
    void autoGainWindow();
    void autoGainChangesOnly();
    void autoGainLibrary();
    void outOfRange_data();
    void outOfRange();
    void invalidArgumentsChangeNothing();
    void amplitude_data();
    void amplitude();
    void clampInRhythmLayoutsOnly();
    void columnsJoin();
    void cellColumnWraps();
    void eraseBar();
    void rhythmRowFollowsItsLead();
    void paceMarks();
    void leadNames_data();
    void leadNames();
    void cellSources_data();
    void cellSources();
    void leadOffFollowsShownLead();
    void leadOffLabelsRedForDeviceOnly();
    void gridLines_data();
    void gridLines();
    void resizeRestartsSweep();
};

void TstEcgStdSampleWidget::handOverPacking_data()
{
    QTest::addColumn<int>("leadCount");
    QTest::addColumn<int>("bytesPerRecord");
    QTest::addColumn<QVector<int>>("keptValues");
    QVector<int> all;
    for (int i = 0; i < 19; ++i)
        all << i;
    QTest::newRow("18 leads") << 18 << 38 << all;
    QTest::newRow("15 leads") << 15 << 32 << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 17, 18};
    QTest::newRow("12 leads") << 12 << 26 << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 18};
    QTest::newRow("6 leads") << 6 << 14 << QVector<int>{0, 1, 2, 3, 4, 5, 18};
    QTest::newRow("no valid count") << 9 << 0 << QVector<int>{};
}

// Device records reach the writer packed, at the moment they are fetched,
// even when the tick has too few of them to draw.
void TstEcgStdSampleWidget::handOverPacking()
{
    QFETCH(int, leadCount);
    QFETCH(int, bytesPerRecord);
    QFETCH(QVector<int>, keptValues);
    Sweep s;
    EcgStdSampleWidget &w = s.w;
    w.setLeadMode(leadCount);

    const int count = 5;
    s.device.queued = numberedBytes(count);
    tick(w);
    QCOMPARE(w.pendingColumns(), 0);   // 5 of 40 records: nothing drawn
    QCOMPARE(w.pendingRecordCount(), count);
    QCOMPARE(s.writer.received.size(), count * bytesPerRecord);

    QVector<qint16> got(s.writer.received.size() / 2);
    std::memcpy(got.data(), s.writer.received.constData(), size_t(s.writer.received.size()));
    QVector<qint16> expected;
    for (int k = 0; k < count; ++k) {
        for (int i : keptValues)
            expected << qint16(k * 100 + i);
    }
    QCOMPARE(got, expected);
}

void TstEcgStdSampleWidget::speedTable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("deviceRead");
    QTest::addColumn<int>("demoRead");
    QTest::addColumn<int>("drawPeriod");
    QTest::newRow("5 mm/s") << 0 << 67 << 1 << 37 << 67 << 67;
    QTest::newRow("6.25 mm/s") << 1 << 53 << 1 << 23 << 53 << 53;
    QTest::newRow("10 mm/s") << 2 << 66 << 2 << 36 << 66 << 66;
    QTest::newRow("12.5 mm/s") << 3 << 53 << 2 << 23 << 53 << 53;
    QTest::newRow("25 mm/s") << 4 << 40 << 3 << 10 << 40 << 40;
    QTest::newRow("50 mm/s") << 5 << 40 << 6 << 10 << 40 << 40;
}

// Each row's steps cover its records exactly, one column per step, at
// close to 3 px per mm of paper; the read timer runs 30 ms early for a
// device, at the record rate for the demonstration.
void TstEcgStdSampleWidget::speedTable()
{
    QFETCH(int, index);
    QFETCH(int, records);
    QFETCH(int, columns);
    QFETCH(int, deviceRead);
    QFETCH(int, demoRead);
    QFETCH(int, drawPeriod);

    const EcgStdSampleWidget::SpeedRow *row = EcgStdSampleWidget::speedRow(index);
    QVERIFY(row);
    QCOMPARE(row->recordsPerTick, records);
    int next = 0;
    int steps = 0;
    for (const auto &step : row->steps) {
        if (step.count == 0)
            break;
        QCOMPARE(step.first, next);
        next += step.count;
        ++steps;
    }
    QCOMPARE(next, records);
    QCOMPARE(steps, columns);
    const double pxPerMm = steps * 1000.0 / records / row->mmPerSecond;
    QVERIFY2(pxPerMm > 2.9 && pxPerMm < 3.1, qPrintable(QString::number(pxPerMm)));

    Sweep s;
    EcgStdSampleWidget &w = s.w;
    w.setSpeed(index, false);
    QCOMPARE(w.readInterval(), deviceRead);
    QCOMPARE(w.drawInterval(), drawPeriod);
    // Switching to the demonstration with the timers running re-times them.
    w.init(12, EcgStdSampleWidget::DemoMode, true);
    QCOMPARE(w.readInterval(), demoRead);
    w.stopTimers();
    QVERIFY(!w.timersActive());

    s.device.queued = bytesOf(::records(records));
    w.init(12, EcgStdSampleWidget::DeviceMode, true);
    tick(w);
    QCOMPARE(w.pendingColumns(), columns);
    QCOMPARE(w.cellColumn(), columns);
}

// 25 mm/s: 39 pending records draw nothing; a burst of 400 is written at
// once and drawn over ten ticks without asking the device again.
void TstEcgStdSampleWidget::deviceBacklog()
{
    Sweep s;
    EcgStdSampleWidget &w = s.w;
    w.setSpeed(4, false);
    w.stopTimers();

    s.device.queued = bytesOf(records(39));
    tick(w);
    QCOMPARE(w.pendingColumns(), 0);
    QCOMPARE(w.pendingRecordCount(), 39);
    s.device.queued = bytesOf(records(1));
    tick(w);
    QCOMPARE(w.pendingColumns(), 3);
    QCOMPARE(w.pendingRecordCount(), 0);
    QCOMPARE(s.writer.received.size(), 40 * 26);

    s.writer.received.clear();
    s.device.calls = 0;
    s.device.queued = bytesOf(records(400));
    tick(w);
    QCOMPARE(s.writer.received.size(), 400 * 26);
    QCOMPARE(w.pendingRecordCount(), 360);
    for (int i = 0; i < 9; ++i)
        tick(w);
    QCOMPARE(s.device.calls, 1);
    QCOMPARE(w.pendingRecordCount(), 0);
    QCOMPARE(w.pendingColumns(), 3 + 30);
    tick(w);   // nothing left: asks the device, draws nothing
    QCOMPARE(s.device.calls, 2);
    QCOMPARE(w.pendingColumns(), 33);
}

void TstEcgStdSampleWidget::deviceFailureDrawsNothing()
{
    Sweep s;
    EcgStdSampleWidget &w = s.w;
    s.device.fail = true;
    tick(w);
    QCOMPARE(w.pendingColumns(), 0);
    QVERIFY(s.writer.lengths.isEmpty());
    QVERIFY(w.cellPoints().isEmpty());
}

// The demonstration plays the delivered record, is drawn and never reaches
// the writer; back in device mode the source is gone.
void TstEcgStdSampleWidget::demonstrationSource()
{
    TempAppDir app;
    QVERIFY(QFile::copy(QStringLiteral(VELTRIN_DEMODATA_DIR "/demo_12.zelecg"),
                        app.filePath(QStringLiteral("demodata/demo_12.zelecg"))));
    Sweep s;
    EcgStdSampleWidget &w = s.w;
    w.init(12, EcgStdSampleWidget::DemoMode, true);
    QCOMPARE(w.workMode(), int(EcgStdSampleWidget::DemoMode));
    QVERIFY(w.demoSource());
    QVERIFY2(w.demoSource()->isLoaded(), qPrintable(w.demoSource()->errorText()));
    for (int i = 0; i < 5; ++i)
        tick(w);
    QCOMPARE(w.pendingColumns(), 15);
    QVERIFY(!w.cellPoints().isEmpty());
    QVERIFY(s.writer.lengths.isEmpty());
    QCOMPARE(s.device.calls, 0);
    QCOMPARE(w.demoHeartRate(), w.demoSource()->getHeartRate());

    w.init(12, EcgStdSampleWidget::DeviceMode, true);
    QVERIFY(!w.demoSource());
    QCOMPARE(w.demoHeartRate(), 0);

    // A missing record leaves a source that finds nothing to draw.
    w.init(6, EcgStdSampleWidget::DemoMode, true);
    QVERIFY(w.demoSource());
    QVERIFY(!w.demoSource()->isLoaded());
    tick(w);
    QCOMPARE(w.pendingColumns(), 0);
}

// 53 records per tick: the 38th tick completes the 2000-record window and
// its last 14 records start the next; recording suspends the filling.
void TstEcgStdSampleWidget::autoGainWindow()
{
    Sweep s(1200, 900);
    EcgStdSampleWidget &w = s.w;
    int calls = 0;
    int frames = -1;
    int rowMm = -1;
    QVector<qint16> firstFrame;
    w.setGainSuggester([&](const qint16 *window, int frameCount, int mm) {
        ++calls;
        frames = frameCount;
        rowMm = mm;
        firstFrame = QVector<qint16>(window, window + EcgSamplePoint::ValueCount);
        return QStringLiteral("20,5");
    });
    w.setSpeed(1, false);
    w.stopTimers();
    w.setGain(EcgStdSampleWidget::AutoGainIndex, false);
    QVERIFY(w.isAutoGain());
    QCOMPARE(w.limbGain(), 10.0f);
    QSignalSpy changed(&w, &EcgStdSampleWidget::sigGainChanged);

    w.setSampleState(EcgStdSampleWidget::SampleRecording);
    s.device.queued = bytesOf(records(53));
    tick(w);
    QCOMPARE(w.gainWindowFill(), 0);
    w.setSampleState(EcgStdSampleWidget::SampleStopped);

    QVector<EcgSamplePoint> all = records(53 * 38);
    all[0].value[EcgSamplePoint::II] = 1234;
    s.device.queued = bytesOf(all);
    for (int i = 0; i < 37; ++i)
        tick(w);
    QCOMPARE(calls, 0);
    QCOMPARE(w.gainWindowFill(), 1961);
    tick(w);
    QCOMPARE(calls, 1);
    QCOMPARE(frames, 2000);
    QCOMPARE(rowMm, 42);   // 900 px / 6 rows / 3.543307 px per mm
    QCOMPARE(firstFrame.at(EcgSamplePoint::II), qint16(1234));
    QCOMPARE(w.gainWindowFill(), 14);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("20"));
    QCOMPARE(changed.at(0).at(1).toString(), QStringLiteral("5"));
    QCOMPARE(w.limbGain(), 20.0f);
    QCOMPARE(w.chestGain(), 5.0f);
}

// A suggestion is signalled when it differs from the last applied one, or
// after a fixed gain reset the gains; malformed texts change nothing.
void TstEcgStdSampleWidget::autoGainChangesOnly()
{
    Sweep s;
    EcgStdSampleWidget &w = s.w;
    QStringList answers{QStringLiteral("20,20"), QStringLiteral("20,20"), QStringLiteral("5"), QString(),
                        QStringLiteral(",,2.5,,40"), QStringLiteral("2.5,40")};
    w.setGainSuggester([&answers](const qint16 *, int, int) { return answers.takeFirst(); });
    w.setGain(EcgStdSampleWidget::AutoGainIndex, false);
    QSignalSpy changed(&w, &EcgStdSampleWidget::sigGainChanged);
    const auto window = [&] {
        for (int i = 0; i < 50; ++i) {
            s.device.queued = bytesOf(records(40));
            tick(w);
        }
    };
    window();
    QCOMPARE(changed.count(), 1);
    window();                      // same again: silent
    QCOMPARE(changed.count(), 1);
    window();                      // one part only
    window();                      // no text
    QCOMPARE(changed.count(), 1);
    QCOMPARE(w.limbGain(), 20.0f);
    window();                      // empty parts are left out
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).toString(), QStringLiteral("2.5"));
    QCOMPARE(w.chestGain(), 40.0f);

    w.setGain(3, false);
    QVERIFY(!w.isAutoGain());
    window();                      // fixed gain: no suggestion asked
    QCOMPARE(answers.size(), 1);
    w.setGain(EcgStdSampleWidget::AutoGainIndex, false);
    QCOMPARE(w.limbGain(), 10.0f);
    window();                      // equal to the one before, but the gains were reset
    QCOMPARE(changed.count(), 3);
    QCOMPARE(w.limbGain(), 2.5f);
}

// Through the core library: a large signal gets a gain below 10 mm/mV.
void TstEcgStdSampleWidget::autoGainLibrary()
{
    Sweep s;
    EcgStdSampleWidget &w = s.w;
    w.setGainSuggester({});
    w.setGain(EcgStdSampleWidget::AutoGainIndex, false);
    QSignalSpy changed(&w, &EcgStdSampleWidget::sigGainChanged);
    QVector<EcgSamplePoint> big(2000);
    for (int k = 0; k < big.size(); ++k) {
        // 5 mV beats once a second in every lead
        const qint16 v = (k % 1000) < 40 ? 5000 : 0;
        for (int i = 0; i < EcgSamplePoint::LeadCount; ++i)
            big[k].value[i] = v;
    }
    s.device.queued = bytesOf(big);
    for (int i = 0; i < 50; ++i)
        tick(w);
    QCOMPARE(changed.count(), 1);
    QVERIFY2(w.limbGain() < 10.0f, qPrintable(changed.at(0).at(0).toString()));
}

void TstEcgStdSampleWidget::outOfRange_data()
{
    QTest::addColumn<QVector<int>>("statuses");
    QTest::addColumn<QVector<bool>>("emitted");
    QTest::newRow("run of out-of-range, then normal")
        << QVector<int>{0, 0x8000, 0x8000, 0x8000, 0, 0} << QVector<bool>{true, false};
    QTest::newRow("lead-off bits do not matter") << QVector<int>{0x8003, 0x0003} << QVector<bool>{true, false};
    QTest::newRow("both top bits are not out of range")
        << QVector<int>{0x8000, 0xC000, 0x8000} << QVector<bool>{true, false, true};
    QTest::newRow("pace pulse is not out of range") << QVector<int>{0x4000, 0x4000} << QVector<bool>{};
}

void TstEcgStdSampleWidget::outOfRange()
{
    QFETCH(QVector<int>, statuses);
    QFETCH(QVector<bool>, emitted);
    Sweep s;
    EcgStdSampleWidget &w = s.w;
    w.setSpeed(0, false);   // one 67-record step per tick
    w.stopTimers();
    QSignalSpy spy(&w, &EcgStdSampleWidget::sigEcgOutRange);
    QVector<EcgSamplePoint> tickRecords = records(67);
    for (int k = 0; k < statuses.size(); ++k)
        tickRecords[k].value[EcgSamplePoint::Status] = qint16(quint16(statuses.at(k)));
    for (int k = statuses.size(); k < 67; ++k)
        tickRecords[k].value[EcgSamplePoint::Status] = qint16(quint16(statuses.last()));
    w.processTick(tickRecords.constData());
    QVector<bool> got;
    for (const QList<QVariant> &args : spy)
        got << args.at(0).toBool();
    QCOMPARE(got, emitted);
}

void TstEcgStdSampleWidget::invalidArgumentsChangeNothing()
{
    EcgStdSampleWidget w;
    w.setSpeed(6, false);
    QCOMPARE(w.speedIndex(), 4);
    QVERIFY(!w.timersActive());
    w.setGain(7, false);
    w.setGain(-1, false);
    QCOMPARE(w.gainIndex(), 3);
    QCOMPARE(w.limbGain(), 10.0f);
    w.setLayout(13, false);
    QCOMPARE(w.layoutIndex(), 3);
    const QStringList names = w.leadNames();
    w.setLeadSystem(8, 0, 0, 1, 2, false);
    QCOMPARE(w.leadSystem(), 0);
    // A rhythm lead equal to the lead count is out of range.
    w.setLeadSystem(7, 12, 0, 1, 2, false);
    w.setLeadSystem(7, 0, 0, 1, -1, false);
    QCOMPARE(w.leadSystem(), 0);
    QCOMPARE(w.leadNames(), names);
    // Lead count and work mode are stored after their diagnostic line.
    w.setLeadMode(9);
    QCOMPARE(w.leadCount(), 9);
    w.init(12, 3, false);
    QCOMPARE(w.workMode(), 3);
}

void TstEcgStdSampleWidget::amplitude_data()
{
    QTest::addColumn<int>("gainIndex");
    QTest::addColumn<int>("lead");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("rise");
    QTest::newRow("1 mV at 10 mm/mV is 30 px") << 3 << 0 << 1000 << 30;
    QTest::newRow("-1 mV at 10 mm/mV") << 3 << 1 << -1000 << -30;
    QTest::newRow("2 mV at 20 mm/mV, chest") << 4 << 7 << 2000 << 120;
    QTest::newRow("0.5 mV at 1.25 mm/mV truncates") << 0 << 6 << 500 << 1;
    QTest::newRow("0.1 mV at 2.5 mm/mV") << 1 << 2 << 100 << 0;
}

void TstEcgStdSampleWidget::amplitude()
{
    QFETCH(int, gainIndex);
    QFETCH(int, lead);
    QFETCH(int, value);
    QFETCH(int, rise);
    Sweep s(1200, 1200);   // 200 px rows
    EcgStdSampleWidget &w = s.w;
    w.setGain(gainIndex, true);
    w.processTick(records(40, lead, qint16(value)).constData());
    // The first column of a cleared sweep: one point per cell, the lead's
    // cell moved by the gain, the others on their centre line.
    QCOMPARE(cellPointsAt(w, lead, w.cellX(lead)), QVector<QPoint>{QPoint(w.cellX(lead), w.cellY(lead) - rise)});
    const int other = lead == 0 ? 1 : 0;
    QCOMPARE(cellPointsAt(w, other, w.cellX(other)), QVector<QPoint>{QPoint(w.cellX(other), w.cellY(other))});
    QCOMPARE(w.cellPoints().size(), 3 * 12);
}

// Rhythm layouts keep a trace within a row height of its centre line; the
// plain layouts draw it where it falls.
void TstEcgStdSampleWidget::clampInRhythmLayoutsOnly()
{
    Sweep s(1200, 700);
    EcgStdSampleWidget &w = s.w;
    const QVector<EcgSamplePoint> huge = records(40, EcgSamplePoint::V2, 30000);
    const QVector<EcgSamplePoint> deep = records(40, EcgSamplePoint::V2, -30000);

    w.setLayout(Layout6x2p1, true);
    const int reach = 2 * (w.rowHeight() / 2);
    w.processTick(huge.constData());
    const QVector<QPoint> up = pointsAtX(w.cellPoints(), w.cellX(7));
    QVERIFY(!up.isEmpty());
    for (const QPoint &p : up)
        QVERIFY(p.y() >= w.cellY(7) - reach);
    QVERIFY(containsPoint(up, QPoint(w.cellX(7), w.cellY(7) - reach)));
    w.clearWave();
    w.processTick(deep.constData());
    QVERIFY(containsPoint(w.cellPoints(), QPoint(w.cellX(7), w.cellY(7) + reach)));

    w.setLayout(Layout6x2, true);
    w.processTick(huge.constData());
    QVERIFY(containsPoint(w.cellPoints(), QPoint(w.cellX(7), w.cellY(7) - 900)));
}

// A flat trace is one point per column; a jump is a vertical run from the
// previous column's level to the new one; a jump of more than a row is cut.
void TstEcgStdSampleWidget::columnsJoin()
{
    Sweep s;
    EcgStdSampleWidget &w = s.w;
    const int x0 = w.cellX(EcgSamplePoint::V1);
    const int y0 = w.cellY(EcgSamplePoint::V1);
    // Column x of the right-hand cells: V1's points, then V2..V6 flat.
    const auto expectColumn = [&](int x, QVector<QPoint> v1) {
        for (int cell = EcgSamplePoint::V2; cell <= EcgSamplePoint::V6; ++cell)
            v1 << QPoint(x, w.cellY(cell));
        QVector<QPoint> got = pointsAtX(w.cellPoints(), x);
        const auto order = [](const QPoint &a, const QPoint &b) { return a.y() < b.y(); };
        std::sort(v1.begin(), v1.end(), order);
        std::sort(got.begin(), got.end(), order);
        QCOMPARE(got, v1);
    };
    w.processTick(records(40).constData());
    expectColumn(x0, {QPoint(x0, y0)});
    expectColumn(x0 + 2, {QPoint(x0 + 2, y0)});

    w.processTick(records(40, EcgSamplePoint::V1, 500).constData());   // 15 px up in column 3
    QVector<QPoint> run;
    for (int y = y0 - 15; y <= y0; ++y)
        run << QPoint(x0 + 3, y);
    expectColumn(x0 + 3, run);
    expectColumn(x0 + 4, {QPoint(x0 + 4, y0 - 15)});

    w.processTick(records(40, EcgSamplePoint::V1, -20000).constData());   // 600 px down: cut to a row
    run.clear();
    for (int y = y0 - 15; y <= y0 - 15 + w.rowHeight(); ++y)
        run << QPoint(x0 + 6, y);
    expectColumn(x0 + 6, run);
}

// "3x4" at 25 mm/s, 40 px cells: 3 columns per tick; the 14th tick draws
// one column, reaches the cell width and drops the rest of the tick.
void TstEcgStdSampleWidget::cellColumnWraps()
{
    Sweep s(160, 300);
    EcgStdSampleWidget &w = s.w;
    w.setLayout(Layout3x4, true);
    QCOMPARE(w.cellWidth(), 40);
    const QVector<EcgSamplePoint> flat = records(40);
    for (int i = 0; i < 13; ++i)
        w.processTick(flat.constData());
    QCOMPARE(w.cellColumn(), 39);
    w.processTick(flat.constData());
    QCOMPARE(w.cellColumn(), 0);
    QCOMPARE(w.pendingColumns(), 40);
    QCOMPARE(pointsAtX(w.cellPoints(), 40 + 39).size(), 3);   // column 1, last x
    QCOMPARE(pointsAtX(w.cellPoints(), 40 + 40).size(), 3);   // column 2's first x, from tick 1 only
    w.processTick(flat.constData());
    QCOMPARE(w.cellColumn(), 3);
}

// After a full sweep of a flat line, the next tick leaves its new columns
// drawn, the 15 columns ahead cleared and the old trace beyond.
void TstEcgStdSampleWidget::eraseBar()
{
    Sweep s(160, 300);
    EcgStdSampleWidget &w = s.w;
    w.setLayout(Layout3x4, true);
    const QVector<EcgSamplePoint> flat = records(40);
    for (int i = 0; i < 14; ++i)
        w.processTick(flat.constData());
    draw(w);
    QCOMPARE(w.pendingColumns(), 0);
    QVERIFY(w.cellPoints().isEmpty());
    const int y = w.cellY(0);
    const auto drawn = [&](int x) { return qAlpha(w.cellLayer().pixel(x, y)) != 0; };
    for (int x = 0; x < 40; ++x)
        QVERIFY2(drawn(x), qPrintable(QString::number(x)));

    w.processTick(flat.constData());
    draw(w);
    for (int x = 0; x < 3; ++x)
        QVERIFY(drawn(x));
    for (int x = 3; x < 3 + EcgStdSampleWidget::EraseBarColumns; ++x)
        QVERIFY2(!drawn(x), qPrintable(QString::number(x)));
    QVERIFY(drawn(18));
    QVERIFY(drawn(39));
    // The same in the second column of cells.
    QVERIFY(drawn(40 + 2));
    QVERIFY(!drawn(40 + 3));
    QVERIFY(!drawn(40 + 17));
    QVERIFY(drawn(40 + 18));
}

// The rhythm row draws its lead's column range moved to its own centre
// line, at the rhythm column, which runs over the used width.
void TstEcgStdSampleWidget::rhythmRowFollowsItsLead()
{
    Sweep s(1200, 700);
    EcgStdSampleWidget &w = s.w;
    w.setLeadSystem(0, 1, 0, 1, 2, false);
    w.setLayout(Layout6x2p1, true);
    QCOMPARE(w.cellCount(), 13);
    QCOMPARE(w.leadNames().last(), QStringLiteral("II"));
    QCOMPARE(w.cellY(12), 6 * w.rowHeight() + w.rowHeight() / 2);
    QCOMPARE(w.cellX(12), 0);

    QVector<EcgSamplePoint> tickRecords = records(40, EcgSamplePoint::II, 1000);
    for (EcgSamplePoint &r : tickRecords)
        r.value[EcgSamplePoint::I] = -1000;
    w.processTick(tickRecords.constData());
    QCOMPARE(w.rhythmPoints().size(), 3);
    QCOMPARE(w.rhythmPoints().first(), QPoint(0, w.cellY(12) - 30));
    QCOMPARE(w.rhythmPoints().last(), QPoint(2, w.cellY(12) - 30));
    QCOMPARE(w.rhythmColumn(), 3);

    // Three rhythm rows follow their three leads.
    w.setLeadSystem(0, 0, 4, 0, 1, false);
    w.setLayout(Layout3x4p3, true);
    QCOMPARE(w.leadNames().mid(12), (QStringList{"aVL", "I", "II"}));
    w.processTick(tickRecords.constData());
    QCOMPARE(pointsAtX(w.rhythmPoints(), 0),
             (QVector<QPoint>{QPoint(0, w.cellY(12)), QPoint(0, w.cellY(13) + 30), QPoint(0, w.cellY(14) - 30)}));
}

// A pulse over three steps marks each cell once, five pixels down from the
// top of its row, at the first of the three columns.
void TstEcgStdSampleWidget::paceMarks()
{
    Sweep s(1200, 700);
    EcgStdSampleWidget &w = s.w;
    w.setLayout(Layout6x2p1, true);
    w.setSpeed(5, false);   // 6 steps: (0,6) (6,7) (13,7) (20,6) (26,7) (33,7)
    w.stopTimers();
    QVector<EcgSamplePoint> tickRecords = records(40);
    for (int k = 7; k < 22; ++k)   // steps 1, 2 and 3
        tickRecords[k].value[EcgSamplePoint::Status] = qint16(EcgSamplePoint::PaceMark);

    w.processTick(tickRecords.constData());
    QCOMPARE(w.cellPoints().size(), 6 * 12);   // marks are off
    w.clearWave();
    w.setPaceMark(true, true);
    w.processTick(tickRecords.constData());
    QCOMPARE(w.cellPoints().size(), 6 * 12 + 12 * 5);
    const int top = w.cellY(7) - w.rowHeight() / 2;
    const QVector<QPoint> column = pointsAtX(w.cellPoints(), w.cellX(7) + 1);
    for (int k = 0; k < 5; ++k)
        QVERIFY(containsPoint(column, QPoint(w.cellX(7) + 1, top + k)));
    QVERIFY(!containsPoint(pointsAtX(w.cellPoints(), w.cellX(7) + 2), QPoint(w.cellX(7) + 2, top)));
    QCOMPARE(w.rhythmPoints().size(), 6 + 5);
    QVERIFY(containsPoint(w.rhythmPoints(), QPoint(1, w.cellY(12) - w.rowHeight() / 2 + 4)));
}

void TstEcgStdSampleWidget::leadNames_data()
{
    QTest::addColumn<int>("leadCount");
    QTest::addColumn<int>("leadSystem");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("names");
    const QString limb = QStringLiteral("I,II,III,aVR,aVL,aVF");
    QTest::newRow("6 leads") << 6 << 3 << int(Layout6x1) << limb;
    QTest::newRow("12 standard") << 12 << 0 << int(Layout6x2) << limb + ",V1,V2,V3,V4,V5,V6";
    QTest::newRow("12 posterior") << 12 << 1 << int(Layout3x4) << limb + ",V1,V2,V3,V7,V8,V9";
    QTest::newRow("12 right chest") << 12 << 2 << int(Layout3x4) << limb + ",V1,V2,V3,V3R,V4R,V5R";
    QTest::newRow("12 right and posterior") << 12 << 3 << int(Layout3x4) << limb + ",V3R,V4R,V5R,V7,V8,V9";
    QTest::newRow("12 space up") << 12 << 4 << int(Layout3x4) << limb + ",V`1,V`2,V`3,V`4,V`5,V`6";
    QTest::newRow("12 space down") << 12 << 5 << int(Layout3x4) << limb + ",V.1,V.2,V.3,V.4,V.5,V.6";
    QTest::newRow("12 Frank") << 12 << 6 << int(Layout12x1) << limb + ",I,E,C,A,M,H";
    QTest::newRow("12 Cabrera, rhythm") << 12 << 7 << int(Layout3x4p1)
                                        << "aVL,I,-aVR,II,aVF,III,V1,V2,V3,V4,V5,V6,I";
    QTest::newRow("12 three rhythm") << 12 << 0 << int(Layout3x4p3) << limb + ",V1,V2,V3,V4,V5,V6,I,aVL,V5";
    QTest::newRow("12 rhythm 6x2+1") << 12 << 0 << int(Layout6x2p1) << limb + ",V1,V2,V3,V4,V5,V6,II";
    QTest::newRow("15 5x3+1") << 15 << 0 << int(Layout5x3p1) << limb + ",V1,V2,V3,V4,V5,V6,V3R,V4R,V5R,II";
    QTest::newRow("18 9x2+1") << 18 << 0 << int(Layout9x2p1)
                              << limb + ",V1,V2,V3,V4,V5,V6,V7,V8,V9,V3R,V4R,V5R,II";
    QTest::newRow("18 6x3") << 18 << 0 << int(Layout6x3) << limb + ",V1,V2,V3,V4,V5,V6,V7,V8,V9,V3R,V4R,V5R";
}

void TstEcgStdSampleWidget::leadNames()
{
    QFETCH(int, leadCount);
    QFETCH(int, leadSystem);
    QFETCH(int, layout);
    QFETCH(QString, names);
    EcgStdSampleWidget w;
    w.setLeadMode(leadCount);
    w.setLeadSystem(leadSystem, 1, 0, 4, 10, false);
    w.setLayout(layout, false);
    QCOMPARE(w.leadNames().join(QLatin1Char(',')), names);
}

void TstEcgStdSampleWidget::cellSources_data()
{
    QTest::addColumn<int>("leadCount");
    QTest::addColumn<int>("leadSystem");
    QTest::addColumn<int>("workMode");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QVector<int>>("sources");   // record value per cell, -100 - v when inverted
    QTest::newRow("12 standard") << 12 << 0 << 1 << int(Layout6x2)
                                 << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    QTest::newRow("Cabrera: the trace under aVL is aVL")
        << 12 << 7 << 1 << int(Layout6x2) << QVector<int>{4, 0, -103, 1, 5, 2, 6, 7, 8, 9, 10, 11};
    QTest::newRow("15 from a device: V3R..V5R")
        << 15 << 0 << 1 << int(Layout5x3) << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 17};
    QTest::newRow("15 demonstration: already in place")
        << 15 << 0 << 2 << int(Layout5x3) << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    QTest::newRow("12 leads in an 18-cell layout")
        << 12 << 0 << 1 << int(Layout6x3)
        << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1, -1, -1, -1, -1, -1};
}

// Every cell draws the lead its label names; checked through the points of
// a record whose leads all differ.
void TstEcgStdSampleWidget::cellSources()
{
    QFETCH(int, leadCount);
    QFETCH(int, leadSystem);
    QFETCH(int, workMode);
    QFETCH(int, layout);
    QFETCH(QVector<int>, sources);
    Sweep s(1200, 900);
    EcgStdSampleWidget &w = s.w;
    w.setLeadMode(leadCount);
    w.setLeadSystem(leadSystem, 0, 0, 1, 2, false);
    w.setLayout(layout, false);
    w.init(leadCount, workMode, true);   // a failed demonstration load is fine here
    w.setSpeed(0, false);
    w.stopTimers();
    QVector<EcgSamplePoint> tickRecords = records(67);
    for (EcgSamplePoint &r : tickRecords) {
        for (int i = 0; i < EcgSamplePoint::LeadCount; ++i)
            r.value[i] = qint16(100 * (i + 1));   // 3 px per lead index at 10 mm/mV
    }
    w.processTick(tickRecords.constData());
    for (int cell = 0; cell < sources.size(); ++cell) {
        const int expected = sources.at(cell);
        const QVector<QPoint> at = pointsAtX(w.cellPoints(), w.cellX(cell));
        QVector<QPoint> mine;
        for (const QPoint &p : at) {
            if (qAbs(p.y() - w.cellY(cell)) < w.rowHeight() / 2)
                mine << p;
        }
        if (expected == -1) {
            QVERIFY2(mine.isEmpty(), qPrintable(QString::number(cell)));
            continue;
        }
        const bool inverted = expected <= -100;
        const int value = inverted ? -100 - expected : expected;
        const int rise = 3 * (value + 1) * (inverted ? -1 : 1);
        QCOMPARE(mine, QVector<QPoint>{QPoint(w.cellX(cell), w.cellY(cell) - rise)});
    }
}

// Lead-off flags arrive per record lead; a label turns red over the lead it
// names, and a rhythm row follows its lead.
void TstEcgStdSampleWidget::leadOffFollowsShownLead()
{
    EcgStdSampleWidget w;
    w.setLeadSystem(7, 0, 0, 1, 2, false);
    w.setLayout(Layout6x2p1, false);
    std::array<int, EcgStdSampleWidget::LeadOffFlagCount> flags{};
    flags[EcgSamplePoint::I] = 1;
    w.setLeadOffStatus(flags);
    QCOMPARE(w.leadOffFlag(0), 0);   // aVL
    QCOMPARE(w.leadOffFlag(1), 1);   // I
    QCOMPARE(w.leadOffFlag(12), 0);  // rhythm row: aVL
    w.setLeadSystem(7, 1, 0, 1, 2, false);
    QCOMPARE(w.leadOffFlag(12), 1);  // rhythm row: I

    w.setLeadMode(15);
    w.setLeadSystem(0, 0, 0, 1, 2, false);
    w.setLayout(Layout5x3p1, false);
    flags.fill(0);
    flags[EcgSamplePoint::V4R] = 1;
    w.setLeadOffStatus(flags);
    QCOMPARE(w.leadOffFlag(13), 1);   // cell 13 shows V4R, not V8
    QCOMPARE(w.leadOffFlag(15), 0);   // rhythm row: I
}

// Red label pixels of a cell in the painted widget.
static int redLabelPixels(const QImage &picture, const EcgStdSampleWidget &w, int cell)
{
    const int baseline = w.cellY(cell) - w.rowHeight() / 3 + 10;
    int red = 0;
    for (int y = baseline - 16; y <= baseline + 2; ++y) {
        for (int x = w.cellX(cell); x < w.cellX(cell) + 40; ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qRed(p) > 120 && qGreen(p) < 60 && qBlue(p) < 60)
                ++red;
        }
    }
    return red;
}

void TstEcgStdSampleWidget::leadOffLabelsRedForDeviceOnly()
{
    Sweep s;
    EcgStdSampleWidget &w = s.w;
    // Visible (off screen): grabbing a hidden widget resizes, and so clears, it.
    w.setAttribute(Qt::WA_DontShowOnScreen);
    w.show();
    std::array<int, EcgStdSampleWidget::LeadOffFlagCount> flags{};
    flags[EcgSamplePoint::II] = 1;
    w.setLeadOffStatus(flags);
    QImage picture = w.grab().toImage();
    QCOMPARE(redLabelPixels(picture, w, 0), 0);
    QVERIFY(redLabelPixels(picture, w, 1) > 10);

    w.init(12, EcgStdSampleWidget::DemoMode, false);
    w.setLeadOffStatus(flags);
    picture = w.grab().toImage();
    QCOMPARE(redLabelPixels(picture, w, 1), 0);
}

void TstEcgStdSampleWidget::gridLines_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QVector<int>>("minorX");
    QTest::addColumn<QVector<int>>("majorX");
    QTest::addColumn<QVector<int>>("minorY");
    QTest::addColumn<QVector<int>>("majorY");
    QTest::newRow("160 x 90") << 160 << 90 << QVector<int>{17, 32, 47, 62, 92, 107, 122, 137}
                              << QVector<int>{2, 77, 152} << QVector<int>{20, 35, 50, 65} << QVector<int>{5, 80};
    QTest::newRow("last lines on the edge limits")
        << 154 << 85 << QVector<int>{17, 32, 47, 62, 92, 107, 122, 137} << QVector<int>{2, 77, 152}
        << QVector<int>{20, 35, 50, 65} << QVector<int>{5, 80};
    QTest::newRow("just short of them") << 153 << 84 << QVector<int>{17, 32, 47, 62, 92, 107, 122, 137}
                                        << QVector<int>{2, 77} << QVector<int>{20, 35, 50, 65} << QVector<int>{5};
}

void TstEcgStdSampleWidget::gridLines()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QVector<int>, minorX);
    QFETCH(QVector<int>, majorX);
    QFETCH(QVector<int>, minorY);
    QFETCH(QVector<int>, majorY);
    QVector<QLine> minor;
    QVector<QLine> major;
    EcgStdSampleWidget::gridLines(width, height, &minor, &major);
    QVector<int> gotMinorX, gotMajorX, gotMinorY, gotMajorY;
    for (const QLine &l : minor) {
        if (l.x1() == l.x2()) {
            gotMinorX << l.x1();
            QCOMPARE(l, QLine(l.x1(), 5, l.x1(), height - 6));
        } else {
            gotMinorY << l.y1();
            QCOMPARE(l, QLine(2, l.y1(), width - 3, l.y1()));
        }
    }
    for (const QLine &l : major)
        (l.x1() == l.x2() ? gotMajorX : gotMajorY) << (l.x1() == l.x2() ? l.x1() : l.y1());
    QCOMPARE(gotMinorX, minorX);
    QCOMPARE(gotMajorX, majorX);
    QCOMPARE(gotMinorY, minorY);
    QCOMPARE(gotMajorY, majorY);
}

void TstEcgStdSampleWidget::resizeRestartsSweep()
{
    Sweep s(1200, 600);
    EcgStdSampleWidget &w = s.w;
    for (int i = 0; i < 5; ++i)
        w.processTick(records(40, 0, 300).constData());
    draw(w);
    w.processTick(records(40).constData());
    QVERIFY(w.cellColumn() > 0);
    sizeTo(w, 800, 480);
    QCOMPARE(w.cellWidth(), 400);
    QCOMPARE(w.rowHeight(), 80);
    QCOMPARE(w.cellY(7), 80 + 40);
    QCOMPARE(w.cellColumn(), 0);
    QCOMPARE(w.pendingColumns(), 0);
    QVERIFY(w.cellPoints().isEmpty());
    QCOMPARE(w.cellLayer().size(), QSize(800, 480));
    QCOMPARE(qAlpha(w.cellLayer().pixel(1, w.cellY(0))), 0);
    // The next column is a fresh start, not joined to the old one.
    w.processTick(records(40, 0, 1000).constData());
    QCOMPARE(cellPointsAt(w, 0, 0), QVector<QPoint>{QPoint(0, w.cellY(0) - 30)});
}

VELTRIN_TEST_MAIN(TstEcgStdSampleWidget)
#include "tst_ecgstdsamplewidget.moc"
