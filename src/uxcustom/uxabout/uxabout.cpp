#include "uxabout.h"

#include "uxapppath.h"
#include "uxjsonfile.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QVariantMap>

static const char aboutFileName[] = "aboutInfo.json";

UxAbout *UxAbout::instance()
{
    static UxAbout about; // thread-safe first initialisation
    return &about;
}

UxAbout::UxAbout()
    : m_loginInfo(QCoreApplication::translate("QObject",
                  "版权所有 © Meridel 医疗科技  保留所有权利"))
    , m_statusBarInfo(QCoreApplication::translate("QObject",
                      "Meridel Veltrin 静息心电工作站"))
    , m_manufacturerInfo(QCoreApplication::translate("QObject",
                         "产品名称：Meridel Veltrin 静息心电工作站\n"
                         "生产厂家：Meridel 医疗科技\n"
                         "本软件供具备资质的医务人员使用，诊断结论须经医师确认。"))
{
    readConfig();
}

UxAbout::~UxAbout() = default;

void UxAbout::readConfig()
{
    QJsonDocument document;
    if (!UxJsonFile::read(UxAppPath::filePath(QString::fromLatin1(aboutFileName)), &document))
        return;

    // A well-formed file replaces all three texts, also those it leaves out.
    const QVariantMap info = document.toVariant().toMap().value(QStringLiteral("AboutInfo")).toMap();
    m_loginInfo = info.value(QStringLiteral("LoginInfo")).toString();
    m_statusBarInfo = info.value(QStringLiteral("StatusBarInfo")).toString();
    const QString manufacturer = info.value(QStringLiteral("ManufacturerInfo")).toString();

    QString normalised;
    const QStringList lines = manufacturer.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines)
        normalised += line.trimmed() + QLatin1Char('\n');
    m_manufacturerInfo = normalised.trimmed();
}
