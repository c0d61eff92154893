#include "bluetoothdaq.h"
#include "bluetoothdaqdecoder.h"
#include "decodertestutil.h"
#include "ecgdatacollect.h"
#include "ecgdaq.h"
#include "ecgdevicekind.h"
#include "ecgmemorytransport.h"
#include "ecgsilencewatchdog.h"
#include "uxclock.h"
#include "orvonet.h"

#include <QSignalSpy>
#include <QtTest>
#include "veltrintest.h"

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
    void initTestCase() { m_clock.setDelay(UxClock::SerialCheck, 5); }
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
    void daqVersion_data();
    void daqVersion();

private:
    RecordingProvider m_provider;
    UxTestClock m_clock;
};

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
