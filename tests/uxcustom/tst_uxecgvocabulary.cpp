// The vocabulary of coded record values: every table both ways, the values
// outside the tables, and the page background.
#include <QtTest>
#include "veltrintest.h"

#include "uxecgvocabulary.h"
#include "uxplot.h"

#include <QPainter>
#include <QSet>
#include <QTranslator>
#include <QWidget>

// Data-driven Qt Test case; each `_data` slot feeds rows to the slot of the same name, and the
// others check the vocabulary's tables directly.
class TstUxEcgVocabulary : public QObject
{
    Q_OBJECT

private slots:
    void speedsAndGains_data();
    void speedsAndGains();
    void outsideSpeedsAndGains();
    void unitsFollowTheLanguage();
    void layouts_data();
    void layouts();
    void layoutNames();
    void layoutChoice_data();
    void layoutChoice();
    void leadNames_data();
    void leadNames();
    void storedLeads_data();
    void storedLeads();
    void leadCodes();
    void layoutShapes();
    void leadSystemTexts();
    void examinationTypeTexts();
    void sex_data();
    void sex();
    void ageUnit_data();
    void ageUnit();
    void agePluralForms_data();
    void agePluralForms();
    void pageBackground();
};

// Row N pairs speed index N with gain index N, so one row covers both tables; for example, index 3
// gives 12.5 mm/s and 10 mm/mV, with texts "12.5mm/s" and "10mm/mV".
void TstUxEcgVocabulary::speedsAndGains_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<float>("speed");
    QTest::addColumn<QString>("speedText");
    QTest::addColumn<float>("gain");
    QTest::addColumn<QString>("gainText");
    // Texts join the number and unit with no space, and drop trailing zeros, as in 5 written "5"
    // and 1.25 written "1.25".
    QTest::newRow("0") << 0 << 5.f << "5mm/s" << 1.25f << "1.25mm/mV";
    QTest::newRow("1") << 1 << 6.25f << "6.25mm/s" << 2.5f << "2.5mm/mV";
    QTest::newRow("2") << 2 << 10.f << "10mm/s" << 5.f << "5mm/mV";
    QTest::newRow("3") << 3 << 12.5f << "12.5mm/s" << 10.f << "10mm/mV";
    QTest::newRow("4") << 4 << 25.f << "25mm/s" << 20.f << "20mm/mV";
    QTest::newRow("5") << 5 << 50.f << "50mm/s" << 40.f << "40mm/mV";
}

// Checks each table both ways: index to value, value back to index, index to text, and the text at
// the same position in the list form.
void TstUxEcgVocabulary::speedsAndGains()
{
    QFETCH(int, index);
    QFETCH(float, speed);
    QFETCH(QString, speedText);
    QFETCH(float, gain);
    QFETCH(QString, gainText);
    // QCOMPARE on floats compares fuzzily, so these checks hold for values like 6.25 and 12.5 even
    // though they come from a table.
    QCOMPARE(UxEcgVocabulary::speedValue(index), speed);
    QCOMPARE(UxEcgVocabulary::speedIndex(speed), index);
    QCOMPARE(UxEcgVocabulary::speedIndex(speed + 0.000001f), index);    // within the tolerance
    QCOMPARE(UxEcgVocabulary::speedText(index), speedText);
    QCOMPARE(UxEcgVocabulary::speedTexts().at(index), speedText);
    QCOMPARE(UxEcgVocabulary::gainValue(index), gain);
    QCOMPARE(UxEcgVocabulary::gainIndex(gain), index);
    QCOMPARE(UxEcgVocabulary::gainText(index), gainText);
    QCOMPARE(UxEcgVocabulary::gainTexts().at(index), gainText);
}

