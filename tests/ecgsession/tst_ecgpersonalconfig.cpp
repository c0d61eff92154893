/*
 * Checks EcgPersonalConfig, which keeps one JSON file, config/corvane.json under the application
 * directory, with one member per settings section. Each set function parses the given text and
 * stores the object under its section name, adding a --CreateTime stamp from the clock that
 * FixedConfigClock holds still. It keeps every other member, and a file it has to start anew also
 * gets --Version. Each get function returns its section as indented JSON text, or an empty byte
 * array when there is none. The tests also cover text that does not parse, unusable files that are
 * moved aside, and writes that fail.
 */
#include "ecgpersonalconfig.h"

#include "configfixture.h"
#include "tempappdir.h"

#include <QJsonArray>
#include <QtTest>
#include "veltrintest.h"

// Plain function pointers fit the static accessors, and Q_DECLARE_METATYPE lets them pass through
// the test data table to QFETCH.
typedef QByteArray (*SectionReader)();
typedef bool (*SectionWriter)(const QByteArray &);
Q_DECLARE_METATYPE(SectionReader)
Q_DECLARE_METATYPE(SectionWriter)

class TstEcgPersonalConfig : public QObject
{
    Q_OBJECT

private slots:
    void paths();
    void sectionAccessors_data();
    void sectionAccessors();
    void sectionsAreIsolated();
    void savedText_data();
    void savedText();
    void unusableFile_data();
    void unusableFile();
    void failedWriteKeepsFile();

private:
    // Reads the file directly, not through the class, so the stored form itself is checked. A
    // missing member or a member that is not an object gives an empty object.
    static QJsonObject section(const QString &key)
    {
        return readObject(EcgPersonalConfig::configFile()).value(key).toObject();
    }
};

void TstEcgPersonalConfig::paths()
{
    TempAppDir dir;
    QCOMPARE(EcgPersonalConfig::configPath(), dir.path() + QStringLiteral("/config"));
    QCOMPARE(EcgPersonalConfig::configFile(), dir.path() + QStringLiteral("/config/corvane.json"));
}

void TstEcgPersonalConfig::sectionAccessors_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<SectionReader>("reader");
    QTest::addColumn<SectionWriter>("writer");

// Stringifies the name for both the row title and the expected key, and pastes it onto get and
// set. That way each row's accessor pair and key always match.
#define ROW(name) QTest::newRow(#name) << QStringLiteral(#name) << SectionReader(&EcgPersonalConfig::get##name) \
                                       << SectionWriter(&EcgPersonalConfig::set##name)
    ROW(EcgMgrQueryCondition);
    ROW(CorvaneSettingUi);
    ROW(CorvaneSettingSample);
    ROW(CorvaneSettingStdecg);
    ROW(CorvaneSettingExport);
    ROW(CorvaneSampleStdUi);
    ROW(CorvaneSettingVcg);
    ROW(CorvaneSettingTvcg);
    ROW(CorvaneSettingVlp);
    ROW(CorvaneSettingFcg);
    ROW(CorvaneSettingQtd);
    ROW(CorvaneSettingHrv);
#undef ROW
}

// Each accessor pair reaches its own section of the file, and nothing else.
void TstEcgPersonalConfig::sectionAccessors()
{
    QFETCH(QString, key);
    QFETCH(SectionReader, reader);
    QFETCH(SectionWriter, writer);

    TempAppDir dir;
    FixedConfigClock clock(QStringLiteral("2026-12-13 09:00:00"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("配置文件“corvane\\.json”尚不存在，使用默认设置。$")));
    // With no file yet, the getter logs that defaults are used and returns an empty byte array.
    QCOMPARE(reader(), QByteArray());

    // The setter reads the file before writing, so the same message comes once more.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("尚不存在，使用默认设置。$")));
    QVERIFY(writer(R"({"page": 2, "name": "心电"})"));
    const QJsonObject file = readObject(EcgPersonalConfig::configFile());
    // QJsonObject keys come out sorted, and '-' sorts before capital letters, so --Version comes
    // first.
    QCOMPARE(file.keys(), QStringList({ "--Version", key }));
    QCOMPARE(file.value("--Version").toString(), QStringLiteral("1.0.1"));
    // The stored object is the given one plus the clock's time under --CreateTime.
    const QJsonObject expected{ { "page", 2 }, { "name", "心电" }, { "--CreateTime", "2026-12-13 09:00:00" } };
    QCOMPARE(file.value(key).toObject(), expected);
    const QByteArray text = reader();
    // The getter returns indented JSON, not compact text.
    QVERIFY(text.contains("\n    ")); // indented
    QCOMPARE(QJsonDocument::fromJson(text).object(), expected);
    // The generic getter, which takes the section name, returns the same text.
    QCOMPARE(EcgPersonalConfig::getCorvaneConfig(key), text);
}

