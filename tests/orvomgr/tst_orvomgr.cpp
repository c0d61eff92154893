#include "ecgnetsettings.h"
#include "eventloopholdprobe.h"
#include "ecgsourcesignal.h"
#include "orvomgr.h"
#include "orvonetsimulator.h"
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
// turning (no turn of the event loop held over 50 ms), the countdown ends the
// search on time and memory stays bounded.
void TstOrvoMgr::floodDuringASearchHoldsNoLoop()
{
    UxTestClock clock;
    clock.setDelay(UxClock::OrvoSearchTick, 300);
    const int localPort = freeUdpPort();
    writeProbe(9, localPort);
    UxMainWidget *frame = nullptr;
    QPointer<OrvoMgr> window = openWindow(&frame);
    // A busy machine can hold any loop now and then: a hold counts as a
    // fault when every one of three searches shows it.
    QStringList runs;
    bool within = false;
    for (int run = 0; run < 3 && !within; ++run) {
        if (run > 0)
            window->findChild<QPushButton *>(QStringLiteral("pbtn_flush"))->click();
        QTRY_VERIFY(window->isSearching());
        const qint64 residentBefore = residentBytes();
        QByteArray crowded;   // a datagram full of discovery messages
        while (crowded.size() < 8000)
            crowded += "$0000;7;$FFFF";
        UdpFlooder flooder(kSimulator, localPort, crowded);
        EventLoopHoldProbe probe;
        probe.start();
        flooder.start();
        QElapsedTimer elapsed;
        elapsed.start();
        QTRY_VERIFY_WITH_TIMEOUT(!window->isSearching(), 5000);
        const qint64 searchMs = elapsed.elapsed();
        QTest::qWait(200);
        flooder.stop.store(true);
        flooder.wait();
        probe.stop();
        const qint64 grown = residentBytes() - residentBefore;
        runs << QStringLiteral("%1 datagrams, held %2 ms, search ended after %3 ms, resident memory grew %4 KiB")
                    .arg(flooder.sent.load()).arg(probe.longestHoldMs()).arg(searchMs).arg(grown / 1024);
        QVERIFY(flooder.sent.load() > 1000);
        QVERIFY2(searchMs < 5 * 300 + 500, qPrintable(runs.last()));
        // The parser's own cap is checked in every build (tst_orvoreplyparser).
        if (kResidentMemoryTells)
            QVERIFY2(grown < 64 * 1024 * 1024, qPrintable(runs.last()));
        within = probe.longestHoldMs() <= EventLoopHoldProbe::holdBound(50);
    }
    qInfo("%s", qPrintable(runs.join(QStringLiteral("; "))));
    QVERIFY2(within, qPrintable(runs.join(QStringLiteral("; "))));
    frame->close();
    QTRY_VERIFY(window.isNull());
}

VELTRIN_TEST_MAIN(TstOrvoMgr)
#include "tst_orvomgr.moc"
