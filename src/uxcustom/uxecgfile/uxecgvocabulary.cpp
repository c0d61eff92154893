/*
 * Holds the fixed tables behind UxEcgVocabulary's static lookups (paper speeds, gains, report
 * layouts, the leads of each lead count, lead-system labels, examination-type names and the coded
 * patient fields) and the functions that map between indexes, stored values and display texts.
 * Each lookup checks its argument's range first and answers with a neutral value (-1, 0, empty,
 * nullptr or the unknown code) instead of indexing outside a table. Speeds and gains are matched
 * within a tolerance, not exactly. Texts are marked for translation where they are declared and
 * translated at each call, so the current language is always the one used. The tables are
 * constants or function-local statics built on first use; nothing here changes after that.
 */
#include "uxecgvocabulary.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Both arrays are indexed by their enum (PaperSpeed, DisplayGain), so their order must stay the
// enum's order.
const float kSpeeds[PaperSpeedCount] = { 5.f, 6.25f, 10.f, 12.5f, 25.f, 50.f };   // mm/s
const float kGains[DisplayGainCount] = { 1.25f, 2.5f, 5.f, 10.f, 20.f, 40.f };     // mm/mV
const float kTolerance = 0.00001f;

// Indexed by ReportLayout and compared by layoutIndex, which returns the first equal name, so the
// names must stay in enum order and distinct.
const char *const kLayoutNames[ReportLayoutCount] = {
    "3x4", "3x4+1", "3x4+3", "6x2", "6x2+1", "12x1", "6x3", "6x3+1", "9x2", "9x2+1", "5x3", "5x3+1", "6x1"
};

// The layouts each lead count offers, in list order, and the one it starts with.
struct LeadLayouts
{
    int leadCount;
    int defaultLayout;
    QVector<int> layouts;
};

// The list order is the order the windows show, and for 15 and 18 leads layoutByLeadChoice turns a
// settings position into a layout through it. Each default layout is also in its own list.
const QVector<LeadLayouts> &leadLayouts()
{
    static const QVector<LeadLayouts> table = {
        { 6, Layout6x1, { Layout6x1 } },
        { 12, Layout6x2, { Layout3x4, Layout3x4p1, Layout3x4p3, Layout6x2, Layout6x2p1, Layout12x1 } },
        { 15, Layout5x3, { Layout5x3, Layout5x3p1 } },
        { 18, Layout6x3, { Layout6x3, Layout6x3p1, Layout9x2, Layout9x2p1 } },
    };
    return table;
}

// Returns a pointer into the static table, valid until exit; nullptr for any count other than 6,
// 12, 15 or 18.
const LeadLayouts *layoutsOf(int leadCount)
{
    for (const LeadLayouts &entry : leadLayouts()) {
        if (entry.leadCount == leadCount)
            return &entry;
    }
    return nullptr;
}

// The lead table, in LeadId order.
const UxLeadRow kLeadRows[LeadIdCount] = {
    { LeadI, "I", "5.6.3-9-1", "MDC_ECG_LEAD_I" },
    { LeadII, "II", "5.6.3-9-2", "MDC_ECG_LEAD_II" },
    { LeadIII, "III", "5.6.3-9-61", "MDC_ECG_LEAD_III" },
    { LeadAVR, "aVR", "5.6.3-9-62", "MDC_ECG_LEAD_AVR" },
    { LeadAVL, "aVL", "5.6.3-9-63", "MDC_ECG_LEAD_AVL" },
    { LeadAVF, "aVF", "5.6.3-9-64", "MDC_ECG_LEAD_AVF" },
    { LeadV1, "V1", "5.6.3-9-3", "MDC_ECG_LEAD_V1" },
    { LeadV2, "V2", "5.6.3-9-4", "MDC_ECG_LEAD_V2" },
    { LeadV3, "V3", "5.6.3-9-5", "MDC_ECG_LEAD_V3" },
    { LeadV4, "V4", "5.6.3-9-6", "MDC_ECG_LEAD_V4" },
    { LeadV5, "V5", "5.6.3-9-7", "MDC_ECG_LEAD_V5" },
    { LeadV6, "V6", "5.6.3-9-8", "MDC_ECG_LEAD_V6" },
    { LeadV7, "V7", "5.6.3-9-9", "MDC_ECG_LEAD_V7" },
    { LeadV8, "V8", "5.6.3-9-66", "MDC_ECG_LEAD_V8" },
    { LeadV9, "V9", "5.6.3-9-67", "MDC_ECG_LEAD_V9" },
    { LeadV3R, "V3R", "5.6.3-9-11", "MDC_ECG_LEAD_V3R" },
    { LeadV4R, "V4R", "5.6.3-9-12", "MDC_ECG_LEAD_V4R" },
    { LeadV5R, "V5R", "5.6.3-9-13", "MDC_ECG_LEAD_V5R" },
};