void TstEcgPersonalConfig::sectionsAreIsolated()
{
    TempAppDir dir;
    FixedConfigClock clock(QStringLiteral("2026-12-13 09:00:00"));
    // A hand-made file without "--Version" and with a member that is no section.
    writeBytes(EcgPersonalConfig::configFile(), R"({"Note": [1, 2]})");
    QVERIFY(EcgPersonalConfig::setCorvaneSettingUi(R"({"page": 1, "tab": 3})"));
    // Only the clock changes between the two saves, so each section records its own save time.
    FixedConfigClock::set(QStringLiteral("2026-12-13 09:05:00"));
    QVERIFY(EcgPersonalConfig::setCorvaneSettingExport(R"({"format": "pdf"})"));

    const QJsonObject ui{ { "page", 1 }, { "tab", 3 }, { "--CreateTime", "2026-12-13 09:00:00" } };
    QCOMPARE(section(QStringLiteral("CorvaneSettingUi")), ui);
    QCOMPARE(section(QStringLiteral("CorvaneSettingExport")).value("--CreateTime").toString(),
             QStringLiteral("2026-12-13 09:05:00"));

    // Saving a section again replaces it whole and renews its time.
    FixedConfigClock::set(QStringLiteral("2026-12-13 09:10:00"));
    QVERIFY(EcgPersonalConfig::setCorvaneSettingUi(R"({"page": 4})"));
    const QJsonObject file = readObject(EcgPersonalConfig::configFile());
    // The hand-made file keeps its foreign member Note and gains no --Version, because it was not
    // started anew.
    QCOMPARE(file.keys(), QStringList({ "CorvaneSettingExport", "CorvaneSettingUi", "Note" }));
    QCOMPARE(file.value("Note").toArray(), QJsonArray({ 1, 2 }));
    // The earlier tab member is gone: the section is replaced whole, not merged.
    QCOMPARE(section(QStringLiteral("CorvaneSettingUi")),
             QJsonObject({ { "page", 4 }, { "--CreateTime", "2026-12-13 09:10:00" } }));
    QCOMPARE(section(QStringLiteral("CorvaneSettingExport")),
             QJsonObject({ { "format", "pdf" }, { "--CreateTime", "2026-12-13 09:05:00" } }));
}

void TstEcgPersonalConfig::savedText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("stored"); // the section afterwards, "--CreateTime" left out

    // A --CreateTime in the given text is overwritten with the clock's time.
    QTest::newRow("own --CreateTime replaced") << QByteArray(R"({"a": 1, "--CreateTime": "1999-01-01 00:00:00"})")
                                               << true << QByteArray(R"({"a": 1})");
    // An array is accepted and stored as an empty object.
    QTest::newRow("array") << QByteArray("[1, 2]") << true << QByteArray("{}");
    // Text that does not parse is refused and logs a message, and the file stays byte for byte as
    // before.
    QTest::newRow("not JSON") << QByteArray("{\"a\": ") << false << QByteArray(R"({"old": true})");
    QTest::newRow("empty text") << QByteArray("") << false << QByteArray(R"({"old": true})");
}

