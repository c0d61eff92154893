// The report settings codec: what the settings page writes is what the export
// and print jobs read, key by key; the forgiving reads of words and Dpi.

#include <QtTest>
#include "veltrintest.h"

#include "uxreportsettings.h"

#include <QJsonArray>
#include <QJsonDocument>

// Settings are written into a JSON object through key helpers and read back through the same
// helpers.
class TstUxReportSettings : public QObject
{
    Q_OBJECT

private slots:
    void wordsRoundTrip_data();
    void wordsRoundTrip();
    void keysStandInTheirObjects();
    void dpi_data();
    void dpi();
    void notJson();
};

using S = UxReportSettings;

void TstUxReportSettings::wordsRoundTrip_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("words");
    // Words are listed in index order, e.g. PageSize index 1 is A5.
    QTest::newRow("Preview") << int(S::Preview) << QStringList{ "off", "on" };
    QTest::newRow("Interface") << int(S::Interface) << QStringList{ "off", "on" };
    QTest::newRow("Grid") << int(S::Grid) << QStringList{ "off", "on" };
    QTest::newRow("Direction") << int(S::Direction) << QStringList{ "landscape", "portrait" };
    QTest::newRow("PageSize") << int(S::PageSize) << QStringList{ "A4", "A5", "Letter" };
}

// Every index written through the table reads back as itself, through a
// JSON text as the jobs get it; an index outside the words writes an empty
// text, and any other word, another letter case or a missing key reads as 0.
void TstUxReportSettings::wordsRoundTrip()
{
    QFETCH(int, key);
    QFETCH(QStringList, words);
    // The data column holds an int, cast back to the key here.
    const S::Key k = S::Key(key);
    for (int index = 0; index < words.size(); ++index) {
        QJsonObject root;
        S::insertWord(root, k, index);
        QCOMPARE(S::word(k, index), words.at(index));
        QJsonObject read;
        // Serialising to text and parsing it again copies how the jobs receive the settings.
        QVERIFY(S::parse(QString::fromUtf8(QJsonDocument(root).toJson()), &read, nullptr));
        QCOMPARE(S::text(read, k), words.at(index));
        QCOMPARE(S::wordIndex(read, k), index);
    }
    QJsonObject root;
    // words.size() is one past the last index, so nothing valid can be written.
    S::insertWord(root, k, words.size());
    QCOMPARE(S::text(root, k), QString());
    QCOMPARE(S::wordIndex(root, k), 0);
    // e.g. on becomes ONx, which no word matches in any case, so it reads as index 0.
    S::insert(root, k, words.last().toUpper() + QLatin1Char('x'));
    QCOMPARE(S::wordIndex(root, k), 0);
    // A missing key reads as 0 too.
    QCOMPARE(S::wordIndex(QJsonObject(), k), 0);
}

void TstUxReportSettings::keysStandInTheirObjects()
{
    QJsonObject root;
    // Rows are kept in key order, so row k describes key k; each key is given its own number as
    // value.
    for (int k = 0; k < S::KeyCount; ++k) {
        QCOMPARE(int(S::row(S::Key(k)).key), k);
        S::insert(root, S::Key(k), k);
    }
    // QJsonObject lists keys in sorted order; three keys go to RunSetting and all the others to
    // BaseSetting.
    QCOMPARE(root.keys(), QStringList({ "BaseSetting", "RunSetting" }));
    QCOMPARE(root.value("RunSetting").toObject().keys(), QStringList({ "CreateTime", "Interface", "Preview" }));
    QCOMPARE(root.value("BaseSetting").toObject().size(), int(S::KeyCount) - 3);
    for (int k = 0; k < S::KeyCount; ++k)
        QCOMPARE(S::value(root, S::Key(k)).toInt(), k);
    // PageSize sits in BaseSetting under its own name, holding the value written for it.
    QCOMPARE(root.value("BaseSetting").toObject().value("PageSize").toInt(), int(S::PageSize));
}

void TstUxReportSettings::dpi_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("dpi");
    // Text is trimmed and read as a number; an accepted value lies between minimum and 1200,
    // anything else gives 300.
    QTest::newRow("text") << QJsonValue("150") << 72 << 150;
    QTest::newRow("text with blanks") << QJsonValue(" 600 ") << 72 << 600;
    QTest::newRow("number") << QJsonValue(600) << 72 << 600;
    // A fraction is cut, so 72.5 gives 72.
    QTest::newRow("fraction cut") << QJsonValue(72.5) << 72 << 72;
    // 1200.5 falls back to 300 even though its cut value 1200 would be accepted.
    QTest::newRow("fraction above the range") << QJsonValue(1200.5) << 72 << 300;
    QTest::newRow("the minimum") << QJsonValue("72") << 72 << 72;
    QTest::newRow("below the minimum") << QJsonValue("71") << 72 << 300;
    QTest::newRow("a lower minimum") << QJsonValue("50") << 50 << 50;
    QTest::newRow("the highest") << QJsonValue("1200") << 50 << 1200;
    QTest::newRow("above the highest") << QJsonValue("1201") << 50 << 300;
    QTest::newRow("no number") << QJsonValue("fine") << 50 << 300;
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << 50 << 300;
    QTest::newRow("other kind") << QJsonValue(true) << 50 << 300;
}

void TstUxReportSettings::dpi()
{
    QFETCH(QJsonValue, value);
    QFETCH(int, minimum);
    QJsonObject root;
    // Undefined is left out so the missing row reads an absent key.
    if (!value.isUndefined())
        S::insert(root, S::Dpi, value);
    // QTEST compares against the dpi column of the current row.
    QTEST(S::dpi(root, minimum), "dpi");
}

void TstUxReportSettings::notJson()
{
    QJsonObject root{ { "kept", 1 } };
    QString error;
    // Truncated JSON fails, fills the error text and leaves the object's existing keys untouched.
    QVERIFY(!S::parse(QStringLiteral("{\"BaseSetting\":"), &root, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(root.value("kept").toInt(), 1);
    // Empty text fails too, and a null error pointer is accepted.
    QVERIFY(!S::parse(QString(), &root, nullptr));
}

VELTRIN_TEST_GUILESS_MAIN(TstUxReportSettings)
#include "tst_uxreportsettings.moc"
