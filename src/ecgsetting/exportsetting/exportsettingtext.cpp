#include "exportsettingtext.h"

#include "uxclock.h"
#include "uxecgvocabulary.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Index to text; an index outside the table gives an empty text.
template <int N>
static QString entry(const char *const (&table)[N], int index)
{
    return index >= 0 && index < N ? QString::fromLatin1(table[index]) : QString();
}

static const char *const gridTexts[] = { "off", "on" };
static const char *const directionTexts[] = { "landscape", "portrait" };
static const char *const pageSizeTexts[] = { "A4", "A5" };
// The print program's names of the 6-lead choices; the report itself only
// draws "6x1", the last of them.
static const char *const layout6Texts[] = { "3x2", "3x2+1", "6x1" };

// A speed (mm/s) or gain (mm/mV) index as its bare number; empty outside the
// table.
static QString numberEntry(float value)
{
    return value > 0.f ? QString::number(double(value)) : QString();
}

// The layout name at a lead count's list position; empty outside the list.
static QString layoutEntry(int leadCount, int index)
{
    return UxEcgVocabulary::layoutNamesOfLeadCount(leadCount).value(index);
}

QString ExportSettingText::formatNames(int format)
{
    QString names;
    for (int bit = 0; bit < StdEcgExportSettingInfo::FormatCount; ++bit) {
        if (format & (1 << bit))
            names += QLatin1String(StdEcgExportSettingInfo::formatName(bit)) + QLatin1Char(',');
    }
    names.chop(1);
    return names;
}

// The members print and export share in "BaseSetting".
static QJsonObject commonBaseSetting(const ExportSettingInfo &info)
{
    const BaseExportSettingInfo &base = info.baseExport;
    const StdEcgExportSettingInfo &std = info.stdEcgExport;
    QJsonObject object;
    object.insert(QStringLiteral("InstitutionName"), base.institutionName);
    object.insert(QStringLiteral("Speed"), numberEntry(UxEcgVocabulary::speedValue(std.speed)));
    object.insert(QStringLiteral("Gain"), numberEntry(UxEcgVocabulary::gainValue(std.gain)));
    object.insert(QStringLiteral("Grid"), entry(gridTexts, std.grid));
    object.insert(QStringLiteral("Direction"), entry(directionTexts, base.direction));
    object.insert(QStringLiteral("StartPosition"), 0);
    object.insert(QStringLiteral("Scaling"), base.scaling);
    object.insert(QStringLiteral("Dpi"), QStringLiteral("300"));
    object.insert(QStringLiteral("Measurement"), QStringLiteral("on"));
    object.insert(QStringLiteral("Diagnosis"), QStringLiteral("on"));
    object.insert(QStringLiteral("RecordOrder"), QStringLiteral("sync"));
    object.insert(QStringLiteral("MinnesotaCode"), QStringLiteral("on"));
    object.insert(QStringLiteral("PageSize"), entry(pageSizeTexts, base.pageSize));
    return object;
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
    const QDateTime now = UxClock::currentDateTime();
    QJsonObject run;
    run.insert(QStringLiteral("CreateTime"), now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    run.insert(QStringLiteral("Interface"), interfaceOn ? QStringLiteral("on") : QStringLiteral("off"));

    QJsonObject base = commonBaseSetting(info);
    base.insert(QStringLiteral("ExportPath"), info.stdEcgExport.exportPath);
    QJsonArray names;
    for (const NameModeInfo &item : info.baseExport.nameMode) {
        QJsonObject object;
        object.insert(QStringLiteral("Mode"), item.mode);
        object.insert(QStringLiteral("Delimit"), item.delimit);
        names.append(object);
    }
    base.insert(QStringLiteral("NameMode"), names);
    base.insert(QStringLiteral("Format"), formatNames(info.stdEcgExport.format));
    base.insert(QStringLiteral("WindowPosition"), QStringLiteral("0,0,0,0"));

    QJsonObject root;
    root.insert(QStringLiteral("RunSetting"), run);
    root.insert(QStringLiteral("BaseSetting"), base);
    insertLeadSettings(root, info.stdEcgExport);
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

QString ExportSettingText::getPrintInfo(const ExportSettingInfo &info, bool preview)
{
    QJsonObject run;
    run.insert(QStringLiteral("Preview"), preview ? QStringLiteral("on") : QStringLiteral("off"));
    QJsonObject root;
    root.insert(QStringLiteral("RunSetting"), run);
    root.insert(QStringLiteral("BaseSetting"), commonBaseSetting(info));
    insertLeadSettings(root, info.stdEcgExport);
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}
