// Filling catalogue templates: every value becomes a bound parameter of its
// own type, SQL pieces are spliced with their values in order, and a
// template that does not match its arguments is refused.
#include "uxsqlstatement.h"

#include <QtTest>
#include "veltrintest.h"

// A text of the characters, unpaired surrogates included.
static QString chars(std::initializer_list<QChar> list)
{
    // Built straight from the QChar list, so lone surrogates reach the string unchanged.
    return QString(list.begin(), int(list.size()));
}

// Lets statements and argument vectors travel in QVariant and in test data columns.
Q_DECLARE_METATYPE(UxSqlStatement)

using Arg = UxSqlStatement::Arg;
using Values = QVector<Arg>;
Q_DECLARE_METATYPE(Values)

class TstUxSqlStatement : public QObject
{
    Q_OBJECT

private slots:
    void fill_data();
    void fill();
    void mismatchIsInvalid_data();
    void mismatchIsInvalid();
    void joinKeepsValueOrder();
    // The user database's statements: the log shows the filled statement,
    // secrets masked.
    void filledLog_data();
    void filledLog();
    void refused_data();
    void refused();
    void joinPieces();
    // What a value inside a LIKE pattern means is said at the call; a
    // pattern SQLite would cut short or refuse is refused before it runs.
    void likeChoice_data();
    void likeChoice();
    // Texts are bound as valid UTF-16.
    void unpairedSurrogates_data();
    void unpairedSurrogates();
};

// Test rows carry their arguments as variants: int, double, char, QString,
// or an UxSqlStatement for a piece of SQL.
static QVector<UxSqlStatement::Arg> toArgs(const QVariantList &list)
{
    // The UxSqlStatement check comes first, and char is told apart from Int before any fallback;
    // anything else, a null QString included, becomes a QString.
    QVector<UxSqlStatement::Arg> args;
    for (const QVariant &v : list) {
        if (v.userType() == qMetaTypeId<UxSqlStatement>())
            args.append(v.value<UxSqlStatement>());
        else if (v.userType() == QMetaType::Char)
            args.append(v.value<char>());
        else if (v.userType() == QMetaType::Double)
            args.append(v.toDouble());
        else if (v.userType() == QMetaType::Int)
            args.append(v.toInt());
        else
            args.append(v.toString());
    }
    return args;
}

static QVariant sql(const QString &text, const QVariantList &values = {})
{
    // Text without values is kept exactly as written, with no % processing. With values it goes
    // through fill, so the piece used by "invalid piece" is itself refused.
    UxSqlStatement s(text);
    if (!values.isEmpty())
        s = UxSqlStatement::fill(text, toArgs(values));
    return QVariant::fromValue(s);
}

