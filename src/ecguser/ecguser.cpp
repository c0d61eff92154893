#include "ecguser.h"

#include "uxapplanguage.h"
#include "uxapppath.h"
#include "uxdiag.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>
#include <QTextStream>
#include <QVariantMap>

static const char languageFileName[] = "language.json";

EcgUser::EcgUser(QObject *parent)
    : QObject(parent)
{
}

EcgUser::~EcgUser() = default;

QStringList EcgUser::translationModules()
{
    return {
        QStringLiteral("ecgaveragetemplate"), QStringLiteral("ecgbrowse"),
        QStringLiteral("ecgcasedict"),        QStringLiteral("ecgcompare"),
        QStringLiteral("ecgexport"),          QStringLiteral("ecglog"),
        QStringLiteral("ecgmeasure"),         QStringLiteral("ecgpreviewexport"),
        QStringLiteral("ecgprint"),           QStringLiteral("ecgregistration"),
        QStringLiteral("ecgsample"),          QStringLiteral("ecgsession"),
        QStringLiteral("orvomgr"),            QStringLiteral("userlogin"),
        QStringLiteral("usermgr"),            QStringLiteral("uxcustom"),
        QStringLiteral("uxhintwindow"),       QStringLiteral("uxqrcode"),
        QStringLiteral("corvane"),
    };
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
    const QString fileName = QString::fromLatin1(languageFileName);
    QFile file(languageConfigFile());
    if (!file.exists()) {
        UX_DIAG() << QStringLiteral("配置文件“%1”不存在！").arg(fileName);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        UX_DIAG() << QStringLiteral("配置文件“%1”打开失败！").arg(fileName);
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    const QString text = stream.readAll();
    file.close();

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        UX_DIAG() << error.errorString();
        return false;
    }
    const QVariantMap setting = document.toVariant().toMap()
                                    .value(QStringLiteral("LanguageSetting")).toMap();
    language = setting.value(QStringLiteral("Language"), 0).toInt();
    return true;
}

bool EcgUser::writeConfig(int language)
{
    const QString dir = configPath();
    if (!QFileInfo::exists(dir))
        QDir().mkpath(dir);

    QJsonObject setting;
    setting.insert(QStringLiteral("Language"), language);
    QJsonObject root;
    root.insert(QStringLiteral("LanguageSetting"), setting);

    // Written through a temporary file and renamed over the old one, so a
    // failed write never leaves a truncated setting behind.
    QSaveFile file(languageConfigFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        UX_DIAG() << QStringLiteral("写入配置异常！");
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream << QJsonDocument(root).toJson(QJsonDocument::Indented);
    stream.flush();
    if (!file.commit()) {
        UX_DIAG() << QStringLiteral("写入配置异常！");
        return false;
    }
    return true;
}
