/*
 * Serves the login, status-bar and manufacturer texts from one lazily built instance. They come
 * from "aboutInfo.json" in the program directory when that file reads as JSON, otherwise from
 * built-in translatable defaults. Each call locks m_mutex and runs refresh, which rereads the file
 * only when its path, presence, size or modification time has changed since the last look.
 * readConfig then sets m_fromFile and the three cached texts. Defaults are translated after the
 * lock is released.
 */
#include "uxabout.h"

#include "uxapppath.h"
#include "uxjsonfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QVariantMap>

static const char aboutFileName[] = "aboutInfo.json";

// The built-in texts, translated when they are asked for.
static const char *const defaultTexts[] = {
    QT_TRANSLATE_NOOP("QObject", "版权所有 © Meridel 医疗科技  保留所有权利"),
    QT_TRANSLATE_NOOP("QObject", "Meridel Veltrin 静息心电工作站"),
    QT_TRANSLATE_NOOP("QObject", "产品名称：Meridel Veltrin 静息心电工作站\n"
                                 "生产厂家：Meridel 医疗科技\n"
                                 "本软件供具备资质的医务人员使用，诊断结论须经医师确认。"),
};

UxAbout *UxAbout::instance()
{
    static UxAbout about; // thread-safe first initialisation
    return &about;
}

UxAbout::UxAbout()
{
    // refresh expects m_mutex to be held, even during construction.
    QMutexLocker locker(&m_mutex);
    refresh();
}

UxAbout::~UxAbout() = default;

QString UxAbout::loginInfo() const
{
    return text(LoginText);
}

QString UxAbout::statusBarInfo() const
{
    return text(StatusBarText);
}

QString UxAbout::manufacturerInfo() const
{
    return text(ManufacturerText);
}

QString UxAbout::text(Text which) const
{
    {
        QMutexLocker locker(&m_mutex);
        refresh();
        if (m_fromFile) {
            switch (which) {
            case LoginText:
                return m_loginInfo;
            case StatusBarText:
                return m_statusBarInfo;
            case ManufacturerText:
                return m_manufacturerInfo;
            }
        }
    }
    // defaultTexts is indexed by Text, so its order must match LoginText, StatusBarText and
    // ManufacturerText.
    return QCoreApplication::translate("QObject", defaultTexts[which]);
}

void UxAbout::refresh() const
{
    const QString path = UxAppPath::filePath(QString::fromLatin1(aboutFileName));
    const QFileInfo info(path);
    const bool exists = info.exists();
    const qint64 size = exists ? info.size() : -1;
    const QDateTime modified = exists ? info.lastModified() : QDateTime();
    if (m_read && path == m_path && exists == m_exists && size == m_size && modified == m_modified)
        return;
    m_read = true;
    m_path = path;
    m_exists = exists;
    m_size = size;
    m_modified = modified;
    readConfig();
}

void UxAbout::readConfig() const
{
    // Cleared first so that a file that cannot be read, or has vanished, falls back to the
    // defaults.
    m_fromFile = false;
    QJsonDocument document;
    if (!UxJsonFile::read(m_path, &document))
        return;

    // A well-formed file replaces all three texts, also those it leaves out.
    m_fromFile = true;
    // Without an "AboutInfo" object all three texts are empty, yet m_fromFile stays set.
    const QVariantMap info = document.toVariant().toMap().value(QStringLiteral("AboutInfo")).toMap();
    m_loginInfo = info.value(QStringLiteral("LoginInfo")).toString();
    m_statusBarInfo = info.value(QStringLiteral("StatusBarInfo")).toString();
    const QString manufacturer = info.value(QStringLiteral("ManufacturerInfo")).toString();

    QString normalised;
    // Example: "  A \n\n B  " gives "A\nB"; empty lines are dropped and each remaining line is
    // trimmed.
    const QStringList lines = manufacturer.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines)
        normalised += line.trimmed() + QLatin1Char('\n');
    m_manufacturerInfo = normalised.trimmed();
}
