#include "exportsettingtext.h"

#include "uxclock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Index to text; an index outside the table gives an empty text.
template <int N>
static QString entry(const char *const (&table)[N], int index)
{
    return index >= 0 && index < N ? QString::fromLatin1(table[index]) : QString();
}

static const char *const speedTexts[] = { "5", "6.25", "10", "12.5", "25", "50" };     // mm/s
static const char *const gainTexts[] = { "1.25", "2.5", "5", "10", "20", "40" };       // mm/mV
static const char *const gridTexts[] = { "off", "on" };
static const char *const directionTexts[] = { "landscape", "portrait" };
static const char *const pageSizeTexts[] = { "A4", "A5" };
static const char *const layout6Texts[] = { "3x2", "3x2+1", "6x1" };
static const char *const layout12Texts[] = { "3x4", "3x4+1", "3x4+3", "6x2", "6x2+1", "12x1" };
static const char *const layout15Texts[] = { "5x3", "5x3+1" };
static const char *const layout18Texts[] = { "6x3", "6x3+1", "9x2", "9x2+1" };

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
    object.insert(QStringLiteral("Speed"), entry(speedTexts, std.speed));
    object.insert(QStringLiteral("Gain"), entry(gainTexts, std.gain));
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
        { "LeadSetting_12", entry(layout12Texts, std.layout12) },
        { "LeadSetting_15", entry(layout15Texts, std.layout15) },
        { "LeadSetting_18", entry(layout18Texts, std.layout18) },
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
