/*
 * Tests StdWaveWidget's split of an interleaved record into 6-lead pages, the labels it gives each
 * page, and the view that shows one page. Each stored frame holds one value per lead followed by a
 * status word. A page frame holds seven values: six chosen leads, some possibly negated, and that
 * frame's status word. pages and negatedExtremes call the static splitter on synthetic buffers,
 * and labels checks leadNames and pageLabels from tables. recordView, pageChangeStartsAtZero and
 * nothingToShow run the widget on record files written into a fresh TempAppDir, which init creates
 * and cleanup deletes for each test.
 */
#include "stdwavewidget.h"

#include "comparerecord.h"
#include "stdecgpaint.h"
#include "stdecgpreviewitem.h"
#include "stdecgpreviewscene.h"
#include "tempappdir.h"
#include "widgettest.h"

#include <QtEndian>
#include <QtTest>
#include "veltrintest.h"

// One side of the comparison: the lead pages cut from a record, their labels,
// and the view that shows one page as a 6-lead record.
class TstStdWaveWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pages_data();
    void pages();
    void negatedExtremes();
    void labels_data();
    void labels();
    void recordView_data();
    void recordView();
    void pageChangeStartsAtZero();
    void nothingToShow();

private:
    // Set for every test by init and deleted by cleanup; the record-writing tests put their files
    // under it.
    TempAppDir *m_dir = nullptr;
};

void TstStdWaveWidget::init()
{
    m_dir = new TempAppDir;
}

void TstStdWaveWidget::cleanup()
{
    flushDeletes();
    delete m_dir;
}

namespace {

// Value of stored lead `lead` (1-based) at sample s: 100 * lead + s; the
// status word 0x4000 + s.
QVector<qint16> synthetic(int leads, int samples)
{
    // Builds frames of leads + 1 values, leads first and then the status word. For example,
    // synthetic(2, 2) gives 101, 201, 0x4000, 102, 202, 0x4001.
    QVector<qint16> wave;
    for (int s = 0; s < samples; ++s) {
        for (int lead = 1; lead <= leads; ++lead)
            wave << qint16(100 * lead + s);
        wave << qint16(0x4000 + s);
    }
    return wave;
}

qint16 pageValue(const QByteArray &page, int sample, int position)
{
    // A page frame is 7 little-endian int16 values, so the byte offset is (sample * 7 + position)
    // * 2. For example, sample 2, position 6 reads bytes 40 and 41.
    return qFromLittleEndian<qint16>(page.constData() + (sample * 7 + position) * 2);
}

} // namespace

void TstStdWaveWidget::pages_data()
{
    QTest::addColumn<int>("leads");
    QTest::addColumn<int>("system");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("sources");   // stored lead (1-based) per position, negative: negated

    const QList<int> limb = { 1, 2, 3, 4, 5, 6 };
    const QList<int> chest = { 7, 8, 9, 10, 11, 12 };
    // The expected page counts are 1 for 6 leads, 2 for 12, and 3 for both 15 and 18; pages() also
    // checks these against pageCount(leads).
    QTest::newRow("6 leads") << 6 << 0 << false << 1 << 0 << limb;
    QTest::newRow("12 leads, limb") << 12 << 0 << false << 2 << 0 << limb;
    QTest::newRow("12 leads, chest") << 12 << 0 << false << 2 << 1 << chest;
    // The third 15-lead page repeats V1 to V3 (stored leads 7, 8, 9) ahead of the extra leads 13
    // to 15.
    QTest::newRow("15 leads, right chest") << 15 << 0 << false << 3 << 2 << QList<int>({ 7, 8, 9, 13, 14, 15 });
    QTest::newRow("18 leads, posterior and right") << 18 << 0 << false << 3 << 2 << QList<int>({ 13, 14, 15, 16, 17, 18 });
    // Cabrera labels aVL, I, -aVR, II, aVF, III over their own leads.
    QTest::newRow("Cabrera limb page") << 12 << 7 << false << 2 << 0 << QList<int>({ 5, 1, -4, 2, 6, 3 });
    QTest::newRow("Cabrera chest page") << 12 << 7 << false << 2 << 1 << chest;
    // When the record has labels of its own, system 7 does not reorder the limb page.
    QTest::newRow("Cabrera with labels of its own") << 12 << 7 << true << 2 << 0 << limb;
    // The Cabrera order applies only with 12 leads; 6 leads under system 7 keep their stored
    // order.
    QTest::newRow("system 7 on 6 leads is not Cabrera") << 6 << 7 << false << 1 << 0 << limb;
    // Seven leads is not a paged count, so both the splitter and pageCount must give 0.
    QTest::newRow("7 leads: no pages") << 7 << 0 << false << 0 << 0 << QList<int>();
}

