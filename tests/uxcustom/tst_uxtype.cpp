// UxType: number texts, text to number, trim and split.
#include <QtTest>
#include "veltrintest.h"

#include "uxtype.h"

#include <functional>

using TextOf = std::function<std::string()>;
// The metatype declaration lets a std::function sit in a QTest data column and be fetched back.
Q_DECLARE_METATYPE(TextOf)
Q_DECLARE_METATYPE(std::vector<std::string>)

class TstUxType : public QObject
{
    Q_OBJECT

private slots:
    void toString_data();
    void toString();
    void sharedResult();
    void toNumber_data();
    void toNumber();
    void trim_data();
    void trim();
    void split_data();
    void split();
};

void TstUxType::toString_data()
{
    QTest::addColumn<TextOf>("text");
    QTest::addColumn<QByteArray>("expected");
    // Each call is wrapped in a function that returns std::string by value, so it runs only when
    // its row is tested, and its result is copied out of the shared buffer that every toString
    // call reuses.
    auto row = [](const char *name, TextOf f, const QByteArray &expected) { QTest::newRow(name) << f << expected; };
    row("char", [] { return UxType::toString('x'); }, "x");
    row("short", [] { return UxType::toString(short(-32768)); }, "-32768");
    row("int", [] { return UxType::toString(-7); }, "-7");
    row("long", [] { return UxType::toString(-2147483647L - 1); }, "-2147483648");
    // The minimum is written as the maximum negated minus one, because a literal for its magnitude
    // does not fit the signed type.
    row("long long", [] { return UxType::toString(-9223372036854775807LL - 1); }, "-9223372036854775808");
    row("unsigned short", [] { return UxType::toString((unsigned short)65535); }, "65535");
    row("unsigned int", [] { return UxType::toString(4294967295u); }, "4294967295");
    row("unsigned long", [] { return UxType::toString(4294967295UL); }, "4294967295");
    row("unsigned long long", [] { return UxType::toString(18446744073709551615ULL); }, "18446744073709551615");
    row("float 3 decimals", [] { return UxType::toString(2.5f, 3); }, "2.500");
    row("float 0 decimals", [] { return UxType::toString(2.5f, 0); }, "2");   // round half to even
    // -0.125 is exact in binary, so this is a true tie and it rounds to the even digit 2.
    row("double 2 decimals", [] { return UxType::toString(-0.125, 2); }, "-0.12");
    row("long double 4 decimals", [] { return UxType::toString(1.0L / 3, 4); }, "0.3333");
    // A negative count of decimals falls back to six, as 0.500000 shows.
    row("negative decimals", [] { return UxType::toString(0.5, -1); }, "0.500000");
    // 1e30 with three decimals has 34 characters: cut after the 31st.
    row("cut at 31", [] { return UxType::toString(1e30, 3); }, "1000000000000000019884624838656");
    // A huge count of decimals does not run past the limit: the text is cut to 31 characters, "1."
    // followed by 29 zeros.
    row("many decimals", [] { return UxType::toString(1.0, 1000000); }, "1.00000000000000000000000000000");
}

void TstUxType::toString()
{
    QFETCH(TextOf, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(text()), expected);
}

void TstUxType::sharedResult()
{
    // Every overload returns the one shared text: the next call overwrites it.
    const std::string &first = UxType::toString(12);
    const std::string &second = UxType::toString(3.5, 1);
    // Comparing addresses, not texts, is what proves that both overloads hand out the same
    // storage.
    QCOMPARE(&first, &second);
    QCOMPARE(QByteArray::fromStdString(first), QByteArray("3.5"));
}

void TstUxType::toNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<qlonglong>("asLong");
    QTest::addColumn<double>("asDouble");
    QTest::newRow("plain") << QByteArray("42") << 42 << 42LL << 42.0;
    QTest::newRow("blanks and sign") << QByteArray("  -17") << -17 << -17LL << -17.0;
    // The integer readings stop at the first character that is not a digit, here the '.', while
    // the double reading goes on to 12.75 and stops at 'm'.
    QTest::newRow("trailing text") << QByteArray("12.75mV") << 12 << 12LL << 12.75;
    // Text with no number and empty text give 0 in all three readings, with nothing to mark the
    // failure.
    QTest::newRow("not a number") << QByteArray("abc") << 0 << 0LL << 0.0;
    QTest::newRow("empty") << QByteArray() << 0 << 0LL << 0.0;
    // The integer readings stop at 'e' and give 1; only the double reading takes the exponent and
    // gives 1000.
    QTest::newRow("exponent") << QByteArray("1e3") << 1 << 1LL << 1000.0;
}