// Indexes outside the tables give 0 and empty text, and values outside them give -1, rather than
// clamping to the nearest entry.
void TstUxEcgVocabulary::outsideSpeedsAndGains()
{
    // The text lists are as long as the enum counts, so positions in them line up with indexes.
    QCOMPARE(UxEcgVocabulary::speedTexts().size(), int(PaperSpeedCount));
    QCOMPARE(UxEcgVocabulary::gainTexts().size(), int(DisplayGainCount));
    // Covers just below the range, exactly one past the end, and far beyond it.
    for (int index : { -1, int(PaperSpeedCount), 100 }) {
        QCOMPARE(UxEcgVocabulary::speedValue(index), 0.f);
        QCOMPARE(UxEcgVocabulary::gainValue(index), 0.f);
        QVERIFY(UxEcgVocabulary::speedText(index).isEmpty());
        QVERIFY(UxEcgVocabulary::gainText(index).isEmpty());
    }
    // 7 lies between 6.25 and 10, 25.01 is a table value off by more than the tolerance, and -25
    // is a table value with its sign flipped; none of these may round to a neighbouring entry.
    for (float value : { 0.f, 7.f, 25.01f, 100.f, -25.f }) {
        QCOMPARE(UxEcgVocabulary::speedIndex(value), -1);
        QCOMPARE(UxEcgVocabulary::gainIndex(value), -1);
    }
}

namespace {
// Russian units, as the Russian catalogue gives them.
class UnitTranslator : public QTranslator
{
public:
    // Answers only the two unit strings in the vocabulary's context; an empty result tells Qt
    // there is no translation, so every other text keeps its source form.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "UxEcgVocabulary") != 0)
            return QString();
        if (qstrcmp(source, "mm/s") == 0)
            return QStringLiteral("мм/с");
        if (qstrcmp(source, "mm/mV") == 0)
            return QStringLiteral("мм/мВ");
        return QString();
    }
    // Reports itself non-empty so it is not taken as a translator with no messages, since it loads
    // no catalogue file.
    bool isEmpty() const override { return false; }
};
} // namespace

// The units are translated at each call, so texts built after a language
// switch carry the new language's units.
void TstUxEcgVocabulary::unitsFollowTheLanguage()
{
    // Before any translator is installed, the unit comes out in its source form.
    QCOMPARE(UxEcgVocabulary::speedText(4), QStringLiteral("25mm/s"));
    {
        // Scoped so the translator lives only while it is installed.
        UnitTranslator russian;
        QVERIFY(QCoreApplication::installTranslator(&russian));
        // Index 4 is 25 mm/s; only the unit changes, not the number.
        QCOMPARE(UxEcgVocabulary::speedText(4), QStringLiteral("25мм/с"));
        QCOMPARE(UxEcgVocabulary::gainTexts().at(3), QStringLiteral("10мм/мВ"));
        QCOMPARE(UxEcgVocabulary::gainUnit(), QStringLiteral("мм/мВ"));
        // Removed before the scope ends, so the application never holds a translator that has been
        // destroyed.
        QCoreApplication::removeTranslator(&russian);
    }
    // After removal the same call gives the source unit again, which shows nothing was cached
    // while the translator was active.
    QCOMPARE(UxEcgVocabulary::gainText(3), QStringLiteral("10mm/mV"));
}

void TstUxEcgVocabulary::agePluralForms_data()
{
    QTest::addColumn<QString>("language"); // catalogue suffix; empty: the Chinese source
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    // Rows with an empty language load no catalogue, so the text comes from the source strings.
    QTest::newRow("zh 81") << QString() << 81 << int(AgeYears) << QStringLiteral("81 岁");
    QTest::newRow("zh 3 months") << QString() << 3 << int(AgeMonths) << QStringLiteral("3 个月");
    QTest::newRow("en 1") << "en" << 1 << int(AgeYears) << QStringLiteral("1 year");
    QTest::newRow("en 81") << "en" << 81 << int(AgeYears) << QStringLiteral("81 years");
    // Russian picks the form from the last digits: 81 ends in 1 (not 11) and takes the singular
    // form, 22 takes the "few" form, and 11 takes the "many" form.
    QTest::newRow("ru 81") << "rus" << 81 << int(AgeYears) << QStringLiteral("81 год");
    QTest::newRow("ru 22") << "rus" << 22 << int(AgeYears) << QStringLiteral("22 года");
    QTest::newRow("ru 11") << "rus" << 11 << int(AgeYears) << QStringLiteral("11 лет");
    QTest::newRow("ru 5 days") << "rus" << 5 << int(AgeDays) << QStringLiteral("5 дней");
    QTest::newRow("pl 2 months") << "pol" << 2 << int(AgeMonths) << QStringLiteral("2 miesiące");
    QTest::newRow("de 1") << "deu" << 1 << int(AgeYears) << QStringLiteral("1 Jahr");
    // An unknown unit gives empty text even with a catalogue loaded, so the number is not shown
    // alone.
    QTest::newRow("unknown unit") << "rus" << 81 << int(AgeUnknown) << QString();
}

