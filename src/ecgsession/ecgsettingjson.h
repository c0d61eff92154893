#ifndef ECGSETTINGJSON_H
#define ECGSETTINGJSON_H

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariant>

#include <cstddef>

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

    // One member of a settings record with the block of the section that
    // holds it and its key; exactly one member pointer is set. A record's
    // table of keys drives both its reader and its writer, so no setting is
    // written under one key and read under another.
    template <class R>
    struct Key
    {
        const char *block;
        const char *key;
        int R::*integer;
        double R::*real;
        QString R::*text;

        static constexpr Key ofInt(const char *b, const char *k, int R::*m) { return {b, k, m, nullptr, nullptr}; }
        static constexpr Key ofReal(const char *b, const char *k, double R::*m) { return {b, k, nullptr, m, nullptr}; }
        static constexpr Key ofText(const char *b, const char *k, QString R::*m) { return {b, k, nullptr, nullptr, m}; }
    };

    // How readKeys reads a block.
    enum ReadRules {
        // The rules above: a missing member reads as 0, 0.0 or empty, as one
        // of the wrong type does.
        StrictRules,
        // The report filter's rules since its first version: a missing member
        // keeps the record's value (its default means "not chosen"), and a
        // member converts as a QVariant does (a number stored as text counts
        // as that number, a number read as text becomes its digits).
        LooseRules
    };

    // Reads every key of the table from the section's blocks.
    template <class R, std::size_t N>
    static void readKeys(const QJsonObject &section, const Key<R> (&keys)[N], R &record,
                         ReadRules rules = StrictRules)
    {
        for (const Key<R> &k : keys) {
            const QJsonObject block = toObject(section.value(QLatin1String(k.block)));
            const QJsonValue value = block.value(QLatin1String(k.key));
            if (rules == LooseRules) {
                if (!block.contains(QLatin1String(k.key)))
                    continue;
                const QVariant loose = value.toVariant();
                if (k.integer)
                    record.*k.integer = loose.toInt();
                else if (k.real)
                    record.*k.real = loose.toDouble();
                else
                    record.*k.text = loose.toString();
                continue;
            }
            if (k.integer)
                record.*k.integer = toInt(value);
            else if (k.real)
                record.*k.real = toDouble(value);
            else
                record.*k.text = toText(value);
        }
    }

    // Writes every key of the table into its block of section, keeping what
    // the blocks already hold.
    template <class R, std::size_t N>
    static void writeKeys(QJsonObject &section, const Key<R> (&keys)[N], const R &record)
    {
        for (const Key<R> &k : keys) {
            QJsonObject block = toObject(section.value(QLatin1String(k.block)));
            if (k.integer)
                block.insert(QLatin1String(k.key), record.*k.integer);
            else if (k.real)
                block.insert(QLatin1String(k.key), record.*k.real);
            else
                block.insert(QLatin1String(k.key), record.*k.text);
            section.insert(QLatin1String(k.block), block);
        }
    }

private:
    EcgSettingJson() = delete;
};

#endif // ECGSETTINGJSON_H
