// UxCommon: the parts of a path, date, time and number texts, the debug prefix.
#include <QtTest>
#include "veltrintest.h"

#include "uxclock.h"
#include "uxcommon.h"

#include "stdoutcapture.h"

// QtTest runs these slots in the order they are declared. A slot with a matching _data slot runs
// once for each row that slot adds, under the row's name.
class TstUxCommon : public QObject
{
    Q_OBJECT

private slots:
    void pathParts_data();
    void pathParts();
    void numbers_data();
    void numbers();
    void dateAndTime();
    void dateUnderSetClock_data();
    void dateUnderSetClock();
    void debugPrefix();
};

void TstUxCommon::pathParts_data()
{
    QTest::addColumn<QByteArray>("path");
    // True only for the last row. There the functions receive nullptr instead of the array's data.
    QTest::addColumn<bool>("null");
    QTest::addColumn<QStringList>("parts");   // dirName, fileName, baseName, completeSuffix, suffix

    // Every named row passes real text, even when that text is empty.
    auto row = [](const char *name, const QByteArray &path, const QStringList &parts) {
        QTest::newRow(name) << path << false << parts;
    };
    row("nested", "a/b/c.tar.gz", { "a/b", "c.tar.gz", "c", "tar.gz", "gz" });
    row("backslashes", "C:\\data\\x.dcm", { "C:\\data", "x.dcm", "x", "dcm", "dcm" });
    row("mixed separators", "C:\\data/x.dcm", { "C:\\data", "x.dcm", "x", "dcm", "dcm" });
    // One trailing separator is dropped before the split. "a/b/" then reads as "a/b", which gives
    // directory "a" and name "b".
    row("trailing separator", "a/b/", { "a", "b", "b", "", "" });
    row("one directory", "abc/", { "abc", "abc", "abc", "", "" });
    row("bare name", "abc", { ".", "abc", "abc", "", "" });
    row("leading separator only", "/abc", { ".", "/abc", "/abc", "", "" });
    row("leading and trailing separator", "/abc/", { "", "abc", "abc", "", "" });
    row("dot file", ".profile", { ".", ".profile", ".profile", "", "" });
    row("dot file in a directory", "home/.profile.bak", { "home", ".profile.bak", ".profile.bak", "", "bak" });
    // Blanks at both ends are trimmed first, so "  a/b c.txt  " splits as "a/b c.txt". The inner
    // blank stays.
    row("blanks around", "  a/b c.txt  ", { "a", "b c.txt", "b c", "txt", "txt" });
    // Only blanks are trimmed. The tab stays and ends up in the name, the complete suffix and the
    // suffix.
    row("tab is not a blank", "a/b.txt\t", { "a", "b.txt\t", "b", "txt\t", "txt\t" });
    row("blank only", "   ", { ".", "", "", "", "" });
    row("empty", "", { ".", "", "", "", "" });
    // Only one trailing separator is dropped, so "a//" becomes "a/", whose name is empty.
    row("double trailing separator", "a//", { "a", "", "", "", "" });
    QTest::newRow("null") << QByteArray() << true << QStringList{ ".", "", "", "", "" };
}

void TstUxCommon::pathParts()
{
    QFETCH(QByteArray, path);
    QFETCH(bool, null);
    QFETCH(QStringList, parts);

    // The null row is turned into nullptr here, so the functions see a null pointer rather than
    // any array's data.
    const char *p = null ? nullptr : path.constData();
    // The five calls follow the order of the parts column.
    const QStringList got = {
        QString::fromStdString(UxCommon::dirName(p)),        QString::fromStdString(UxCommon::fileName(p)),
        QString::fromStdString(UxCommon::baseName(p)),       QString::fromStdString(UxCommon::completeSuffix(p)),
        QString::fromStdString(UxCommon::suffix(p)),
    };
    QCOMPARE(got, parts);
}

