/*
 * Tests EcgCompare, the window that checks two record files and, when they pass, opens a
 * StdCompare page over them. init gives each test a fresh TempAppDir and puts the hint window in
 * test mode with its records cleared, so a test can read the warnings back from testRecords.
 * checks writes both files from a row's names through a local helper, runs exec, and then looks
 * for either exactly one warning or an opened page, never both. checkedRecordIsShown removes the
 * files after exec to show that the views keep the records read during the checks.
 */
#include "ecgcompare.h"

#include "comparerecord.h"
#include "stdcompare.h"
#include "stdwavewidget.h"
#include "tempappdir.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "widgettest.h"

#include <QtTest>
#include "veltrintest.h"

// The comparison window: which pairs of records it refuses, with which
// message, and that the records it checked are the ones its page shows.
class TstEcgCompare : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form();
    void checks_data();
    void checks();
    void checkedRecordIsShown();

private:
    // Fresh per test, so the record files of one test never meet another's; every path below is
    // made inside it.
    TempAppDir *m_dir = nullptr;
};

void TstEcgCompare::init()
{
    m_dir = new TempAppDir;
    UxHintWindow::instance()->setTestMode(true);
    UxHintWindow::instance()->clearTestRecords();
}

void TstEcgCompare::cleanup()
{
    // flushDeletes runs first, while the temporary directory still exists.
    flushDeletes();
    delete m_dir;
}

void TstEcgCompare::form()
{
    // A window never given records: its form defaults, an empty host layout, and no page until
    // exec succeeds.
    EcgCompare window;
    QCOMPARE(window.objectName(), QStringLiteral("EcgCompare"));
    QCOMPARE(window.size(), QSize(784, 591));
    QCOMPARE(window.windowTitle(), QStringLiteral("EcgCompare"));
    QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(window.layout()->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(window.layout()->contentsMargins(), QMargins());
    auto *host = part<QWidget>(&window, "widget");
    QCOMPARE(host->layout()->objectName(), QStringLiteral("verticalLayout_2"));
    QCOMPARE(host->layout()->count(), 0);
    QVERIFY(!window.comparePage());
}

// The rows fix the order of the checks: the first file is judged before the second, existence and
// format before type, and type before lead count.
void TstEcgCompare::checks_data()
{
    QTest::addColumn<QString>("first");     // a record name below, or "missing"
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("message");   // the one warning; empty when the page opens

    // Records: "12" and "15" standard records of those lead counts, "vcg12"
    // and "vcg15" vector ECGs, "notype" without its type tag, "badsum" with a
    // changed byte after its checksum was written, "a&b<1>" a 12-lead record
    // whose name holds HTML characters.
    QTest::newRow("first missing") << "missing" << "12" << "心电文件不存在！ -- missing.zelecg";
    QTest::newRow("second missing") << "12" << "missing2" << "心电文件不存在！ -- missing2.zelecg";
    // With both files missing, only the first is reported, so there is one warning, not two.
    QTest::newRow("both missing: the first is named") << "missing" << "missing2" << "心电文件不存在！ -- missing.zelecg";
    // The file name in the message is HTML-escaped: a&b<2> appears as a&amp;b&lt;2&gt;.
    QTest::newRow("missing name is escaped") << "a&b<2>" << "12" << "心电文件不存在！ -- a&amp;b&lt;2&gt;.zelecg";
    QTest::newRow("bad checksum first") << "badsum" << "12" << "心电文件格式异常！ -- badsum.zelecg";
    QTest::newRow("bad checksum second") << "12" << "badsum" << "心电文件格式异常！ -- badsum.zelecg";
    QTest::newRow("type tag missing") << "12" << "notype" << "心电文件格式异常！ -- notype.zelecg";
    // Same type and same lead count, yet refused, because both records are vector ECGs.
    QTest::newRow("vector ECG twice") << "vcg12" << "vcg12" << "只支持常规心电图对比！";
    // Type and lead count both differ here, and only the type message appears.
    QTest::newRow("types 0 and 1 with other lead counts: type first") << "12" << "vcg15" << "心电报告类型不一致！";
    QTest::newRow("12 and 15 leads") << "12" << "15" << "心电报告导联数不一致！";
    QTest::newRow("same record twice") << "12" << "12" << QString();
    // Two different files of 15 leads, so the success case is not only the same file compared with
    // itself.
    QTest::newRow("two records of 15 leads") << "15" << "15b" << QString();
    QTest::newRow("escaped names open too") << "a&b<1>" << "12" << QString();
}

void TstEcgCompare::checks()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, message);

    // Turns a row's name into a path. Names starting with "missing", and "a&b<2>", get a path with
    // no file behind it. The "vcg" names get the type tag set to 1, "notype" loses the tag, and
    // every other name is written as built. An empty return marks a write that failed.
    const auto make = [this](const QString &name) -> QString {
        const QString path = m_dir->filePath(name + QStringLiteral(".zelecg"));
        TestRecordOptions options;
        // "vcg15" ends with "15" and gets 15 leads; "15b" needs its own test because it does not;
        // "12", "vcg12", "notype", "badsum" and "a&b<1>" get 12.
        options.leads = name.endsWith(QLatin1String("15")) || name == QLatin1String("15b") ? 15 : 12;
        bool ok = true;
        if (name.startsWith(QLatin1String("missing")) || name == QLatin1String("a&b<2>"))
            return path;
        if (name.startsWith(QLatin1String("vcg")))
            ok = writeCompareRecord(path, options, [](ecg_head_t *h) { return ecg_set_int(h, ECG_NO_BASE_TYPE, 1) == 1; });
        else if (name == QLatin1String("notype"))
            ok = writeCompareRecord(path, options, [](ecg_head_t *h) { return ecg_delopt(h, ECG_NO_BASE_TYPE) == 1; });
        else
            ok = writeCompareRecord(path, options);
        // The byte is flipped after writeCompareRecord has written the checksum, so only the
        // checksum check can catch it. XOR with 0x5a changes every byte value, and the file is
        // written back when f leaves scope.
        if (ok && name == QLatin1String("badsum")) {
            QFile f(path);
            ok = f.open(QIODevice::ReadWrite);
            const qint64 at = f.size() - 100;
            f.seek(at);
            char c = 0;
            f.getChar(&c);
            f.seek(at);
            f.putChar(char(c ^ 0x5a));
        }
        return ok ? path : QString();
    };
    const QString firstPath = make(first);
    const QString secondPath = make(second);
    // Missing files still return a path, so this fails only when a record could not be written.
    QVERIFY(!firstPath.isEmpty() && !secondPath.isEmpty());

    // QPointer because the window deletes itself on close; if it has already gone, the delete
    // below does nothing.
    QPointer<EcgCompare> window = new EcgCompare;
    const bool opened = window->exec(firstPath, secondPath);
    QCOMPARE(opened, message.isEmpty());
    const QList<UxHintRecord> &boxes = UxHintWindow::instance()->testRecords();
    if (message.isEmpty()) {
        QVERIFY(boxes.isEmpty());
        auto *page = qobject_cast<StdCompare *>(window->comparePage());
        QVERIFY(page);
        QVERIFY(page->leftView() && page->rightView());
        // Six leads per page, as checkedRecordIsShown shows: 12 leads give 2 pages and 15 give 3.
        QCOMPARE(page->leftView()->pages(), page->leadCount() == 15 ? 3 : 2);
    } else {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, message);
        // The warning takes its title from the window, the same "EcgCompare" that form checks.
        QCOMPARE(boxes.first().title, QStringLiteral("EcgCompare"));
        QCOMPARE(boxes.first().iconType, int(UxMessageBox::Warning));
        QCOMPARE(boxes.first().buttons, int(UxMessageBox::Ok));
        QVERIFY(!window->comparePage());
    }
    delete window;
}

