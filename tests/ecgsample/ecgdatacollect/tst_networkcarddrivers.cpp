#include "bluetoothdaq.h"
#include "bluetoothdaqdecoder.h"
#include "decodertestutil.h"
#include "devicesimulator.h"
#include "ecg_anasys.h"
#include "ecgdatacollect.h"
#include "ecgdaq.h"
#include "ecghr.h"
#include "ecgsamplebuilder.h"
#include "ecgdevicekind.h"
#include "ecgmemorytransport.h"
#include "ecgsilencewatchdog.h"
#include "ecgsourcesignal.h"
#include "orvonet.h"
#include "orvonetsimulator.h"
#include "testdata.h"
#include "uxclock.h"

#include <QSignalSpy>
#include <QtTest>
#include "veltrintest.h"

#include <cmath>
#include <memory>

// The drivers of the Orvo machine, the Brantal card and the Bluetooth card on
// memory links: commands, records, release and the broken-link report.
namespace {

void append24(QByteArray *f, qint32 v)
{
    f->append(char((v >> 16) & 0xFF)).append(char((v >> 8) & 0xFF)).append(char(v & 0xFF));
}

QByteArray orvoFrame(int value)
{
    QByteArray f("\xAA\xBB", 2);
    for (int i = 0; i < 14; ++i)
        f.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
    return f.append('\0').append('\0');
}

QByteArray brantalFrame(int value)
{
    QByteArray f("\xAA\xBB", 2);
    append24(&f, 0);
    for (int i = 0; i < 14; ++i) {
        QByteArray c;
        append24(&c, value);
        for (char &b : c)
            b = char(uchar(b) ^ EcgDaqDecoder::kDataMask);
        f.append(c);
    }
    return f.append(QByteArray(6, '\0')).append(char(0x55));
}

QByteArray bluetoothFrame(int value, int counter)
{
    QByteArray f("\xAA\xBB", 2);
    append24(&f, 0);
    for (int i = 0; i < 8; ++i)
        append24(&f, value);
    return f.append(char(counter));
}

// The device's frames for source samples [first, first + count), as the
// simulators make them: channels 0..7 the standard leads, 8..13 the Frank
// leads twice. The Bluetooth card and the Zel series send every second sample
// (their drivers add the halfway records), the card's packet counter running
// from 1.
QByteArray sourceFrames(int kind, const EcgSourceSignal &source, qint64 first, int count)
{
    QByteArray bytes;
    qint32 microvolts[14];
    const int step = kind == KindBluetoothDaq || kind == KindZelSeries ? 2 : 1;
    for (qint64 n = first; n < first + count; n += step) {
        const qint64 sample = n + step - 1;
        for (int c = 0; c < 14; ++c)
            microvolts[c] = source.microvolts(c < 8 ? c : 8 + (c - 8) % 3, sample);
        if (kind == KindOrvoNet)
            bytes += OrvoNetSimulator::frame(microvolts, 0);
        else if (kind == KindZelSeries)
            bytes += DeviceSimulator::zelSeriesFrame(microvolts);
        else if (kind == KindEcgDaq)
            bytes += DeviceSimulator::ecgDaqFrame(microvolts, 0);
        else
            bytes += DeviceSimulator::bluetoothDaqFrame(microvolts, 0, quint8((n / 2 + 1) % 256));
    }
    return bytes;
}

// A memory link that leaves what it was sent behind when it closes: the
// driver deletes its link on release.
class RecordingLink : public EcgMemoryTransport
{
public:
    explicit RecordingLink(QByteArray *sentAtClose) : m_sentAtClose(sentAtClose) {}
    void close() override
    {
        *m_sentAtClose = written();
        EcgMemoryTransport::close();
    }

private:
    QByteArray *m_sentAtClose;
};

class RecordingProvider : public EcgMemoryTransportProvider
{
public:
    QByteArray sentAtClose;
    QList<NetApiConfig> netConfigs;
    EcgMemoryTransport *link = nullptr;
    int links = 0;
    EcgTransport *serialTransport(const SerialApiConfig &) override { return make(); }
    EcgTransport *netTransport(const NetApiConfig &config) override
    {
        netConfigs << config;
        return make();
    }

private:
    EcgTransport *make()
    {
        ++links;
        link = new RecordingLink(&sentAtClose);
        return link;
    }
};

// A card that answers each written line with the next scripted reply.
class ScriptedCard : public EcgMemoryTransport
{
public:
    explicit ScriptedCard(QList<QByteArray> replies) : m_replies(std::move(replies)) {}
    int write(const char *data, int length) override
    {
        const int n = EcgMemoryTransport::write(data, length);
        if (n > 0 && !m_replies.isEmpty())
            queueAnswer(m_replies.takeFirst());
        return n;
    }

private:
    QList<QByteArray> m_replies;
};

class ScriptedProvider : public EcgMemoryTransportProvider
{
public:
    QList<QByteArray> replies;
    bool openFails = false;
    EcgTransport *serialTransport(const SerialApiConfig &) override
    {
        auto *card = new ScriptedCard(replies);
        card->setOpenFails(openFails);
        return card;
    }
};

} // namespace

