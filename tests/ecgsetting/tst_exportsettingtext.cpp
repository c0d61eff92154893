/*
 * Checks the JSON texts ExportSettingText builds from an ExportSettingInfo: the export text, with
 * its RunSetting time stamp and interface flag, and the print text, which shares the lead sections
 * and a reduced BaseSetting. Each text is parsed back with parse() and compared as QJsonObject, so
 * both the values and their JSON types, string against number, matter. The time stamp comes from
 * UxClock: NowClock is installed as its instance and reads the static s_now, and cleanup() removes
 * it after every test. valueTables and formatNames walk the index-to-text tables and the Format
 * bit names one entry at a time.
 */
#include "exportsettingtext.h"
#include "uxclock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include "veltrintest.h"

// The print and export settings texts built from the export settings.
class TstExportSettingText : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void exportText();
    void printText();
    void valueTables_data();
    void valueTables();
    void formatNames_data();
    void formatNames();
    void createTimeOnlyDiffers();

private:
    static QJsonObject parse(const QString &text);
    // The time NowClock reports; shared by every test that installs a NowClock.
    static QDateTime s_now;
};

QDateTime TstExportSettingText::s_now;

// The program's clock reads the test's s_now, so a test moves it by assigning.
class NowClock : public UxClock
{
public:
    explicit NowClock(const QDateTime *source) : m_source(source) {}
    QDateTime now() const override { return *m_source; }

private:
    // A pointer rather than a copy: later assignments to s_now change what now() returns without
    // reinstalling the clock.
    const QDateTime *m_source;
};

// Parses UTF-8 text into an object; on a parse error it only warns, and the returned object is
// then empty, so the comparisons that follow fail instead of the parse.
QJsonObject TstExportSettingText::parse(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("not JSON: %s", qPrintable(error.errorString()));
    return doc.object();
}

void TstExportSettingText::cleanup()
{
    // Removes the clock so a NowClock set in one test is not left installed for the next.
    UxClock::setInstance(nullptr);
}

// Fills most fields with non-default values; layout6 is left at its default, which the texts show
// as "6x1".
static ExportSettingInfo sampleInfo()
{
    ExportSettingInfo info;
    // The embedded quotes check that the text escapes them and still parses.
    info.baseExport.institutionName = QStringLiteral("市人民医院 \"心电\"");
    info.baseExport.direction = 1;
    info.baseExport.nameMode[0] = { 1, QStringLiteral("_") };
    info.baseExport.nameMode[1] = { 2, QString() };
    info.baseExport.pageSize = 1;
    info.baseExport.scaling = 55.5;
    info.stdEcgExport.exportPath = QStringLiteral("/data/导出");
    // Bits 0, 5 and 9, which name pdf, dicom and json in that order.
    info.stdEcgExport.format = 1 + 32 + 512;
    info.stdEcgExport.grid = 0;
    // Table indexes, not values: speed 4 is "25", gain 2 is "5", layout12 5 is "12x1", layout15 1
    // is "5x3+1" and layout18 3 is "9x2+1".
    info.stdEcgExport.speed = 4;
    info.stdEcgExport.gain = 2;
    info.stdEcgExport.layout12 = 5;
    info.stdEcgExport.layout15 = 1;
    info.stdEcgExport.layout18 = 3;
    return info;
}