// The leads of each lead count in stored order: the twelve standard leads
// first, then what the count adds (15: the right chest leads; 18: V7-V9 and
// the right chest leads).
struct StoredLeads
{
    int leadCount;
    QVector<int> leads;
};

// Building 12, 15 and 18 leads on the same prefix keeps a standard lead's stored index equal
// across counts: V5 is 10 in all three. The extra leads follow, e.g. V3R is 12 for 15 leads but 15
// for 18 leads. Function-local statics are initialised in order, so limb and twelve exist before
// the table copies them.
const QVector<StoredLeads> &storedLeads()
{
    static const QVector<int> limb = { LeadI, LeadII, LeadIII, LeadAVR, LeadAVL, LeadAVF };
    static const QVector<int> twelve = limb + QVector<int>{ LeadV1, LeadV2, LeadV3, LeadV4, LeadV5, LeadV6 };
    static const QVector<StoredLeads> table = {
        { 6, limb },
        { 12, twelve },
        { 15, twelve + QVector<int>{ LeadV3R, LeadV4R, LeadV5R } },
        { 18, twelve + QVector<int>{ LeadV7, LeadV8, LeadV9, LeadV3R, LeadV4R, LeadV5R } },
    };
    return table;
}

// Only the first six label positions take part in the Cabrera remapping of displayLead.
const int kLimbLeadCount = 6;

// The grid and the rhythm strips of each layout, indexed by ReportLayout.
const UxEcgVocabulary::LayoutShape kLayoutShapes[ReportLayoutCount] = {
    { 3, 4, 0 },        // 3x4
    { 3, 4, 1 },        // 3x4+1
    { 3, 4, 3 },        // 3x4+3
    { 6, 2, 0 },        // 6x2
    { 6, 2, 1 },        // 6x2+1
    { 12, 1, 0 },       // 12x1
    { 6, 3, 0 },        // 6x3
    { 6, 3, 1 },        // 6x3+1
    { 9, 2, 0 },        // 9x2
    { 9, 2, 1 },        // 9x2+1
    { 5, 3, 0 },        // 5x3
    { 5, 3, 1 },        // 5x3+1
    { 6, 1, 0 },        // 6x1
};

// leadNames prefixes this to a kChestLeads12 row to give a 12-lead system's twelve labels.
const char kLimbLeads[] = "I,II,III,aVR,aVL,aVF";

// The six leads after the limb leads of a 12-lead record, by lead system.
// Cabrera reorders the limb leads too, so it has a whole row of its own.
const char *const kChestLeads12[LeadSystemCustom] = {
    "V1,V2,V3,V4,V5,V6",
    "V1,V2,V3,V7,V8,V9",
    "V1,V2,V3,V3R,V4R,V5R",
    "V3R,V4R,V5R,V7,V8,V9",
    "V`1,V`2,V`3,V`4,V`5,V`6",
    "V.1,V.2,V.3,V.4,V.5,V.6",
    "I,E,C,A,M,H",
    nullptr,
};
// Replaces all twelve labels, limb leads included; the "-aVR" label goes with displayLead's
// negation of that position.
const char kCabreraLeads[] = "aVL,I,-aVR,II,aVF,III,V1,V2,V3,V4,V5,V6";

