#ifndef UXECGVOCABULARY_H
#define UXECGVOCABULARY_H

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

// The paper speeds by index (UxEcgVocabulary::speedIndex, speedValue), 5,
// 6.25, 10, 12.5, 25 and 50 mm/s; the indexes are what the records and the
// settings store.
enum PaperSpeed { Speed5 = 0, Speed6_25, Speed10, Speed12_5, Speed25, Speed50, PaperSpeedCount };

// The display gains by index (UxEcgVocabulary::gainIndex, gainValue), 1.25,
// 2.5, 5, 10, 20 and 40 mm/mV.
enum DisplayGain { Gain1_25 = 0, Gain2_5, Gain5, Gain10, Gain20, Gain40, DisplayGainCount };

// The report layouts by index, as stored by name in the record.
enum ReportLayout {
    Layout3x4 = 0,
    Layout3x4p1,
    Layout3x4p3,
    Layout6x2,
    Layout6x2p1,
    Layout12x1,
    Layout6x3,
    Layout6x3p1,
    Layout9x2,
    Layout9x2p1,
    Layout5x3,
    Layout5x3p1,
    Layout6x1,
    ReportLayoutCount
};

// The electrode placements as the records (tag 265) and the lead hint number
// them. Older settings files keep Cabrera as 6; the settings page maps that
// itself before it asks here.
enum LeadSystem {
    LeadSystemStandard = 0,
    LeadSystemPosterior,
    LeadSystemRightChest,
    LeadSystemRightPosterior,
    LeadSystemUpperIntercostal,
    LeadSystemLowerIntercostal,
    LeadSystemFrank,
    LeadSystemCabrera,
    LeadSystemCustom,   // labels of their own (tag 266)
    LeadSystemCount
};

// The leads a record can hold, by identity: the limb leads, V1-V6, V7-V9 and
// the right chest leads V3R-V5R. Where a lead is stored depends on the lead
// count (UxEcgVocabulary::leadsOfLeadCount, storedIndex).
enum LeadId {
    LeadI = 0, LeadII, LeadIII, LeadAVR, LeadAVL, LeadAVF,
    LeadV1, LeadV2, LeadV3, LeadV4, LeadV5, LeadV6,
    LeadV7, LeadV8, LeadV9,
    LeadV3R, LeadV4R, LeadV5R,
    LeadIdCount
};

// One row of the lead table: the lead's identity, its standard name, its code
// in the SCP-ECG lead vocabulary (DICOM's channel source) and its MDC code
// (HL7 aECG).
struct UxLeadRow
{
    int id;
    const char *name;
    const char *scpCode;
    const char *mdcCode;
};

// The examination types by the record's type number, and the three forms
// the windows name them in (UxEcgVocabulary::examinationTypeText): the tool
// bar's title, the report list's category column and the text exports'
// value, which differ for the resting ECG and the spectral ECG only.
enum ExaminationType {
    ExamResting = 0,
    ExamVector,
    ExamTimeVector,
    ExamLatePotentials,
    ExamSpectral,
    ExamQtDispersion,
    ExamHrv,
    ExamRhythm,
    ExaminationTypeCount
};
enum ExaminationTypeForm { ExamTypeTitle = 0, ExamTypeListed, ExamTypeExported, ExaminationTypeFormCount };

// Patient sex and age unit as the windows list them (combo box order).
enum PatientSex { SexMale = 0, SexFemale, SexUnknown, PatientSexCount };
enum AgeUnit { AgeYears = 0, AgeMonths, AgeDays, AgeUnknown, AgeUnitCount };

// The one vocabulary of the record's coded values: each table is declared
// once here, and every window, painter, export and setting looks its values,
// stored letters and display texts up in it. Lookups outside a table give a
// neutral answer (-1, 0, empty, the unknown code) and never fail. Display
// texts are translated in the context "UxEcgVocabulary".
class UxEcgVocabulary
{
public:
    // Screen scale of every ECG drawn on screen: 90 dots per inch.
    static constexpr double kScreenPixelsPerMm = 3.543307;

    // Paper speeds (mm/s) and gains (mm/mV). The index of a value within
    // 0.00001 of a table entry, else -1; the value of an index, else 0.
    static int speedIndex(float speed);
    static float speedValue(int index);
    static int gainIndex(float gain);
    static float gainValue(int index);
    // The shown texts, "6.25mm/s" and "2.5mm/mV"; empty outside the tables.
    static QString speedText(int index);
    static QString gainText(int index);
    // Every speed's or gain's text from first to last index.
    static QStringList speedTexts();
    static QStringList gainTexts();
    // The units as shown after a number, in the current language.
    static QString speedUnit();     // "mm/s"
    static QString gainUnit();      // "mm/mV"

