/*
 * Non-template parts of the registration text: parsing JSON into the flat field map, converting
 * field texts to values and back, and joining the three blocks into the written document.
 */
#include "uxregistrationtext.h"

#include <QJsonDocument>
#include <QLocale>

namespace UxRegistrationText {

bool FlatFields::parse(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    // Earlier fields are cleared only after a successful parse; a failed parse keeps them.
    m_fields = QJsonObject();
    // QJsonObject keeps its members in the order of their names, so a key
    // that two blocks hold comes from the later block by name.
    const QJsonObject root = document.object();
    for (auto block = root.constBegin(); block != root.constEnd(); ++block) {
        if (!block.value().isObject())
            continue;
        const QJsonObject members = block.value().toObject();
        for (auto it = members.constBegin(); it != members.constEnd(); ++it) {
            // Six significant digits: 72.5 stays "72.5", but 1234567 becomes "1.23457e+06", which
            // integerOf() reads as 0.
            if (it.value().isDouble())
                m_fields.insert(it.key(), QString::number(it.value().toDouble(), 'g', 6));
            else if (it.value().isString())
                m_fields.insert(it.key(), it.value().toString());
        }
    }
    return true;
}

qint32 integerOf(const QString &text)
{
    return text.trimmed().toInt();
}

double realOf(const QString &text)
{
    return text.trimmed().toDouble();
}

char codeOf(const QString &text)
{
    // Only Latin-1 characters fit a char: "M" gives 'M', and a first character above 255 gives 0.
    if (text.isEmpty() || text.at(0).unicode() > 0xff)
        return '\0';
    return char(uchar(text.at(0).unicode()));
}

QString codeText(char code)
{
    return code ? QString(QChar(ushort(uchar(code)))) : QStringLiteral("");
}

QString weightText(double weight)
{
    // FloatingPointShortest gives the shortest text that reads back to the same double, so 65.5 is
    // written as "65.5".
    return weight == 0.0 ? QStringLiteral("") : QString::number(weight, 'g', QLocale::FloatingPointShortest);
}

QString documentText(const QJsonObject (&blocks)[BlockCount])
{
    QJsonObject root;
    root.insert(QStringLiteral("BaseInfo"), blocks[BaseInfo]);
    root.insert(QStringLiteral("DetailsInfo"), blocks[DetailsInfo]);
    root.insert(QStringLiteral("OtherInfo"), blocks[OtherInfo]);
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

} // namespace UxRegistrationText