// The lead systems' names, in LeadSystem order.
const char *const kLeadSystemTexts[LeadSystemCount] = {
    QT_TRANSLATE_NOOP("UxEcgVocabulary", "标准"),
    QT_TRANSLATE_NOOP("UxEcgVocabulary", "后壁"),
    QT_TRANSLATE_NOOP("UxEcgVocabulary", "右胸"),
    QT_TRANSLATE_NOOP("UxEcgVocabulary", "右胸后壁"),
    QT_TRANSLATE_NOOP("UxEcgVocabulary", "上一肋间"),
    QT_TRANSLATE_NOOP("UxEcgVocabulary", "下一肋间"),
    QT_TRANSLATE_NOOP("UxEcgVocabulary", "FRANK"),
    QT_TRANSLATE_NOOP("UxEcgVocabulary", "CABRERA"),
    QT_TRANSLATE_NOOP("UxEcgVocabulary", "自定义"),
};

// The examination types' names, in ExaminationType and ExaminationTypeForm order.
const char *const kExaminationTypeTexts[ExaminationTypeCount][ExaminationTypeFormCount] = {
    { QT_TRANSLATE_NOOP("UxEcgVocabulary", "常规心电图"), QT_TRANSLATE_NOOP("UxEcgVocabulary", "常规心电"),
      QT_TRANSLATE_NOOP("UxEcgVocabulary", "标准心电") },
    { QT_TRANSLATE_NOOP("UxEcgVocabulary", "向量心电"), "向量心电", "向量心电" },
    { QT_TRANSLATE_NOOP("UxEcgVocabulary", "时间向量"), "时间向量", "时间向量" },
    { QT_TRANSLATE_NOOP("UxEcgVocabulary", "心室晚电位"), "心室晚电位", "心室晚电位" },
    { QT_TRANSLATE_NOOP("UxEcgVocabulary", "频谱心电"), "频谱心电", QT_TRANSLATE_NOOP("UxEcgVocabulary", "频谱") },
    { QT_TRANSLATE_NOOP("UxEcgVocabulary", "QT离散度"), "QT离散度", "QT离散度" },
    { QT_TRANSLATE_NOOP("UxEcgVocabulary", "心率变异性"), "心率变异性", "心率变异性" },
    { QT_TRANSLATE_NOOP("UxEcgVocabulary", "节律分析"), "节律分析", "节律分析" },
};

// Stored letters and display texts, in PatientSex and AgeUnit order.
const char kSexLetters[PatientSexCount] = { 'M', 'F', 'U' };
// Letters and texts run in parallel; the last entry must be the unknown one, because CodeTable
// maps every miss to count - 1.
const char *const kSexTexts[PatientSexCount] = {
    QT_TRANSLATE_NOOP("UxEcgVocabulary", "男"),
    QT_TRANSLATE_NOOP("UxEcgVocabulary", "女"),
    QT_TRANSLATE_NOOP("UxEcgVocabulary", "未知"),
};
// The same layout as the sex table: parallel arrays, unknown last.
const char kAgeUnitLetters[AgeUnitCount] = { 'Y', 'M', 'D', 'U' };
const char *const kAgeUnitTexts[AgeUnitCount] = {
    QT_TRANSLATE_NOOP("UxEcgVocabulary", "岁"),
    QT_TRANSLATE_NOOP("UxEcgVocabulary", "月"),
    QT_TRANSLATE_NOOP("UxEcgVocabulary", "天"),
    QT_TRANSLATE_NOOP("UxEcgVocabulary", "未知"),
};

// An age in years, months and days, with the unit's plural form.
const char *const kAgeTexts[AgeUnknown][2] = {
    QT_TRANSLATE_N_NOOP3("UxEcgVocabulary", "%n 岁", "age"),
    QT_TRANSLATE_N_NOOP3("UxEcgVocabulary", "%n 个月", "age"),
    QT_TRANSLATE_N_NOOP3("UxEcgVocabulary", "%n 天", "age"),
};

const char kPageFill[] = "#e7ebee";
const char kPageEdge[] = "#d6d9dc";

// Linear scan that returns the first entry within kTolerance. N is deduced from the array, so the
// loop cannot run past its end.
template <int N>
int tableIndex(const float (&table)[N], float value)
{
    for (int i = 0; i < N; ++i) {
        if (std::fabs(table[i] - value) <= kTolerance)
            return i;
    }
    return -1;
}