    // Report layouts: the stored name ("3x4+1") of a ReportLayout and back
    // (-1 for an unknown name).
    static QByteArray layoutName(int layout);
    static int layoutIndex(const QByteArray &name);
    // The layouts offered for a lead count (6, 12, 15, 18), in the order the
    // windows list them; empty for any other count.
    static QVector<int> layoutsOfLeadCount(int leadCount);
    static QStringList layoutNamesOfLeadCount(int leadCount);
    // The layout a new examination of the lead count starts with (6x1, 6x2,
    // 5x3, 6x3); 3x4 for any other count.
    static int defaultLayout(int leadCount);
    // The layout for a lead count and the layout choice of the settings (the
    // position in that count's list; for 12 leads the ReportLayout itself).
    static int layoutByLeadChoice(int leadCount, int choice);

    // The lead table: the row of a LeadId, nullptr outside the table.
    static const UxLeadRow *leadRow(int lead);
    // The leads of a lead count (6, 12, 15, 18) in stored order: the limb
    // leads, V1-V6, then for 15 leads V3R-V5R and for 18 leads V7-V9 and
    // V3R-V5R; empty for any other count.
    static QVector<int> leadsOfLeadCount(int leadCount);
    // The stored index of a lead in a record of the lead count, -1 where the
    // count has no such lead; and the lead stored at an index, -1 outside.
    static int storedIndex(int leadCount, int lead);
    static int leadAt(int leadCount, int index);
    // The record lead drawn at label position `position` (a grid slot or a
    // rhythm lead index). The record always stores the limb leads in the
    // order I, II, III, aVR, aVL, aVF; the Cabrera system (12 leads, system 7)
    // shows them as aVL, I, -aVR, II, aVF, III, so its positions map onto
    // those leads and -aVR is aVR inverted. *inverted (may be null) tells
    // whether the values are drawn negated. Every other system maps a
    // position onto the same lead.
    static int displayLead(int leadCount, int leadSystem, int position, bool *inverted);
    // The comma-separated label text of a lead count and lead system; empty
    // for combinations without labels of their own (custom names). Only a
    // 12-lead record has placements of its own; the other lead counts are
    // labelled as the standard system whatever the record says.
    static QString leadLabelText(int leadCount, int leadSystem);

    // Grid rows, grid columns and rhythm strips of a ReportLayout index;
    // all zero outside the layouts.
    struct LayoutShape
    {
        int rows = 0;
        int columns = 0;
        int rhythmRows = 0;
    };
    static LayoutShape layoutShape(int layout);

    // The lead labels in stored order for a lead count and lead system: 12
    // leads for systems 0-7 (Cabrera in its display order, aVR inverted),
    // 6, 15 and 18 leads for the standard system only; empty otherwise
    // (custom labels come from the record).
    static QStringList leadNames(int leadCount, int leadSystem);

    // The name of a lead system as the windows show it, translated ("标准",
    // "后壁", "右胸", "右胸后壁", "上一肋间", "下一肋间", "FRANK", "CABRERA",
    // "自定义"); "未知" outside the table.
    static QString leadSystemText(int leadSystem);

    // An examination type's name in a form, translated ("常规心电图",
    // "常规心电", "标准心电" for the resting ECG); empty outside the tables.
    static QString examinationTypeText(int type, int form);

    // Patient sex: the stored letter 'M', 'F', 'U' <-> PatientSex; any other
    // letter or code is unknown. The display text is translated ("男", "女",
    // "未知"); sexFromText maps a translated text back (unknown for others).
    static int sexFromLetter(char letter);
    static char sexLetter(int sex);
    static QString sexText(int sex);
    static int sexFromText(const QString &text);
    // The texts of the codes from first to last (male, female, unknown).
    static QStringList sexTexts();

    // Age unit: 'Y', 'M', 'D', 'U' <-> AgeUnit; texts "岁", "月", "天", "未知".
    static int ageUnitFromLetter(char letter);
    static char ageUnitLetter(int unit);
    static QString ageUnitText(int unit);
    static int ageUnitFromText(const QString &text);
    static QStringList ageUnitTexts();
    // An age with its unit as a text reads it: "81 岁", "81 years", "81 год"
    // (the unit's plural form for the number, by the language's rules); an
    // unknown unit gives an empty text.
    static QString ageText(int age, int unit);

    // The page colours of the main windows (UxPlot::setPageBackground
    // paints them): the fill and the edge its strips are graded from.
    static QColor pageFillColor();      // #e7ebee
    static QColor pageEdgeColor();      // #d6d9dc
};

#endif // UXECGVOCABULARY_H