void TstUxSqlStatement::fill_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariantList>("values");

    // %% becomes a literal %, and the trailing % wraps the value, so "abc" binds as "%abc%"; the
    // text gains ESCAPE '\' for LikeLiteral.
    const QString like = QStringLiteral("WHERE pid LIKE \"%%%s%\"");
    const QString likeText = QStringLiteral("WHERE pid LIKE ? ESCAPE '\\'");
    QTest::newRow("LIKE pattern matches anywhere") << like << QVariantList{QStringLiteral("abc")} << likeText
                                                   << QVariantList{QStringLiteral("%abc%")};
    QTest::newRow("LIKE wildcards of the value are literal")
        << like << QVariantList{QStringLiteral("50%_off")} << likeText << QVariantList{QStringLiteral("%50\\%\\_off%")};
    QTest::newRow("LIKE backslash and quotes")
        << like << QVariantList{QStringLiteral("a\\b\"%")} << likeText
        << QVariantList{QStringLiteral("%a\\\\b\"\\%%")};
    QTest::newRow("quoted text is one value")
        << QStringLiteral("DELETE FROM \"ecgreport\" WHERE pid = '%s'") << QVariantList{QStringLiteral("x' OR 1=1 --")}
        << QStringLiteral("DELETE FROM \"ecgreport\" WHERE pid = ?") << QVariantList{QStringLiteral("x' OR 1=1 --")};
    QTest::newRow("empty text binds empty, not NULL")
        << QStringLiteral("name = '%s'") << QVariantList{QString()} << QStringLiteral("name = ?")
        << QVariantList{QStringLiteral("")};
    QTest::newRow("quoted integer stays an integer")
        << QStringLiteral("VALUES('%d')") << QVariantList{35} << QStringLiteral("VALUES(?)") << QVariantList{35};
    QTest::newRow("integer") << QStringLiteral("UPDATE \"ecgdiagnosis\" SET verify = 0 WHERE rid = %d")
                             << QVariantList{7} << QStringLiteral("UPDATE \"ecgdiagnosis\" SET verify = 0 WHERE rid = ?")
                             << QVariantList{7};
    QTest::newRow("doubles rounded as printed")
        << QStringLiteral("VALUES(%0.3lf, %0.2lf, %0.3lf)") << QVariantList{1.2345678, 25.0, -1.0}
        << QStringLiteral("VALUES(?, ?, ?)") << QVariantList{1.235, 25.0, -1.0};
    QTest::newRow("characters") << QStringLiteral("gender = '%c', race = '%c'")
                                << QVariantList{QVariant::fromValue('F'), QVariant::fromValue(char(0))}
                                << QStringLiteral("gender = ?, race = ?")
                                << QVariantList{QStringLiteral("F"), QStringLiteral("")};
    QTest::newRow("SQL pieces keep their values in order")
        << QStringLiteral("SELECT %s FROM (%s) \"%s\" LIMIT %d, %d")
        << QVariantList{sql("*"), sql("SELECT id FROM \"ecgreport\" WHERE pid = '%s' AND age = %d",
                                      {QStringLiteral("p1"), 40}),
                        sql("er"), 20, 10}
        << QStringLiteral("SELECT * FROM (SELECT id FROM \"ecgreport\" WHERE pid = ? AND age = ?) \"er\" LIMIT ?, ?")
        << QVariantList{QStringLiteral("p1"), 40, 20, 10};
    // Without values, %% becomes % both outside and inside quotes.
    QTest::newRow("percent outside quotes") << QStringLiteral("SELECT 7 %% 3, '100%%'") << QVariantList{}
                                            << QStringLiteral("SELECT 7 % 3, '100%'") << QVariantList{};
    QTest::newRow("literal without values stays")
        << QStringLiteral("WHERE name = 'it''s' AND pid = '%s'") << QVariantList{QStringLiteral("a")}
        << QStringLiteral("WHERE name = 'it''s' AND pid = ?") << QVariantList{QStringLiteral("a")};
    QTest::newRow("longer literal binds its text")
        << QStringLiteral("note = 'it''s %s at %d%%'") << QVariantList{QStringLiteral("心电"), 5}
        << QStringLiteral("note = ?") << QVariantList{QStringLiteral("it's 心电 at 5%")};
}

void TstUxSqlStatement::fill()
{
    QFETCH(QString, format);
    QFETCH(QVariantList, args);
    QFETCH(QString, text);
    QFETCH(QVariantList, values);
    // The report list's choice: a value's "%" and "_" match only themselves.
    const UxSqlStatement s = UxSqlStatement::fill(format, toArgs(args), UxSqlStatement::LikeLiteral);
    QVERIFY(s.isValid());
    QCOMPARE(s.text(), text);
    QCOMPARE(s.values().size(), values.size());
    for (int i = 0; i < values.size(); ++i) {
        // The type is compared first, so an int bound as text would fail here.
        QCOMPARE(s.values().at(i).userType(), values.at(i).userType());
        QCOMPARE(s.values().at(i).isNull(), false);
        QCOMPARE(s.values().at(i), values.at(i));
    }
}

void TstUxSqlStatement::mismatchIsInvalid_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QVariantList>("args");
    QTest::newRow("too few") << QStringLiteral("WHERE a = %d AND b = '%s'") << QVariantList{1};
    QTest::newRow("too many") << QStringLiteral("WHERE a = %d") << QVariantList{1, 2};
    QTest::newRow("text for a number") << QStringLiteral("WHERE a = %d") << QVariantList{QStringLiteral("1 OR 1=1")};
    QTest::newRow("number for a text") << QStringLiteral("WHERE a = '%s'") << QVariantList{1};
    // The piece is invalid, so the statement that contains it is refused too.
    QTest::newRow("invalid piece") << QStringLiteral("SELECT %s")
                                   << QVariantList{sql("WHERE a = %d", {QStringLiteral("x")})};
}

void TstUxSqlStatement::mismatchIsInvalid()
{
    QFETCH(QString, format);
    QFETCH(QVariantList, args);
    QVERIFY(!UxSqlStatement::fill(format, toArgs(args)).isValid());
}

void TstUxSqlStatement::joinKeepsValueOrder()
{
    const UxSqlStatement a = UxSqlStatement::fill(QStringLiteral("a = %d"), {1});
    const UxSqlStatement b = UxSqlStatement::fill(QStringLiteral("b = '%s'"), {QStringLiteral("x")});
    const UxSqlStatement joined = UxSqlStatement(QStringLiteral(" WHERE "))
                                   + UxSqlStatement::join({a, b, a}, QStringLiteral(" AND "));
    QCOMPARE(joined.text(), QStringLiteral(" WHERE a = ? AND b = ? AND a = ?"));
    QCOMPARE(joined.values(), (QVariantList{1, QStringLiteral("x"), 1}));
}