void TstUxType::toNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(int, asInt);
    QFETCH(qlonglong, asLong);
    QFETCH(double, asDouble);
    const std::string s = text.toStdString();
    QCOMPARE(UxType::toInt(s), asInt);
    QCOMPARE(qlonglong(UxType::toLong(s)), asLong);
    // QCOMPARE on doubles compares fuzzily, so a result a few bits off 12.75 or 1000 would still
    // pass.
    QCOMPARE(UxType::toDouble(s), asDouble);
}

void TstUxType::trim_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("blanks both ends") << QByteArray("  a b  ") << QByteArray("a b");
    QTest::newRow("line feed") << QByteArray("ab\n") << QByteArray("ab");
    QTest::newRow("carriage return and line feed") << QByteArray("ab\r\n") << QByteArray("ab");
    // Only the line end is removed here; the blank before it survives, so the removal of line ends
    // and of blanks are separate steps.
    QTest::newRow("blank before line feed stays") << QByteArray("ab \n") << QByteArray("ab ");
    QTest::newRow("line feed before carriage return stays") << QByteArray("ab\n\r") << QByteArray("ab\n");
    QTest::newRow("leading line feed stays") << QByteArray("\nab") << QByteArray("\nab");
    // Tabs do not count as blanks, at either end.
    QTest::newRow("tabs stay") << QByteArray("\tab\t") << QByteArray("\tab\t");
    QTest::newRow("blank only") << QByteArray("   ") << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("line ends only") << QByteArray("\r\n\n") << QByteArray();
}

void TstUxType::trim()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    std::string s = text.toStdString();
    UxType::trim(s);
    QCOMPARE(QByteArray::fromStdString(s), expected);
}

void TstUxType::split_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("delimiters");
    QTest::addColumn<QStringList>("pieces");
    // Empty pieces are kept: n delimiters in the text always give n + 1 pieces, as in "a,,b"
    // giving three.
    QTest::newRow("empty piece between") << QByteArray("a,,b") << QByteArray(",") << QStringList{ "a", "", "b" };
    QTest::newRow("trailing delimiter") << QByteArray("a,") << QByteArray(",") << QStringList{ "a", "" };
    QTest::newRow("leading delimiter") << QByteArray(",a") << QByteArray(",") << QStringList{ "", "a" };
    // Each character of the delimiter string is a delimiter of its own, so "^~" splits on either
    // '^' or '~'.
    QTest::newRow("several delimiters") << QByteArray("1^2~3^") << QByteArray("^~") << QStringList{ "1", "2", "3", "" };
    QTest::newRow("no delimiter in text") << QByteArray("abc") << QByteArray(",") << QStringList{ "abc" };
    QTest::newRow("no delimiters given") << QByteArray("a,b") << QByteArray() << QStringList{ "a,b" };
    // Empty text gives one empty piece, not an empty list.
    QTest::newRow("empty text") << QByteArray() << QByteArray(",") << QStringList{ "" };
    QTest::newRow("delimiter only") << QByteArray(",") << QByteArray(",") << QStringList{ "", "" };
}

void TstUxType::split()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, delimiters);
    QFETCH(QStringList, pieces);
    // If split appended instead of clearing the vector, "left over" would show up as an extra
    // first piece and every row would fail.
    std::vector<std::string> out = { "left over" };   // emptied first
    UxType::split(text.toStdString(), delimiters.toStdString(), out);
    QStringList got;
    for (const std::string &p : out)
        got << QString::fromStdString(p);
    QCOMPARE(got, pieces);
}

VELTRIN_TEST_APPLESS_MAIN(TstUxType)
#include "tst_uxtype.moc"