void TstStdWaveWidget::pages()
{
    QFETCH(int, leads);
    QFETCH(int, system);
    QFETCH(bool, custom);
    QFETCH(int, pageCount);
    QFETCH(int, page);
    QFETCH(QList<int>, sources);
    const int samples = 5;
    QVector<qint16> wave = synthetic(leads, samples);
    wave << 1 << 2;   // a partial sample at the end is left out
    const QList<QByteArray> result =
        StdWaveWidget::splitLeadPages(leads, system, custom, wave.constData(), wave.size());
    QCOMPARE(result.size(), pageCount);
    QCOMPARE(StdWaveWidget::pageCount(leads), pageCount);
    // With no pages there is no page content to check.
    if (!pageCount)
        return;
    const QByteArray &bytes = result.at(page);
    // The expected size is 5 whole samples * 7 values * 2 bytes = 70 bytes, which shows the
    // trailing partial frame is dropped.
    QCOMPARE(bytes.size(), samples * 7 * 2);
    for (int s = 0; s < samples; ++s) {
        for (int k = 0; k < 6; ++k) {
            const int lead = qAbs(sources.at(k));
            const qint16 stored = qint16(100 * lead + s);
            QCOMPARE(pageValue(bytes, s, k), sources.at(k) < 0 ? qint16(-stored) : stored);
        }
        // Seventh value: the sample's status word.
        QCOMPARE(pageValue(bytes, s, 6), qint16(0x4000 + s));
    }
}

void TstStdWaveWidget::negatedExtremes()
{
    // Thirteen zeros form one 12-lead frame plus its status word; index 3 is the fourth stored
    // lead, which the Cabrera page shows negated at position 2.
    QVector<qint16> wave(13, 0);
    wave[3] = -32768;   // aVR
    QList<QByteArray> pages = StdWaveWidget::splitLeadPages(12, 7, false, wave.constData(), wave.size());
    QCOMPARE(pages.size(), 2);
    // -32768 has no positive int16 counterpart, so the negated value is expected to be held at
    // 32767.
    QCOMPARE(pageValue(pages.first(), 0, 2), qint16(32767));
    wave[3] = 32767;
    pages = StdWaveWidget::splitLeadPages(12, 7, false, wave.constData(), wave.size());
    // 32767 negates exactly to -32767.
    QCOMPARE(pageValue(pages.first(), 0, 2), qint16(-32767));
}

void TstStdWaveWidget::labels_data()
{
    QTest::addColumn<int>("leads");
    QTest::addColumn<int>("system");
    QTest::addColumn<QByteArray>("custom");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("labels");

    // Exactly twelve comma-separated labels, one for each lead of a 12-lead record.
    const QByteArray own = "A1,A2,A3,A4,A5,A6,A7,A8,A9,A10,A11,A12";
    QTest::newRow("12, standard, limb") << 12 << 0 << QByteArray() << 0 << QStringList({ "I", "II", "III", "aVR", "aVL", "aVF" });
    QTest::newRow("12, standard, chest") << 12 << 0 << QByteArray() << 1 << QStringList({ "V1", "V2", "V3", "V4", "V5", "V6" });
    QTest::newRow("12, posterior") << 12 << 1 << QByteArray() << 1 << QStringList({ "V1", "V2", "V3", "V7", "V8", "V9" });
    QTest::newRow("12, Cabrera") << 12 << 7 << QByteArray() << 0 << QStringList({ "aVL", "I", "-aVR", "II", "aVF", "III" });
    QTest::newRow("15, right chest") << 15 << 0 << QByteArray() << 2 << QStringList({ "V1", "V2", "V3", "V3R", "V4R", "V5R" });
    QTest::newRow("18, third page") << 18 << 0 << QByteArray() << 2 << QStringList({ "V7", "V8", "V9", "V3R", "V4R", "V5R" });
    // System 8 takes its names only from the record, so page 1 gets the second half, A7 to A12.
    QTest::newRow("12, custom system with its labels") << 12 << 8 << own << 1 << QStringList({ "A7", "A8", "A9", "A10", "A11", "A12" });
    QTest::newRow("12, the record's labels win") << 12 << 0 << own << 0 << QStringList({ "A1", "A2", "A3", "A4", "A5", "A6" });
    // Without record labels, system 8 still yields six entries per page, but all of them are
    // empty.
    QTest::newRow("12, custom system without labels: traces, no labels")
        << 12 << 8 << QByteArray() << 0 << QStringList({ "", "", "", "", "", "" });
    // Two labels do not match 12 leads, so the standard names are used.
    QTest::newRow("12, labels of the wrong count are not used")
        << 12 << 0 << QByteArray("X1,X2") << 0 << QStringList({ "I", "II", "III", "aVR", "aVL", "aVF" });
    // The review painter labels 15 and 18 leads the standard way whatever
    // the system.
    QTest::newRow("15, posterior system") << 15 << 1 << QByteArray() << 2 << QStringList({ "V1", "V2", "V3", "V3R", "V4R", "V5R" });
    QTest::newRow("18, Cabrera system") << 18 << 7 << QByteArray() << 0 << QStringList({ "I", "II", "III", "aVR", "aVL", "aVF" });
    // A 12-lead record has only pages 0 and 1, so page 2 yields an empty list.
    QTest::newRow("page out of range") << 12 << 0 << QByteArray() << 2 << QStringList();
}

