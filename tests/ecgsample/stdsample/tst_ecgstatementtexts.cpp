/*
 * Tests EcgStatementTexts, which turns a list of statement numbers into the printed text: a header
 * line chosen from the statements' classes, then one line per statement. The compose rows run
 * against a small fixture dictionary set in initTestCase. The load tests read the delivered SQLite
 * dictionary into a fresh object per row, check that the file is left byte for byte, and check
 * that a failed load keeps the texts it had. The last test scans the analysis rule sources for
 * every number they can emit and requires a text for each, and a class text when a class is set,
 * in every language.
 */
#include "ecgstatementtexts.h"

#include "tempappdir.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include "veltrintest.h"

// The statement texts of an analysis result and the delivered dictionary.
class TstEcgStatementTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void compose_data();
    void compose();
    void loadsLanguage_data();
    void loadsLanguage();
    void missingDictionaryIsNeitherCreatedNorForgotten();
    void everyEmittedNumberHasText_data();
    void everyEmittedNumberHasText();

private:
    // Filled once in initTestCase with three tables: the statement texts by number, the class of
    // each number, and the class texts. The compose rows read it, and one test copies it.
    EcgStatementTexts m_fixture;
};

using Numbers = QVector<int>;
// Registered so a QVector<int> can be a QTest data column.
Q_DECLARE_METATYPE(Numbers)

void TstEcgStatementTexts::initTestCase()
{
    // A small dictionary: one statement per class, one without a class.
    m_fixture.setTables({ { 1100, "SR" }, { 2450, "RBBB" }, { 7102, "LAD" }, { 4011, "minor ST" },
                          { 1102, "SA" }, { 102, "noise" }, { 8100, "low all" }, { 8102, "low chest" },
                          { 1300, "low atrial" } },
                        { { 1100, 9110 }, { 2450, 9120 }, { 7102, 9130 }, { 4011, 9140 }, { 1102, 9150 },
                          { 8100, 9130 }, { 8102, 9140 } },
                        { { 9110, "Normal" }, { 9120, "Abnormal" }, { 9130, "Borderline" },
                          { 9140, "Otherwise normal" }, { 9150, "WNL" } });
}

void TstEcgStatementTexts::compose_data()
{
    QTest::addColumn<int>("leads");
    QTest::addColumn<Numbers>("numbers");
    QTest::addColumn<QString>("expected");

    const QString normal = QStringLiteral("**  正常心电图  **\n窦性心律\n");
    QTest::newRow("no statement: the normal text") << 12 << Numbers{} << normal;
    // A leading 0 ends the list at once, so the result reads like no statement at all.
    QTest::newRow("list starting with 0") << 12 << Numbers{ 0, 1100 } << normal;
    QTest::newRow("class 9110 only") << 12 << Numbers{ 1100 } << "**  Normal  **\nSR\n";
    QTest::newRow("borderline") << 12 << Numbers{ 1100, 7102 } << "**  Borderline  **\nSR\nLAD\n";
    // The header takes 9120 over 9130 whatever the order, while the statement lines keep the order
    // given.
    QTest::newRow("abnormal wins over borderline")
        << 12 << Numbers{ 7102, 2450 } << "**  Abnormal  **\nLAD\nRBBB\n";
    // 1102 (class 9150) comes first, yet the header is the text of 9140.
    QTest::newRow("9140 before 9150") << 12 << Numbers{ 1102, 4011 } << "**  Otherwise normal  **\nSA\nminor ST\n";
    QTest::newRow("no fixed class: the normal class")
        << 12 << Numbers{ 1300 } << "**  Normal  **\nlow atrial\n";
    // 102 takes the header away, so only the statement lines remain.
    QTest::newRow("unreadable ECG: no header") << 12 << Numbers{ 1300, 102 } << "low atrial\nnoise\n";
    QTest::newRow("stops at the first non-positive number")
        << 12 << Numbers{ 1100, -1, 2450 } << "**  Normal  **\nSR\n";
    QTest::newRow("12 leads show the chest-lead voltage")
        << 12 << Numbers{ 1100, 8100 } << "**  Borderline  **\nSR\nlow all\n";
    // With 6 leads, 8100 and 8102 leave the list, and their classes 9130 and 9140 no longer choose
    // the header.
    QTest::newRow("6 leads drop 8100 and 8102 and their classes")
        << 6 << Numbers{ 1100, 8100, 8102 } << "**  Normal  **\nSR\n";
    QTest::newRow("6 leads with only 8102: the normal text") << 6 << Numbers{ 8102 } << normal;
    // A number not in the dictionary gives no header, only a line naming it.
    QTest::newRow("unknown number is never normal")
        << 12 << Numbers{ 55555 } << "未知诊断编码 55555（诊断词典中无此条目）\n";
    QTest::newRow("unknown number beside a known one")
        << 12 << Numbers{ 1100, 55555 } << "SR\n未知诊断编码 55555（诊断词典中无此条目）\n";
}

void TstEcgStatementTexts::compose()
{
    QFETCH(int, leads);
    QFETCH(Numbers, numbers);
    QFETCH(QString, expected);
    QCOMPARE(m_fixture.compose(leads, numbers.constData(), numbers.size()), expected);
}