class TstNetworkCardDrivers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init()
    {
        passFiltersThrough();
        BluetoothDaqDecoder::resetCardState();
        EcgTransportProvider::setInstance(&m_provider);
    }
    void cleanup() { EcgTransportProvider::setInstance(nullptr); }

    void commandsAndRecords_data();
    void commandsAndRecords();
    void brokenLinkIsReportedOnce_data();
    void brokenLinkIsReportedOnce();
    void bluetoothGapReachesTheDispatcher();
    void liveHeartRate_data();
    void liveHeartRate();
    void firstRateAfterADeviceChange_data();
    void firstRateAfterADeviceChange();
    void daqVersion_data();
    void daqVersion();

private:
    RecordingProvider m_provider;
    UxTestClock m_clock;
    EcgSourceSignal m_source;
};

void TstNetworkCardDrivers::initTestCase()
{
    m_clock.setDelay(UxClock::SerialCheck, 5);
    QString error;
    QStringList leads = EcgSourceSignal::standardLeads();
    leads << QStringLiteral("vx") << QStringLiteral("vy") << QStringLiteral("vz");
    QVERIFY2(m_source.load(testDataPath("ptbdb/s0010_re.hea"), leads, &error), qPrintable(error));
}

void TstNetworkCardDrivers::commandsAndRecords_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("stop");   // empty: nothing sent on release
    QTest::addColumn<QByteArray>("frames");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("leadI");
    QTest::newRow("Orvo") << int(KindOrvoNet) << QByteArray::fromHex("FE875D0201F2") << QByteArray::fromHex("FE875D0202F2")
                          << orvoFrame(321) + orvoFrame(321) << 2 << 321;
    QTest::newRow("Brantal") << int(KindEcgDaq) << QByteArray::fromHex("FE5400000000") << QByteArray::fromHex("FE5300000000")
                             << brantalFrame(1250) + brantalFrame(1250) << 2 << 100;
    QTest::newRow("Bluetooth") << int(KindBluetoothDaq) << QByteArray::fromHex("FE5400000000") << QByteArray()
                               << bluetoothFrame(1000, 1) + bluetoothFrame(1000, 2) << 4 << 157;
}