void TstStdWaveWidget::labels()
{
    QFETCH(int, leads);
    QFETCH(int, system);
    QFETCH(QByteArray, custom);
    QFETCH(int, page);
    QFETCH(QStringList, labels);
    const QStringList names = StdWaveWidget::leadNames(leads, system, custom);
    // leadNames must give one entry per lead in every row, including the all-empty case.
    QCOMPARE(names.size(), leads);
    QCOMPARE(StdWaveWidget::pageLabels(names, leads, page), labels);
}

void TstStdWaveWidget::recordView_data()
{
    QTest::addColumn<int>("leads");
    QTest::addColumn<int>("system");
    QTest::addColumn<bool>("ownLabels");      // the record carries labels A1-A12
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<int>>("sources");  // stored lead (1-based) per position, negative: negated

    QTest::newRow("standard chest page") << 12 << 0 << false << 1 << QStringList({ "V1", "V2", "V3", "V4", "V5", "V6" })
                                         << QList<int>({ 7, 8, 9, 10, 11, 12 });
    QTest::newRow("Cabrera: aVL is aVL, -aVR is aVR negated")
        << 12 << 7 << false << 0 << QStringList({ "aVL", "I", "-aVR", "II", "aVF", "III" }) << QList<int>({ 5, 1, -4, 2, 6, 3 });
    QTest::newRow("custom system, own labels")
        << 12 << 8 << true << 0 << QStringList({ "A1", "A2", "A3", "A4", "A5", "A6" }) << QList<int>({ 1, 2, 3, 4, 5, 6 });
    QTest::newRow("15 leads, right chest") << 15 << 0 << false << 2 << QStringList({ "V1", "V2", "V3", "V3R", "V4R", "V5R" })
                                           << QList<int>({ 7, 8, 9, 13, 14, 15 });
}

// The view on a real record: its own facade now holds the page as a 6-lead
// record, and the painter labels it with the page's labels.
void TstStdWaveWidget::recordView()
{
    QFETCH(int, leads);
    QFETCH(int, system);
    QFETCH(bool, ownLabels);
    QFETCH(int, page);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, sources);
    const QString path = m_dir->filePath(QStringLiteral("r.zelecg"));
    TestRecordOptions options;
    options.leads = leads;
    options.leadSystem = system;
    // The callback edits the header before it is written; returning true without a change keeps
    // the record's default names.
    QVERIFY(writeCompareRecord(path, options, [ownLabels](ecg_head_t *h) {
        if (!ownLabels)
            return true;
        // Each label slot begins at k * ECG_LEAD_LABEL_SIZE and gets 3 bytes. For example, k = 0
        // writes "A1" plus one NUL, and k = 11 writes "A12".
        QByteArray names(ECG_LEAD_NAME_SIZE, '\0');
        for (int k = 0; k < 12; ++k)
            names.replace(k * ECG_LEAD_LABEL_SIZE, 3, QByteArray("A") + QByteArray::number(k + 1).leftJustified(2, '\0'));
        // The write succeeds only if setting the name block returns 1.
        return ecg_setopt(h, ECG_NO_BASE_LEAD_NAME, names.constData(), names.size()) == 1;
    }));
    std::unique_ptr<UxEcgFile> original = openCompareRecord(path);
    QVERIFY(original);
    const qint16 *stored = nullptr;
    qint32 storedLength = 0;
    // The stored interleaved wave is kept so the view's 6-lead copy can be checked value by value.
    original->waveData(stored, storedLength);
    QVERIFY(storedLength > 0);

    StdWaveWidget view;
    view.resize(700, 600);
    view.exec(path);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The argument of setLead is a page index, not a lead number.
    view.setLead(page);
    QCOMPARE(view.currentLabels(), labels);
    QCOMPARE(view.scene()->previewItem()->ecgPaint()->leadNames(), labels);
    UxEcgFile *record = view.record();
    QCOMPARE(record->fileInfo().leadCount, 6);
    QCOMPARE(record->drawInfo().layout, QByteArray("6x1"));
    QCOMPARE(record->measureInfo().startMs, 0);
    const qint16 *shown = nullptr;
    qint32 shownLength = 0;
    record->waveData(shown, shownLength);
    // A stored frame is leads + 1 values long; for example, 12 leads make 13 values per frame.
    const int frames = storedLength / (leads + 1);
    QCOMPARE(shownLength, frames * 7);
    // Only every 997th frame is compared, which keeps the loop short on a full-length record.
    for (int s = 0; s < frames; s += 997) {
        for (int k = 0; k < 6; ++k) {
            // Sources are 1-based, hence the -1; a negative source means the shown value is the
            // stored value negated.
            const qint16 v = stored[s * (leads + 1) + qAbs(sources.at(k)) - 1];
            QCOMPARE(shown[s * 7 + k], sources.at(k) < 0 ? qint16(-v) : v);
        }
        // The status word sits at index leads of the stored frame and is expected at position 6 of
        // the shown frame.
        QCOMPARE(shown[s * 7 + 6], stored[s * (leads + 1) + leads]);
    }
    // The file itself is untouched.
    std::unique_ptr<UxEcgFile> again = openCompareRecord(path);
    // Reopening the file shows it still has its full lead count; only the view holds the 6-lead
    // copy.
    QCOMPARE(again->fileInfo().leadCount, leads);
}