// A coded patient field: the stored letter and the display text of each
// code; the last code is "unknown", which every letter, code or text outside
// the table maps to.
struct CodeTable
{
    // Must have count entries, in the same order as texts.
    const char *letters;
    const char *const *texts;
    int count;

    // Relies on the tables placing their unknown code last.
    int unknown() const { return count - 1; }
    // Clamps any out-of-range code to unknown, so letters and texts are never indexed outside the
    // table.
    int valid(int code) const { return code >= 0 && code < count ? code : unknown(); }
    QString text(int code) const
    {
        // The texts were marked with QT_TRANSLATE_NOOP in this context, so the lookup finds their
        // translations.
        return QCoreApplication::translate("UxEcgVocabulary", texts[valid(code)]);
    }
    // Exact, case-sensitive comparison: 'm' is not 'M' and gives unknown.
    int codeOfLetter(char letter) const
    {
        for (int i = 0; i < count; ++i) {
            if (letters[i] == letter)
                return i;
        }
        return unknown();
    }
    // Compares with the texts in the current language, so a text shown in another language maps to
    // unknown.
    int codeOfText(const QString &shown) const
    {
        for (int i = 0; i < count; ++i) {
            if (shown == text(i))
                return i;
        }
        return unknown();
    }
    QStringList allTexts() const
    {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list << text(i);
        return list;
    }
};

// The counts come from the enums, so a table and its enum must grow together.
const CodeTable kSexTable = { kSexLetters, kSexTexts, PatientSexCount };
const CodeTable kAgeUnitTable = { kAgeUnitLetters, kAgeUnitTexts, AgeUnitCount };

} // namespace

int UxEcgVocabulary::speedIndex(float speed)
{
    // 25.0 gives Speed25 (4); 24.0 matches no entry and gives -1.
    return tableIndex(kSpeeds, speed);
}

float UxEcgVocabulary::speedValue(int index)
{
    return index >= 0 && index < PaperSpeedCount ? kSpeeds[index] : 0.f;
}

int UxEcgVocabulary::gainIndex(float gain)
{
    return tableIndex(kGains, gain);
}

float UxEcgVocabulary::gainValue(int index)
{
    return index >= 0 && index < DisplayGainCount ? kGains[index] : 0.f;
}

QString UxEcgVocabulary::speedText(int index)
{
    // QString::number(6.25f) gives "6.25", with the unit joined without a space: "6.25mm/s".
    return index >= 0 && index < PaperSpeedCount ? QString::number(kSpeeds[index]) + speedUnit() : QString();
}

QString UxEcgVocabulary::gainText(int index)
{
    return index >= 0 && index < DisplayGainCount ? QString::number(kGains[index]) + gainUnit() : QString();
}

QStringList UxEcgVocabulary::speedTexts()
{
    QStringList texts;
    for (int i = 0; i < PaperSpeedCount; ++i)
        texts << speedText(i);
    return texts;
}

QStringList UxEcgVocabulary::gainTexts()
{
    QStringList texts;
    for (int i = 0; i < DisplayGainCount; ++i)
        texts << gainText(i);
    return texts;
}

// Unit symbols follow each language's clinical usage (мм/с, мм/мВ), so they
// are translated like any other text, at each call.
QString UxEcgVocabulary::speedUnit()
{
    // Translated at every call rather than cached, so a language change shows up in the next text.
    return QCoreApplication::translate("UxEcgVocabulary", "mm/s");
}

QString UxEcgVocabulary::gainUnit()
{
    return QCoreApplication::translate("UxEcgVocabulary", "mm/mV");
}

QByteArray UxEcgVocabulary::layoutName(int layout)
{
    // An empty QByteArray outside the layouts, which layoutIndex then maps to -1.
    return layout >= 0 && layout < ReportLayoutCount ? QByteArray(kLayoutNames[layout]) : QByteArray();
}

int UxEcgVocabulary::layoutIndex(const QByteArray &name)
{
    for (int i = 0; i < ReportLayoutCount; ++i) {
        // Exact byte comparison: "3X4" or "3x4 " gives -1.
        if (name == kLayoutNames[i])
            return i;
    }
    return -1;
}

QVector<int> UxEcgVocabulary::layoutsOfLeadCount(int leadCount)
{
    const LeadLayouts *entry = layoutsOf(leadCount);
    return entry ? entry->layouts : QVector<int>();
}

