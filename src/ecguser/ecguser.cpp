#include "ecguser.h"

#include "uxapplanguage.h"
#include "uxapppath.h"
#include "uxjsonfile.h"
#include "veltrintranslations.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>

static const char languageFileName[] = "language.json";

EcgUser::EcgUser(QObject *parent)
    : QObject(parent)
{
}

EcgUser::~EcgUser() = default;

QStringList EcgUser::translationModules()
{
    // Generated from the build's module list, so a new module's texts are
    // loaded without a second list to keep.
    return { VELTRIN_TRANSLATION_MODULES };
}

void EcgUser::languageInit()
{
    int language = 0;
    UxAppLanguage *keeper = UxAppLanguage::instance();
    for (const QString &module : translationModules())
        keeper->addModule(module);
    readConfig(language); // on failure the interface starts in Chinese
    keeper->setLanguage(language);
}

QString EcgUser::configPath()
{
    return UxAppPath::configDir();
}

QString EcgUser::languageConfigFile()
{
    return UxAppPath::configFile(QString::fromLatin1(languageFileName));
}

bool EcgUser::readConfig(int &language)
{
    QJsonDocument document;
    if (!UxJsonFile::read(languageConfigFile(), &document))
        return false;
    const QVariantMap setting = document.toVariant().toMap()
                                    .value(QStringLiteral("LanguageSetting")).toMap();
    language = setting.value(QStringLiteral("Language"), 0).toInt();
    return true;
}

bool EcgUser::writeConfig(int language)
{
    QJsonObject setting;
    setting.insert(QStringLiteral("Language"), language);
    QJsonObject root;
    root.insert(QStringLiteral("LanguageSetting"), setting);
    return UxJsonFile::write(languageConfigFile(), QJsonDocument(root));
}
