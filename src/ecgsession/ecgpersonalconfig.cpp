/*
 * Keeps the named sections of the personal configuration file in one JSON object, read and written
 * through EcgConfigFile, so every get and set goes back to the file on disk. A get parses the
 * whole file and serializes one section. A save parses the new text first, reads the current root,
 * swaps in the stamped section and writes the whole root back. The macro at the end turns each
 * section name into a get/set pair bound to that same name as its key.
 */
#include "ecgpersonalconfig.h"

#include "ecgconfigfile.h"
#include "uxapppath.h"
#include "uxdiag.h"

#include <QJsonDocument>
#include <QJsonParseError>

static const char personalFileName[] = "corvane.json";
static const char versionKey[] = "--Version";
// Written only when a save starts a new root; an existing file keeps whatever "--Version" it
// holds, unchecked.
static const char versionValue[] = "1.0.1";
static const char createTimeKey[] = "--CreateTime";

QString EcgPersonalConfig::configPath()
{
    return UxAppPath::configDir();
}

QString EcgPersonalConfig::configFile()
{
    return UxAppPath::configFile(QString::fromLatin1(personalFileName));
}

bool EcgPersonalConfig::readJsonData(QJsonObject &object)
{
    return EcgConfigFile::read(configFile(), &object) == EcgConfigFile::Ok;
}

bool EcgPersonalConfig::saveJsonData(const QString &path, const QJsonObject &object)
{
    return EcgConfigFile::save(path, object);
}

QByteArray EcgPersonalConfig::getCorvaneConfig(const QString &key)
{
    QJsonObject root;
    if (!readJsonData(root))
        return QByteArray();
    // Any value under key that is not an object, such as a string or an array, gives an empty
    // result, the same as a missing key.
    const QJsonValue section = root.value(key);
    if (!section.isObject())
        return QByteArray();
    return QJsonDocument(section.toObject()).toJson(QJsonDocument::Indented);
}

bool EcgPersonalConfig::saveCorvaneConfig(const QString &key, const QByteArray &jsonText)
{
    const QString createTime = EcgConfigFile::timeText();

    // The new section is checked before the file is touched: a text that is
    // not JSON changes nothing.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(jsonText, &error);
    if (error.error != QJsonParseError::NoError) {
        UX_DIAG() << error.errorString();
        return false;
    }

    const QString path = configFile();
    QJsonObject root;
    // read is called directly rather than through readJsonData because the kind of failure decides
    // the path: Missing starts a new root at once, while Unreadable and Invalid move the file
    // aside first.
    const EcgConfigFile::ReadState state = EcgConfigFile::read(path, &root);
    if (state != EcgConfigFile::Ok) {
        // Sections of a file that cannot be read are kept aside, not dropped.
        if (state != EcgConfigFile::Missing && !EcgConfigFile::moveAside(path))
            return false;
        root = QJsonObject();
        root.insert(QLatin1String(versionKey), QLatin1String(versionValue));
    }

    // The section is replaced whole: members the new text omits are gone from the file, and a
    // "--CreateTime" inside jsonText is overwritten by the stamp.
    QJsonObject section = document.object();
    section.insert(QLatin1String(createTimeKey), createTime);
    root.insert(key, section);
    return saveJsonData(path, root);
}

// #name both names the methods and gives the key, e.g. ECG_PERSONAL_SECTION(CorvaneSettingUi)
// defines getCorvaneSettingUi and setCorvaneSettingUi on the section "CorvaneSettingUi".
#define ECG_PERSONAL_SECTION(name)                                                  \
    QByteArray EcgPersonalConfig::get##name()                                       \
    {                                                                               \
        return getCorvaneConfig(QStringLiteral(#name));                             \
    }                                                                               \
    bool EcgPersonalConfig::set##name(const QByteArray &jsonText)                   \
    {                                                                               \
        return saveCorvaneConfig(QStringLiteral(#name), jsonText);                  \
    }

ECG_PERSONAL_SECTION(EcgMgrQueryCondition)
ECG_PERSONAL_SECTION(CorvaneSettingUi)
ECG_PERSONAL_SECTION(CorvaneSettingSample)
ECG_PERSONAL_SECTION(CorvaneSettingStdecg)
ECG_PERSONAL_SECTION(CorvaneSettingExport)
ECG_PERSONAL_SECTION(CorvaneSampleStdUi)
ECG_PERSONAL_SECTION(CorvaneSettingVcg)
ECG_PERSONAL_SECTION(CorvaneSettingTvcg)
ECG_PERSONAL_SECTION(CorvaneSettingVlp)
ECG_PERSONAL_SECTION(CorvaneSettingFcg)
ECG_PERSONAL_SECTION(CorvaneSettingQtd)
ECG_PERSONAL_SECTION(CorvaneSettingHrv)
