// The report list's statements as the list runs them (the quick count and
// pages read from either end) against the statements as the catalogue
// composes them, on randomized report databases: every count and every page
// must be the same, for every filter kind, with and without reports that
// carry more than one valid diagnosis (rows that tie in the sort key).
#include "ecgdbsql.h"
#include "ecgfiledb.h"
#include "ecgreportquery.h"

#include "tempappdir.h"

#include <QRandomGenerator>
#include <QtTest>
#include "veltrintest.h"

#include <algorithm>

namespace {

using Rows = QList<QStringList>;

// A condition template of the catalogue without its keyword, as the worker
// links them.
QString conditionText(const QString &format)
{
    return format.mid(format.indexOf(QLatin1Char(' ')));
}

} // namespace

class TstEcgReportQuery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sameAsTheCatalogueStatements_data();
    void sameAsTheCatalogueStatements();
    void pageBounds_data();
    void pageBounds();

private:
    // A database of reports with random names, statuses and diagnoses; with
    // ties, some reports get two or three valid diagnoses, as a file written
    // by other software may hold.
    void fill(bool ties);
    Rows select(const UxSqlStatement &statement, bool *ok);
    Rows quickPage(const UxSqlStatement &where, const UxSqlStatement &diagnosis, int offset, int limit,
                   int total, bool *ok);

    TempAppDir m_dir;
    int m_files = 0;
    EcgFileDb *m_db = EcgFileDb::instance();
    EcgDbSql *m_sql = EcgDbSql::instance();
};

void TstEcgReportQuery::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TstEcgReportQuery::cleanupTestCase()
{
    m_db->releaseConnection();
}

void TstEcgReportQuery::fill(bool ties)
{
    QVERIFY(m_db->open(m_dir.filePath(QStringLiteral("db%1/ecgmgr.db").arg(++m_files)), QString()));
    QVERIFY(m_db->createTables());
    QVERIFY(m_db->hasSingleValidDiagnosis());
    QVERIFY(m_db->queryFacts().diagnosesHaveReports);
    if (ties) {
        // As other software may leave a file: ties, and diagnosis rows of
        // deleted reports, which the list must not count.
        QVERIFY(m_db->execSql(QStringLiteral("DROP INDEX \"ecgdiagnosis_single_valid\"")));
        QVERIFY(m_db->execSql(QStringLiteral("DROP TRIGGER \"ecgdiagnosis_needs_report\"")));
    }
    QCOMPARE(m_db->hasSingleValidDiagnosis(), !ties);
    QCOMPARE(m_db->queryFacts().diagnosesHaveReports, !ties);

    QRandomGenerator random(4711 + m_files);
    static const QStringList syllables{QStringLiteral("张"), QStringLiteral("王"), QStringLiteral("李"),
                                       QStringLiteral("an"), QStringLiteral("AN"), QStringLiteral("%"),
                                       QStringLiteral("_"), QStringLiteral("o'")};
    QList<EcgReportInfo> reports;
    for (int i = 0; i < 180; ++i) {
        EcgReportInfo r;
        r.pid = QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0'));
        r.name = syllables.at(random.bounded(syllables.size())) + syllables.at(random.bounded(syllables.size()));
        r.checkStatus = random.bounded(4);
        reports << r;
    }
    QVERIFY(m_db->insertSqlBatch(m_sql->insertRecordEcgReportBatch(), reports));
    // Gaps in the ids, as deletes leave them.
    QVERIFY(m_db->execSql(QStringLiteral("DELETE FROM ecgreport WHERE id % 17 = 0")));

    QList<UxSqlStatement> diagnoses;
    for (int rid = 1; rid <= reports.size(); ++rid) {
        if (!ties && rid % 17 == 0)
            continue; // the triggers refuse a diagnosis of a deleted report
        const int saves = random.bounded(4); // 0: never diagnosed
        const int valid = ties && random.bounded(4) == 0 ? 1 + random.bounded(3) : 1;
        for (int s = 0; s < saves; ++s) {
            EcgDiagnosisInfo d;
            d.diagnosticDoctor = QStringLiteral("医生%1").arg(random.bounded(3));
            static const QStringList results{QStringLiteral("窦性心律"), QStringLiteral("窦性心动过速"),
                                             QStringLiteral("房颤")};
            d.diagnosticResult = results.at(random.bounded(results.size()));
            d.diagnosticTime = QStringLiteral("2026-12-01 10:00:%1").arg(s, 2, 10, QLatin1Char('0'));
            if (s + valid < saves + 1) // all but the last valid ones are retired first
                diagnoses << UxSqlStatement::fill(m_sql->updateRecordEcgDiagnosis(), {rid});
            diagnoses << UxSqlStatement::fill(m_sql->insertRecordEcgDiagnosis(),
                                               EcgFileDb::diagnosisInsertValues(rid, QStringLiteral("login"), d));
        }
    }
    QVERIFY(m_db->execSqlList(diagnoses));
    if (ties) {
        int columns = 0;
        QStringList values;
        QVERIFY(m_db->selectSql(QStringLiteral("SELECT COUNT(*) FROM (SELECT rid FROM ecgdiagnosis WHERE verify = 1 "
                                               "GROUP BY rid HAVING COUNT(*) > 1)"),
                                columns, values));
        QVERIFY2(values.value(0).toInt() > 5, "the fixture must hold ties");
    }
}

