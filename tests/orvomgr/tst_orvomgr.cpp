#include "broadcast.h"
#include "ecgnetsettings.h"
#include "eventloopholdprobe.h"
#include "floodwait.h"
#include "ecgsourcesignal.h"
#include "orvomgr.h"
#include "orvonetsimulator.h"
#include "orvoreplyparser.h"
#include "perturncount.h"
#include "tempappdir.h"
#include "testdata.h"
#include "uxclock.h"
#include "uxhintwindow.h"
#include "uxmainwidget.h"
#include "udpflooder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QThread>
#include <QToolButton>
#include <QUdpSocket>
#include <QtTest>
#include "veltrintest.h"

#include <atomic>
#include <memory>

// The search window against the Orvo simulator on loopback: the countdown,
// the closed window during a search, the pages, the IP filter, the pick and a
// port that cannot be had. The countdown's tick is 20 ms; the probe goes to
// the simulator's loopback address, never to a broadcast address.
namespace {

const QString kSimulator = QStringLiteral("127.0.0.6");

// A UDP port on 127.0.0.1 that nobody holds right now.
int freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::AnyIPv4), quint16(0));
    return probe.localPort();
}

void writeProbe(int discoveryPort, int localPort)
{
    EcgNetSettings settings;
    settings.probeAddress = kSimulator;
    settings.probePort = discoveryPort;
    settings.probeLocalPort = localPort;
    settings.boxAddress = QStringLiteral("127.0.0.1");
    settings.boxPort = 9;
    QVERIFY(EcgNetSettings::save(settings));
}

QString countdown(int seconds)
{
    return QStringLiteral("正在查找局域网中在线Orvo设备，请等待……\n\n剩余时间：%1 秒").arg(seconds);
}

QStringList column(QTableWidget *table, int c)
{
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r)
        texts << table->item(r, c)->text();
    return texts;
}

QList<QToolButton *> rowButtons(QTableWidget *table)
{
    QList<QToolButton *> buttons;
    for (int r = 0; r < table->rowCount(); ++r)
        buttons << table->cellWidget(r, 5)->findChild<QToolButton *>(QStringLiteral("ptbtn_select"));
    return buttons;
}

// AddressSanitizer keeps freed blocks in quarantine: there resident memory
// tells nothing of what the program keeps.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RESIDENT_MEMORY_UNTOLD 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define RESIDENT_MEMORY_UNTOLD 1
#endif
#ifdef RESIDENT_MEMORY_UNTOLD
constexpr bool kResidentMemoryTells = false;
#else
constexpr bool kResidentMemoryTells = true;
#endif

// Resident memory of this process, in bytes.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * 4096 : -1;
}

} // namespace

class TstOrvoMgr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void searchPagesFiltersAndPicks();
    void takenPortEndsTheSearch();
    void floodDuringASearchHoldsNoLoop();
    void discoveryFloodIsReadInBoundedPasses();

private:
    OrvoMgr *openWindow(UxMainWidget **frame);

    TempAppDir m_app;
    UxTestClock m_clock;
    EcgSourceSignal m_source;
};

void TstOrvoMgr::initTestCase()
{
    m_clock.setDelay(UxClock::OrvoSearchTick, 20);
    QString error;
    QVERIFY2(m_source.load(testDataPath("ptbdb/s0010_re.hea"), EcgSourceSignal::standardLeads(), &error),
             qPrintable(error));
    UxHintWindow::instance()->setTestMode(true);
}

void TstOrvoMgr::init()
{
    UxHintWindow::instance()->clearTestRecords();
}

void TstOrvoMgr::cleanup()
{
    UxHintWindow::instance()->clearTestRecords();
}

OrvoMgr *TstOrvoMgr::openWindow(UxMainWidget **frame)
{
    auto *window = new OrvoMgr;
    *frame = UxMainWidget::openDialog(window, QStringLiteral("Orvo设备管理"), UxMainWidget::DialogFrame,
                                      QSize(800, 702), nullptr);
    window->setMainWidget(*frame);
    connect(window, &OrvoMgr::sigClose, *frame, &QWidget::close);
    return window;
}