void TstNetworkCardDrivers::commandsAndRecords()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, stop);
    QFETCH(QByteArray, frames);
    QFETCH(int, records);
    QFETCH(int, leadI);
    EcgDataCollect dispatcher;
    NetApiConfig net;
    net.ip = QStringLiteral("127.0.0.5");
    dispatcher.setNetConfig(net);
    QVERIFY(dispatcher.init(kind));
    EcgMemoryTransport *link = m_provider.link;
    QVERIFY(link);
    if (kind == KindOrvoNet)
        QCOMPARE(m_provider.netConfigs.last().ip, net.ip);
    QCOMPARE(link->written(), start);
    link->queueAnswer("ignored");   // nothing waits for an answer while streaming
    link->feed(frames);
    QByteArray out;
    QCOMPARE(dispatcher.getData(&out), records * kEcgSamplePointSize);
    for (const EcgSamplePoint &r : recordsOf(out))
        QCOMPARE(int(r.value[EcgSamplePoint::I]), leadI);

    dispatcher.driver(kind)->release();
    QCOMPARE(m_provider.sentAtClose, start + stop);
    // The release of a closed driver sends nothing and makes no link.
    const int links = m_provider.links;
    dispatcher.driver(kind)->release();
    QCOMPARE(m_provider.links, links);
}

void TstNetworkCardDrivers::brokenLinkIsReportedOnce_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("Orvo") << int(KindOrvoNet);
    QTest::newRow("Brantal") << int(KindEcgDaq);
    QTest::newRow("Bluetooth") << int(KindBluetoothDaq);
}

void TstNetworkCardDrivers::brokenLinkIsReportedOnce()
{
    QFETCH(int, kind);
    EcgDataCollect dispatcher;
    QSignalSpy errors(&dispatcher, &EcgDataCollect::sigReadDataError);
    QSignalSpy silences(&dispatcher, &EcgDataCollect::sigReadDataTimeout);
    QVERIFY(dispatcher.init(kind));
    m_provider.link->breakLink(QStringLiteral("remote host closed"));
    QCOMPARE(errors.count(), 1);
    QTest::qWait(300);   // well past the long silence at 5 ms ticks
    QCOMPARE(errors.count(), 1);
    QCOMPARE(silences.count(), 0);
}

void TstNetworkCardDrivers::bluetoothGapReachesTheDispatcher()
{
    EcgDataCollect dispatcher;
    QSignalSpy losses(&dispatcher, &EcgDataCollect::sigDataLoss);
    QVERIFY(dispatcher.init(KindBluetoothDaq));
    m_provider.link->feed(bluetoothFrame(0, 1) + bluetoothFrame(0, 2) + bluetoothFrame(0, 3) + bluetoothFrame(0, 5));
    QByteArray out;
    dispatcher.getData(&out);
    QCOMPARE(losses.count(), 1);
    // A new connection goes on from the card's last counter.
    dispatcher.release();
    QVERIFY(dispatcher.init(KindBluetoothDaq));
    m_provider.link->feed(bluetoothFrame(0, 6));
    dispatcher.getData(&out);
    QCOMPARE(losses.count(), 1);
}

void TstNetworkCardDrivers::liveHeartRate_data()
{
    brokenLinkIsReportedOnce_data();
}