// An age reads with the plural form its number takes in the language.
void TstUxEcgVocabulary::agePluralForms()
{
    QFETCH(QString, language);
    QFETCH(int, age);
    QFETCH(int, unit);
    QFETCH(QString, text);
    // A fresh catalogue for each row, so no earlier row's language carries over.
    QTranslator catalogue;
    if (!language.isEmpty()) {
        // If loading fails, QVERIFY returns before anything is installed.
        QVERIFY(catalogue.load(QStringLiteral(VELTRIN_BIN_DIR "/language/uxcustom_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&catalogue);
    }
    // The text is built while the catalogue is installed and is kept in a local variable.
    const QString shown = UxEcgVocabulary::ageText(age, unit);
    // Removed before the comparison, because a failing QCOMPARE returns at once and would
    // otherwise leave a destroyed catalogue installed; with no language this removal finds nothing
    // and does no harm.
    QCoreApplication::removeTranslator(&catalogue);
    QCOMPARE(shown, text);
}

// `names` is the list the user chooses from, in its order, and `first` is the default layout; for
// 12 leads the default is 6x2 even though 3x4 comes first in the list.
void TstUxEcgVocabulary::layouts_data()
{
    QTest::addColumn<int>("leadCount");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("first");
    QTest::newRow("6") << 6 << QStringList{ "6x1" } << int(Layout6x1);
    QTest::newRow("12") << 12 << QStringList{ "3x4", "3x4+1", "3x4+3", "6x2", "6x2+1", "12x1" } << int(Layout6x2);
    QTest::newRow("15") << 15 << QStringList{ "5x3", "5x3+1" } << int(Layout5x3);
    QTest::newRow("18") << 18 << QStringList{ "6x3", "6x3+1", "9x2", "9x2+1" } << int(Layout6x3);
    // Lead counts with no layouts of their own give an empty list and fall back to 3x4.
    QTest::newRow("9") << 9 << QStringList() << int(Layout3x4);
    QTest::newRow("0") << 0 << QStringList() << int(Layout3x4);
}

void TstUxEcgVocabulary::layouts()
{
    QFETCH(int, leadCount);
    QFETCH(QStringList, names);
    QFETCH(int, first);
    // The name list and the id list must agree entry by entry, so a layout's position in one
    // matches its position in the other.
    QCOMPARE(UxEcgVocabulary::layoutNamesOfLeadCount(leadCount), names);
    const QVector<int> layouts = UxEcgVocabulary::layoutsOfLeadCount(leadCount);
    QCOMPARE(layouts.size(), names.size());
    for (int i = 0; i < layouts.size(); ++i)
        QCOMPARE(QString::fromLatin1(UxEcgVocabulary::layoutName(layouts.at(i))), names.at(i));
    QCOMPARE(UxEcgVocabulary::defaultLayout(leadCount), first);
}

// Every layout name maps back to its index; names are unique and nothing
// outside the table has one.
void TstUxEcgVocabulary::layoutNames()
{
    // Any name seen twice would fail here, which is how the names are shown to be unique.
    QSet<QByteArray> seen;
    for (int i = 0; i < ReportLayoutCount; ++i) {
        const QByteArray name = UxEcgVocabulary::layoutName(i);
        QVERIFY(!name.isEmpty());
        QVERIFY(!seen.contains(name));
        seen.insert(name);
        // Name-to-index must invert index-to-name for every layout.
        QCOMPARE(UxEcgVocabulary::layoutIndex(name), i);
    }
    // Both neighbours of the table give an empty name.
    QCOMPARE(UxEcgVocabulary::layoutName(-1), QByteArray());
    QCOMPARE(UxEcgVocabulary::layoutName(ReportLayoutCount), QByteArray());
    // Lookup is exact: no case folding and no trimming, and a name that merely looks valid
    // ("6x2+3") is rejected.
    for (const char *name : { "", "3X4", "3x4 ", "4x3", "6x2+3" })
        QCOMPARE(UxEcgVocabulary::layoutIndex(name), -1);
}

// For 12 leads the choice is a layout id and is kept only if it is one of the 12-lead layouts;
// otherwise it falls back to 6x2. For 6, 15 and 18 the choice is a position in that count's list,
// and a position past the end gives 3x4.
void TstUxEcgVocabulary::layoutChoice_data()
{
    QTest::addColumn<int>("leadCount");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("layout");
    QTest::newRow("6 first") << 6 << 0 << int(Layout6x1);
    // 6 leads have a single layout, so choice 2 is past the end and gives 3x4, not 6x1.
    QTest::newRow("6 other") << 6 << 2 << int(Layout3x4);
    QTest::newRow("12 3x4+3") << 12 << int(Layout3x4p3) << int(Layout3x4p3);
    QTest::newRow("12 12x1") << 12 << int(Layout12x1) << int(Layout12x1);
    // Layout6x3 is a valid layout but not a 12-lead one, so the 12-lead default 6x2 comes back.
    QTest::newRow("12 beyond") << 12 << int(Layout6x3) << int(Layout6x2);
    QTest::newRow("12 negative") << 12 << -1 << int(Layout6x2);
    QTest::newRow("15 second") << 15 << 1 << int(Layout5x3p1);
    // 15 leads have two layouts, so choice 2 is past the end; it gives 3x4 rather than the 15-lead
    // default 5x3.
    QTest::newRow("15 beyond") << 15 << 2 << int(Layout3x4);
    QTest::newRow("18 9x2+1") << 18 << 3 << int(Layout9x2p1);
    QTest::newRow("18 beyond") << 18 << 4 << int(Layout3x4);
    // A lead count with no layouts ignores the choice and gives 3x4.
    QTest::newRow("other count") << 8 << 0 << int(Layout3x4);
}

void TstUxEcgVocabulary::layoutChoice()
{
    QFETCH(int, leadCount);
    QFETCH(int, choice);
    QFETCH(int, layout);
    QCOMPARE(UxEcgVocabulary::layoutByLeadChoice(leadCount, choice), layout);
}

// Lead systems are numbered 0 to 8; only 12 leads have names for every system except custom, while
// 6, 15 and 18 leads have names only for the standard system.
void TstUxEcgVocabulary::leadNames_data()
{
    QTest::addColumn<int>("leadCount");
    QTest::addColumn<int>("leadSystem");
    QTest::addColumn<QString>("names");
    const QString limb = QStringLiteral("I,II,III,aVR,aVL,aVF");
    QTest::newRow("12 standard") << 12 << 0 << limb + ",V1,V2,V3,V4,V5,V6";
    QTest::newRow("12 posterior") << 12 << 1 << limb + ",V1,V2,V3,V7,V8,V9";
    QTest::newRow("12 right chest") << 12 << 2 << limb + ",V1,V2,V3,V3R,V4R,V5R";
    QTest::newRow("12 right posterior") << 12 << 3 << limb + ",V3R,V4R,V5R,V7,V8,V9";
    QTest::newRow("12 upper") << 12 << 4 << limb + ",V`1,V`2,V`3,V`4,V`5,V`6";
    QTest::newRow("12 lower") << 12 << 5 << limb + ",V.1,V.2,V.3,V.4,V.5,V.6";
    QTest::newRow("12 Frank") << 12 << 6 << limb + ",I,E,C,A,M,H";
    // Cabrera reorders the limb leads and shows aVR inverted; the chest leads stay standard.
    QTest::newRow("12 Cabrera") << 12 << 7 << "aVL,I,-aVR,II,aVF,III,V1,V2,V3,V4,V5,V6";
    // The custom system has no fixed names, so the list is empty.
    QTest::newRow("12 custom") << 12 << 8 << QString();
    QTest::newRow("12 negative") << 12 << -1 << QString();
    QTest::newRow("6 standard") << 6 << 0 << limb;
    QTest::newRow("6 Cabrera") << 6 << 7 << QString();
    QTest::newRow("15 standard") << 15 << 0 << limb + ",V1,V2,V3,V4,V5,V6,V3R,V4R,V5R";
    QTest::newRow("15 posterior") << 15 << 1 << QString();
    QTest::newRow("18 standard") << 18 << 0 << limb + ",V1,V2,V3,V4,V5,V6,V7,V8,V9,V3R,V4R,V5R";
    QTest::newRow("3 standard") << 3 << 0 << QString();
}

void TstUxEcgVocabulary::leadNames()
{
    QFETCH(int, leadCount);
    QFETCH(int, leadSystem);
    QFETCH(QString, names);
    const QStringList list = UxEcgVocabulary::leadNames(leadCount, leadSystem);
    // Names are joined with commas so the whole list is compared in one step.
    QCOMPARE(list.join(QLatin1Char(',')), names);
    // When there are names, there is exactly one per lead.
    if (!names.isEmpty())
        QCOMPARE(list.size(), leadCount);
}

// The order leads are stored in for each count; 18 leads put V7 to V9 before V3R to V5R, while 15
// leads have no V7 to V9 at all.
void TstUxEcgVocabulary::storedLeads_data()
{
    QTest::addColumn<int>("leadCount");
    QTest::addColumn<QString>("names");     // the stored order
    const QString twelve = QStringLiteral("I,II,III,aVR,aVL,aVF,V1,V2,V3,V4,V5,V6");
    QTest::newRow("6") << 6 << "I,II,III,aVR,aVL,aVF";
    QTest::newRow("12") << 12 << twelve;
    QTest::newRow("15") << 15 << twelve + ",V3R,V4R,V5R";
    QTest::newRow("18") << 18 << twelve + ",V7,V8,V9,V3R,V4R,V5R";
    QTest::newRow("3") << 3 << QString();
    QTest::newRow("0") << 0 << QString();
}

// Every lead count stores its leads in one order, and the stored index, the
// lead at an index and the names agree with it.
void TstUxEcgVocabulary::storedLeads()
{
    QFETCH(int, leadCount);
    QFETCH(QString, names);
    // Splitting an empty string would give one empty entry, so an empty cell maps to an empty
    // list.
    const QStringList expected = names.isEmpty() ? QStringList() : names.split(QLatin1Char(','));
    const QVector<int> leads = UxEcgVocabulary::leadsOfLeadCount(leadCount);
    QCOMPARE(leads.size(), expected.size());
    for (int i = 0; i < leads.size(); ++i) {
        // Every stored lead id must have a table row whose name matches the stored order.
        const UxLeadRow *row = UxEcgVocabulary::leadRow(leads.at(i));
        QVERIFY(row);
        QCOMPARE(QString::fromLatin1(row->name), expected.at(i));
        // `storedIndex` and `leadAt` are inverse maps between a lead id and its position for the
        // count.
        QCOMPARE(UxEcgVocabulary::storedIndex(leadCount, leads.at(i)), i);
        QCOMPARE(UxEcgVocabulary::leadAt(leadCount, i), leads.at(i));
    }
    // Positions one past the end and below zero give -1.
    QCOMPARE(UxEcgVocabulary::leadAt(leadCount, leads.size()), -1);
    QCOMPARE(UxEcgVocabulary::leadAt(leadCount, -1), -1);
    // Leads a count does not hold have no stored index.
    for (int lead = 0; lead < LeadIdCount; ++lead) {
        // Every lead id the count does not store, across the whole lead table, must give -1.
        if (!leads.contains(lead))
            QCOMPARE(UxEcgVocabulary::storedIndex(leadCount, lead), -1);
    }
    // For the standard system, the display names are the stored order itself.
    if (!expected.isEmpty())
        QCOMPARE(UxEcgVocabulary::leadNames(leadCount, LeadSystemStandard), expected);
}

// The codes the DICOM (SCP-ECG) and HL7 (MDC) writers name the leads with:
// one row per lead, in LeadId order, no code twice.
void TstUxEcgVocabulary::leadCodes()
{
    // The sets collect each code once, so their sizes show whether any code repeats.
    QSet<QByteArray> scp, mdc;
    for (int lead = 0; lead < LeadIdCount; ++lead) {
        const UxLeadRow *row = UxEcgVocabulary::leadRow(lead);
        QVERIFY(row);
        // The table must be indexed by lead id, with row N describing lead N.
        QCOMPARE(row->id, lead);
        scp.insert(row->scpCode);
        mdc.insert(row->mdcCode);
        // The failure message prints the offending code.
        QVERIFY2(QByteArray(row->scpCode).startsWith("5.6.3-9-"), row->scpCode);
        // The MDC code is the lead name in upper case after a fixed prefix; for example, aVR gives
        // MDC_ECG_LEAD_AVR.
        QCOMPARE(QByteArray(row->mdcCode), "MDC_ECG_LEAD_" + QByteArray(row->name).toUpper());
    }
    QCOMPARE(scp.size(), int(LeadIdCount));
    QCOMPARE(mdc.size(), int(LeadIdCount));
    // The SCP-ECG numbers that do not follow the leads' order.
    QCOMPARE(QByteArray(UxEcgVocabulary::leadRow(LeadIII)->scpCode), QByteArray("5.6.3-9-61"));
    QCOMPARE(QByteArray(UxEcgVocabulary::leadRow(LeadAVF)->scpCode), QByteArray("5.6.3-9-64"));
    QCOMPARE(QByteArray(UxEcgVocabulary::leadRow(LeadV7)->scpCode), QByteArray("5.6.3-9-9"));
    QCOMPARE(QByteArray(UxEcgVocabulary::leadRow(LeadV8)->scpCode), QByteArray("5.6.3-9-66"));
    QCOMPARE(QByteArray(UxEcgVocabulary::leadRow(LeadV3R)->scpCode), QByteArray("5.6.3-9-11"));
    QCOMPARE(QByteArray(UxEcgVocabulary::leadRow(LeadV5R)->scpCode), QByteArray("5.6.3-9-13"));
    // Ids outside the table give a null row, not a pointer past the end.
    QVERIFY(!UxEcgVocabulary::leadRow(-1));
    QVERIFY(!UxEcgVocabulary::leadRow(LeadIdCount));
}

// Each layout's grid holds as many slots as its lead count has leads.
void TstUxEcgVocabulary::layoutShapes()
{
    // Only these four counts have layouts, so this covers every layout in the lists.
    for (int leadCount : { 6, 12, 15, 18 }) {
        for (int layout : UxEcgVocabulary::layoutsOfLeadCount(leadCount)) {
            const UxEcgVocabulary::LayoutShape shape = UxEcgVocabulary::layoutShape(layout);
            // The grid's rows times columns must equal the lead count, with the layout name as the
            // failure message.
            QVERIFY2(shape.rows * shape.columns == leadCount, UxEcgVocabulary::layoutName(layout).constData());
            // The number of rhythm rows follows the name's suffix: "+3" gives 3, any other "+"
            // gives 1, and none gives 0; so 3x4+1 has one rhythm row and 6x2 has none.
            QCOMPARE(shape.rhythmRows, int(UxEcgVocabulary::layoutName(layout).endsWith("+3") ? 3
                                            : UxEcgVocabulary::layoutName(layout).contains('+') ? 1 : 0));
        }
    }
    for (int layout : { -1, int(ReportLayoutCount) }) {
        const UxEcgVocabulary::LayoutShape shape = UxEcgVocabulary::layoutShape(layout);
        // Out-of-range layouts are expected to give counts that sum to zero.
        QCOMPARE(shape.rows + shape.columns + shape.rhythmRows, 0);
    }
}

// One name per lead system, in LeadSystem order; the settings page lists the
// 12-lead ones and the template window names the record's from here.
void TstUxEcgVocabulary::leadSystemTexts()
{
    // Nine names, one per lead system, in order, including the custom one.
    const QStringList names = { "标准", "后壁", "右胸", "右胸后壁", "上一肋间", "下一肋间", "FRANK", "CABRERA", "自定义" };
    QCOMPARE(names.size(), int(LeadSystemCount));
    for (int system = 0; system < LeadSystemCount; ++system)
        QCOMPARE(UxEcgVocabulary::leadSystemText(system), names.at(system));
    // Both neighbours of the range give the same fallback text used for unknown sex and unknown
    // age unit.
    QCOMPARE(UxEcgVocabulary::leadSystemText(-1), QStringLiteral("未知"));
    QCOMPARE(UxEcgVocabulary::leadSystemText(LeadSystemCount), QStringLiteral("未知"));
}

// One table of the examination types: the three forms differ only where the
// tool bar, the report list and the text exports have always named them apart.
void TstUxEcgVocabulary::examinationTypeTexts()
{
    // Empty entries mark the types whose three forms differ; they are skipped here and checked one
    // form at a time below.
    const QStringList same = { "", "向量心电", "时间向量", "心室晚电位", "", "QT离散度", "心率变异性", "节律分析" };
    for (int type = 0; type < ExaminationTypeCount; ++type) {
        if (same.at(type).isEmpty())
            continue;
        // Each form of the other types must give the same text.
        for (int form = 0; form < ExaminationTypeFormCount; ++form)
            QCOMPARE(UxEcgVocabulary::examinationTypeText(type, form), same.at(type));
    }
    QCOMPARE(UxEcgVocabulary::examinationTypeText(ExamResting, ExamTypeTitle), QStringLiteral("常规心电图"));
    QCOMPARE(UxEcgVocabulary::examinationTypeText(ExamResting, ExamTypeListed), QStringLiteral("常规心电"));
    QCOMPARE(UxEcgVocabulary::examinationTypeText(ExamResting, ExamTypeExported), QStringLiteral("标准心电"));
    QCOMPARE(UxEcgVocabulary::examinationTypeText(ExamSpectral, ExamTypeListed), QStringLiteral("频谱心电"));
    QCOMPARE(UxEcgVocabulary::examinationTypeText(ExamSpectral, ExamTypeExported), QStringLiteral("频谱"));
    // A type outside the range, or a form outside the range, gives empty text.
    QVERIFY(UxEcgVocabulary::examinationTypeText(-1, ExamTypeTitle).isEmpty());
    QVERIFY(UxEcgVocabulary::examinationTypeText(ExaminationTypeCount, ExamTypeTitle).isEmpty());
    QVERIFY(UxEcgVocabulary::examinationTypeText(ExamResting, ExaminationTypeFormCount).isEmpty());
}

// Parsing is case-sensitive: a lower-case letter, another letter or NUL all mean unknown and are
// stored back as 'U'.
void TstUxEcgVocabulary::sex_data()
{
    QTest::addColumn<char>("letter");
    QTest::addColumn<int>("code");
    QTest::addColumn<char>("storedLetter");
    QTest::addColumn<QString>("text");
    QTest::newRow("M") << 'M' << int(SexMale) << 'M' << "男";
    QTest::newRow("F") << 'F' << int(SexFemale) << 'F' << "女";
    QTest::newRow("U") << 'U' << int(SexUnknown) << 'U' << "未知";
    QTest::newRow("lower m") << 'm' << int(SexUnknown) << 'U' << "未知";
    QTest::newRow("X") << 'X' << int(SexUnknown) << 'U' << "未知";
    QTest::newRow("NUL") << '\0' << int(SexUnknown) << 'U' << "未知";
}

void TstUxEcgVocabulary::sex()
{
    QFETCH(char, letter);
    QFETCH(int, code);
    QFETCH(char, storedLetter);
    QFETCH(QString, text);
    QCOMPARE(UxEcgVocabulary::sexFromLetter(letter), code);
    // The code goes back to a letter, so an unknown input is normalised to 'U'.
    QCOMPARE(UxEcgVocabulary::sexLetter(code), storedLetter);
    QCOMPARE(UxEcgVocabulary::sexText(code), text);
    // The display text parses back to the same code, so texts must be distinct.
    QCOMPARE(UxEcgVocabulary::sexFromText(text), code);
    // The text list is indexed by code, so its order follows the enum.
    QCOMPARE(UxEcgVocabulary::sexTexts().at(code), text);
    // Codes and texts outside the table are unknown.
    QCOMPARE(UxEcgVocabulary::sexLetter(-1), 'U');
    QCOMPARE(UxEcgVocabulary::sexLetter(PatientSexCount), 'U');
    // A code well past the range still gives the unknown text.
    QCOMPARE(UxEcgVocabulary::sexText(7), QStringLiteral("未知"));
    // Parsing text matches only the table's own texts; the English word is unknown.
    QCOMPARE(UxEcgVocabulary::sexFromText(QStringLiteral("Male")), int(SexUnknown));
    QCOMPARE(UxEcgVocabulary::sexFromText(QString()), int(SexUnknown));
}

// Same shape as the sex table: 'F' and lower-case 'y' are not unit letters and become unknown.
void TstUxEcgVocabulary::ageUnit_data()
{
    QTest::addColumn<char>("letter");
    QTest::addColumn<int>("code");
    QTest::addColumn<char>("storedLetter");
    QTest::addColumn<QString>("text");
    QTest::newRow("Y") << 'Y' << int(AgeYears) << 'Y' << "岁";
    QTest::newRow("M") << 'M' << int(AgeMonths) << 'M' << "月";
    QTest::newRow("D") << 'D' << int(AgeDays) << 'D' << "天";
    QTest::newRow("U") << 'U' << int(AgeUnknown) << 'U' << "未知";
    QTest::newRow("lower y") << 'y' << int(AgeUnknown) << 'U' << "未知";
    QTest::newRow("F") << 'F' << int(AgeUnknown) << 'U' << "未知";
}

void TstUxEcgVocabulary::ageUnit()
{
    QFETCH(char, letter);
    QFETCH(int, code);
    QFETCH(char, storedLetter);
    QFETCH(QString, text);
    QCOMPARE(UxEcgVocabulary::ageUnitFromLetter(letter), code);
    QCOMPARE(UxEcgVocabulary::ageUnitLetter(code), storedLetter);
    QCOMPARE(UxEcgVocabulary::ageUnitText(code), text);
    QCOMPARE(UxEcgVocabulary::ageUnitFromText(text), code);
    QCOMPARE(UxEcgVocabulary::ageUnitTexts().at(code), text);
    // Negative codes are stored as 'U'.
    QCOMPARE(UxEcgVocabulary::ageUnitLetter(-3), 'U');
    QCOMPARE(UxEcgVocabulary::ageUnitText(AgeUnitCount), QStringLiteral("未知"));
    // Only the table's own texts parse; "years" does not.
    QCOMPARE(UxEcgVocabulary::ageUnitFromText(QStringLiteral("years")), int(AgeUnknown));
}

// The page a widget gets is the one painter's background in the standard
// colours: graded strips along the style's edges, the fill elsewhere.
static QImage expectedPage(QSize size, int style, int strip, const QColor &fill)
{
    // Premultiplied ARGB is the format `shownPage` converts to, so the two images compare in one
    // format.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The page colours are passed as the edge and fill of the strips, with `fill` as the area
    // between them.
    UxPlot::paintBackground(&painter, image.rect(), style, strip, fill, UxEcgVocabulary::pageEdgeColor(),
                            UxEcgVocabulary::pageFillColor());
    return image;
}

static QImage shownPage(QWidget &widget)
{
    // Renders the widget as it would appear on screen, then converts it to the format
    // `expectedPage` paints in.
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void TstUxEcgVocabulary::pageBackground()
{
    // The page colours are fixed values, not taken from the style or palette.
    QCOMPARE(UxEcgVocabulary::pageFillColor(), QColor(0xe7, 0xeb, 0xee));
    QCOMPARE(UxEcgVocabulary::pageEdgeColor(), QColor(0xd6, 0xd9, 0xdc));

    QWidget page;
    page.resize(40, 30);
    UxPlot::setPageBackground(&page);      // top and bottom strips of 5 pixels
    const QImage image = shownPage(page);
    // With no arguments, `setPageBackground` must match top and bottom strips of 5 pixels over the
    // page fill colour.
    QCOMPARE(image, expectedPage(page.size(), UxPlot::TopBottomEdges, 5, UxEcgVocabulary::pageFillColor()));
    // The top row is part of a strip, so it differs from the fill.
    QVERIFY(image.pixelColor(20, 0) != UxEcgVocabulary::pageFillColor());
    QCOMPARE(image.pixelColor(20, 15), UxEcgVocabulary::pageFillColor());
    // The left column at mid-height is fill, so this style draws no side strips.
    QCOMPARE(image.pixelColor(0, 15), UxEcgVocabulary::pageFillColor());

    QWidget bar;
    bar.resize(40, 30);
    const QColor fill(0xeb, 0xeb, 0xeb);
    // A top edge only, 3 pixels wide, over a custom fill.
    UxPlot::setPageBackground(&bar, UxPlot::TopEdge, 3, fill);
    const QImage barImage = shownPage(bar);
    QCOMPARE(barImage, expectedPage(bar.size(), UxPlot::TopEdge, 3, fill));
    QCOMPARE(barImage.pixelColor(20, 15), fill);
    // The bottom row is plain fill because this style has no bottom strip.
    QCOMPARE(barImage.pixelColor(20, 29), fill);
}

VELTRIN_TEST_MAIN(TstUxEcgVocabulary)
#include "tst_uxecgvocabulary.moc"
