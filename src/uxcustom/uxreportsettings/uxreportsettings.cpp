/*
 * Reads and writes the report settings JSON, where the kKeys table maps each Key to a member of an
 * outer object, and some keys store one word from a fixed comma-separated list. Callers parse()
 * the text into a root object, read it through value(), text(), wordIndex() or dpi(), and write it
 * through insert() or insertWord(). The writers keep the other members of the outer object.
 */
#include "uxreportsettings.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringList>

namespace {

const char kRun[] = "RunSetting";
const char kBase[] = "BaseSetting";
// Word lists are indexed from 0, so "off" is 0 and "on" is 1.
const char kSwitch[] = "off,on";

// In Key order.
const UxReportSettings::KeyRow kKeys[UxReportSettings::KeyCount] = {
    { UxReportSettings::Preview, kRun, "Preview", kSwitch },
    { UxReportSettings::Interface, kRun, "Interface", kSwitch },
    { UxReportSettings::CreateTime, kRun, "CreateTime", nullptr },
    { UxReportSettings::InstitutionName, kBase, "InstitutionName", nullptr },
    { UxReportSettings::Speed, kBase, "Speed", nullptr },
    { UxReportSettings::Gain, kBase, "Gain", nullptr },
    { UxReportSettings::Grid, kBase, "Grid", kSwitch },
    { UxReportSettings::Direction, kBase, "Direction", "landscape,portrait" },
    { UxReportSettings::StartPosition, kBase, "StartPosition", nullptr },
    { UxReportSettings::Scaling, kBase, "Scaling", nullptr },
    { UxReportSettings::Dpi, kBase, "Dpi", nullptr },
    { UxReportSettings::Measurement, kBase, "Measurement", nullptr },
    { UxReportSettings::Diagnosis, kBase, "Diagnosis", nullptr },
    { UxReportSettings::RecordOrder, kBase, "RecordOrder", nullptr },
    { UxReportSettings::MinnesotaCode, kBase, "MinnesotaCode", nullptr },
    { UxReportSettings::PageSize, kBase, "PageSize", "A4,A5,Letter" },
    { UxReportSettings::ExportPath, kBase, "ExportPath", nullptr },
    { UxReportSettings::NameMode, kBase, "NameMode", nullptr },
    { UxReportSettings::Format, kBase, "Format", nullptr },
    { UxReportSettings::WindowPosition, kBase, "WindowPosition", nullptr },
};

QStringList wordsOf(UxReportSettings::Key key)
{
    const char *words = UxReportSettings::row(key).words;
    return words ? QString::fromLatin1(words).split(QLatin1Char(',')) : QStringList();
}

} // namespace

const UxReportSettings::KeyRow &UxReportSettings::row(Key key)
{
    // row() indexes kKeys by the Key value, so the table must stay in Key order with exactly
    // KeyCount rows.
    Q_ASSERT(key >= 0 && key < KeyCount);
    return kKeys[key];
}

bool UxReportSettings::parse(const QString &text, QJsonObject *root, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (error)
            *error = parseError.errorString();
        return false;
    }
    // A document that is an array yields an empty root.
    if (root)
        *root = doc.object();
    return true;
}

QJsonValue UxReportSettings::value(const QJsonObject &root, Key key)
{
    const KeyRow &r = row(key);
    // A missing outer object or member gives an undefined value, which text() turns into an empty
    // string.
    return root.value(QLatin1String(r.object)).toObject().value(QLatin1String(r.name));
}

QString UxReportSettings::text(const QJsonObject &root, Key key)
{
    return value(root, key).toString();
}

int UxReportSettings::wordIndex(const QJsonObject &root, Key key)
{
    const int index = wordsOf(key).indexOf(text(root, key));
    // An unknown or missing word gives -1 and is mapped to 0, so the first word is the default:
    // Direction "portrait" gives 1, and "sideways" gives 0.
    return index > 0 ? index : 0;
}

int UxReportSettings::dpi(const QJsonObject &root, int minimum)
{
    const QJsonValue v = value(root, Dpi);
    bool ok = false;
    int dpi = 0;
    // A text is trimmed and must be a whole integer. A number is range-checked before it is
    // truncated, so 300.7 gives 300. Anything else, or a value outside minimum to kMaxDpi, gives
    // kDefaultDpi.
    if (v.isString()) {
        dpi = v.toString().trimmed().toInt(&ok);
    } else if (v.isDouble()) {
        const double d = v.toDouble();
        ok = d >= minimum && d <= kMaxDpi;
        dpi = ok ? int(d) : 0;
    }
    if (!ok || dpi < minimum || dpi > kMaxDpi)
        return kDefaultDpi;
    return dpi;
}

QString UxReportSettings::word(Key key, int index)
{
    // An index outside the list gives an empty string, which insertWord() then stores.
    return wordsOf(key).value(index);
}

void UxReportSettings::insert(QJsonObject &root, Key key, const QJsonValue &value)
{
    const KeyRow &r = row(key);
    const QString object = QLatin1String(r.object);
    // QJsonObject is a value type: the inner object is copied, changed and put back, which keeps
    // its other members.
    QJsonObject inner = root.value(object).toObject();
    inner.insert(QLatin1String(r.name), value);
    root.insert(object, inner);
}

void UxReportSettings::insertWord(QJsonObject &root, Key key, int index)
{
    insert(root, key, word(key, index));
}
