/*
 * Checks how UxSqlTableModel presents rows of the ECG log table: the background colour of the
 * level column and the text alignment of each of its five columns. Each test builds its
 * environment with EcgLogTestEnv, creates the log table, inserts one record with the batch insert,
 * then selects it through a model bound to the same database, so every check reads a real stored
 * row rather than hand-built data.
 */
#include "ecglogdbsql.h"
#include "ecglogtestenv.h"
#include "uxsqltablemodel.h"

#include <QColor>
#include <QtTest>
#include "veltrintest.h"

// The log table model: the level column's colour and every column's
// alignment, read from a real table.
class TstUxSqlTableModel : public QObject
{
    Q_OBJECT

private slots:
    void levelColour_data();
    void levelColour();
    void alignment();
};

void TstUxSqlTableModel::levelColour_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("DEBUG") << "DEBUG" << QColor(192, 192, 192);
    QTest::newRow("INFO") << "INFO" << QColor(255, 255, 255);
    QTest::newRow("WARN") << "WARN" << QColor(255, 255, 0);
    QTest::newRow("ERROR") << "ERROR" << QColor(255, 0, 0);
    QTest::newRow("FATAL") << "FATAL" << QColor(255, 144, 144);
    // " WARN " still gets yellow, so blanks around the level are ignored for the colour, while
    // "warn" falls back to white, so the match is case-sensitive; empty and unknown levels also
    // get white.
    QTest::newRow("blanks around WARN") << " WARN " << QColor(255, 255, 0);
    QTest::newRow("lower-case warn") << "warn" << QColor(255, 255, 255);
    QTest::newRow("empty") << "" << QColor(255, 255, 255);
    QTest::newRow("unknown word") << "NOTICE" << QColor(255, 255, 255);
}

void TstUxSqlTableModel::levelColour()
{
    QFETCH(QString, level);
    QFETCH(QColor, colour);

    EcgLogTestEnv env;
    EcgLogDb *db = EcgLogDb::instance();
    QVERIFY(db->execSql(EcgLogDbSql::instance()->createTableEcgLog()));
    QVERIFY(db->insertSqlBatch(EcgLogDbSql::instance()->insertRecordEcgLogBatch(),
                               { EcgLogInfo{ "2021-09-29 10:15:30", level, "wang", "text" } }, 0));
    UxSqlTableModel model(nullptr, db->database());
    model.setTable(EcgLogDbSql::instance()->ecgLogTableName());
    QVERIFY(model.select());
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, UxSqlTableModel::LevelColumn).data(Qt::BackgroundRole).value<QColor>(), colour);
    // The displayed text is the stored level unchanged, blanks included, even where the colour
    // lookup ignored them.
    QCOMPARE(model.index(0, UxSqlTableModel::LevelColumn).data().toString(), level);
    // Every column other than LevelColumn stays white whatever the level.
    for (int c : { 0, 1, 3, 4 })
        QCOMPARE(model.index(0, c).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
}

void TstUxSqlTableModel::alignment()
{
    EcgLogTestEnv env;
    EcgLogDb *db = EcgLogDb::instance();
    QVERIFY(db->execSql(EcgLogDbSql::instance()->createTableEcgLog()));
    QVERIFY(db->insertSqlBatch(EcgLogDbSql::instance()->insertRecordEcgLogBatch(),
                               { EcgLogInfo{ "2021-09-29 10:15:30", "INFO", "wang", "text" } }, 0));
    UxSqlTableModel model(nullptr, db->database());
    model.setTable(EcgLogDbSql::instance()->ecgLogTableName());
    QVERIFY(model.select());
    for (int c = 0; c < 5; ++c) {
        // Only TextColumn is left-aligned and vertically centred; each of the other four columns
        // is centred both ways.
        const int expected = c == UxSqlTableModel::TextColumn ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                                               : int(Qt::AlignCenter);
        QCOMPARE(model.index(0, c).data(Qt::TextAlignmentRole).toInt(), expected);
    }
    QCOMPARE(model.index(0, UxSqlTableModel::TextColumn).data().toString(), QStringLiteral("text"));
}

VELTRIN_TEST_MAIN(TstUxSqlTableModel)
#include "tst_uxsqltablemodel.moc"
