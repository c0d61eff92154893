#include "uxabout.h"

#include "uxapppath.h"
#include "uxdiag.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QTextStream>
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
    const QString fileName = QString::fromLatin1(aboutFileName);
    QFile file(UxAppPath::filePath(fileName));
    if (!file.exists()) {
        UX_DIAG() << QStringLiteral("配置文件“%1”不存在！").arg(fileName);
        return;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        UX_DIAG() << QStringLiteral("配置文件“%1”打开失败！").arg(fileName);
        return;
    }
    QTextStream stream(&file);
    stream.setCodec("utf-8");
    const QString text = stream.readAll();
    file.close();

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        UX_DIAG() << error.errorString();
        return;
    }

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