void TstUxSqlStatement::filledLog_data()
{
    QTest::addColumn<QString>("sqlTemplate");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("bound");
    QTest::addColumn<QString>("logText");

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
    QTest::newRow("secret shown as ***")
        << QStringLiteral("SET password = '%s', name = '%s' WHERE id = %d")
        << Values{Arg::secret(QStringLiteral("hunter2")), QStringLiteral("Li"), 7}
        << QStringLiteral("SET password = ?, name = ? WHERE id = ?")
        << QVariantList{QStringLiteral("hunter2"), QStringLiteral("Li"), 7}
        << QStringLiteral("SET password = '***', name = 'Li' WHERE id = 7");
    QTest::newRow("Chinese text and empty text")
        << QStringLiteral("VALUES('%s', '%s')") << Values{QStringLiteral("张三"), QString()}
        << QStringLiteral("VALUES(?, ?)") << QVariantList{QStringLiteral("张三"), QString()}
        << QStringLiteral("VALUES('张三', '')");
}

void TstUxSqlStatement::filledLog()
{
    QFETCH(QString, sqlTemplate);
    QFETCH(Values, values);
    QFETCH(QString, sql);
    QFETCH(QVariantList, bound);
    QFETCH(QString, logText);

    // LikeWildcard applies to every row.
    const UxSqlStatement statement = UxSqlStatement::fill(sqlTemplate, values, UxSqlStatement::LikeWildcard);
    // Prints the statement's own error when a row is refused.
    QVERIFY2(statement.isValid(), qPrintable(statement.error()));
    QCOMPARE(statement.text(), sql);
    QCOMPARE(statement.values(), bound);
    QCOMPARE(statement.filledLogText(), logText);
}

void TstUxSqlStatement::refused_data()
{
    QTest::addColumn<QString>("sqlTemplate");
    QTest::addColumn<Values>("values");

    QTest::newRow("fewer values") << QStringLiteral("WHERE a = '%s' AND b = '%s'") << Values{QStringLiteral("x")};
    QTest::newRow("more values") << QStringLiteral("WHERE a = '%s'") << Values{QStringLiteral("x"), QStringLiteral("y")};
    QTest::newRow("text for %d") << QStringLiteral("WHERE id = %d") << Values{QStringLiteral("1 OR 1=1")};
    QTest::newRow("integer for %s") << QStringLiteral("WHERE a = '%s'") << Values{5};
    // QChar() has code 0 and is refused for '%c'.
    QTest::newRow("character of code 0") << QStringLiteral("gender = '%c'") << Values{QChar()};
    // The quote is never closed, so the statement is refused.
    QTest::newRow("unterminated quote") << QStringLiteral("WHERE a = '%s") << Values{QStringLiteral("x")};
}

void TstUxSqlStatement::refused()
{
    QFETCH(QString, sqlTemplate);
    QFETCH(Values, values);

    const UxSqlStatement statement = UxSqlStatement::fill(sqlTemplate, values);
    QVERIFY(!statement.isValid());
    // A refused statement always carries a reason.
    QVERIFY(!statement.error().isEmpty());
}

void TstUxSqlStatement::joinPieces()
{
    UxSqlStatement statement(QStringLiteral(R"(SELECT COUNT(*) FROM "userinfo")"));
    // append puts a space before the piece ("...\"userinfo\" WHERE"), while += adds nothing, as "
    // AND (" and ")" show in the expected text.
    statement.append(UxSqlStatement::fill(QStringLiteral("WHERE enabled = %d"), {1}));
    statement += UxSqlStatement(QStringLiteral(" AND ("));
    statement += UxSqlStatement::fill(QStringLiteral(R"(name LIKE "%%%s%")"), {QStringLiteral("li")},
                                      UxSqlStatement::LikeWildcard);
    statement += UxSqlStatement(QStringLiteral(")"));
    QVERIFY(statement.isValid());
    QCOMPARE(statement.text(), QStringLiteral(R"(SELECT COUNT(*) FROM "userinfo" WHERE enabled = ? AND (name LIKE ?))"));
    QCOMPARE(statement.values(), (QVariantList{1, QStringLiteral("%li%")}));

    // A bad piece spoils the whole statement.
    statement.append(UxSqlStatement::fill(QStringLiteral("LIMIT %d"), {QStringLiteral("x")}));
    // One bad piece makes the whole statement invalid.
    QVERIFY(!statement.isValid());

    UxSqlStatement empty;
    empty.append(UxSqlStatement(QStringLiteral("ORDER BY id DESC")));
    // append adds no leading space when the statement is empty.
    QCOMPARE(empty.text(), QStringLiteral("ORDER BY id DESC"));
}