void TstEcgStatementTexts::loadsLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("sinus");
    QTest::addColumn<QString>("abnormal");

    QTest::newRow("ch") << "ch" << QStringLiteral("窦性心律") << QStringLiteral("异常心电图");
    QTest::newRow("en") << "en" << "Sinus rhythm" << "Abnormal ECG";
    QTest::newRow("unknown code reads ch") << "xx" << QStringLiteral("窦性心律") << QStringLiteral("异常心电图");
}

void TstEcgStatementTexts::loadsLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, sinus);
    QFETCH(QString, abnormal);

    TempAppDir app;
    const QString db = app.filePath("data/casedict.db");
    QVERIFY(QFile::copy(VELTRIN_CASEDICT_DB, db));
    // The file's bytes before loading, so the check below can prove that load writes nothing into
    // it.
    const QByteArray before = [&] { QFile f(db); f.open(QIODevice::ReadOnly); return f.readAll(); }();

    EcgStatementTexts texts;
    QVERIFY(texts.load(db, code));
    QCOMPARE(texts.texts().value(1100), sinus);
    QCOMPARE(texts.classes().value(2450), 9120);
    QCOMPARE(texts.classTexts().value(9120), abnormal);
    QVERIFY(!texts.texts().contains(0));   // category rows are not statements

    QFile after(db);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
}

void TstEcgStatementTexts::missingDictionaryIsNeitherCreatedNorForgotten()
{
    TempAppDir app;
    // A copy of the fixture, so a failed load can be checked against texts that were already
    // there.
    EcgStatementTexts texts = m_fixture;
    const QString db = app.filePath("data/casedict.db");
    QString error;
    QVERIFY(!texts.load(db, "en", &error));
    QVERIFY(!error.isEmpty());
    // The failed load must not create a dictionary file at the missing path.
    QVERIFY(!QFileInfo::exists(db));
    QCOMPARE(texts.texts().value(1100), QStringLiteral("SR"));

    // A file that is no dictionary: the texts stay as they were.
    QFile junk(db);
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a database");
    junk.close();
    QVERIFY(!texts.load(db, "en", &error));
    // The same count as the fixture, so nothing was cleared or added.
    QCOMPARE(texts.texts().size(), m_fixture.texts().size());
}

// Every statement number that the analysis rules can emit, read from the
// rules themselves (a rule's number stands after "return", "?", ":", "PUT(",
// a Q-wave group helper or in a STMT_ constant), so a rule added without a
// dictionary text fails here.
static QSet<int> emittedNumbers()
{
    // A statement number is 3 to 5 digits after one of the markers, with whitespace allowed
    // between, and \b stops it at a longer digit run. So "return 1100;" gives 1100, "PUT(2450"
    // gives 2450, "#define STMT_X 103" gives 103, and a six-digit run matches nothing.
    static const QRegularExpression number(
        QStringLiteral(R"((?:\breturn|\?|:|\bPUT\(|\bg3\d\(|#define\s+STMT_\w+)\s*(\d{3,5})\b)"));
    QSet<int> found;
    // A source that cannot be opened ends the whole run through qFatal.
    for (const char *file : { "interpret.c", "interp_criteria.c", "wave_measure.c" }) {
        QFile source(QStringLiteral(VELTRIN_ANASYS_SOURCE_DIR "/") + QLatin1String(file));
        if (!source.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(source.fileName()));
        const QString text = QString::fromUtf8(source.readAll());
        auto it = number.globalMatch(text);
        while (it.hasNext())
            found.insert(it.next().captured(1).toInt());
    }
    return found;
}

void TstEcgStatementTexts::everyEmittedNumberHasText_data()
{
    QTest::addColumn<QString>("code");
    // One row per language the class knows, named by its code.
    for (int i = 0; i < EcgStatementTexts::languageCount(); ++i)
        QTest::newRow(qPrintable(EcgStatementTexts::languageCode(i))) << EcgStatementTexts::languageCode(i);
}

void TstEcgStatementTexts::everyEmittedNumberHasText()
{
    QFETCH(QString, code);
    const QSet<int> numbers = emittedNumbers();
    // The reader of the rules works: the default, the no-rhythm exit, a
    // Q-wave chain member and a five-digit variant are among them.
    for (int n : { 1100, 103, 3631, 45646 })
        QVERIFY2(numbers.contains(n), qPrintable(QString::number(n)));

    EcgStatementTexts texts;
    QVERIFY(texts.load(VELTRIN_CASEDICT_DB, code));
    for (int n : numbers) {
        QVERIFY2(!texts.texts().value(n).isEmpty(), qPrintable(QStringLiteral("statement %1").arg(n)));
        const int cls = texts.classes().value(n);
        // Class 0 is the map's default: the number has no class and needs no class text.
        if (cls != 0)
            QVERIFY2(!texts.classTexts().value(cls).isEmpty(), qPrintable(QStringLiteral("class %1").arg(cls)));
    }
    // The statements and classes that have a fixed role in the header.
    for (int n : { 101, 102, 103, 104, 201, 8100, 8102 })
        QVERIFY2(texts.texts().contains(n), qPrintable(QString::number(n)));
    // The five header classes must have a text in every language.
    for (int cls : { 9110, 9120, 9130, 9140, 9150 })
        QVERIFY(!texts.classTexts().value(cls).isEmpty());
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgStatementTexts)
#include "tst_ecgstatementtexts.moc"