QStringList UxEcgVocabulary::layoutNamesOfLeadCount(int leadCount)
{
    QStringList names;
    for (int layout : layoutsOfLeadCount(leadCount))
        names << QString::fromLatin1(kLayoutNames[layout]);
    return names;
}

int UxEcgVocabulary::defaultLayout(int leadCount)
{
    const LeadLayouts *entry = layoutsOf(leadCount);
    // Counts without a list all start with 3x4.
    return entry ? entry->defaultLayout : int(Layout3x4);
}

// Examples: 12 leads with choice 4 give Layout6x2p1 and choice 13 gives Layout6x2; 18 leads with
// choice 2 give Layout9x2 (third in the list) and choice 5 gives Layout3x4; 6 leads with any
// choice but 0 give Layout3x4.
int UxEcgVocabulary::layoutByLeadChoice(int leadCount, int choice)
{
    // The settings keep 6 leads' choice as 0 for 6x1 and the 12-lead choice
    // as the ReportLayout itself; a choice outside the list falls back.
    switch (leadCount) {
    case 6:
        return choice == 0 ? Layout6x1 : Layout3x4;
    case 12:
        return choice >= Layout3x4 && choice <= Layout12x1 ? choice : Layout6x2;
    case 15:
    case 18: {
        const QVector<int> layouts = layoutsOfLeadCount(leadCount);
        return choice >= 0 && choice < layouts.size() ? layouts.at(choice) : int(Layout3x4);
    }
    default:
        return Layout3x4;
    }
}

const UxLeadRow *UxEcgVocabulary::leadRow(int lead)
{
    // kLeadRows is in LeadId order, so a lead's row is found by its value.
    return lead >= 0 && lead < LeadIdCount ? &kLeadRows[lead] : nullptr;
}

QVector<int> UxEcgVocabulary::leadsOfLeadCount(int leadCount)
{
    for (const StoredLeads &entry : storedLeads()) {
        if (entry.leadCount == leadCount)
            return entry.leads;
    }
    return QVector<int>();
}

int UxEcgVocabulary::storedIndex(int leadCount, int lead)
{
    // -1 both for a lead the count does not store (V1 in a 6-lead record) and for an unknown
    // count; storedIndex(15, LeadV3R) is 12.
    return leadsOfLeadCount(leadCount).indexOf(lead);
}

int UxEcgVocabulary::leadAt(int leadCount, int index)
{
    const QVector<int> leads = leadsOfLeadCount(leadCount);
    // The inverse of storedIndex: leadAt(18, 12) is LeadV7; any index outside the list gives -1.
    return index >= 0 && index < leads.size() ? leads.at(index) : -1;
}

int UxEcgVocabulary::displayLead(int leadCount, int leadSystem, int position, bool *inverted)
{
    // Cabrera position -> stored lead: aVL, I, aVR (negated), II, aVF, III.
    static const int kCabreraLeads[kLimbLeadCount] = { LeadAVL, LeadI, LeadAVR, LeadII, LeadAVF, LeadIII };
    // Position 2 carries the -aVR label; it is the one position whose values are negated.
    const int kCabreraInverted = 2;
    bool negate = false;
    int lead = position;
    // Position 0 gives LeadAVL and position 2 gives LeadAVR negated. Chest positions 6-11, other
    // systems and other counts map a position onto the same stored lead.
    if (leadCount == 12 && leadSystem == LeadSystemCabrera && position >= 0 && position < kLimbLeadCount) {
        lead = kCabreraLeads[position];
        negate = position == kCabreraInverted;
    }
    // inverted is optional; it is written only when a pointer is given.
    if (inverted)
        *inverted = negate;
    return lead;
}

QString UxEcgVocabulary::leadLabelText(int leadCount, int leadSystem)
{
    // A 15-lead record marked posterior is labelled as standard here, since only 12 leads have
    // placements of their own.
    const int system = leadCount == 12 ? leadSystem : int(LeadSystemStandard);
    return leadNames(leadCount, system).join(QLatin1Char(','));
}