void TstOrvoMgr::searchPagesFiltersAndPicks()
{
    OrvoNetSimulator::Options options;
    options.address = QHostAddress(kSimulator);
    options.port = 0;
    options.discoveryPort = 0;
    options.devices = 25;
    options.inUse = 1;
    options.split = true;
    OrvoNetSimulator simulator(&m_source, options);
    QString error;
    QVERIFY2(simulator.start(&error), qPrintable(error));
    writeProbe(simulator.discoveryPort(), freeUdpPort());

    UxMainWidget *frame = nullptr;
    QPointer<OrvoMgr> window = openWindow(&frame);
    QPointer<UxMainWidget> framePointer = frame;
    QSignalSpy picked(window.data(), &OrvoMgr::sigSelectResult);
    QTRY_VERIFY(window->isSearching());
    // The window cannot be closed while it searches.
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QVERIFY(!window->findChild<QWidget *>(QStringLiteral("widget_tool"))->isEnabled());
    QTRY_VERIFY(!window->isSearching());
    QCOMPARE(simulator.probesAnswered(), 1);
    const QStringList texts = UxHintWindow::instance()->testWaitTexts();
    QCOMPARE(texts, (QStringList{QString(), countdown(5), countdown(4), countdown(3), countdown(2), countdown(1)}));
    QVERIFY(!UxHintWindow::instance()->isWaitBoxOpen());
    QVERIFY(window->findChild<QWidget *>(QStringLiteral("widget_tool"))->isEnabled());

    auto *table = window->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    QStringList ids;
    for (int i = 1; i <= 20; ++i)
        ids << QString::number(i);
    QCOMPARE(column(table, 0), ids);
    QCOMPARE(table->item(0, 3)->text(), kSimulator);
    QCOMPARE(table->item(1, 3)->text(), QStringLiteral("127.0.1.1"));
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("未使用"));

    // Page 2: IDs 21 to 25, fifteen empty rows without buttons; the last
    // device is in use.
    window->findChild<QToolButton *>(QStringLiteral("ptbtn_page_next"))->click();
    QStringList page2{"21", "22", "23", "24", "25"};
    for (int i = 0; i < 15; ++i)
        page2 << QString();
    QCOMPARE(column(table, 0), page2);
    const QList<QToolButton *> buttons = rowButtons(table);
    for (int r = 0; r < 20; ++r)
        QCOMPARE(buttons[r]->isVisibleTo(table), r < 5);
    QVERIFY(!buttons[4]->isEnabled());
    QVERIFY(buttons[4]->toolTip().contains(QStringLiteral("不可连接")));
    QCOMPARE(table->item(4, 1)->foreground().color(), QColor(QStringLiteral("#c3c3c3")));
    QVERIFY(table->item(4, 4)->text().startsWith(QStringLiteral("已使用[")));
    QVERIFY(buttons[3]->isEnabled());
    QVERIFY(buttons[3]->toolTip().contains(QStringLiteral("127.0.1.23")));

    // The filter shows the matches from page 1; the grey row is reset.
    auto *search = window->findChild<QLineEdit *>(QStringLiteral("pledit_search"));
    search->setText(QStringLiteral("127.0.1.2"));
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(column(table, 3).mid(0, 7),
             (QStringList{"127.0.1.2", "127.0.1.20", "127.0.1.21", "127.0.1.22", "127.0.1.23", "127.0.1.24", QString()}));
    QCOMPARE(column(table, 0).first(), QStringLiteral("1"));
    QVERIFY(buttons[4]->isEnabled());   // 127.0.1.23, the row that was grey
    QVERIFY(table->item(4, 1)->foreground().color() != QColor(QStringLiteral("#c3c3c3")));
    QVERIFY(!buttons[5]->isEnabled());  // 127.0.1.24, in use
    QVERIFY(!buttons[6]->isVisibleTo(table));

    // Cleared, the whole list again; a pick emits once and closes.
    search->clear();
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(column(table, 0), ids);
    buttons[0]->click();
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.first().first().toStringList(),
             (QStringList{QStringLiteral("SN20260000"), QStringLiteral("心电图室"), kSimulator}));
    QTRY_VERIFY(window.isNull());
    QTRY_VERIFY(framePointer.isNull() || !framePointer->isVisible());
}

void TstOrvoMgr::takenPortEndsTheSearch()
{
    QUdpSocket holder;
    QVERIFY(holder.bind(QHostAddress(QHostAddress::AnyIPv4), quint16(0)));
    writeProbe(9, holder.localPort());
    UxMainWidget *frame = nullptr;
    QPointer<OrvoMgr> window = openWindow(&frame);
    QTest::qWait(200);
    QVERIFY(!window->isSearching());
    QVERIFY(UxHintWindow::instance()->testWaitTexts().isEmpty());
    auto *hint = window->findChild<QLabel *>(QStringLiteral("plabel_hint"));
    QVERIFY(hint->isVisibleTo(window));
    QVERIFY(hint->text().contains(QString::number(holder.localPort())));
    // Refresh tries again and still says so; the window closes.
    window->findChild<QPushButton *>(QStringLiteral("pbtn_flush"))->click();
    QVERIFY(!window->isSearching());
    frame->close();
    QTRY_VERIFY(window.isNull());
}