// Every key with its type and value.
void TstExportSettingText::exportText()
{
    s_now = QDateTime(QDate(2026, 12, 14), QTime(1, 2, 3));
    // Static so the clock outlives this function while UxClock holds its address until cleanup().
    static NowClock clock(&s_now);
    UxClock::setInstance(&clock);
    const QJsonObject root = parse(ExportSettingText::getExportInfo(sampleInfo(), true));
    QCOMPARE(root.keys(), (QStringList{ "BaseSetting", "LeadSetting_12", "LeadSetting_15", "LeadSetting_18",
                                        "LeadSetting_6", "RunSetting" }));
    // The time stamp is written as year-month-day and 24-hour time, 01:02:03 here, and "Interface"
    // follows the second argument.
    QCOMPARE(root.value("RunSetting").toObject(), (QJsonObject{ { "CreateTime", "2026-12-14 01:02:03" },
                                                                { "Interface", "on" } }));
    // Most values are strings, while StartPosition, Scaling and the NameMode entries stay numbers;
    // QJsonObject equality tells these apart.
    const QJsonObject expectedBase{
        { "ExportPath", "/data/导出" },
        { "InstitutionName", "市人民医院 \"心电\"" },
        { "Speed", "25" },
        { "Gain", "5" },
        { "Grid", "off" },
        { "Direction", "portrait" },
        { "NameMode", QJsonArray{ QJsonObject{ { "Mode", 1 }, { "Delimit", "_" } },
                                  QJsonObject{ { "Mode", 2 }, { "Delimit", "" } } } },
        { "Format", "pdf,dicom,json" },
        { "StartPosition", 0 },
        { "Scaling", 55.5 },
        { "Dpi", "300" },
        { "Measurement", "on" },
        { "Diagnosis", "on" },
        { "RecordOrder", "sync" },
        { "MinnesotaCode", "on" },
        { "PageSize", "A5" },
        { "WindowPosition", "0,0,0,0" },
    };
    QCOMPARE(root.value("BaseSetting").toObject(), expectedBase);
    QCOMPARE(root.value("LeadSetting_6").toObject(), (QJsonObject{ { "Layout", "6x1" } }));
    QCOMPARE(root.value("LeadSetting_12").toObject(),
             (QJsonObject{ { "Layout", "12x1" }, { "SingleRhythm", 0 }, { "ThreeRhythm", "0,1,2" } }));
    QCOMPARE(root.value("LeadSetting_15").toObject(),
             (QJsonObject{ { "Layout", "5x3+1" }, { "SingleRhythm", 0 }, { "ThreeRhythm", "0,1,2" } }));
    QCOMPARE(root.value("LeadSetting_18").toObject(),
             (QJsonObject{ { "Layout", "9x2+1" }, { "SingleRhythm", 0 }, { "ThreeRhythm", "0,1,2" } }));
    // Passing false turns "Interface" to "off".
    QCOMPARE(parse(ExportSettingText::getExportInfo(sampleInfo(), false)).value("RunSetting").toObject()
                 .value("Interface").toString(),
             QStringLiteral("off"));
}

// The print text is the export text without the export-only keys and with
// "Preview" in "RunSetting".
void TstExportSettingText::printText()
{
    const ExportSettingInfo info = sampleInfo();
    // No clock is set here; the print text's RunSetting holds only "Preview", so no time stamp
    // enters it.
    const QJsonObject print = parse(ExportSettingText::getPrintInfo(info, true));
    QCOMPARE(print.value("RunSetting").toObject(), (QJsonObject{ { "Preview", "on" } }));
    QCOMPARE(parse(ExportSettingText::getPrintInfo(info, false)).value("RunSetting").toObject(),
             (QJsonObject{ { "Preview", "off" } }));

    QJsonObject exported = parse(ExportSettingText::getExportInfo(info, true));
    QJsonObject base = exported.value("BaseSetting").toObject();
    // These four keys appear only in the export text; without them the two BaseSetting objects
    // must match.
    for (const char *key : { "ExportPath", "NameMode", "Format", "WindowPosition" })
        base.remove(QLatin1String(key));
    QCOMPARE(print.value("BaseSetting").toObject(), base);
    for (const char *key : { "LeadSetting_6", "LeadSetting_12", "LeadSetting_15", "LeadSetting_18" })
        QCOMPARE(print.value(key).toObject(), exported.value(key).toObject());
    // Six sections in all: BaseSetting, the four lead sections and RunSetting, with nothing extra.
    QCOMPARE(print.keys().size(), 6);
}

void TstExportSettingText::valueTables_data()
{
    // Each row names the info field to set, the section and key it lands in, and the text expected
    // for every index from 0 up.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("speed") << "speed" << "BaseSetting" << "Speed"
                           << QStringList{ "5", "6.25", "10", "12.5", "25", "50" };
    QTest::newRow("gain") << "gain" << "BaseSetting" << "Gain" << QStringList{ "1.25", "2.5", "5", "10", "20", "40" };
    QTest::newRow("grid") << "grid" << "BaseSetting" << "Grid" << QStringList{ "off", "on" };
    QTest::newRow("direction") << "direction" << "BaseSetting" << "Direction" << QStringList{ "landscape", "portrait" };
    QTest::newRow("page size") << "pageSize" << "BaseSetting" << "PageSize" << QStringList{ "A4", "A5" };
    QTest::newRow("layout 6") << "layout6" << "LeadSetting_6" << "Layout" << QStringList{ "3x2", "3x2+1", "6x1" };
    QTest::newRow("layout 12") << "layout12" << "LeadSetting_12" << "Layout"
                               << QStringList{ "3x4", "3x4+1", "3x4+3", "6x2", "6x2+1", "12x1" };
    QTest::newRow("layout 15") << "layout15" << "LeadSetting_15" << "Layout" << QStringList{ "5x3", "5x3+1" };
    QTest::newRow("layout 18") << "layout18" << "LeadSetting_18" << "Layout"
                               << QStringList{ "6x3", "6x3+1", "9x2", "9x2+1" };
}

