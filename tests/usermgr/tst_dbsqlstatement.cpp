/*
 * Tests DbSqlStatement, which turns a printf-style SQL template and a list of DbSqlValue into SQL
 * with ? placeholders, the values to bind in order, and a log text with the values written in.
 * fill checks all three outputs for valid templates, refused checks that mismatched or wrongly
 * typed values leave the statement invalid with an error text, and joinPieces builds one statement
 * from several with append and appendRaw.
 */
#include "dbsqlstatement.h"

#include <QtTest>
#include "veltrintest.h"

using Values = QVector<DbSqlValue>;
// Registering the vector type lets it serve as a QTest data column.
Q_DECLARE_METATYPE(Values)

class TstDbSqlStatement : public QObject
{
    Q_OBJECT

private slots:
    void fill_data();
    void fill();
    void refused_data();
    void refused();
    void joinPieces();
};

void TstDbSqlStatement::fill_data()
{
    QTest::addColumn<QString>("sqlTemplate");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("bound");
    QTest::addColumn<QString>("logText");

    // Quoted text holding no conversion is left untouched and binds nothing.
    QTest::newRow("no conversion, quoted names stay")
        << QStringLiteral(R"(SELECT name FROM "sqlite_master" where name = 'userinfo')") << Values()
        << QStringLiteral(R"(SELECT name FROM "sqlite_master" where name = 'userinfo')")
        << QVariantList() << QStringLiteral(R"(SELECT name FROM "sqlite_master" where name = 'userinfo')");
    QTest::newRow("quote in a text value")
        << QStringLiteral("WHERE username = '%s'") << Values{QStringLiteral("o'neil")}
        << QStringLiteral("WHERE username = ?") << QVariantList{QStringLiteral("o'neil")}
        << QStringLiteral("WHERE username = 'o'neil'");
    QTest::newRow("LIKE pattern binds %text%")
        << QStringLiteral(R"(username LIKE "%%%s%")") << Values{QStringLiteral(R"(a"b%\)")}
        << QStringLiteral("username LIKE ?") << QVariantList{QStringLiteral(R"(%a"b%\%)")}
        << QStringLiteral(R"(username LIKE "%a"b%\%")");
    QTest::newRow("integers outside quotes")
        << QStringLiteral("LIMIT %d, %d") << Values{40, 20}
        << QStringLiteral("LIMIT ?, ?") << QVariantList{40, 20} << QStringLiteral("LIMIT 40, 20");
    QTest::newRow("one character")
        << QStringLiteral("gender = '%c'") << Values{QChar('M')}
        << QStringLiteral("gender = ?") << QVariantList{QStringLiteral("M")} << QStringLiteral("gender = 'M'");
    QTest::newRow("%% and a lone % outside quotes")
        << QStringLiteral("a %% b % c") << Values()
        << QStringLiteral("a % b % c") << QVariantList() << QStringLiteral("a % b % c");
    QTest::newRow("%% in an unfilled literal")
        << QStringLiteral("x = '100%%'") << Values()
        << QStringLiteral("x = '100%'") << QVariantList() << QStringLiteral("x = '100%'");
    QTest::newRow("doubled quote inside a filled literal")
        << QStringLiteral("x = 'it''s %s'") << Values{QStringLiteral("mine")}
        << QStringLiteral("x = ?") << QVariantList{QStringLiteral("it's mine")}
        << QStringLiteral("x = 'it's mine'");
    // A value made with DbSqlValue::secret is bound as given but shown as *** in the log text, so
    // only the log hides it.
    QTest::newRow("secret shown as ***")
        << QStringLiteral("SET password = '%s', name = '%s' WHERE id = %d")
        << Values{DbSqlValue::secret(QStringLiteral("hunter2")), QStringLiteral("Li"), 7}
        << QStringLiteral("SET password = ?, name = ? WHERE id = ?")
        << QVariantList{QStringLiteral("hunter2"), QStringLiteral("Li"), 7}
        << QStringLiteral("SET password = '***', name = 'Li' WHERE id = 7");
    // A null QString binds as a null QString and logs as an empty literal; non-Latin text passes
    // through unchanged.
    QTest::newRow("Chinese text and empty text")
        << QStringLiteral("VALUES('%s', '%s')") << Values{QStringLiteral("张三"), QString()}
        << QStringLiteral("VALUES(?, ?)") << QVariantList{QStringLiteral("张三"), QString()}
        << QStringLiteral("VALUES('张三', '')");
}

void TstDbSqlStatement::fill()
{
    QFETCH(QString, sqlTemplate);
    QFETCH(Values, values);
    QFETCH(QString, sql);
    QFETCH(QVariantList, bound);
    QFETCH(QString, logText);

    const DbSqlStatement statement(sqlTemplate, values);
    QVERIFY2(statement.isValid(), qPrintable(statement.error()));
    QCOMPARE(statement.sql(), sql);
    QCOMPARE(statement.values(), bound);
    QCOMPARE(statement.logText(), logText);
}

// Each row breaks one rule: the value count must match the conversions, %d takes only an integer
// (so text such as 1 OR 1=1 never reaches the SQL), %s takes only text, %c refuses the zero
// character, and every quote must close.
void TstDbSqlStatement::refused_data()
{
    QTest::addColumn<QString>("sqlTemplate");
    QTest::addColumn<Values>("values");

    QTest::newRow("fewer values") << QStringLiteral("WHERE a = '%s' AND b = '%s'") << Values{QStringLiteral("x")};
    QTest::newRow("more values") << QStringLiteral("WHERE a = '%s'") << Values{QStringLiteral("x"), QStringLiteral("y")};
    QTest::newRow("text for %d") << QStringLiteral("WHERE id = %d") << Values{QStringLiteral("1 OR 1=1")};
    QTest::newRow("integer for %s") << QStringLiteral("WHERE a = '%s'") << Values{5};
    QTest::newRow("character of code 0") << QStringLiteral("gender = '%c'") << Values{QChar()};
    QTest::newRow("unterminated quote") << QStringLiteral("WHERE a = '%s") << Values{QStringLiteral("x")};
}

// Only validity and a non-empty error are checked, so the wording of the error is free to change.
void TstDbSqlStatement::refused()
{
    QFETCH(QString, sqlTemplate);
    QFETCH(Values, values);

    const DbSqlStatement statement(sqlTemplate, values);
    QVERIFY(!statement.isValid());
    QVERIFY(!statement.error().isEmpty());
}

// append puts a space between pieces while appendRaw joins them directly, as the expected SQL
// shows: WHERE gets a space from append, and AND ( carries its own leading space. Bound values
// follow the order of the pieces, and a LIKE piece binds its filled pattern %li%.
void TstDbSqlStatement::joinPieces()
{
    DbSqlStatement statement(QStringLiteral(R"(SELECT COUNT(*) FROM "userinfo")"));
    statement.append(DbSqlStatement(QStringLiteral("WHERE enabled = %d"), {1}));
    statement.appendRaw(DbSqlStatement(QStringLiteral(" AND (")));
    statement.appendRaw(DbSqlStatement(QStringLiteral(R"(name LIKE "%%%s%")"), {QStringLiteral("li")}));
    statement.appendRaw(DbSqlStatement(QStringLiteral(")")));
    QVERIFY(statement.isValid());
    QCOMPARE(statement.sql(), QStringLiteral(R"(SELECT COUNT(*) FROM "userinfo" WHERE enabled = ? AND (name LIKE ?))"));
    QCOMPARE(statement.values(), (QVariantList{1, QStringLiteral("%li%")}));

    // A bad piece spoils the whole statement.
    statement.append(DbSqlStatement(QStringLiteral("LIMIT %d"), {QStringLiteral("x")}));
    QVERIFY(!statement.isValid());

    // Appending to an empty statement adds no leading space.
    DbSqlStatement empty;
    empty.append(DbSqlStatement(QStringLiteral("ORDER BY id DESC")));
    QCOMPARE(empty.sql(), QStringLiteral("ORDER BY id DESC"));
}

VELTRIN_TEST_APPLESS_MAIN(TstDbSqlStatement)
#include "tst_dbsqlstatement.moc"