// What the checks read is what the sides show: each view owns the facade the
// check opened, not a second reading of the file. Replacing the file after
// exec changes nothing on screen.
void TstEcgCompare::checkedRecordIsShown()
{
    const QString a = m_dir->filePath(QStringLiteral("a.zelecg"));
    const QString b = m_dir->filePath(QStringLiteral("b.zelecg"));
    TestRecordOptions options;
    options.patientId = "A-1";
    QVERIFY(writeCompareRecord(a, options));
    options.patientId = "B-2";
    // The right record is twice as long as the default, so its wave length below is twice the
    // left's 10 * 1000 * 7.
    options.seconds = 20;
    QVERIFY(writeCompareRecord(b, options));
    EcgCompare window;
    QVERIFY(window.exec(a, b));
    auto *page = qobject_cast<StdCompare *>(window.comparePage());
    QVERIFY(page);
    QCOMPARE(page->leftView()->record()->patientInfo().id, QByteArray("A-1"));
    QCOMPARE(page->rightView()->record()->patientInfo().id, QByteArray("B-2"));
    // Each view's record now describes its first lead page: six leads, the
    // whole recording.
    QCOMPARE(page->leftView()->record()->fileInfo().leadCount, 6);
    const qint16 *samples = nullptr;
    qint32 length = 0;
    page->rightView()->record()->waveData(samples, length);
    QCOMPARE(length, 20 * 1000 * 7);
    // With the files gone, anything shown after this comes from the facades opened during exec.
    QVERIFY(QFile::remove(a));
    QVERIFY(QFile::remove(b));
    // Changing the left view's lead page still gives six leads and the full length of the left
    // record, without the file.
    page->leftView()->setLead(1);
    QCOMPARE(page->leftView()->record()->fileInfo().leadCount, 6);
    page->leftView()->record()->waveData(samples, length);
    QCOMPARE(length, 10 * 1000 * 7);
}

VELTRIN_TEST_MAIN(TstEcgCompare)
#include "tst_ecgcompare.moc"