void TstEcgPersonalConfig::savedText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(QByteArray, stored);

    TempAppDir dir;
    FixedConfigClock clock(QStringLiteral("2026-12-13 09:00:00"));
    const QByteArray before = R"({"CorvaneSettingSample": {"old": true}})";
    writeBytes(EcgPersonalConfig::configFile(), before);
    if (!ok)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("\\] .+")));
    QCOMPARE(EcgPersonalConfig::setCorvaneSettingSample(text), ok);
    if (!ok) {
        QCOMPARE(readBytes(EcgPersonalConfig::configFile()), before);
        return;
    }
    QJsonObject saved = section(QStringLiteral("CorvaneSettingSample"));
    // take() removes the stamp so that the rest can be compared with the expected row.
    QCOMPARE(saved.take(QStringLiteral("--CreateTime")).toString(), QStringLiteral("2026-12-13 09:00:00"));
    QCOMPARE(saved, QJsonDocument::fromJson(stored).object());
}

void TstEcgPersonalConfig::unusableFile_data()
{
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("broken JSON") << QByteArray(R"({"CorvaneSettingUi": {"page": 1}, )");
    QTest::newRow("empty file") << QByteArray("");
    QTest::newRow("section not an object") << QByteArray(R"({"CorvaneSettingUi": [1], "CorvaneSettingExport": {"a": 1}})");
}

// A file that cannot be used reads as empty; the next save starts a new file
// and keeps the old one aside instead of dropping its sections.
void TstEcgPersonalConfig::unusableFile()
{
    QFETCH(QByteArray, content);

    TempAppDir dir;
    FixedConfigClock clock(QStringLiteral("2026-12-13 09:00:00"));
    const QString path = EcgPersonalConfig::configFile();
    writeBytes(path, content);
    // Whether the file parses decides the expected path. Empty or cut-off JSON does not parse; a
    // section of the wrong type does.
    const bool parses = !QJsonDocument::fromJson(content).isNull();
    if (!parses)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("\\] .+")));
    // Both kinds read as an empty section, but only the unparsable file logs a message.
    QCOMPARE(EcgPersonalConfig::getCorvaneSettingUi(), QByteArray());

    if (!parses) {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("\\] .+")));
        // On save, the unparsable file is logged again and moved aside under a name made from the
        // clock's time as digits.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("已移至 .*corvane\\.json-unreadable-20261213090000$")));
    }
    QVERIFY(EcgPersonalConfig::setCorvaneSettingUi(R"({"page": 2})"));
    const QJsonObject file = readObject(path);
    if (parses) {
        // A section of the wrong type is replaced; the rest of the file stays.
        QCOMPARE(file.keys(), QStringList({ "CorvaneSettingExport", "CorvaneSettingUi" }));
    } else {
        // The new file holds only --Version and the saved section. The old bytes are intact in the
        // moved-aside file.
        QCOMPARE(file.keys(), QStringList({ "--Version", "CorvaneSettingUi" }));
        QCOMPARE(readBytes(path + QStringLiteral("-unreadable-20261213090000")), content);
    }
    QCOMPARE(section(QStringLiteral("CorvaneSettingUi")).value("page").toInt(), 2);
}

void TstEcgPersonalConfig::failedWriteKeepsFile()
{
    TempAppDir dir;
    const QString path = EcgPersonalConfig::configFile();
    const QByteArray before = R"({"CorvaneSettingUi": {"page": 1}})";
    writeBytes(path, before);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("写入配置异常！$")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("文件打开失败！$")));
    bool saved;
    {
        FileSizeLimit limit;
        QVERIFY(limit.isActive());
        // The text is valid JSON, so the failure comes from the size limit on the write, not from
        // parsing.
        saved = EcgPersonalConfig::setCorvaneSettingStdecg(
            QJsonDocument(QJsonObject{ { "text", FileSizeLimit::tooLong() } }).toJson());
    }
    QVERIFY(!saved);
    // The failed save leaves the old file byte for byte.
    QCOMPARE(readBytes(path), before);

    // A directory where the file should be is neither read nor moved.
    QVERIFY(QFile::remove(path));
    // A directory with an entry inside now takes the file's place.
    QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("打开失败！$")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("不是文件！$")));
    // Opening it for reading fails, moving it aside is refused because it is not a file, and the
    // save returns false.
    QVERIFY(!EcgPersonalConfig::setCorvaneSettingUi(R"({"page": 2})"));
    QVERIFY(QFileInfo(path + QStringLiteral("/inside")).isDir());
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgPersonalConfig)
#include "tst_ecgpersonalconfig.moc"