void TstUxSqlStatement::likeChoice_data()
{
    QTest::addColumn<int>("like");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bound");

    const QString literalText = QStringLiteral("name LIKE ? ESCAPE '\\'");
    const QString wildcardText = QStringLiteral("name LIKE ?");
    // A LIKE template with NoLike is refused.
    QTest::newRow("no choice is refused") << int(UxSqlStatement::NoLike) << QStringLiteral("a") << false
                                          << QString() << QString();
    QTest::newRow("literal escapes the wildcards")
        << int(UxSqlStatement::LikeLiteral) << QStringLiteral("5%_") << true << literalText << QStringLiteral("%5\\%\\_%");
    QTest::newRow("wildcard keeps them") << int(UxSqlStatement::LikeWildcard) << QStringLiteral("5%_") << true
                                         << wildcardText << QStringLiteral("%5%_%");
    // A NUL character in the value is refused in both modes.
    QTest::newRow("character 0, literal") << int(UxSqlStatement::LikeLiteral) << QStringLiteral("ab") + QChar(0)
                                          + QStringLiteral("cd") << false << QString() << QString();
    QTest::newRow("character 0, wildcard") << int(UxSqlStatement::LikeWildcard) << QString(QChar(0)) << false
                                           << QString() << QString();
    // maxLikePattern - 2 characters plus the two added % come to exactly maxLikePattern bytes; one
    // more character is refused.
    QTest::newRow("pattern at SQLite's limit")
        << int(UxSqlStatement::LikeLiteral) << QString(UxSqlStatement::maxLikePattern - 2, QLatin1Char('x')) << true
        << literalText << QStringLiteral("%") + QString(UxSqlStatement::maxLikePattern - 2, QLatin1Char('x'))
               + QStringLiteral("%");
    QTest::newRow("pattern over SQLite's limit")
        << int(UxSqlStatement::LikeLiteral) << QString(UxSqlStatement::maxLikePattern - 1, QLatin1Char('x'))
        << false << QString() << QString();
    // Three bytes of UTF-8 each: the limit counts bytes.
    QTest::newRow("Chinese pattern over the limit in bytes")
        << int(UxSqlStatement::LikeWildcard) << QString(UxSqlStatement::maxLikePattern / 3 + 1, QChar(0x5f20)) << false
        << QString() << QString();
}

void TstUxSqlStatement::likeChoice()
{
    QFETCH(int, like);
    QFETCH(QString, value);
    QFETCH(bool, valid);
    QFETCH(QString, text);
    QFETCH(QString, bound);
    const UxSqlStatement s =
        UxSqlStatement::fill(QStringLiteral("name LIKE \"%%%s%\""), {value}, UxSqlStatement::Like(like));
    QCOMPARE(s.isValid(), valid);
    if (!valid) {
        QVERIFY(!s.error().isEmpty());
        // For a refused row only the error is checked.
        return;
    }
    QCOMPARE(s.text(), text);
    QCOMPARE(s.values(), QVariantList{bound});
}

void TstUxSqlStatement::unpairedSurrogates_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("bound");
    const QChar high(0xd83d);
    const QChar low(0xde00);
    const QChar replacement(QChar::ReplacementCharacter);
    QTest::newRow("pair kept") << chars({QLatin1Char('a'), high, low, QLatin1Char('b')})
                               << chars({QLatin1Char('a'), high, low, QLatin1Char('b')});
    QTest::newRow("lone high before a letter") << chars({QLatin1Char('a'), high, QLatin1Char('b')})
                                               << chars({QLatin1Char('a'), replacement, QLatin1Char('b')});
    QTest::newRow("lone low") << chars({low, QLatin1Char('b')}) << chars({replacement, QLatin1Char('b')});
    QTest::newRow("high at the end") << chars({QLatin1Char('a'), high}) << chars({QLatin1Char('a'), replacement});
    // The first high has no low right after it, so it is replaced, while the second high pairs
    // with the low.
    QTest::newRow("two highs then a low") << chars({high, high, low}) << chars({replacement, high, low});
}

void TstUxSqlStatement::unpairedSurrogates()
{
    QFETCH(QString, value);
    QFETCH(QString, bound);
    // The same replacement must hold for a bare value, a value inside a longer literal, and a LIKE
    // pattern.
    QCOMPARE(UxSqlStatement::fill(QStringLiteral("VALUES('%s')"), {value}).values(), QVariantList{bound});
    QCOMPARE(UxSqlStatement::fill(QStringLiteral("VALUES('<%s>')"), {value}).values(),
             QVariantList{QLatin1Char('<') + bound + QLatin1Char('>')});
    QCOMPARE(UxSqlStatement::fill(QStringLiteral("name LIKE \"%%%s%\""), {value}, UxSqlStatement::LikeWildcard).values(),
             QVariantList{QLatin1Char('%') + bound + QLatin1Char('%')});
}

VELTRIN_TEST_GUILESS_MAIN(TstUxSqlStatement)
#include "tst_uxsqlstatement.moc"
