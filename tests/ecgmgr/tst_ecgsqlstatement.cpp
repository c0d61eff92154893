// Filling catalogue templates: every value becomes a bound parameter of its
// own type, SQL pieces are spliced with their values in order, and a
// template that does not match its arguments is refused.
#include "ecgsqlstatement.h"

#include <QtTest>
#include "veltrintest.h"

// Registering the type lets a statement ride in a QVariant, so a test row can put a SQL piece
// among its arguments and toArgs can pick it out by its user type.
Q_DECLARE_METATYPE(EcgSqlStatement)

class TstEcgSqlStatement : public QObject
{
    Q_OBJECT

private slots:
    void fill_data();
    void fill();
    void mismatchIsInvalid_data();
    void mismatchIsInvalid();
    void joinKeepsValueOrder();
};

// Test rows carry their arguments as variants: int, double, char, QString,
// or an EcgSqlStatement for a piece of SQL.
static QVector<EcgSqlStatement::Arg> toArgs(const QVariantList &list)
{
    QVector<EcgSqlStatement::Arg> args;
    for (const QVariant &v : list) {
        // The statement type is checked first, then char, double and int; anything else goes as
        // text, so a QString row value, null or not, becomes a text argument.
        if (v.userType() == qMetaTypeId<EcgSqlStatement>())
            args.append(v.value<EcgSqlStatement>());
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

// Without values the text is taken as it stands. With values it is filled, so the piece carries
// its own bound values into the outer statement. A failed fill yields the invalid piece that the
// "invalid piece" row relies on.
static QVariant sql(const QString &text, const QVariantList &values = {})
{
    EcgSqlStatement s(text);
    if (!values.isEmpty())
        s = EcgSqlStatement::fill(text, toArgs(values));
    return QVariant::fromValue(s);
}

void TstEcgSqlStatement::fill_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariantList>("values");

    // In the format, %% is a literal percent around %s. The whole quoted pattern becomes one
    // parameter with an ESCAPE clause, so the expected value wraps the text in percents, e.g.
    // "abc" gives "%abc%".
    const QString like = QStringLiteral("WHERE pid LIKE \"%%%s%\"");
    const QString likeText = QStringLiteral("WHERE pid LIKE ? ESCAPE '\\'");
    QTest::newRow("LIKE pattern matches anywhere") << like << QVariantList{QStringLiteral("abc")} << likeText
                                                   << QVariantList{QStringLiteral("%abc%")};
    // The value's own % and _ get a backslash and a backslash is doubled: "50%_off" becomes
    // "%50\%\_off%" in the bound value.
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
    // Each double is rounded to the precision its format prints: 1.2345678 under %0.3lf binds as
    // 1.235.
    QTest::newRow("doubles rounded as printed")
        << QStringLiteral("VALUES(%0.3lf, %0.2lf, %0.3lf)") << QVariantList{1.2345678, 25.0, -1.0}
        << QStringLiteral("VALUES(?, ?, ?)") << QVariantList{1.235, 25.0, -1.0};
    // Characters bind as one-letter strings, and char(0) binds as an empty string rather than a
    // NUL character.
    QTest::newRow("characters") << QStringLiteral("gender = '%c', race = '%c'")
                                << QVariantList{QVariant::fromValue('F'), QVariant::fromValue(char(0))}
                                << QStringLiteral("gender = ?, race = ?")
                                << QVariantList{QStringLiteral("F"), QStringLiteral("")};
    // Values follow text order across pieces. The subquery's "p1" and 40 come before the LIMIT's
    // 20 and 10, while "*" and "er" add text only.
    QTest::newRow("SQL pieces keep their values in order")
        << QStringLiteral("SELECT %s FROM (%s) \"%s\" LIMIT %d, %d")
        << QVariantList{sql("*"), sql("SELECT id FROM \"ecgreport\" WHERE pid = '%s' AND age = %d",
                                      {QStringLiteral("p1"), 40}),
                        sql("er"), 20, 10}
        << QStringLiteral("SELECT * FROM (SELECT id FROM \"ecgreport\" WHERE pid = ? AND age = ?) \"er\" LIMIT ?, ?")
        << QVariantList{QStringLiteral("p1"), 40, 20, 10};
    // With no placeholders, %% becomes % both outside and inside a quoted literal, and the literal
    // stays in the text.
    QTest::newRow("percent outside quotes") << QStringLiteral("SELECT 7 %% 3, '100%%'") << QVariantList{}
                                            << QStringLiteral("SELECT 7 % 3, '100%'") << QVariantList{};
    QTest::newRow("literal without values stays")
        << QStringLiteral("WHERE name = 'it''s' AND pid = '%s'") << QVariantList{QStringLiteral("a")}
        << QStringLiteral("WHERE name = 'it''s' AND pid = ?") << QVariantList{QStringLiteral("a")};
    // A literal that holds placeholders becomes one text parameter: '' turns into ', %d gives 5
    // and %% gives %, yielding "it's 心电 at 5%".
    QTest::newRow("longer literal binds its text")
        << QStringLiteral("note = 'it''s %s at %d%%'") << QVariantList{QStringLiteral("心电"), 5}
        << QStringLiteral("note = ?") << QVariantList{QStringLiteral("it's 心电 at 5%")};
}

// Each bound value is checked three ways: by type, as not null, and as equal, so a string "7"
// would not pass for the int 7.
void TstEcgSqlStatement::fill()
{
    QFETCH(QString, format);
    QFETCH(QVariantList, args);
    QFETCH(QString, text);
    QFETCH(QVariantList, values);
    const EcgSqlStatement s = EcgSqlStatement::fill(format, toArgs(args));
    QVERIFY(s.isValid());
    QCOMPARE(s.text(), text);
    QCOMPARE(s.values().size(), values.size());
    for (int i = 0; i < values.size(); ++i) {
        QCOMPARE(s.values().at(i).userType(), values.at(i).userType());
        QCOMPARE(s.values().at(i).isNull(), false);
        QCOMPARE(s.values().at(i), values.at(i));
    }
}

void TstEcgSqlStatement::mismatchIsInvalid_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QVariantList>("args");
    // Rows cover too few and too many arguments, a type mismatch in each direction, and a piece
    // that is itself invalid, which spoils the whole statement.
    QTest::newRow("too few") << QStringLiteral("WHERE a = %d AND b = '%s'") << QVariantList{1};
    QTest::newRow("too many") << QStringLiteral("WHERE a = %d") << QVariantList{1, 2};
    QTest::newRow("text for a number") << QStringLiteral("WHERE a = %d") << QVariantList{QStringLiteral("1 OR 1=1")};
    QTest::newRow("number for a text") << QStringLiteral("WHERE a = '%s'") << QVariantList{1};
    QTest::newRow("invalid piece") << QStringLiteral("SELECT %s")
                                   << QVariantList{sql("WHERE a = %d", {QStringLiteral("x")})};
}

void TstEcgSqlStatement::mismatchIsInvalid()
{
    QFETCH(QString, format);
    QFETCH(QVariantList, args);
    QVERIFY(!EcgSqlStatement::fill(format, toArgs(args)).isValid());
}

void TstEcgSqlStatement::joinKeepsValueOrder()
{
    // Braced lists convert through the Arg type, as toArgs does.
    const EcgSqlStatement a = EcgSqlStatement::fill(QStringLiteral("a = %d"), {1});
    const EcgSqlStatement b = EcgSqlStatement::fill(QStringLiteral("b = '%s'"), {QStringLiteral("x")});
    // The + operator joins texts and appends values in the same order. Joining a, b, a repeats a's
    // value, giving 1, "x", 1.
    const EcgSqlStatement joined = EcgSqlStatement(QStringLiteral(" WHERE "))
                                   + EcgSqlStatement::join({a, b, a}, QStringLiteral(" AND "));
    QCOMPARE(joined.text(), QStringLiteral(" WHERE a = ? AND b = ? AND a = ?"));
    QCOMPARE(joined.values(), (QVariantList{1, QStringLiteral("x"), 1}));
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgSqlStatement)
#include "tst_ecgsqlstatement.moc"