// The real excerpt, through the device's frames and the filters as in use:
// after 30 s the rate is the source's; silence and a new connection clear it.
void TstNetworkCardDrivers::liveHeartRate()
{
    QFETCH(int, kind);
    QVector<qint16> leadII(m_source.sampleCount());
    for (int n = 0; n < leadII.size(); ++n)
        leadII[n] = qint16(m_source.microvolts(1, n));
    int beats = 0;
    int rrAverage = 0;
    QCOMPARE(get_rwave_position(leadII.constData(), leadII.size(), nullptr, nullptr, &beats, &rrAverage), 1);
    QVERIFY(rrAverage > 0);
    const double sourceRate = 60000.0 / rrAverage;

    // An empty RR window (more than five seconds without a beat, after the
    // detector has reported the last beats it still held), so that the rate
    // below can only come from this driver's records.
    for (int n = 0; n < 12000; ++n)
        EcgSampleBuilder::liveHeartRate(0);
    QVERIFY(EcgHR::instance().rrList().isEmpty());

    EcgFilter::init(50, 600, 25);
    for (int c = 0; c < 14; ++c)
        EcgFilter::clearLead(qint16(c));
    EcgDataCollect dispatcher;
    QVERIFY(dispatcher.init(kind));
    // Feed and read a second at a time, as the screen does; the event loop
    // does not run, so no silence is seen in between.
    auto stream = [&](qint64 first, int seconds) {
        QByteArray out;
        for (int s = 0; s < seconds; ++s) {
            m_provider.link->feed(sourceFrames(kind, m_source, first + 1000 * s, 1000));
            out.clear();
            // One read decodes a bounded share (less in a slow build): read
            // until the second is in.
            for (int reads = 0; reads < 1000 && out.size() < 1000 * kEcgSamplePointSize; ++reads) {
                if (dispatcher.getData(&out) < 0)
                    return false;
            }
            if (out.size() != 1000 * kEcgSamplePointSize)
                return false;
        }
        return true;
    };
    QVERIFY(stream(0, 30));
    const int rate = dispatcher.getHeartRate();
    qInfo("live heart rate %d/min, source %.1f/min", rate, sourceRate);
    QVERIFY2(std::abs(rate - sourceRate) <= 2.0, qPrintable(QString::number(rate)));
    QCOMPARE(rate, int(EcgHR::instance().getHeartRate()));
    QCOMPARE(EcgHR::instance().rrList().size(), 11);

    // The short silence (three 5 ms ticks) clears it; the RR window stays, so
    // the next beats give a rate again at once.
    QTRY_COMPARE(dispatcher.getHeartRate(), 0);
    QVERIFY(stream(30000, 2));
    QVERIFY(std::abs(dispatcher.getHeartRate() - sourceRate) <= 2.0);

    // A new connection starts without a rate.
    dispatcher.release();
    QVERIFY(dispatcher.getHeartRate() > 0);
    QVERIFY(dispatcher.init(kind));
    QCOMPARE(dispatcher.getHeartRate(), 0);
}

void TstNetworkCardDrivers::firstRateAfterADeviceChange_data()
{
    QTest::addColumn<int>("before");   // the device streaming until it shows a rate
    QTest::addColumn<int>("kind");     // the device the page changes to
    QTest::newRow("Zel series, after the Orvo machine") << int(KindOrvoNet) << int(KindZelSeries);
    QTest::newRow("Orvo machine, after the Zel series") << int(KindZelSeries) << int(KindOrvoNet);
    QTest::newRow("Orvo machine, switched off and on") << int(KindOrvoNet) << int(KindOrvoNet);
    QTest::newRow("Brantal card, after the Orvo machine") << int(KindOrvoNet) << int(KindEcgDaq);
    QTest::newRow("Bluetooth card, after the Zel series") << int(KindZelSeries) << int(KindBluetoothDaq);
}