void TstUxCommon::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("int") << QString::fromStdString(UxCommon::intToString(-42)) << "-42";
    // The most negative int has no positive counterpart, so negating it before printing would
    // overflow.
    QTest::newRow("int min") << QString::fromStdString(UxCommon::intToString(std::numeric_limits<int>::min()))
                             << "-2147483648";
    // Floats print with three decimals, so 1.5 gives "1.500".
    QTest::newRow("float three decimals") << QString::fromStdString(UxCommon::floatToString(1.5f)) << "1.500";
    // -0.0625 is exact in a float and lies halfway between -0.062 and -0.063. The expected text
    // keeps -0.062.
    QTest::newRow("float rounds") << QString::fromStdString(UxCommon::floatToString(-0.0625f)) << "-0.062";
    // 1e20 as a float is 100000002004087734272: "100000002004087734272.000" cut at 19.
    QTest::newRow("float cut at 19") << QString::fromStdString(UxCommon::floatToString(1e20f)) << "1000000020040877342";
}

// The texts are built in numbers_data; this slot only compares them.
void TstUxCommon::numbers()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TstUxCommon::dateAndTime()
{
    // Read the clock around the calls; a second or a day may turn in between.
    const QDateTime before = QDateTime::currentDateTime();
    const QString date = QString::fromStdString(UxCommon::currentDate());
    const QString time = QString::fromStdString(UxCommon::currentTime());
    const QDateTime after = QDateTime::currentDateTime();
    // The date passes if it matches the day either before or after the calls, in case midnight
    // falls between them.
    QVERIFY(date == before.toString("yyyyMMdd") || date == after.toString("yyyyMMdd"));
    const QTime t = QTime::fromString(time, "hhmmss");
    QVERIFY2(t.isValid(), qPrintable(time));
    // before is cut to whole seconds because the time text has none. A before of 10:00:00.700
    // becomes 10:00:00, so a time of "100000" passes. A changed date skips this bound.
    QVERIFY(t >= before.time().addMSecs(-before.time().msec()) || after.date() != before.date());
    QVERIFY(t <= after.time() || after.date() != before.date());
}

// The writers' date texts come from the program's clock, so a set clock
// decides every text (the export's file names and stamps with them).
void TstUxCommon::dateUnderSetClock_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("stamp");
    // Single-digit fields are zero-padded: 3 February at 4:05:06 gives "20260203" and "040506".
    QTest::newRow("single digits") << QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6)) << "20260203" << "040506"
                                   << "[2026-02-03 04:05:06]";
    QTest::newRow("last second of a year") << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)) << "19991231"
                                           << "235959" << "[1999-12-31 23:59:59]";
    // 12:00:00.999 gives "120000": the milliseconds are dropped, not rounded up to the next
    // second.
    QTest::newRow("leap day, milliseconds dropped") << QDateTime(QDate(2028, 2, 29), QTime(12, 0, 0, 999))
                                                    << "20280229" << "120000" << "[2028-02-29 12:00:00]";
}

void TstUxCommon::dateUnderSetClock()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, stamp);
    // Every read below happens while clock is in scope, so the date, the time and the printed
    // stamp all come from now.
    UxTestClock clock(now);
    QCOMPARE(QString::fromStdString(UxCommon::currentDate()), date);
    QCOMPARE(QString::fromStdString(UxCommon::currentTime()), time);
    const QByteArray printed = captureStdout([] { UxCommon::printDebugPrefix("a.cpp", "f", 1); });
    // The prefix is the bracketed stamp followed directly by "[file function line] ", with one
    // trailing blank and no newline.
    QCOMPARE(QString::fromLatin1(printed), stamp + QStringLiteral("[a.cpp f 1] "));
}

void TstUxCommon::debugPrefix()
{
    const QByteArray printed = captureStdout([] { UxCommon::printDebugPrefix("ecgtodcm.cpp", "save", 118); });
    // The date and time are captured so the next lines can check them against the real clock.
    const QRegularExpression form(
        "^\\[(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)\\]\\[ecgtodcm.cpp save 118\\] $");
    const QRegularExpressionMatch m = form.match(QString::fromLatin1(printed));
    QVERIFY2(m.hasMatch(), printed.constData());
    const QDateTime stamp = QDateTime::fromString(m.captured(1), "yyyy-MM-dd HH:mm:ss");
    // The stamp may differ from the current time by up to two seconds either way, which allows for
    // the second turning during the call.
    QVERIFY(qAbs(stamp.secsTo(QDateTime::currentDateTime())) <= 2);
}

VELTRIN_TEST_APPLESS_MAIN(TstUxCommon)
#include "tst_uxcommon.moc"