void TstStdWaveWidget::pageChangeStartsAtZero()
{
    const QString path = m_dir->filePath(QStringLiteral("r.zelecg"));
    TestRecordOptions options;
    // A 30-second record makes a start of 7000 ms a valid position to scroll to.
    options.seconds = 30;
    QVERIFY(writeCompareRecord(path, options));
    StdWaveWidget view;
    QSignalSpy zoom(&view, &StdWaveWidget::sigEcgWaveZoom);
    view.resize(700, 600);
    view.exec(path);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setSpeed(5);
    view.setGain(4);
    // After setSpeed(5) and setGain(4), the getters read back 50 and 20, so the getters do not
    // return the raw arguments.
    QCOMPARE(view.speed(), 50.f);
    QCOMPARE(view.gain(), 20.f);
    QSignalSpy scrolled(&view, &StdWaveWidget::sigEcgWaveStartMs);
    view.setStartMs(7000);
    QCOMPARE(view.scene()->getStartMs(), 7000);
    QCOMPARE(scrolled.size(), 0);   // set from outside: not signalled back
    view.setLead(1);
    QCOMPARE(view.currentPage(), 1);
    // Changing the page resets the start to 0, while the speed of 50 and the widget-sized scene
    // rect carry over.
    QCOMPARE(view.scene()->getStartMs(), 0);
    QCOMPARE(view.scene()->previewItem()->ecgPaint()->speed(), 50.0);
    QCOMPARE(view.scene()->storedSceneRect(), QRectF(0, 0, 700, 600));
    // Indexes beyond the pages change nothing.
    view.setLead(2);
    view.setLead(-1);
    QCOMPARE(view.currentPage(), 1);
    // The scene's zoom signal is passed on.
    emit view.scene()->sigEcgWaveZoom(17.7, true);
    QCOMPARE(zoom.size(), 1);
    // The second argument of the zoom signal arrives unchanged.
    QCOMPARE(zoom.first().at(1).toBool(), true);
}

// A record that cannot be opened or paged shows only the grid.
void TstStdWaveWidget::nothingToShow()
{
    StdWaveWidget missing;
    // The failed open must log this debug message ending with the file path; ignoreMessage also
    // fails the test if the message is missing.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("心电文件打开失败！-- .*none\\.zelecg$")));
    missing.exec(m_dir->filePath(QStringLiteral("none.zelecg")));
    QVERIFY(!missing.scene()->previewItem());
    QVERIFY(!missing.record());
    // A view without pages ignores setLead and stays at page 0.
    missing.setLead(1);
    QCOMPARE(missing.currentPage(), 0);

    const QString path = m_dir->filePath(QStringLiteral("nowave.zelecg"));
    QVERIFY(writeCompareRecord(path, TestRecordOptions(), [](ecg_head_t *h) {
        // The header loses its waveform data, so the record opens but cannot be paged.
        return ecg_delopt(h, ECG_NO_WAVEFORM_DATA) == 1;
    }));
    StdWaveWidget empty;
    empty.exec(path);
    QVERIFY(!empty.scene()->previewItem());
    // With no waveform, pages() reports 0 and no preview item is created.
    QCOMPARE(empty.pages(), 0);
}

VELTRIN_TEST_MAIN(TstStdWaveWidget)
#include "tst_stdwavewidget.moc"