// After a change of device, or the Orvo machine's restart, every device kind
// shows the new signal's rate within the same seconds of that signal as the
// Zel series (the core library's detector: some 7 s), the source's rate and
// nothing else; EcgHR's learning (8 s, then twelve intervals) no longer holds
// the Orvo machine and the cards at "--" for some 17 s. Counted in records of
// the device, not in time.
void TstNetworkCardDrivers::firstRateAfterADeviceChange()
{
    QFETCH(int, before);
    QFETCH(int, kind);
    // Within what the core library's devices need, with a second to spare.
    const int kFirstRateWithin = 8000;
    const double sourceRate = 60000.0 * m_source.beats().size() / m_source.sampleCount();

    EcgFilter::init(50, 300, 35);   // the screen's default filters
    for (int c = 0; c < 14; ++c)
        EcgFilter::clearLead(qint16(c));
    EcgDataCollect dispatcher;
    // Feeds the device in tenths of a second, as it sends, up to count
    // records; with untilRate it stops at the first tenth after which the
    // rate is known. Returns the records fed, -1 when they did not come out.
    qint64 fed = 0;
    auto stream = [&](int device, int count, bool untilRate) {
        const qint64 start = fed;
        while (fed - start < count) {
            m_provider.link->feed(sourceFrames(device, m_source, fed, 100));
            fed += 100;
            QByteArray out;
            for (int reads = 0; reads < 100 && out.size() < 100 * kEcgSamplePointSize; ++reads)
                dispatcher.getData(&out);
            if (out.size() != 100 * kEcgSamplePointSize)
                return -1;
            if (untilRate && dispatcher.getHeartRate() > 0)
                break;
        }
        return int(fed - start);
    };
    QVERIFY(dispatcher.init(before));
    QVERIFY(stream(before, 30000, true) < 30000);
    if (before == kind)
        m_provider.link->breakLink(QStringLiteral("remote host closed"));
    else
        dispatcher.release();

    QVERIFY(dispatcher.init(kind));
    QCOMPARE(dispatcher.getHeartRate(), 0);
    const int firstAt = stream(kind, 30000, true);
    QVERIFY2(firstAt > 0 && firstAt <= kFirstRateWithin, qPrintable(QString::number(firstAt)));
    const int first = dispatcher.getHeartRate();
    qInfo("first rate %d/min after %d records", first, firstAt);
    QVERIFY2(std::abs(first - sourceRate) <= 4, qPrintable(QStringLiteral("%1 for %2").arg(first).arg(sourceRate)));
    // Well past EcgHR's learning: its rate is the one shown, still the
    // source's.
    QCOMPARE(stream(kind, 15000, false), 15000);
    const int later = dispatcher.getHeartRate();
    QVERIFY2(std::abs(later - sourceRate) <= 4, qPrintable(QStringLiteral("%1 for %2").arg(later).arg(sourceRate)));
    if (kind != KindZelSeries)
        QCOMPARE(later, int(EcgHR::instance().getHeartRate()));
    dispatcher.release();
}

void TstNetworkCardDrivers::daqVersion_data()
{
    QTest::addColumn<bool>("openFails");
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("version");
    QTest::newRow("VER2.1") << false << QList<QByteArray>{"OK\r\n", "VER2.1\r\n"} << 0 << "VER2.1";
    QTest::newRow("VER2.1 then OK") << false << QList<QByteArray>{"OK\r\n", "VER2.1\r\nOK\r\n"} << 0 << "VER2.1\r\nOK";
    QTest::newRow("noise before OK") << false << QList<QByteArray>{"\xAA\xBB\r\n", "OK\r\n", "VER1.2.3.4\r\n"} << 0
                                     << "VER1.2.3.4";
    QTest::newRow("no VER, then VER") << false << QList<QByteArray>{"OK\r\n", "ERROR\r\n", "VER3\r\n"} << 0 << "VER3";
    QTest::newRow("silent card") << false << QList<QByteArray>{} << -2 << QString();
    QTest::newRow("port does not open") << true << QList<QByteArray>{} << -1 << QString();
}

void TstNetworkCardDrivers::daqVersion()
{
    QFETCH(bool, openFails);
    QFETCH(QList<QByteArray>, replies);
    QFETCH(int, result);
    QFETCH(QString, version);
    ScriptedProvider provider;
    provider.replies = replies;
    provider.openFails = openFails;
    EcgTransportProvider::setInstance(&provider);
    const int wait = BluetoothDaq::replyWait();
    QCOMPARE(wait, BluetoothDaq::kDefaultReplyWaitMs);
    BluetoothDaq::setReplyWait(100);
    QString got = QStringLiteral("unchanged");
    const int answer = EcgDataCollect::getDaqVersion(SerialApiConfig(), &got);
    BluetoothDaq::setReplyWait(wait);
    QCOMPARE(answer, result);
    QCOMPARE(got, result == 0 ? version : QStringLiteral("unchanged"));
}

VELTRIN_TEST_GUILESS_MAIN(TstNetworkCardDrivers)
#include "tst_networkcarddrivers.moc"
