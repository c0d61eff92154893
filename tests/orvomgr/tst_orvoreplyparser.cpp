/*
 * Tests OrvoReplyParser by feeding take one datagram at a time together with its sender address,
 * and by recording the Result code each call returns, the device rows it appends and the text left
 * in its buffer. A parser keeps unfinished text between calls, and the row list passed by pointer
 * grows across calls, so every case starts from a fresh parser and an empty list. The table cases
 * cover splitting, junk, sender checks and field checks. The other tests push the buffer cap
 * kMaxBuffer and the list cap kMaxDevices, and check that a full, valid record still gets through
 * once the cap is hit.
 */
#include "orvoreplyparser.h"

#include <QtTest>
#include "veltrintest.h"

// The discovery answers, datagram by datagram: what each one makes of the
// reply buffer and the device rows.
namespace {

QByteArray record(const QString &model, const QString &serial, const QString &owner, const QString &ip,
                  const QString &user)
{
    return (QStringLiteral("$0000;1001;") + model + ';' + serial + ';' + QString::fromLatin1(owner.toUtf8().toBase64())
            + QStringLiteral(";x;") + ip + QStringLiteral(";x;") + user + QStringLiteral(";$FFFF"))
        .toUtf8();
}

using Rows = QList<QStringList>;
using Results = QList<int>;

// Serves as both the datagram sender and, where the test wants a match, the address inside the
// record.
const QHostAddress kMachine(QStringLiteral("127.0.1.1"));

// n datagrams from address.
QStringList from(const QString &address, int n = 1)
{
    // datagrams() compares this count with the datagram count, so each datagram gets exactly one
    // sender.
    QStringList senders;
    for (int i = 0; i < n; ++i)
        senders << address;
    return senders;
}

} // namespace

// Registers Rows so it can be a QTest column type, since QTest needs a metatype for each column.
Q_DECLARE_METATYPE(Rows)

class TstOrvoReplyParser : public QObject
{
    Q_OBJECT

private slots:
    void datagrams_data();
    void datagrams();
    void probeText();
    void bufferIsCapped();
    void messagesDoNotPileUp();
    void deviceListIsCapped();
    void oneSenderListsOnlyItself();
};