// Each index of each table, in both texts.
void TstExportSettingText::valueTables()
{
    QFETCH(QString, field);
    QFETCH(QString, object);
    QFETCH(QString, key);
    QFETCH(QStringList, texts);
    for (int index = 0; index < texts.size(); ++index) {
        // A fresh info per index, so only the field under test differs from the defaults.
        ExportSettingInfo info;
        // Any field name not matched above falls through to layout18.
        int *target = field == "speed"       ? &info.stdEcgExport.speed
                      : field == "gain"      ? &info.stdEcgExport.gain
                      : field == "grid"      ? &info.stdEcgExport.grid
                      : field == "direction" ? &info.baseExport.direction
                      : field == "pageSize"  ? &info.baseExport.pageSize
                      : field == "layout6"   ? &info.stdEcgExport.layout6
                      : field == "layout12"  ? &info.stdEcgExport.layout12
                      : field == "layout15"  ? &info.stdEcgExport.layout15
                                             : &info.stdEcgExport.layout18;
        *target = index;
        // Both texts must map the same index to the same string; the flag arguments do not affect
        // these tables.
        for (const QString &text : { ExportSettingText::getExportInfo(info, true),
                                     ExportSettingText::getPrintInfo(info, false) }) {
            const QJsonValue value = parse(text).value(object).toObject().value(key);
            // Checked as a string first, since a number would read as an empty string and fail
            // with no hint of why.
            QVERIFY2(value.isString(), qPrintable(key));
            QCOMPARE(value.toString(), texts.at(index));
        }
    }
}

void TstExportSettingText::formatNames_data()
{
    // Format is a bit set; bits 0 to 10 map, lowest first, to the names in the "all eleven" row.
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("names");
    QTest::newRow("none") << 0 << "";
    // 2048 is bit 11, beyond the named ones, so it yields no name; 1025 is bits 0 and 10, the
    // first and last names.
    QTest::newRow("bit 11 alone") << 2048 << "";
    QTest::newRow("first and last") << 1025 << "pdf,xml_not_wave";
    QTest::newRow("all eleven") << 2047
                                << "pdf,png,jpg,xml,hl7,dicom,png_wave,jpg_wave,ini,json,xml_not_wave";
    // 4096 is bit 12 and is dropped; 16 and 64 are bits 4 and 6, hl7 and png_wave.
    QTest::newRow("high bits ignored") << (4096 | 16 | 64) << "hl7,png_wave";
}

void TstExportSettingText::formatNames()
{
    QFETCH(int, format);
    QFETCH(QString, names);
    ExportSettingInfo info;
    info.stdEcgExport.format = format;
    QCOMPARE(parse(ExportSettingText::getExportInfo(info, true)).value("BaseSetting").toObject()
                 .value("Format").toString(),
             names);
}

void TstExportSettingText::createTimeOnlyDiffers()
{
    // Installing the clock before setting s_now is fine, since now() reads s_now on each call.
    static NowClock clock(&s_now);
    UxClock::setInstance(&clock);
    s_now = QDateTime(QDate(2026, 12, 14), QTime(1, 0, 0));
    QJsonObject first = parse(ExportSettingText::getExportInfo(sampleInfo(), true));
    // One second later the CreateTime moves to 01:00:01.
    s_now = s_now.addSecs(1);
    QJsonObject second = parse(ExportSettingText::getExportInfo(sampleInfo(), true));
    QCOMPARE(second.value("RunSetting").toObject().value("CreateTime").toString(),
             QStringLiteral("2026-12-14 01:00:01"));
    // With RunSetting removed, anything else that differed between the two texts would fail the
    // comparison.
    first.remove(QStringLiteral("RunSetting"));
    second.remove(QStringLiteral("RunSetting"));
    QCOMPARE(first, second);
}

VELTRIN_TEST_GUILESS_MAIN(TstExportSettingText)
#include "tst_exportsettingtext.moc"
