/*
 * Tests the shared helpers that settings readers and writers use, each checked directly with fixed
 * inputs and no window. The value rules turn a JSON value into an int and bound a count. A path
 * helper derives a default data directory, and a size helper turns scaling, paper, orientation and
 * dpi into pixels. A key table pairs a block name, a key and a record member, so one table drives
 * both readKeys and writeKeys. The round-trip cases run read, then write, then read again through
 * the same table.
 */
#include "ecgsettingjson.h"
#include "exportpagesize.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include "veltrintest.h"

// The value rules every settings reader shares, the default data directory and
// the exported page size.
class TstEcgSettingJson : public QObject
{
    Q_OBJECT

private slots:
    void toInt_data();
    void toInt();
    void above();
    void defaultDataDir_data();
    void defaultDataDir();
    void scaleSize_data();
    void scaleSize();
    void keyTable_data();
    void keyTable();
    void keyTableWriteKeepsOtherMembers();
    void keyTableLooseRules();
};

namespace {

// A record of each kind of member, in two blocks.
struct KeyRecord
{
    // The defaults are nonzero so a test can tell a strict read, which writes 0 or empty, from a
    // loose read, which leaves a member untouched.
    int count = 7;
    double scale = 7.5;
    QString name = QStringLiteral("kept");
};

using RecordKey = EcgSettingJson::Key<KeyRecord>;
// Count and Scale share the General block, so a write must merge both keys into one object, not
// replace it.
const RecordKey recordKeys[] = {
    RecordKey::ofInt("General", "Count", &KeyRecord::count),
    RecordKey::ofReal("General", "Scale", &KeyRecord::scale),
    RecordKey::ofText("Names", "Name", &KeyRecord::name),
};

} // namespace

void TstEcgSettingJson::toInt_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("integer") << QJsonValue(42) << 42;
    QTest::newRow("negative") << QJsonValue(-3) << -3;
    // Fractions truncate toward zero, so 1.7 gives 1 and -1.7 gives -1, not -2.
    QTest::newRow("fraction truncates") << QJsonValue(1.7) << 1;
    QTest::newRow("negative fraction truncates") << QJsonValue(-1.7) << -1;
    // A number outside int range reads as -1, not clamped to INT_MAX. Every non-number, including
    // numeric text, reads as 0.
    QTest::newRow("beyond int range") << QJsonValue(1e12) << -1;
    QTest::newRow("text") << QJsonValue(QStringLiteral("5")) << 0;
    QTest::newRow("bool") << QJsonValue(true) << 0;
    QTest::newRow("null") << QJsonValue() << 0;
    QTest::newRow("array") << QJsonValue(QJsonArray{ 5 }) << 0;
}

void TstEcgSettingJson::toInt()
{
    QFETCH(QJsonValue, value);
    QFETCH(int, expected);
    QCOMPARE(EcgSettingJson::toInt(value), expected);
}

void TstEcgSettingJson::above()
{
    // A value above the limit is true, so the limit itself (1, 1) is not above. Zero and the limit
    // pass, while 2 and any negative do not.
    QVERIFY(!EcgSettingJson::above(0, 1));
    QVERIFY(!EcgSettingJson::above(1, 1));
    QVERIFY(EcgSettingJson::above(2, 1));
    QVERIFY(EcgSettingJson::above(-1, 1));  // negative counts as too large
}

void TstEcgSettingJson::defaultDataDir_data()
{
    QTest::addColumn<QString>("appDir");
    QTest::addColumn<QString>("expected");
    // A path that starts with a drive letter gives a fixed folder at that drive's root, whatever
    // the rest of the path is. Backslashes come back as forward slashes.
    QTest::newRow("drive D") << "D:/App/bin" << "D:/Veltrin/ecg";
    QTest::newRow("drive C root") << "C:/" << "C:/Veltrin/ecg";
    QTest::newRow("backslashes") << "E:\\Tools\\Veltrin" << "E:/Veltrin/ecg";
    // Without a drive letter, the name is added under the given directory itself.
    QTest::newRow("unix path") << "/opt/veltrin/bin" << "/opt/veltrin/bin/ecg";
}

void TstEcgSettingJson::defaultDataDir()
{
    QFETCH(QString, appDir);
    QFETCH(QString, expected);
    QCOMPARE(EcgSettingJson::defaultDataDir(appDir, QStringLiteral("ecg")), expected);
}

void TstEcgSettingJson::scaleSize_data()
{
    QTest::addColumn<double>("scaling");
    QTest::addColumn<uint>("pageSize");
    QTest::addColumn<uint>("orientation");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<QString>("message");
    // Scaling is a percentage. Page size 0 with orientation 0 is the landscape sheet, and
    // orientation 1 swaps width and height.
    QTest::newRow("A4 landscape 300") << 100.0 << 0u << 0u << 300 << QSize(3508, 2479) << QString();
    QTest::newRow("A4 portrait 300") << 100.0 << 0u << 1u << 300 << QSize(2479, 3508) << QString();
    QTest::newRow("A5 portrait 300") << 100.0 << 1u << 1u << 300 << QSize(1750, 2479) << QString();
    // Each side is scaled and then truncated, for example 3508 × 0.505 = 1771.54 → 1771 and 2479 ×
    // 0.505 = 1251.9 → 1251.
    QTest::newRow("half, truncated") << 50.5 << 0u << 0u << 300 << QSize(1771, 1251) << QString();
    QTest::newRow("50 dpi accepted") << 100.0 << 0u << 0u << 50 << QSize(585, 413) << QString();
    // These rows show the accepted ranges: scaling at least 1, page size and orientation 0 or 1,
    // and dpi at least 50. Anything else gives an empty size.
    QTest::newRow("scaling below 1") << 0.5 << 0u << 0u << 300 << QSize(0, 0) << "缩放比例参数异常！";
    QTest::newRow("page size 2") << 100.0 << 2u << 0u << 300 << QSize(0, 0) << "纸张大小参数异常！";
    QTest::newRow("orientation 2") << 100.0 << 0u << 2u << 300 << QSize(0, 0) << "纸张方向参数异常！";
    QTest::newRow("49 dpi") << 100.0 << 0u << 0u << 49 << QSize(0, 0) << "DPI参数异常！";
}