void TstOrvoReplyParser::datagrams_data()
{
    QTest::addColumn<QList<QByteArray>>("datagrams");
    QTest::addColumn<QStringList>("senders");  // the address of each datagram
    QTest::addColumn<Results>("results");   // OrvoReplyParser::Result per datagram
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("left");       // the buffer at the end

    // The padding spaces show that the model is trimmed. The row holds model, serial, decoded
    // owner, IP, status text and the in-use flag. An empty user gives the free status and flag
    // "0".
    const QByteArray free = record(" ZQ-1200 ", "SN1", "心电图室", "127.0.1.1", "");
    const QStringList freeRow{"ZQ-1200", "SN1", "心电图室", "127.0.1.1", "未使用", "0"};
    QTest::newRow("own probe") << QList<QByteArray>{"$0000;100;$FFFF"} << from("127.0.0.1")
                               << Results{OrvoReplyParser::OwnProbe} << Rows{} << QString();
    QTest::newRow("free device") << QList<QByteArray>{free} << from("127.0.1.1")
                                 << Results{OrvoReplyParser::DeviceAdded} << Rows{freeRow} << QString();
    // Cuts just after "SN1;". The first half is then an open message that stays in the buffer and
    // returns NoMessage, and the second half completes it.
    const int cut = free.indexOf("SN1;") + 4;
    QTest::newRow("split after the serial")
        << QList<QByteArray>{free.left(cut), free.mid(cut)} << from("127.0.1.1", 2)
        << Results{OrvoReplyParser::NoMessage, OrvoReplyParser::DeviceAdded} << Rows{freeRow} << QString();
    // A machine answers for itself: a record naming another address than
    // its datagram's sender is dropped, wherever it stands.
    const QByteArray second = record("ZQ-1300", "SN2", "", "127.0.1.2", "");
    QTest::newRow("two in one datagram, the second another machine's")
        << QList<QByteArray>{free + second, "$0000;100;$FFFF"} << from("127.0.1.1", 2)
        << Results{OrvoReplyParser::DeviceAdded, OrvoReplyParser::DeviceDropped} << Rows{freeRow}
        << QStringLiteral("$0000;100;$FFFF");
    QTest::newRow("names another address") << QList<QByteArray>{second} << from("127.0.1.1")
                                           << Results{OrvoReplyParser::DeviceDropped} << Rows{} << QString();
    QTest::newRow("sender as an IPv4-mapped IPv6 address")
        << QList<QByteArray>{free} << from("::ffff:127.0.1.1") << Results{OrvoReplyParser::DeviceAdded}
        << Rows{freeRow} << QString();
    // One sender's text never completes another's message.
    QTest::newRow("split over two senders")
        << QList<QByteArray>{free.left(cut), free.mid(cut)} << (from("127.0.1.9") + from("127.0.1.1"))
        << Results{OrvoReplyParser::NoMessage, OrvoReplyParser::NoMessage} << Rows{} << QString();
    // The user " A " is trimmed inside the brackets of the status and sets the flag to "1".
    QTest::newRow("used by A") << QList<QByteArray>{record("ZQ", "SN3", "王", "127.0.1.3", " A ")}
                               << from("127.0.1.3") << Results{OrvoReplyParser::DeviceAdded}
                               << Rows{{"ZQ", "SN3", "王", "127.0.1.3", "已使用[A]", "1"}} << QString();
    // A user of only blanks is not treated as empty: the device is in use, with empty brackets.
    QTest::newRow("blank user counts as used") << QList<QByteArray>{record("ZQ", "SN4", "", "127.0.1.4", "  ")}
                                               << from("127.0.1.4") << Results{OrvoReplyParser::DeviceAdded}
                                               << Rows{{"ZQ", "SN4", "", "127.0.1.4", "已使用[]", "1"}} << QString();
    // The second record with an IP already listed is dropped even though its sender matches, so
    // the first row stays.
    QTest::newRow("same IP twice")
        << QList<QByteArray>{free, record("Other", "SN9", "", "127.0.1.1", "")} << from("127.0.1.1", 2)
        << Results{OrvoReplyParser::DeviceAdded, OrvoReplyParser::DeviceDropped} << Rows{freeRow} << QString();
    // An end marker with no begin marker before it yields nothing. The junk ahead of the next
    // begin marker is skipped, and no text is left over.
    QTest::newRow("garbage before the message")
        << QList<QByteArray>{"garbage;;$FFFF", "more junk " + free} << from("127.0.1.1", 2)
        << Results{OrvoReplyParser::NoMessage, OrvoReplyParser::DeviceAdded} << Rows{freeRow} << QString();
    // The stray end marker ahead of the begin marker is skipped, and the whole message that
    // follows is taken.
    QTest::newRow("end before begin") << QList<QByteArray>{"x;$FFFF;" + free} << from("127.0.1.1")
                                      << Results{OrvoReplyParser::DeviceAdded} << Rows{freeRow} << QString();
    // A host name, an octet of 300 and a three-part address are each dropped.
    QTest::newRow("not an IPv4 address")
        << QList<QByteArray>{record("ZQ", "SN5", "", "printer.local", ""), record("ZQ", "SN6", "", "127.0.1.300", ""),
                             record("ZQ", "SN7", "", "127.0.1", "")}
        << from("127.0.1.1", 3)
        << Results{OrvoReplyParser::DeviceDropped, OrvoReplyParser::DeviceDropped, OrvoReplyParser::DeviceDropped}
        << Rows{} << QString();
    // Markup from the network stays text in the row; the table escapes it
    // where a tool tip would render it.
    QTest::newRow("HTML in the model") << QList<QByteArray>{record("<b>ZQ</b><img src=x>", "SN8", "", "127.0.1.8", "")}
                                       << from("127.0.1.8") << Results{OrvoReplyParser::DeviceAdded}
                                       << Rows{{"<b>ZQ</b><img src=x>", "SN8", "", "127.0.1.8", "未使用", "0"}}
                                       << QString();
    // One field short of a device record, so it is dropped.
    QTest::newRow("six fields") << QList<QByteArray>{"$0000;1001;ZQ;SN;;x;127.0.1.9;$FFFF"} << from("127.0.1.9")
                                << Results{OrvoReplyParser::DeviceDropped} << Rows{} << QString();
    // Code 1002 is not a device answer: take returns OtherCode and adds no row.
    QTest::newRow("other code") << QList<QByteArray>{"$0000;1002;a;b;c;d;127.0.1.9;e;;$FFFF"} << from("127.0.1.9")
                                << Results{OrvoReplyParser::OtherCode} << Rows{} << QString();
    // The owner's eight bytes are 王 (three UTF-8 bytes), a NUL and "rest". Only the text before
    // the NUL reaches the row.
    QTest::newRow("owner up to NUL") << QList<QByteArray>{"$0000;1001;ZQ;SN;" + QByteArray("王\0rest", 8).toBase64()
                                                          + ";x;127.0.1.10;x;;$FFFF"}
                                     << from("127.0.1.10") << Results{OrvoReplyParser::DeviceAdded}
                                     << Rows{{"ZQ", "SN", "王", "127.0.1.10", "未使用", "0"}} << QString();
}

void TstOrvoReplyParser::datagrams()
{
    QFETCH(QList<QByteArray>, datagrams);
    QFETCH(QStringList, senders);
    QFETCH(Results, results);
    QFETCH(Rows, rows);
    QFETCH(QString, left);
    OrvoReplyParser parser;
    Rows devices;
    Results got;
    // Each datagram must have a sender, otherwise senders.at(i) would run past the end.
    QCOMPARE(senders.size(), datagrams.size());
    for (int i = 0; i < datagrams.size(); ++i)
        got << parser.take(datagrams.at(i), QHostAddress(senders.at(i)), &devices);
    QCOMPARE(got, results);
    QCOMPARE(devices, rows);
    QCOMPARE(parser.buffer(), left);
}