UxEcgVocabulary::LayoutShape UxEcgVocabulary::layoutShape(int layout)
{
    // A default LayoutShape, with zero rows, columns and strips, outside the layouts.
    return layout >= 0 && layout < ReportLayoutCount ? kLayoutShapes[layout] : LayoutShape();
}

QString UxEcgVocabulary::examinationTypeText(int type, int form)
{
    // Both indexes are checked before the two-dimensional table is read.
    if (type < 0 || type >= ExaminationTypeCount || form < 0 || form >= ExaminationTypeFormCount)
        return QString();
    return QCoreApplication::translate("UxEcgVocabulary", kExaminationTypeTexts[type][form]);
}

QString UxEcgVocabulary::leadSystemText(int leadSystem)
{
    // Out of range gives the same translated unknown text the sex and age-unit tables use.
    if (leadSystem < 0 || leadSystem >= LeadSystemCount)
        return QCoreApplication::translate("UxEcgVocabulary", "未知");
    return QCoreApplication::translate("UxEcgVocabulary", kLeadSystemTexts[leadSystem]);
}

QStringList UxEcgVocabulary::leadNames(int leadCount, int leadSystem)
{
    // Cabrera is handled first, so row LeadSystemCabrera of kChestLeads12 is never read here.
    if (leadCount == 12 && leadSystem == LeadSystemCabrera)
        return QString::fromLatin1(kCabreraLeads).split(QLatin1Char(','));
    // Systems 0 to 6 build "limb leads,chest row", giving twelve labels.
    if (leadCount == 12 && leadSystem >= 0 && leadSystem < LeadSystemCabrera)
        return (QLatin1String(kLimbLeads) + QLatin1Char(',') + QLatin1String(kChestLeads12[leadSystem]))
            .split(QLatin1Char(','));
    // Custom labels, and any placement other than standard for a count other than 12, give an
    // empty list; the labels then come from the record.
    if (leadSystem != LeadSystemStandard)
        return QStringList();
    QStringList names;
    // 6, 15 and 18 leads take their names from the lead table in stored order; an unknown count
    // gives an empty list.
    for (int lead : leadsOfLeadCount(leadCount))
        names << QLatin1String(kLeadRows[lead].name);
    return names;
}

int UxEcgVocabulary::sexFromLetter(char letter)
{
    return kSexTable.codeOfLetter(letter);
}

char UxEcgVocabulary::sexLetter(int sex)
{
    // Any code outside the table gives 'U'.
    return kSexTable.letters[kSexTable.valid(sex)];
}

QString UxEcgVocabulary::sexText(int sex)
{
    return kSexTable.text(sex);
}

int UxEcgVocabulary::sexFromText(const QString &text)
{
    return kSexTable.codeOfText(text);
}

QStringList UxEcgVocabulary::sexTexts()
{
    return kSexTable.allTexts();
}

int UxEcgVocabulary::ageUnitFromLetter(char letter)
{
    return kAgeUnitTable.codeOfLetter(letter);
}

char UxEcgVocabulary::ageUnitLetter(int unit)
{
    return kAgeUnitTable.letters[kAgeUnitTable.valid(unit)];
}

QString UxEcgVocabulary::ageUnitText(int unit)
{
    return kAgeUnitTable.text(unit);
}

int UxEcgVocabulary::ageUnitFromText(const QString &text)
{
    return kAgeUnitTable.codeOfText(text);
}

QString UxEcgVocabulary::ageText(int age, int unit)
{
    // Both AgeUnknown and any code outside the table give an empty text; kAgeTexts has no row for
    // unknown.
    if (unit < 0 || unit >= AgeUnknown)
        return QString();
    // Passing age as n makes Qt pick the plural form for that number; the second element is the
    // disambiguation "age".
    return QCoreApplication::translate("UxEcgVocabulary", kAgeTexts[unit][0], kAgeTexts[unit][1], age);
}

QStringList UxEcgVocabulary::ageUnitTexts()
{
    return kAgeUnitTable.allTexts();
}

QColor UxEcgVocabulary::pageFillColor()
{
    // The colour is parsed from the hex name each call.
    return QColor(QLatin1String(kPageFill));
}

QColor UxEcgVocabulary::pageEdgeColor()
{
    return QColor(QLatin1String(kPageEdge));
}