void TstEcgSettingJson::scaleSize()
{
    QFETCH(double, scaling);
    QFETCH(uint, pageSize);
    QFETCH(uint, orientation);
    QFETCH(int, dpi);
    QFETCH(QSize, expected);
    QFETCH(QString, message);
    // Each rejected input logs its message at debug level. The expectation also makes the row fail
    // if that message never appears, and the escaped pattern may match anywhere in the line.
    if (!message.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QRegularExpression::escape(message)));
    QCOMPARE(ExportPageSize::scaleSize(scaling, pageSize, orientation, dpi), expected);
}

// The reader takes every key of the table from its block by the value rules
// above; the writer puts it back under the same block and key.
void TstEcgSettingJson::keyTable_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("name");

    QTest::newRow("every key") << QByteArray(R"({"General": {"Count": 3, "Scale": 0.25}, "Names": {"Name": "心电"}})")
                               << 3 << 0.25 << "心电";
    // The strict reader writes 0, 0.0 and empty even when a block or key is missing, replacing the
    // record's defaults.
    QTest::newRow("no blocks") << QByteArray("{}") << 0 << 0.0 << "";
    QTest::newRow("block of another kind") << QByteArray(R"({"General": [1], "Names": "x"})") << 0 << 0.0 << "";
    QTest::newRow("values of another kind")
        << QByteArray(R"({"General": {"Count": "3", "Scale": true}, "Names": {"Name": 5}})") << 0 << 0.0 << "";
    QTest::newRow("key in the other block")
        << QByteArray(R"({"General": {"Name": "x"}, "Names": {"Count": 3}})") << 0 << 0.0 << "";
    // Count uses the same int rule as toInt, so 1e12 stores -1, and -1 survives the write and
    // re-read.
    QTest::newRow("count beyond int") << QByteArray(R"({"General": {"Count": 1e12}})") << -1 << 0.0 << "";
}

void TstEcgSettingJson::keyTable()
{
    QFETCH(QByteArray, section);
    QFETCH(int, count);
    QFETCH(double, scale);
    QFETCH(QString, name);

    KeyRecord record;
    EcgSettingJson::readKeys(QJsonDocument::fromJson(section).object(), recordKeys, record);
    QCOMPARE(record.count, count);
    QCOMPARE(record.scale, scale);
    QCOMPARE(record.name, name);

    QJsonObject written;
    EcgSettingJson::writeKeys(written, recordKeys, record);
    KeyRecord back;
    EcgSettingJson::readKeys(written, recordKeys, back);
    QCOMPARE(back.count, count);
    QCOMPARE(back.scale, scale);
    QCOMPARE(back.name, name);
    // writeKeys creates every block the table names, even when the input had neither block.
    QCOMPARE(written.keys(), QStringList({"General", "Names"}));
}

void TstEcgSettingJson::keyTableWriteKeepsOtherMembers()
{
    QJsonObject section{{"General", QJsonObject{{"Other", 1}}}, {"Lead", QJsonObject{{"LeadSystem", 2}}}};
    // Writing merges into an existing block, keeping its other keys, and leaves blocks the table
    // does not name untouched.
    EcgSettingJson::writeKeys(section, recordKeys, KeyRecord());
    QCOMPARE(section.value("General").toObject(),
             QJsonObject({{"Other", 1}, {"Count", 7}, {"Scale", 7.5}}));
    QCOMPARE(section.value("Names").toObject(), QJsonObject({{"Name", "kept"}}));
    QCOMPARE(section.value("Lead").toObject(), QJsonObject({{"LeadSystem", 2}}));
}

// The loose rules keep what a block lacks and convert as a QVariant does,
// where the strict ones read 0 and empty.
void TstEcgSettingJson::keyTableLooseRules()
{
    const QJsonObject section{{"General", QJsonObject{{"Count", "12"}}}, {"Names", QJsonObject{{"Name", 5}}}};
    KeyRecord loose;
    // In loose mode the text "12" converts to 12 and the number 5 to "5". Scale is absent, so it
    // keeps 7.5.
    EcgSettingJson::readKeys(section, recordKeys, loose, EcgSettingJson::LooseRules);
    QCOMPARE(loose.count, 12);
    QCOMPARE(loose.scale, 7.5);
    QCOMPARE(loose.name, QStringLiteral("5"));
    KeyRecord strict;
    EcgSettingJson::readKeys(section, recordKeys, strict);
    QCOMPARE(strict.count, 0);
    QCOMPARE(strict.scale, 0.0);
    QCOMPARE(strict.name, QString());
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgSettingJson)
#include "tst_ecgsettingjson.moc"