void TstOrvoReplyParser::probeText()
{
    // This is the same text the "own probe" case feeds in from 127.0.0.1.
    QCOMPARE(OrvoReplyParser::probe(), QByteArray("$0000;100;$FFFF"));
}

// A sender that never ends its message cannot grow the buffer without bound.
void TstOrvoReplyParser::bufferIsCapped()
{
    OrvoReplyParser parser;
    Rows devices;
    // Opens a message without an end marker, so the 100 × 1000 bytes of 'a' that follow all land
    // in that message's buffer.
    QCOMPARE(parser.take("$0000;1001;", kMachine, &devices), OrvoReplyParser::NoMessage);
    for (int i = 0; i < 100; ++i)
        parser.take(QByteArray(1000, 'a'), kMachine, &devices);
    // 100000 bytes have been offered, but the buffer must have been held within the cap.
    QVERIFY(parser.buffer().size() <= OrvoReplyParser::kMaxBuffer);
    // The next full message still comes through.
    QCOMPARE(parser.take(record("ZQ", "SN", "", "127.0.1.1", ""), kMachine, &devices), OrvoReplyParser::DeviceAdded);
    QCOMPARE(devices.size(), 1);
}

// Datagrams full of messages, of which each yields one: what waits after the
// one taken keeps within the cap too, and a real answer still comes through.
void TstOrvoReplyParser::messagesDoNotPileUp()
{
    OrvoReplyParser parser;
    Rows devices;
    // The crowded datagram repeats a 13-byte message until it reaches at least 60000 bytes, which
    // takes 4616 copies or 60008 bytes.
    QByteArray crowded;
    while (crowded.size() < 60000)
        crowded += "$0000;7;$FFFF";
    int largest = 0;
    for (int i = 0; i < 1000; ++i) {
        // Each call yields exactly one OtherCode even though thousands of messages arrive. The
        // check below ensures the rest do not pile up beyond the cap over 1000 calls.
        QCOMPARE(parser.take(crowded, kMachine, &devices), OrvoReplyParser::OtherCode);
        largest = qMax(largest, parser.buffer().size());
    }
    QVERIFY2(largest <= OrvoReplyParser::kMaxBuffer, qPrintable(QString::number(largest)));
    // This returns OtherCode because crowded messages are still buffered ahead of the record. That
    // shows the record was kept behind them, not discarded.
    QCOMPARE(parser.take(record("ZQ", "SN", "", "127.0.1.1", ""), kMachine, &devices), OrvoReplyParser::OtherCode);
    // Empty datagrams drain one buffered message per call until no end marker remains. The loop is
    // bounded by kMaxBuffer calls so it cannot spin forever.
    for (int i = 0; i < OrvoReplyParser::kMaxBuffer && parser.buffer().contains(QLatin1String("$FFFF")); ++i)
        parser.take(QByteArray(), kMachine, &devices);
    QCOMPARE(devices.size(), 1);
}

// Made-up records, each with an address of its own, stop at the cap.
void TstOrvoReplyParser::deviceListIsCapped()
{
    OrvoReplyParser parser;
    Rows devices;
    for (int i = 0; i < OrvoReplyParser::kMaxDevices + 50; ++i) {
        const QString ip = QStringLiteral("10.0.%1.%2").arg(i / 250).arg(i % 250 + 1);
        // Each record comes from its own address, so only the list cap decides: the first
        // kMaxDevices are added and the 50 after them are dropped.
        QCOMPARE(parser.take(record("ZQ", "SN", "", ip, ""), QHostAddress(ip), &devices),
                 i < OrvoReplyParser::kMaxDevices ? OrvoReplyParser::DeviceAdded : OrvoReplyParser::DeviceDropped);
    }
    QCOMPARE(devices.size(), OrvoReplyParser::kMaxDevices);
}

// One sender making up machines at other addresses lists none of them, and
// its own record still comes through.
void TstOrvoReplyParser::oneSenderListsOnlyItself()
{
    OrvoReplyParser parser;
    Rows devices;
    for (int i = 0; i < OrvoReplyParser::kMaxDevices + 50; ++i) {
        const QString ip = QStringLiteral("10.0.%1.%2").arg(i / 250).arg(i % 250 + 1);
        // Every record names an address other than its sender, so all are dropped before the list
        // is touched.
        QCOMPARE(parser.take(record("ZQ", "SN", "", ip, ""), kMachine, &devices), OrvoReplyParser::DeviceDropped);
    }
    QVERIFY(devices.isEmpty());
    // Drops caused by a wrong sender do not count toward the cap, so the sender's own record is
    // still added.
    QCOMPARE(parser.take(record("ZQ", "SN", "", kMachine.toString(), ""), kMachine, &devices),
             OrvoReplyParser::DeviceAdded);
    QCOMPARE(devices.size(), 1);
}

// No widgets are needed for the parser, so the test runs without a GUI application.
VELTRIN_TEST_GUILESS_MAIN(TstOrvoReplyParser)
#include "tst_orvoreplyparser.moc"
