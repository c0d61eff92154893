/*
 * Turns the JSON text of a settings section into an object and its members into plain values, with
 * one default per type, so a reader never handles a missing or mistyped member itself. readSection
 * wraps parseSection with the diagnostics, and the to* converters back the strict rules of
 * readKeys.
 */
#include "ecgsettingjson.h"

#include "uxapppath.h"
#include "uxdiag.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonParseError>

#include <climits>
#include <cmath>

EcgSettingJson::SectionState EcgSettingJson::parseSection(const QByteArray &text, QJsonObject &object,
                                                          QString &parseError)
{
    // An empty text is what getCorvaneConfig returns for any failure, so a missing file and a
    // missing section both land here.
    if (text.isEmpty())
        return SectionMissing;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        parseError = error.errorString();
        return SectionMalformed;
    }
    object = doc.object();
    return SectionOk;
}

bool EcgSettingJson::readSection(const QByteArray &text, QJsonObject &object, QString &error,
                                 const QString &notSetText)
{
    QString parseError;
    switch (parseSection(text, object, parseError)) {
    case SectionMissing:
        error = notSetText + QStringLiteral("！");
        UX_DIAG() << error;
        return false;
    case SectionMalformed:
        UX_DIAG() << parseError;
        return false;
    case SectionOk:
        break;
    }
    return true;
}

int EcgSettingJson::toInt(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    // Truncation comes before the range check: 3.9 gives 3, -2.7 gives -2, and 3e9 gives -1.
    const double d = std::trunc(value.toDouble());
    if (d < double(INT_MIN) || d > double(INT_MAX))
        return -1;
    return int(d);
}

double EcgSettingJson::toDouble(const QJsonValue &value)
{
    return value.isDouble() ? value.toDouble() : 0.0;
}

QString EcgSettingJson::toText(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

QJsonObject EcgSettingJson::toObject(const QJsonValue &value)
{
    return value.isObject() ? value.toObject() : QJsonObject();
}

QString EcgSettingJson::defaultDataDir(const QString &appDir, const QString &leaf)
{
    // The path may come in either separator, whatever the platform.
    QString base = QString(appDir).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The first ":/" marks a drive: "D:\App\bin" becomes "D:/App/bin", drive is 1, and base turns
    // into "D:/Veltrin"; "/opt/app" has none and stays as it is.
    const int drive = base.indexOf(QLatin1String(":/"));
    if (drive >= 0)
        base = base.left(drive + 2) + QLatin1String("Veltrin");
    return base + QLatin1Char('/') + leaf;
}

QString EcgSettingJson::defaultDataDir(const QString &leaf)
{
    return defaultDataDir(QDir(UxAppPath::appDir()).absolutePath(), leaf);
}
