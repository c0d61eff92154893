/*
 * Builds the export and print settings texts as indented JSON. insertCommonBaseSetting writes the
 * members both texts share, insertLeadSettings writes the layouts of each lead count, and each
 * public builder adds its own leading members. Indices in the record become texts through a local
 * table, the vocabulary's speed, gain and layout lists, and the format names. An index off a table
 * gives an empty text instead of a failure. Only the export text carries the creation time from
 * UxClock, the export path, the file-name parts and the format list.
 */
#include "exportsettingtext.h"

#include "uxclock.h"
#include "uxecgvocabulary.h"
#include "uxreportsettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Index to text; an index outside the table gives an empty text.
template <int N>
static QString entry(const char *const (&table)[N], int index)
{
    // N is deduced from the array: layout6Texts gives N = 3, so index 2 gives "6x1" and index 3 or
    // -1 gives an empty text.
    return index >= 0 && index < N ? QString::fromLatin1(table[index]) : QString();
}

// The print program's names of the 6-lead choices; the report itself only
// draws "6x1", the last of them.
static const char *const layout6Texts[] = { "3x2", "3x2+1", "6x1" };

// A speed (mm/s) or gain (mm/mV) index as its bare number; empty outside the
// table.
static QString numberEntry(float value)
{
    // QString::number drops a trailing ".0", so 25 gives "25" and 12.5 gives "12.5"; zero or a
    // negative value gives an empty text.
    return value > 0.f ? QString::number(double(value)) : QString();
}

// The layout name at a lead count's list position; empty outside the list.
static QString layoutEntry(int leadCount, int index)
{
    // QList::value returns an empty QString for a position outside the list, which gives the empty
    // layout text.
    return UxEcgVocabulary::layoutNamesOfLeadCount(leadCount).value(index);
}

QString ExportSettingText::formatNames(int format)
{
    QString names;
    // Example: format 5 sets bits 0 and 2, which gives the name of bit 0, a comma, then the name
    // of bit 2.
    for (int bit = 0; bit < StdEcgExportSettingInfo::FormatCount; ++bit) {
        if (format & (1 << bit))
            names += QLatin1String(StdEcgExportSettingInfo::formatName(bit)) + QLatin1Char(',');
    }
    // This drops the trailing comma; chop on an empty text does nothing, so a format with no bit
    // set gives "".
    names.chop(1);
    return names;
}

// The members print and export share in "BaseSetting".
static void insertCommonBaseSetting(QJsonObject &root, const ExportSettingInfo &info)
{
    using S = UxReportSettings;
    const BaseExportSettingInfo &base = info.baseExport;
    const StdEcgExportSettingInfo &std = info.stdEcgExport;
    S::insert(root, S::InstitutionName, base.institutionName);
    S::insert(root, S::Speed, numberEntry(UxEcgVocabulary::speedValue(std.speed)));
    S::insert(root, S::Gain, numberEntry(UxEcgVocabulary::gainValue(std.gain)));
    S::insertWord(root, S::Grid, std.grid);
    S::insertWord(root, S::Direction, base.direction);
    // From here on, only scaling and page size come from the record; the start position,
    // resolution, measurement, diagnosis, record order and code members are the same in every
    // text.
    S::insert(root, S::StartPosition, 0);
    S::insert(root, S::Scaling, base.scaling);
    S::insert(root, S::Dpi, QString::number(S::kDefaultDpi));
    S::insert(root, S::Measurement, QStringLiteral("on"));
    S::insert(root, S::Diagnosis, QStringLiteral("on"));
    S::insert(root, S::RecordOrder, QStringLiteral("sync"));
    S::insert(root, S::MinnesotaCode, QStringLiteral("on"));
    S::insertWord(root, S::PageSize, base.pageSize);
}

// The four lead-count objects. The rhythm members are constants: the report
// always draws its standard rhythm strips.
static void insertLeadSettings(QJsonObject &root, const StdEcgExportSettingInfo &std)
{
    QJsonObject lead6;
    lead6.insert(QStringLiteral("Layout"), entry(layout6Texts, std.layout6));
    root.insert(QStringLiteral("LeadSetting_6"), lead6);
    const struct
    {
        const char *key;
        QString layout;
    } others[] = {
        { "LeadSetting_12", layoutEntry(12, std.layout12) },
        { "LeadSetting_15", layoutEntry(15, std.layout15) },
        { "LeadSetting_18", layoutEntry(18, std.layout18) },
    };
    for (const auto &other : others) {
        QJsonObject object;
        object.insert(QStringLiteral("Layout"), other.layout);
        object.insert(QStringLiteral("SingleRhythm"), 0);
        object.insert(QStringLiteral("ThreeRhythm"), QStringLiteral("0,1,2"));
        root.insert(QLatin1String(other.key), object);
    }
}

QString ExportSettingText::getExportInfo(const ExportSettingInfo &info, bool interfaceOn)
{
    using S = UxReportSettings;
    const QDateTime now = UxClock::currentDateTime();
    QJsonObject root;
    S::insert(root, S::CreateTime, now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    S::insertWord(root, S::Interface, interfaceOn ? 1 : 0);

    insertCommonBaseSetting(root, info);
    S::insert(root, S::ExportPath, info.stdEcgExport.exportPath);
    QJsonArray names;
    // The array keeps the record's order of name parts, and each part becomes an object with
    // "Mode" and "Delimit".
    for (const NameModeInfo &item : info.baseExport.nameMode) {
        QJsonObject object;
        object.insert(QStringLiteral("Mode"), item.mode);
        object.insert(QStringLiteral("Delimit"), item.delimit);
        names.append(object);
    }
    S::insert(root, S::NameMode, names);
    S::insert(root, S::Format, formatNames(info.stdEcgExport.format));
    S::insert(root, S::WindowPosition, QStringLiteral("0,0,0,0"));
    insertLeadSettings(root, info.stdEcgExport);
    // QJsonObject keeps its keys sorted, so the members come out in key order, not in insertion
    // order.
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

QString ExportSettingText::getPrintInfo(const ExportSettingInfo &info, bool preview)
{
    QJsonObject root;
    // The print text has only the preview flag in front of the shared members and the lead
    // settings; it has no creation time, export path, name parts or format.
    UxReportSettings::insertWord(root, UxReportSettings::Preview, preview ? 1 : 0);
    insertCommonBaseSetting(root, info);
    insertLeadSettings(root, info.stdEcgExport);
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}