Rows TstEcgReportQuery::select(const UxSqlStatement &statement, bool *ok)
{
    int columns = 0;
    QStringList values;
    *ok = m_db->selectSql(statement, columns, values);
    Rows rows;
    for (int i = 0; columns > 0 && i + columns <= values.size(); i += columns)
        rows << values.mid(i, columns);
    return rows;
}

Rows TstEcgReportQuery::quickPage(const UxSqlStatement &where, const UxSqlStatement &diagnosis, int offset,
                                   int limit, int total, bool *ok)
{
    const EcgReportQuery::Page page = EcgReportQuery::pageQuick(where, diagnosis, offset, limit, total);
    *ok = true;
    if (page.empty)
        return {};
    Rows rows = select(page.statement, ok);
    if (page.reversed)
        std::reverse(rows.begin(), rows.end());
    return rows;
}

void TstEcgReportQuery::sameAsTheCatalogueStatements_data()
{
    QTest::addColumn<bool>("ties");
    QTest::addColumn<QString>("filter");
    for (bool ties : {false, true}) {
        for (const char *filter : {"none", "name or pid", "status", "two statuses", "doctor", "statuses and result"})
            QTest::addRow("%s%s", filter, ties ? ", ties" : "") << ties << QString::fromLatin1(filter);
    }
}