// A flood on the discovery port while the search runs: the window keeps
// turning, the countdown ends the search on time (a window held by the flood
// ended it seconds late, or never) and memory stays bounded. The bound leaves
// a busy machine a second; the work per turn is asserted on the socket below,
// and the longest hold is reported, not asserted. Searches are started again
// (refresh) until the flood has reached its amount, however long a busy
// machine takes to send it; every one of them ends on time.
void TstOrvoMgr::floodDuringASearchHoldsNoLoop()
{
    constexpr int kTickMs = 300;
    UxTestClock clock;
    clock.setDelay(UxClock::OrvoSearchTick, kTickMs);
    const int localPort = freeUdpPort();
    writeProbe(9, localPort);
    UxMainWidget *frame = nullptr;
    QPointer<OrvoMgr> window = openWindow(&frame);
    QTRY_VERIFY(window->isSearching());
    const qint64 residentBefore = residentBytes();
    QByteArray crowded;   // a datagram full of discovery messages
    while (crowded.size() < 8000)
        crowded += "$0000;7;$FFFF";
    UdpFlooder flooder(kSimulator, localPort, crowded);
    // The window writes every discovery datagram to the debug output: under
    // the test runner that is a pipe which CTest drains when it gets to it,
    // and a full pipe would be measured instead of the window. The lines go
    // nowhere while the flood lasts.
    struct Silence
    {
        QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        ~Silence() { qInstallMessageHandler(previous); }
    };
    auto silence = std::make_unique<Silence>();
    EventLoopHoldProbe probe;
    probe.start();
    flooder.start();
    auto *refresh = window->findChild<QPushButton *>(QStringLiteral("pbtn_flush"));
    QElapsedTimer flooding;
    flooding.start();
    qint64 searchMs = 0;   // the longest search
    int searches = 0;
    bool ended = true;
    while (ended && flooder.sent.load() <= 1000 && flooding.elapsed() < kFloodLimitMs) {
        if (searches > 0) {
            refresh->click();
            QVERIFY(window->isSearching());
        }
        QElapsedTimer elapsed;
        elapsed.start();
        ended = waitForFlood([&] { return !window->isSearching(); }, 0, 20000);
        searchMs = qMax(searchMs, elapsed.elapsed());
        ++searches;
    }
    QTest::qWait(200);
    flooder.stop.store(true);
    flooder.wait();
    probe.stop();
    silence.reset();
    const qint64 grown = residentBytes() - residentBefore;
    const QString figures = QStringLiteral("%1 datagrams, %2 turns, held %3 ms, %4 searches, the longest ended after "
                                           "%5 ms, resident memory grew %6 KiB")
                                .arg(flooder.sent.load()).arg(probe.ticks()).arg(probe.longestHoldMs())
                                .arg(searches).arg(searchMs).arg(grown / 1024);
    qInfo("%s", qPrintable(figures));
    QVERIFY2(ended, qPrintable(QStringLiteral("a search under the flood did not end: %1").arg(figures)));
    QVERIFY2(flooder.sent.load() > 1000, qPrintable(floodNotReached(figures)));
    QVERIFY2(searchMs < OrvoMgr::kCountdownTicks * kTickMs + 1000, qPrintable(figures));
    QVERIFY2(probe.ticks() > 10, qPrintable(figures));
    // The parser's own cap is checked in every build (tst_orvoreplyparser).
    if (kResidentMemoryTells)
        QVERIFY2(grown < 64 * 1024 * 1024, qPrintable(figures));
    frame->close();
    QTRY_VERIFY(window.isNull());
}

// The discovery socket under a flood hands on at most kMaxDatagramsPerPass
// datagrams per turn of the event loop, each with its sender, and the loop
// turns between passes; a socket that read while datagrams waited would take
// the whole flood in one turn.
void TstOrvoMgr::discoveryFloodIsReadInBoundedPasses()
{
    Broadcast socket;
    const int port = freeUdpPort();
    QVERIFY(socket.bind(quint16(port)));
    PerTurnCount perTurn;
    int taken = 0;
    bool fromTheFlooder = true;
    connect(&socket, &Broadcast::sigBroadcastDataProcess, this, [&](QByteArray &, const QHostAddress &sender) {
        ++taken;
        perTurn.note();
        fromTheFlooder = fromTheFlooder && sender == QHostAddress(kSimulator);
    });
    UdpFlooder flooder(kSimulator, port, OrvoReplyParser::probe());
    flooder.start();
    const bool reached = waitForFlood([&] { return taken > 10 * Broadcast::kMaxDatagramsPerPass; });
    flooder.stop.store(true);
    flooder.wait();
    QTest::qWait(100);
    const QString figures = QStringLiteral("%1 of %2 datagrams taken, at most %3 a turn in %4 turns")
                                .arg(taken).arg(flooder.sent.load()).arg(perTurn.largest()).arg(perTurn.turns());
    qInfo("%s", qPrintable(figures));
    QVERIFY2(reached, qPrintable(floodNotReached(figures)));
    QVERIFY2(perTurn.largest() <= Broadcast::kMaxDatagramsPerPass, qPrintable(figures));
    QVERIFY(fromTheFlooder);
}

VELTRIN_TEST_MAIN(TstOrvoMgr)
#include "tst_orvomgr.moc"
