#include "uxecgvocabulary.h"

#include <QCoreApplication>

#include <cmath>

namespace {

const float kSpeeds[PaperSpeedCount] = { 5.f, 6.25f, 10.f, 12.5f, 25.f, 50.f };   // mm/s
const float kGains[DisplayGainCount] = { 1.25f, 2.5f, 5.f, 10.f, 20.f, 40.f };     // mm/mV
const float kTolerance = 0.00001f;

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

const LeadLayouts *layoutsOf(int leadCount)
{
    for (const LeadLayouts &entry : leadLayouts()) {
        if (entry.leadCount == leadCount)
            return &entry;
    }
    return nullptr;
}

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
const char kCabreraLeads[] = "aVL,I,-aVR,II,aVF,III,V1,V2,V3,V4,V5,V6";

// Stored letters and display texts, in PatientSex and AgeUnit order.
const char kSexLetters[PatientSexCount] = { 'M', 'F', 'U' };
const char *const kSexTexts[PatientSexCount] = {
    QT_TRANSLATE_NOOP("UxEcgVocabulary", "男"),
    QT_TRANSLATE_NOOP("UxEcgVocabulary", "女"),
    QT_TRANSLATE_NOOP("UxEcgVocabulary", "未知"),
};
const char kAgeUnitLetters[AgeUnitCount] = { 'Y', 'M', 'D', 'U' };
const char *const kAgeUnitTexts[AgeUnitCount] = {
    QT_TRANSLATE_NOOP("UxEcgVocabulary", "岁"),
    QT_TRANSLATE_NOOP("UxEcgVocabulary", "月"),
    QT_TRANSLATE_NOOP("UxEcgVocabulary", "天"),
    QT_TRANSLATE_NOOP("UxEcgVocabulary", "未知"),
};

const char kPageFill[] = "#e7ebee";
const char kPageEdge[] = "#d6d9dc";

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
    const char *letters;
    const char *const *texts;
    int count;

    int unknown() const { return count - 1; }
    int valid(int code) const { return code >= 0 && code < count ? code : unknown(); }
    QString text(int code) const
    {
        return QCoreApplication::translate("UxEcgVocabulary", texts[valid(code)]);
    }
    int codeOfLetter(char letter) const
    {
        for (int i = 0; i < count; ++i) {
            if (letters[i] == letter)
                return i;
        }
        return unknown();
    }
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

const CodeTable kSexTable = { kSexLetters, kSexTexts, PatientSexCount };
const CodeTable kAgeUnitTable = { kAgeUnitLetters, kAgeUnitTexts, AgeUnitCount };

} // namespace

int UxEcgVocabulary::speedIndex(float speed)
{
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
    return QCoreApplication::translate("UxEcgVocabulary", "mm/s");
}

QString UxEcgVocabulary::gainUnit()
{
    return QCoreApplication::translate("UxEcgVocabulary", "mm/mV");
}

QByteArray UxEcgVocabulary::layoutName(int layout)
{
    return layout >= 0 && layout < ReportLayoutCount ? QByteArray(kLayoutNames[layout]) : QByteArray();
}

int UxEcgVocabulary::layoutIndex(const QByteArray &name)
{
    for (int i = 0; i < ReportLayoutCount; ++i) {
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
    return entry ? entry->defaultLayout : int(Layout3x4);
}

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

QStringList UxEcgVocabulary::leadNames(int leadCount, int leadSystem)
{
    const QString limb = QString::fromLatin1(kLimbLeads);
    QString text;
    if (leadCount == 12 && leadSystem == LeadSystemCabrera)
        text = QString::fromLatin1(kCabreraLeads);
    else if (leadCount == 12 && leadSystem >= 0 && leadSystem < LeadSystemCabrera)
        text = limb + QLatin1Char(',') + QLatin1String(kChestLeads12[leadSystem]);
    else if (leadSystem != LeadSystemStandard)
        return QStringList();
    else if (leadCount == 6)
        text = limb;
    else if (leadCount == 15)
        text = limb + QStringLiteral(",V1,V2,V3,V4,V5,V6,V3R,V4R,V5R");
    else if (leadCount == 18)
        text = limb + QStringLiteral(",V1,V2,V3,V4,V5,V6,V7,V8,V9,V3R,V4R,V5R");
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char(','));
}

int UxEcgVocabulary::sexFromLetter(char letter)
{
    return kSexTable.codeOfLetter(letter);
}

char UxEcgVocabulary::sexLetter(int sex)
{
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

QStringList UxEcgVocabulary::ageUnitTexts()
{
    return kAgeUnitTable.allTexts();
}

QColor UxEcgVocabulary::pageFillColor()
{
    return QColor(QLatin1String(kPageFill));
}

QColor UxEcgVocabulary::pageEdgeColor()
{
    return QColor(QLatin1String(kPageEdge));
}