void TstEcgReportQuery::sameAsTheCatalogueStatements()
{
    QFETCH(bool, ties);
    QFETCH(QString, filter);
    fill(ties);

    const UxSqlStatement blank(QStringLiteral(" "));
    const UxSqlStatement whereStatus = UxSqlStatement(QStringLiteral(" WHERE"))
                                        + UxSqlStatement::fill(conditionText(m_sql->selectConditionCheckStatus(0)), {2});
    const UxSqlStatement whereTwoStatuses =
        UxSqlStatement(QStringLiteral(" WHERE ("))
        + UxSqlStatement::fill(conditionText(m_sql->selectConditionCheckStatus(0)), {1}) + blank
        + UxSqlStatement::fill(m_sql->selectConditionCheckStatus(2), {3}) + UxSqlStatement(QStringLiteral(")"));
    UxSqlStatement where;
    UxSqlStatement diagnosis;
    if (filter == QLatin1String("name or pid")) {
        // "an" also finds "AN": LIKE ignores the case of ASCII letters.
        where = UxSqlStatement(QStringLiteral(" WHERE ("))
                + UxSqlStatement::fill(conditionText(m_sql->selectConditionPid(0)), {QStringLiteral("an")}, UxSqlStatement::LikeLiteral) + blank
                + UxSqlStatement::fill(m_sql->selectConditionName(2), {QStringLiteral("an")}, UxSqlStatement::LikeLiteral)
                + UxSqlStatement(QStringLiteral(")"));
    } else if (filter == QLatin1String("status")) {
        where = whereStatus;
    } else if (filter == QLatin1String("two statuses")) {
        where = whereTwoStatuses;
    } else if (filter == QLatin1String("doctor")) {
        diagnosis = UxSqlStatement(QStringLiteral(" AND"))
                    + UxSqlStatement::fill(conditionText(m_sql->selectConditionDiagnosticDoctor(0)),
                                            {QStringLiteral("医生1")}, UxSqlStatement::LikeLiteral);
    } else if (filter == QLatin1String("statuses and result")) {
        where = whereTwoStatuses;
        diagnosis = UxSqlStatement(QStringLiteral(" AND"))
                    + UxSqlStatement::fill(conditionText(m_sql->selectConditionDiagnosticResult(0)),
                                            {QStringLiteral("窦性")}, UxSqlStatement::LikeLiteral);
    }

    bool ok = false;
    const Rows counted = select(EcgReportQuery::count(where, diagnosis), &ok);
    QVERIFY(ok);
    const int total = counted.value(0).value(0).toInt();
    const Rows quickCount =
        select(EcgReportQuery::countQuick(where, diagnosis, m_db->queryFacts()), &ok);
    QVERIFY(ok);
    QCOMPARE(quickCount.value(0).value(0).toInt(), total);

    const Rows all = select(EcgReportQuery::page(where, diagnosis, 0, 100000), &ok);
    QVERIFY(ok);
    QCOMPARE(all.size(), total);
    QVERIFY(total > 10);
    // Page sizes whose page ends fall inside ties; every page from both ends.
    for (int limit : {3, 20}) {
        for (int offset = 0; offset < total + limit; offset += limit) {
            const Rows expected = all.mid(offset, limit);
            QCOMPARE(quickPage(where, diagnosis, offset, limit, total, &ok), expected);
            QVERIFY(ok);
            QCOMPARE(select(EcgReportQuery::page(where, diagnosis, offset, limit), &ok), expected);
            // Without a known count the page is read from the front.
            QCOMPARE(quickPage(where, diagnosis, offset, limit, -1, &ok), expected);
        }
    }
}

// Page requests at and past the ends of a 20-row result.
void TstEcgReportQuery::pageBounds_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<int>("rows");
    QTest::newRow("first") << 0 << 7 << false << 7;
    QTest::newRow("middle, fewer rows before") << 6 << 7 << false << 7;
    QTest::newRow("middle, fewer rows behind") << 7 << 7 << true << 7;
    QTest::newRow("last, partial") << 14 << 7 << true << 6;
    QTest::newRow("past the end") << 20 << 7 << false << 0;
    QTest::newRow("far past the end") << 1000 << 7 << false << 0;
    QTest::newRow("no rows asked for") << 0 << 0 << false << 0;
    QTest::newRow("negative offset is the first page") << -5 << 7 << false << 7;
}

void TstEcgReportQuery::pageBounds()
{
    QFETCH(int, offset);
    QFETCH(int, limit);
    QFETCH(bool, reversed);
    QFETCH(int, rows);
    QVERIFY(m_db->open(m_dir.filePath(QStringLiteral("db%1/ecgmgr.db").arg(++m_files)), QString()));
    QVERIFY(m_db->createTables());
    QList<EcgReportInfo> reports;
    for (int i = 0; i < 20; ++i) {
        EcgReportInfo r;
        r.pid = QString::number(i);
        reports << r;
    }
    QVERIFY(m_db->insertSqlBatch(m_sql->insertRecordEcgReportBatch(), reports));

    const EcgReportQuery::Page page = EcgReportQuery::pageQuick({}, {}, offset, limit, 20);
    QCOMPARE(page.reversed, reversed);
    bool ok = false;
    const Rows got = quickPage({}, {}, offset, limit, 20, &ok);
    QVERIFY(ok);
    QCOMPARE(got.size(), rows);
    // Newest first: pid 19 at offset 0.
    for (int i = 0; i < got.size(); ++i)
        QCOMPARE(got.at(i).value(1), QString::number(19 - qMax(0, offset) - i));
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgReportQuery)
#include "tst_ecgreportquery.moc"
