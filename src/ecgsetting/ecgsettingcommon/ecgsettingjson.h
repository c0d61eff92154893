#ifndef ECGSETTINGJSON_H
#define ECGSETTINGJSON_H

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// How the settings readers take values out of a section of corvane.json. Every
// reader treats a missing member and a member of the wrong type alike: an
// integer reads as 0, a real as 0.0, a text as empty, an object as empty; the
// range checks that follow replace what is not allowed.
class EcgSettingJson
{
public:
    enum SectionState {
        SectionOk = 0,        // object holds the section (empty for a JSON array)
        SectionMissing = 1,   // no text: the section was never saved
        SectionMalformed = 2  // the text is not JSON; parseError says why
    };
    // Parses a section's text as read from EcgPersonalConfig.
    static SectionState parseSection(const QByteArray &text, QJsonObject &object, QString &parseError);
    // The readers' common start: true with the section in object; false when
    // it is missing (error = notSetText + "！") or not JSON (error untouched);
    // either failure writes a diagnostic line. The caller then fills defaults.
    static bool readSection(const QByteArray &text, QJsonObject &object, QString &error,
                            const QString &notSetText);

    // A JSON number as int, truncated toward zero; a number outside the int
    // range reads as -1, which every range check (comparing as unsigned)
    // replaces. Anything but a number reads as 0.
    static int toInt(const QJsonValue &value);
    // A JSON number as double; anything else 0.0.
    static double toDouble(const QJsonValue &value);
    // A JSON string; anything else empty.
    static QString toText(const QJsonValue &value);
    // A JSON object member; anything else an empty object.
    static QJsonObject toObject(const QJsonValue &value);

    // True when value, compared as unsigned (so a negative value counts as
    // too large), lies above top.
    static bool above(int value, unsigned top) { return unsigned(value) > top; }

    // The directory below which a setting keeps its files by default: the
    // program directory, or, for a program on a drive ("D:/App/bin"), the
    // folder "Veltrin" at the drive's root ("D:/Veltrin"); then "/" and leaf.
    static QString defaultDataDir(const QString &appDir, const QString &leaf);
    // defaultDataDir for the program directory of UxAppPath.
    static QString defaultDataDir(const QString &leaf);

private:
    EcgSettingJson() = delete;
};

#endif // ECGSETTINGJSON_H
